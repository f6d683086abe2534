/*
 * Draws the outer bevel as the QFrame's frame and paints a one-pixel inner bevel by hand. The
 * contents margins always equal frame width plus inner bevel plus border, so the layout's children
 * sit inside all three. Each setter, and each style change, recomputes them.
 */
#include "vex_bcb/TGroupPanel.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace vex_bcb {

TGroupPanel::TGroupPanel(QWidget* parent) : QFrame(parent) {
  setAutoFillBackground(false);  // the parent's colour shows through
  SetBevelOuter(bvRaised);
  SetBorderWidth(5);
}

void TGroupPanel::SetBorderWidth(int width) {
  m_border_width = width;
  apply_margins();
}

void TGroupPanel::SetBevelOuter(TBevelCut bevel) {
  m_bevel_outer = bevel;
  switch (bevel) {
    case bvNone: setFrameStyle(QFrame::NoFrame); break;
    case bvLowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case bvRaised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
  }
  setLineWidth(1);
  apply_margins();
}

void TGroupPanel::SetBevelInner(TBevelCut bevel) {
  m_bevel_inner = bevel;
  apply_margins();
  // The inner bevel is painted by paintEvent, not by the frame, so it needs a repaint.
  update();
}

void TGroupPanel::apply_margins() {
  // The frame keeps its width in the contents margins; the inner bevel (one
  // pixel) and the border go inside it.
  const int m = frameWidth() + (m_bevel_inner == bvNone ? 0 : 1) + m_border_width;
  setContentsMargins(m, m, m, m);
}

void TGroupPanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (m_bevel_inner == bvNone) return;
  QPainter painter(this);
  const int f = frameWidth();
  qDrawShadePanel(&painter, rect().adjusted(f, f, -f, -f), palette(), m_bevel_inner == bvLowered, 1);
}

void TGroupPanel::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  // A new style can change frameWidth, so the margins follow it.
  if (event->type() == QEvent::StyleChange) apply_margins();
}

}  // namespace vex_bcb
