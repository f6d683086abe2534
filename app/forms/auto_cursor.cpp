#include "app/forms/auto_cursor.h"

auto_cursor::auto_cursor(QWidget* control)
    : m_control(control), m_saved(control->cursor()), m_had_own(control->testAttribute(Qt::WA_SetCursor)) {
  control->setCursor(Qt::WaitCursor);
}

auto_cursor::~auto_cursor() {
  if (!m_control) return;
  if (m_had_own)
    m_control->setCursor(m_saved);
  else {
    m_control->unsetCursor();
    // A window keeps the flag of an own cursor through unsetCursor; it had
    // none.
    m_control->setAttribute(Qt::WA_SetCursor, false);
  }
}
