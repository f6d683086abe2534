#ifndef APP_FORMS_AUTO_CURSOR_H
#define APP_FORMS_AUTO_CURSOR_H

// Scope guard for one control's own cursor: shows the hourglass (the busy
// cursor) over the control for its life, then gives the control back the
// cursor it had, or none of its own when it had none.

#include <QCursor>
#include <QPointer>
#include <QWidget>

class auto_cursor {
 public:
  explicit auto_cursor(QWidget* control);
  ~auto_cursor();
  auto_cursor(const auto_cursor&) = delete;
  auto_cursor& operator=(const auto_cursor&) = delete;

 private:
  // Not owned; a control destroyed meanwhile is left alone.
  QPointer<QWidget> m_control;
  QCursor m_saved;
  bool m_had_own;
};

#endif
