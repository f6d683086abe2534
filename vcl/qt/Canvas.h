#ifndef VCL_QT_CANVAS_H
#define VCL_QT_CANVAS_H

// A drawing surface in the platform's manner over a QPainter: a pen, a
// brush and a font of its own, applied before each primitive, and the
// platform's pixel rules. Rectangle, Ellipse and FillRect leave out the
// right and bottom edges of their rectangle (Rectangle and Ellipse first
// put reversed corners in order); TextOut places the text's top-left
// corner at the point, on the brush colour when the brush is solid. Text
// is measured with the painter's device (a printer's resolution for a
// printer). Antialiasing is off, so a drawing at a given resolution is
// exact to the pixel.

#include <QString>

#include "vcl/Graphics.h"

class QPainter;

namespace vcl {

class Canvas {
 public:
  // painter is active on its device, not owned, and outlives the canvas.
  // The font takes the device's vertical resolution and a size of 8
  // points.
  explicit Canvas(QPainter* painter);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  TPen* Pen() { return &m_pen; }
  TBrush* Brush() { return &m_brush; }
  TFont* Font() { return &m_font; }
  QPainter* Painter() const { return m_painter; }

  // The device's logical resolution.
  int PixelsPerInchX() const;
  int PixelsPerInchY() const;

  TPoint PenPos() const { return m_pen_pos; }
  void MoveTo(int x, int y);
  // A line with the pen from the pen position to (x, y), which becomes the
  // pen position. A one-pixel line leaves out its end pixel.
  void LineTo(int x, int y);

  // Outline with the pen on the rectangle's outer pixels (left to right - 1,
  // top to bottom - 1), inside filled with the brush. With a clear pen the
  // filled area is one pixel narrower and lower.
  void Rectangle(int left, int top, int right, int bottom);
  void Rectangle(const TRect& rect) { Rectangle(rect.left, rect.top, rect.right, rect.bottom); }
  // The ellipse inscribed in the same pixels as Rectangle.
  void Ellipse(int left, int top, int right, int bottom);
  void Ellipse(const TRect& rect) { Ellipse(rect.left, rect.top, rect.right, rect.bottom); }
  // The closed polygon through the points: filled with the brush (even-odd
  // rule), outlined with the pen through the points' own pixels.
  void Polygon(const TPoint* points, int count);
  // Fills the rectangle with the brush; no outline.
  void FillRect(const TRect& rect);

  // The text with its top-left corner at (x, y), in the font's colour; a
  // solid brush first fills the text's extent. The pen position moves to the
  // text's right end.
  void TextOut(int x, int y, const QString& text);
  // TextOut at (x, y) clipped to rect; a solid brush fills the whole rect.
  void TextRect(const TRect& rect, int x, int y, const QString& text);
  // Width and height in pixels of the text in the present font.
  TSize TextExtent(const QString& text);
  int TextWidth(const QString& text) { return TextExtent(text).cx; }
  int TextHeight(const QString& text) { return TextExtent(text).cy; }

 private:
  void apply_pen();
  void apply_font();

  QPainter* m_painter;
  TPen m_pen;
  TBrush m_brush;
  TFont m_font;
  TPoint m_pen_pos;
};

}  // namespace vcl

#endif
