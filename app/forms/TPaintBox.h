#ifndef APP_FORMS_TPAINTBOX_H
#define APP_FORMS_TPAINTBOX_H

// A drawing area whose owner paints it: OnPaint is called with a painter
// on the widget for every repaint, OnMouseMove for every move of the mouse
// over it (mouse tracking is on, so no button needs to be held). Both run
// inside vex_bcb::guarded.

#include <QWidget>
#include <functional>

#include "vcl/Graphics.h"

class QPainter;

class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // The client rectangle: (0, 0, width, height), right and bottom outside.
  TRect ClientRect() const;

  std::function<void(TPaintBox* sender, QPainter& painter)> OnPaint;
  std::function<void(TPaintBox* sender, Qt::KeyboardModifiers shift, int x, int y)> OnMouseMove;
  std::function<void(TPaintBox* sender)> OnResize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

#endif
