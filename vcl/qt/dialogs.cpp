#include "vcl/qt/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <utility>

#include "stdplus/scope_exit.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vcl/qt/single_line.h"

namespace vcl {

namespace {

DialogHooks& hooks() {
  static DialogHooks h;
  return h;
}

ModalHook& modal_hook() {
  static ModalHook h;
  return h;
}

QMessageBox::StandardButtons standard_buttons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::SaveDiscardCancel: return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon box_icon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Qt's offscreen and minimal platforms show nothing, so nobody could answer
// a modal window there: boxes write what they would show to standard error
// and take their default button, and modal runs answer Cancel, so that a
// run without a display never waits.
bool nobody_to_answer() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

MsgResult default_answer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel: return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel: return MsgResult::Yes;
    case MsgButtons::SaveDiscardCancel: return MsgResult::Save;
  }
  return MsgResult::Ok;
}

// A dialog shows a close box only: a window manager may add minimise and
// maximise buttons to a window that leaves its buttons to it. A dialog that
// chose its buttons itself (Qt::CustomizeWindowHint, as the print preview
// does for its maximise button) keeps them.
void close_box_only(QDialog& dialog) {
  const Qt::WindowFlags flags = dialog.windowFlags();
  if (flags & Qt::CustomizeWindowHint) return;
  dialog.setWindowFlags((flags & ~Qt::WindowMinMaxButtonsHint) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// The window that a box or dialog of the program belongs to: the modal
// window in front, else the active window. A tool window that floats over
// its owner (a result window, a progress window) hands it on to its owner,
// so that the box opens over the owner and above all of the owner's tool
// windows, not only above the one that was clicked last.
QWidget* owner_window() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* window = QApplication::activeWindow();
  while (window && window->windowType() == Qt::Tool && window->parentWidget())
    window = window->parentWidget()->window();
  return window;
}

// Puts a modal window in front as it shows: a window made without an owner
// is kept above the owner window (so above that window's tool windows as
// well), and the window is raised and made active, above every other
// window of the program.
class front_on_show : public QObject {
 public:
  front_on_show(QWidget& window, QWidget* owner) : m_window(window), m_owner(owner) {
    m_window.installEventFilter(this);
  }
  ~front_on_show() override { m_window.removeEventFilter(this); }
  front_on_show(const front_on_show&) = delete;
  front_on_show& operator=(const front_on_show&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_window || event->type() != QEvent::Show) return false;
    QWindow* handle = m_window.windowHandle();
    if (handle && !handle->transientParent() && m_owner && m_owner != &m_window && m_owner->windowHandle())
      handle->setTransientParent(m_owner->windowHandle());
    m_window.raise();
    m_window.activateWindow();
    return false;
  }

 private:
  QWidget& m_window;
  QWidget* m_owner;
};

// The list that a completer pops up under a name box is a window of its
// own, not a child of the dialog: one left open when the dialog closes (a
// path typed and Enter pressed while the folder was still being read) would
// stay over the main window and take the next key.
void close_completer_popups(QDialog& dialog) {
  // (Asking a completer for its list makes one: only when a popup shows.)
  if (!QApplication::activePopupWidget()) return;
  for (QCompleter* completer : dialog.findChildren<QCompleter*>())
    if (QAbstractItemView* popup = completer->popup(); popup && popup->isVisible()) popup->hide();
}

}  // namespace

MsgResult message_box(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) {
  if (hooks().message_box) return hooks().message_box(text, caption, buttons, icon);
  if (modal_run_unseen()) {
    // Every line the program writes begins with its name; the caption
    // follows where it says more than the program's title ("Warning").
    const QString program = QCoreApplication::applicationName();
    QString line = program + QStringLiteral(": ");
    if (!caption.isEmpty() && caption != program && caption != application_title())
      line += caption + QStringLiteral(": ");
    const QByteArray shown = (line + text + QLatin1Char('\n')).toUtf8();
    std::fwrite(shown.constData(), 1, static_cast<std::size_t>(shown.size()), stderr);
    std::fflush(stderr);
    return default_answer(buttons);
  }
  const std::unique_ptr<QMessageBox> box = make_message_box(text, caption, buttons, icon);
  switch (exec_modal(*box)) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    case QMessageBox::Save: return MsgResult::Save;
    case QMessageBox::Discard: return MsgResult::Discard;
    default: break;
  }
  return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
}

std::unique_ptr<QMessageBox> make_message_box(const QString& text, const QString& caption, MsgButtons buttons,
                                              MsgIcon icon) {
  auto box = std::make_unique<QMessageBox>(box_icon(icon), caption, text, standard_buttons(buttons), owner_window());
  if (buttons == MsgButtons::SaveDiscardCancel) box->setDefaultButton(QMessageBox::Save);
  return box;
}

QString input_box(const QString& caption, const QString& prompt, const QString& value) {
  return input_query(caption, prompt, value).value_or(value);
}

namespace {

// Makes the dialog the input box: caption, prompt and one line of text
// showing value. Its edit, where it has one.
QLineEdit* prepare_input_box(QInputDialog& dialog, const QString& caption, const QString& prompt,
                             const QString& value) {
  dialog.setWindowTitle(caption);
  dialog.setLabelText(prompt);
  dialog.setInputMode(QInputDialog::TextInput);
  auto* edit = dialog.findChild<QLineEdit*>();
  // The answer is one line: a pasted line break becomes a blank.
  if (edit != nullptr) keep_single_line(edit);
  dialog.setTextValue(value);
  return edit;
}

}  // namespace

std::optional<QString> input_query(const QString& caption, const QString& prompt, const QString& value) {
  if (hooks().input_box) return hooks().input_box(caption, prompt, value);
  if (modal_run_unseen()) return std::nullopt;
  QInputDialog dialog(owner_window());
  prepare_input_box(dialog, caption, prompt, value);
  if (exec_modal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<std::string> input_query_given(const QString& caption, const QString& prompt,
                                             const std::string& given) {
  const QString shown = to_QString_as_given(given);
  if (hooks().input_box) {
    const std::optional<QString> answer = hooks().input_box(caption, prompt, shown);
    if (!answer) return std::nullopt;
    return answer->toStdString();
  }
  if (modal_run_unseen()) return std::nullopt;
  QInputDialog dialog(owner_window());
  QLineEdit* edit = prepare_input_box(dialog, caption, prompt, shown);
  if (edit != nullptr) give_text(edit, given);
  if (exec_modal(dialog) != QDialog::Accepted) return std::nullopt;
  return edit != nullptr ? text_to_store(edit) : dialog.textValue().toStdString();
}

void show_message(const QString& text) { message_box(text, application_title(), MsgButtons::Ok, MsgIcon::None); }

void beep() {
  if (hooks().beep)
    hooks().beep();
  else
    QApplication::beep();
}

bool open_document(const QString& path) {
  if (hooks().open_document) return hooks().open_document(path);
  // Qt's offscreen and minimal platforms have no desktop to open it on.
  if (nobody_to_answer()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

ScopedDialogHooks::ScopedDialogHooks(DialogHooks h) : m_saved(std::exchange(hooks(), std::move(h))) {}

ScopedDialogHooks::~ScopedDialogHooks() { hooks() = std::move(m_saved); }

bool modal_run_unseen() { return !modal_hook() && nobody_to_answer(); }

bool message_box_unseen() { return !hooks().message_box && modal_run_unseen(); }

int exec_modal(QDialog& dialog) {
  close_box_only(dialog);
  if (modal_run_unseen()) return QDialog::Rejected;
  const front_on_show in_front(dialog, owner_window());
  // Hidden with the dialog, also on an exception.
  const stdplus::scope_exit hide_at_end([&dialog, hide_dialog = static_cast<bool>(modal_hook())] {
    if (hide_dialog) dialog.hide();
    close_completer_popups(dialog);
  });
  if (!modal_hook()) return dialog.exec();
  // A copy: the hook may install another one while it runs.
  const ModalHook hook = modal_hook();
  return hook(dialog);
}

ScopedModalHook::ScopedModalHook(ModalHook hook) : m_saved(std::exchange(modal_hook(), std::move(hook))) {}

ScopedModalHook::~ScopedModalHook() { modal_hook() = std::move(m_saved); }

}  // namespace vcl
