#include "app/forms/float_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "app/forms/frmMain.h"
#include "config/config.h"
#include "vcl/qt/Action.h"

void make_float_window(QWidget* window, QWidget* owner, const QString& caption) {
  window->setParent(owner, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  window->setWindowTitle(caption);
}

void keep_on_screen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize frame_margins = window->frameGeometry().size() - window->size();
  const QSize size = window->size().boundedTo(area.size() - frame_margins).expandedTo(window->minimumSize());
  if (size != window->size()) window->resize(size);
  const QRect frame = window->frameGeometry();
  const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (x != frame.x() || y != frame.y()) window->move(x, y);
}

void keep_on_screen_as_shown(QWidget* window) {
  keep_on_screen(window);
  QTimer::singleShot(0, window, [window] { keep_on_screen(window); });
}

void float_window_place::hidden(const QWidget& window) { m_place = window.geometry().topLeft(); }

void float_window_place::shown(QWidget& window) const {
  // The native window is given the place, not only the widget: after a
  // move that the window manager made (the user's drag), the widget is
  // where it was left, and a move to where it is would tell the window
  // system nothing; a place given to the native window is also the
  // program's own, which a window manager keeps as it maps the window.
  // (A shown window has its native window.)
  QWindow* native = window.windowHandle();
  if (m_place && native) native->setPosition(*m_place);
  keep_on_screen_as_shown(&window);
}

QLabel* add_note(QVBoxLayout* layout) {
  auto* note = new QLabel;
  note->setObjectName(QStringLiteral("lblNote"));
  // Indented as the captions under it, a little apart from them.
  note->setContentsMargins(5, 4, 5, 2);
  note->hide();
  layout->addWidget(note);
  return note;
}

QLineEdit* add_value_row(QVBoxLayout* layout, const QString& caption, const char* name) {
  auto* label = new QLabel(caption);
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  label->setBuddy(edit);
  layout->addWidget(label);
  layout->addWidget(edit);
  return edit;
}

bool closed_by_user(const QCloseEvent* event) { return event->spontaneous(); }

void flip_output_option(bool node_window) {
  TformMain* main = formMain;
  if (!main) return;
  vcl::Action* action =
      node_window ? main->actOptionDisplayNodeOutputs : main->actOptionDisplayMemberOutputs;
  const bool checked = !action->isChecked();
  action->setChecked(checked);
  if (node_window)
    main->m_config->set_display_node_outputs(checked);
  else
    main->m_config->set_display_member_outputs(checked);
  main->m_config->update_file();
}
