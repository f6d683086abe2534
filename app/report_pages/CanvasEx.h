#ifndef APP_REPORT_PAGES_CANVASEX_H
#define APP_REPORT_PAGES_CANVASEX_H

// Drawing in inches over a canvas, for the printed report: every coordinate
// in inches becomes device pixels through the canvas's own resolution, so
// the same page code draws at the same physical size on a screen-resolution
// preview and on a printer. It keeps a current position (a text cursor);
// text output advances it. Font, brush and pen are the canvas's own.
//
// Conversion: v inches become trunc(v x pixels per inch), toward zero. A
// product that lands within 1e-9 pixel below a whole pixel counts as that
// pixel, so that decimal inches such as 0.15 or 7.85, which binary floating
// point holds a hair low, land on the pixel their decimal value names.
//
// Text is measured and laid out in inches, with the font's outlines at a
// fine fixed resolution rather than with the device's rounded font sizes,
// and each glyph is drawn at the place that layout gives it: widths, line
// heights and line breaks are the same on every device, so a preview page
// and the printed page hold the same lines at the same places. The cursor
// is kept in inches for the same reason.

#include <QRawFont>
#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/Graphics.h"

class QFont;
class QGlyphRun;
class QTextLayout;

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
  ~CanvasEx();
  CanvasEx(const CanvasEx&) = delete;
  CanvasEx& operator=(const CanvasEx&) = delete;

  // The text at the position; x moves right by the text's width, y down by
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
  // The text word-wrapped between left and right from the current y (a
  // word wider than the width breaks where the width ends); tabs expanded,
  // "&" a mnemonic mark ("&&" prints one ampersand), line breaks kept.
  // Nothing is clipped. y moves below the last line drawn, x to left. With
  // first and count only the wrapped lines from first (from 0), count of
  // them (all the rest for a negative count), are drawn, from the current
  // y.
  void Paragraph(long double left, const std::string& text, long double right, int first = 0, int count = -1);
  // The number of lines that Paragraph wraps the text into between left
  // and right, in the present font; each line is LineHeight() high.
  int ParagraphLines(long double left, const std::string& text, long double right) const;
  // The height of one text line in the present font, inches.
  long double LineHeight() const;
  // The height of the present font above its baseline, inches.
  long double Ascent() const;
  // The text at (left, top) cut at right; x and y advance by the text's
  // full width and height from there.
  void TextRect(long double left, long double top, long double right, const AnsiString& text);
  // The text as it fits into width inches in the present font: whole, or
  // cut with an ellipsis (the one character U+2026) at its end.
  std::string ElidedText(const std::string& text, long double width) const;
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
  int X() const { return ToPixelsX(m_x); }
  int Y() const { return ToPixelsY(m_y); }
  // The current vertical position in inches.
  long double YInches() const { return m_y; }

  // Inches to device pixels, as described above.
  int ToPixelsX(long double inches) const;
  int ToPixelsY(long double inches) const;

 private:
  // The canvas's font at the layout resolution.
  QFont layout_font() const;
  // Lays the text out in the present font: wrapped at width inches, or in
  // one line for a negative width. Answers the layout (lines one line
  // height apart, in layout pixels).
  void lay_out(QTextLayout& layout, long double width) const;
  // Draws the glyphs of layout line index with its top-left corner at
  // (left, top) inches, on the brush's colour when the brush is solid.
  void draw_line(const QTextLayout& layout, int index, long double left, long double top);
  void draw_run(QGlyphRun run, long double left, long double baseline);
  // The font of a layout run at the device's size (kept for the page).
  const QRawFont& device_font(const QRawFont& layout) const;
  // A paragraph laid out at width inches in the present font; the last one
  // is kept, for it is measured and then drawn.
  const QTextLayout& paragraph_layout(const std::string& text, long double width) const;

  vcl::Canvas* m_canvas;
  long double m_x = 0;
  long double m_y = 0;
  long double m_pixels_per_inch_x;
  long double m_pixels_per_inch_y;
  mutable std::vector<std::pair<QRawFont, QRawFont>> m_device_fonts;
  mutable std::unique_ptr<QTextLayout> m_paragraph;
  mutable QString m_paragraph_key;
};

#endif
