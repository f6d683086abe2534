/*
 * Implements the repeating tool button on top of Qt's auto-repeat, with the flags deciding whether
 * repeat is on and whether a focus rectangle is painted over the standard look. StopRepeat
 * switches repeat off, and each press and release turns it back on from the flags, so a stop lasts
 * only until the button is let go.
 */
#include "vex_bcb/TTimerSpeedButton.h"

#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vex_bcb {

TTimerSpeedButton::TTimerSpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRepeatDelay(RepeatDelay);
  setAutoRepeatInterval(RepeatInterval);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TTimerSpeedButton::SetButtonFlags(unsigned char flags) {
  m_flags = flags;
  setAutoRepeat((m_flags & AllowRepeat) != 0);
  update();
}

void TTimerSpeedButton::StopRepeat() { setAutoRepeat(false); }

void TTimerSpeedButton::mousePressEvent(QMouseEvent* event) {
  // Set before the base handler, which starts the repeat timer on the press only when auto-repeat
  // is already on.
  setAutoRepeat((m_flags & AllowRepeat) != 0);
  QToolButton::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && OnMouseDown) OnMouseDown(this);
}

void TTimerSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  QToolButton::mouseReleaseEvent(event);
  setAutoRepeat((m_flags & AllowRepeat) != 0);
}

void TTimerSpeedButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!(m_flags & ShowFocusRect)) return;
  QStylePainter painter(this);
  QStyleOptionFocusRect option;
  option.initFrom(this);
  // On a 24 by 24 button this gives an 18 by 18 rectangle at (3,3), or at (4,4) while the button
  // is down.
  option.rect = rect().adjusted(3, 3, -3, -3);
  if (isDown()) option.rect.translate(1, 1);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace vex_bcb
