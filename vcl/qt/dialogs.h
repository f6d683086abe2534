#ifndef VCL_QT_DIALOGS_H
#define VCL_QT_DIALOGS_H

// The program's modal boxes and its beep. Everything that asks the user or
// beeps goes through these helpers, so a test can answer instead of the
// user: while a ScopedDialogHooks lives, its hooks run in place of the
// boxes and the beep.

#include <QString>
#include <functional>
#include <optional>

namespace vcl {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

// A modal message box over the active window; the button that closed it
// (Cancel, or No where there is no Cancel, for the close box).
MsgResult message_box(const QString& text, const QString& caption, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None);
// A modal box asking for one line of text; Cancel gives value back.
QString input_box(const QString& caption, const QString& prompt, const QString& value);
// A message box with the application's title and an OK button.
void show_message(const QString& text);
// The platform's default sound.
void beep();

struct DialogHooks {
  std::function<MsgResult(const QString& text, const QString& caption, MsgButtons, MsgIcon)> message_box;
  // The text entered, or nullopt for Cancel.
  std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& value)>
      input_box;
  std::function<void()> beep;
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

}  // namespace vcl

#endif
