/*
 * Forwards the paint, mouse-move and resize events of a plain widget to the owner's handlers, each
 * run through vex_bcb::guarded; with no OnPaint set, a repaint draws nothing.
 */
#include "app/forms/TPaintBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "vex_bcb/guarded.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

TRect TPaintBox::ClientRect() const { return TRect{0, 0, width(), height()}; }

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  vex_bcb::guarded([&] { OnPaint(this, painter); });
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove) {
    const QPoint p = event->position().toPoint();
    vex_bcb::guarded([&] { OnMouseMove(this, event->modifiers(), p.x(), p.y()); });
  }
  // The base handling still runs after the handler, so the move goes on as it would without one.
  QWidget::mouseMoveEvent(event);
}

void TPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (OnResize) vex_bcb::guarded([&] { OnResize(this); });
}
