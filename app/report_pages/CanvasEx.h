#ifndef APP_REPORT_PAGES_CANVASEX_H
#define APP_REPORT_PAGES_CANVASEX_H

// Drawing in inches over a canvas, for the printed report: every coordinate
// in inches becomes device pixels through the canvas's own resolution, so
// the same page code draws at the same physical size on a screen-resolution
// preview and on a printer. It keeps a current position in device pixels (a
// text cursor); text output advances it. Font, brush and pen are the
// canvas's own.
//
// Conversion: v inches become trunc(v x pixels per inch), toward zero. A
// product that lands within 1e-9 pixel below a whole pixel counts as that
// pixel, so that decimal inches such as 0.15 or 7.85, which binary floating
// point holds a hair low, land on the pixel their decimal value names.

#include <string>

#include "vcl/AnsiString.h"
#include "vcl/Graphics.h"

namespace vcl {
class Canvas;
}

class CanvasEx {
 public:
  // A text measurement, in inches (in pixels when a resolution reads 0).
  struct Extent {
    long double width;
    long double height;
  };
  // What DeviceCaps answers.
  enum capability { horizontal_resolution, vertical_resolution };

  // canvas is not owned and outlives this object. Position (0, 0).
  explicit CanvasEx(vcl::Canvas* canvas);

  // TextOut at the position; x moves right by the text's width, y down by
  // its height.
  void Text(const std::string& text);
  void Text(const AnsiString& text);
  void TextAt(long double left, long double top, const std::string& text);
  void TextAt(long double left, long double top, const AnsiString& text);
  void TextAtX(long double left, const AnsiString& text);
  // One line at the current y, its blanks widened (every blank an equal
  // share) so that it runs from left to right; y moves down by its height,
  // x stays. A line without blanks is drawn unstretched from left.
  void JustifiedLine(long double left, const std::string& text, long double right);
  // The text word-wrapped between left and right from the current y; tabs
  // expanded, "&" a mnemonic mark ("&&" prints one ampersand), nothing
  // clipped: a text taller than bottom is drawn in full. y moves below the
  // last line drawn, x to left.
  void Paragraph(long double left, const std::string& text, long double right, long double bottom);
  // The text at (left, top) cut at right; x and y advance by the text's
  // full width and height from there.
  void TextRect(long double left, long double top, long double right, const AnsiString& text);
  Extent TextExtent(const std::string& text) const;
  Extent TextExtent(const AnsiString& text) const;
  // With the canvas's pen; the position does not move.
  void Line(long double x1, long double y1, long double x2, long double y2);
  // Outline with the pen, inside filled with the brush.
  void Rectangle(long double left, long double top, long double right, long double bottom);
  void SetY(long double y);

  TFont* Font() const;
  TBrush* Brush() const;
  TPen* Pen() const;
  long double PixelsPerInchX() const { return m_pixels_per_inch_x; }
  long double PixelsPerInchY() const { return m_pixels_per_inch_y; }
  int DeviceCaps(capability index) const;

  // The current position in device pixels.
  int X() const { return m_x; }
  int Y() const { return m_y; }
  // The current vertical position in inches.
  long double YInches() const { return m_y / m_pixels_per_inch_y; }

  // Inches to device pixels, as described above.
  int ToPixelsX(long double inches) const;
  int ToPixelsY(long double inches) const;

 private:
  vcl::Canvas* m_canvas;
  int m_x = 0;
  int m_y = 0;
  long double m_pixels_per_inch_x;
  long double m_pixels_per_inch_y;
};

#endif
