#ifndef VCL_QT_DIALOGS_H
#define VCL_QT_DIALOGS_H

// The program's modal boxes, its beep, and the documents it hands to the
// desktop. Everything that asks the user, beeps or opens a document goes
// through these helpers, so a test can answer instead of the user: while a
// ScopedDialogHooks lives, its hooks run in place of the boxes, the beep
// and the desktop. Modal forms and dialogs are shown through exec_modal,
// which a ScopedModalHook takes over in the same way; so are the boxes
// themselves when no ScopedDialogHooks hook stands in for them.
//
// A box or dialog belongs to the modal window in front, else to the active
// window, a floating tool window's owner standing for the tool window; it
// opens above that window and its tool windows, raised and active.
//
// On Qt's offscreen and minimal platforms nobody can answer a window:
// without a hook (of either kind), a message box writes its text to
// standard error after the application's name and ": ", and after its
// caption and ": " where the caption is neither that name nor the
// application's title ("BrindlastSelector: Warning: ..."), and takes its
// default button (OK, Yes or Save), an input
// box answers Cancel
// (input_box keeps its value, input_query gives nullopt), and exec_modal
// answers QDialog::Rejected without showing the dialog; open_document
// opens nothing, since nobody could see the document.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDialog;
class QMessageBox;

namespace vcl {

// SaveDiscardCancel: the question whether to save changes before they are
// lost, with Save as its default button.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Save, Discard };

// A modal message box over the window it belongs to; the button that
// closed it (Cancel, or No where there is no Cancel, for the close box).
MsgResult message_box(const QString& text, const QString& caption, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None);
// The message box that message_box shows, not yet shown (for a picture of
// it).
std::unique_ptr<QMessageBox> make_message_box(const QString& text, const QString& caption, MsgButtons buttons,
                                              MsgIcon icon);
// A modal box asking for one line of text; Cancel gives value back.
QString input_box(const QString& caption, const QString& prompt, const QString& value);
// The same box, telling Cancel apart: the text entered, nullopt for Cancel.
std::optional<QString> input_query(const QString& caption, const QString& prompt, const QString& value);
// The same box for a text that a file gave (given_value.h): it shows the
// bytes, and answers them as given while the user leaves the text alone,
// else what the text then is, as UTF-8; nullopt for Cancel. An input hook
// answers as the user who typed its answer.
std::optional<std::string> input_query_given(const QString& caption, const QString& prompt,
                                             const std::string& given);
// A message box with the application's title and an OK button.
void show_message(const QString& text);
// The platform's default sound.
void beep();
// Asks the desktop to open the file with the application it has for the
// file's kind; false when it cannot. On the offscreen platform, without a
// hook, nothing is asked and the answer is false.
bool open_document(const QString& path);

struct DialogHooks {
  std::function<MsgResult(const QString& text, const QString& caption, MsgButtons, MsgIcon)> message_box;
  // The text entered, or nullopt for Cancel.
  std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& value)>
      input_box;
  std::function<void()> beep;
  // The path of the file to open; answers whether it opened.
  std::function<bool(const QString& path)> open_document;
};

// Installs hooks for its life and puts the former ones back at its end. A
// hook left empty falls back to the real box (or beep).
class ScopedDialogHooks {
 public:
  explicit ScopedDialogHooks(DialogHooks hooks);
  ~ScopedDialogHooks();
  ScopedDialogHooks(const ScopedDialogHooks&) = delete;
  ScopedDialogHooks& operator=(const ScopedDialogHooks&) = delete;

 private:
  DialogHooks m_saved;
};

// Shows the dialog modally (QDialog::exec) and answers its result code
// (QDialog::Accepted, QDialog::Rejected or the code given to done). While a
// ScopedModalHook lives, its hook runs instead: it stands in for the user
// (it may show the dialog, work its controls and close it) and answers the
// result; the dialog is hidden afterwards, as a modal run ends. A
// completer's list left open by the dialog closes with it. A dialog
// that has not chosen its title-bar buttons (Qt::CustomizeWindowHint) gets
// a close box only, no minimise or maximise.
int exec_modal(QDialog& dialog);

// Whether exec_modal would answer without showing the dialog to anyone: on
// the offscreen or minimal platform while no ScopedModalHook lives. Work done only for
// what such a dialog would show can be skipped.
bool modal_run_unseen();
// Whether message_box would write its text to standard error rather than
// show it to anyone: as modal_run_unseen, while no message box hook lives.
bool message_box_unseen();

using ModalHook = std::function<int(QDialog& dialog)>;

// Installs the hook for its life and puts the former one back at its end.
class ScopedModalHook {
 public:
  explicit ScopedModalHook(ModalHook hook);
  ~ScopedModalHook();
  ScopedModalHook(const ScopedModalHook&) = delete;
  ScopedModalHook& operator=(const ScopedModalHook&) = delete;

 private:
  ModalHook m_saved;
};

}  // namespace vcl

#endif
