/*
 * Wraps a canvas so that callers work in inches, keeping a text cursor that the text calls move.
 * Measures convert to device pixels per axis, using resolutions read once at construction. Text is
 * laid out with QTextLayout at 7200 dpi, with a font built from the canvas font, so sizes and
 * advances are free of device rounding. Each glyph run is then redrawn with a raw font at device
 * size, its positions scaled to device pixels. Layouts for paragraphs are cached by font, width
 * and text, and device fonts by layout font, so ParagraphLines followed by Paragraph on the same
 * text lays it out once.
 */
#include "app/report_pages/CanvasEx.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <memory>

#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"

namespace {

// How far below a whole pixel a product may land and still count as it.
constexpr long double pixel_tolerance = 1e-9L;

// The resolution at which text is measured and laid out: a hundred pixels
// to the point, fine enough that no rounding of the font's size or of its
// advances shows.
constexpr long double layout_dpi = 7200.0L;
// Must stay layout_dpi divided by 72, because font pixel sizes are set with it and every measure
// is divided by layout_dpi.
constexpr int layout_pixels_per_point = 100;

// Wider than any page, for text laid out in one line.
constexpr qreal one_line = 1e9;

int to_pixels(long double inches, long double pixels_per_inch) {
  const long double p = inches * pixels_per_inch;
  // Truncates toward zero after a nudge away from zero, so 1/3 in at 300 dpi (99.999...) gives 100
  // and -2.5 gives -2, not -3.
  return static_cast<int>(std::trunc(p + (p < 0 ? -pixel_tolerance : pixel_tolerance)));
}

QString to_text(const std::string& text) { return QString::fromStdString(text); }

// A paragraph's text as shown: "&&" is one ampersand; a single "&" is
// dropped and underlines the character after it. Line breaks become the
// layout's forced breaks.
QString shown_paragraph(const std::string& text, QList<QTextLayout::FormatRange>& underlined) {
  QString shown;
  const QString q = to_text(text);
  for (qsizetype i = 0; i < q.size(); ++i) {
    QChar c = q[i];
    // A single & at the very end has no character after it and is kept as it stands.
    if (c == QLatin1Char('&') && i + 1 < q.size()) {
      c = q[++i];
      if (c != QLatin1Char('&')) {
        QTextLayout::FormatRange range;
        // The start counts positions in the shown text, so ampersands dropped earlier do not shift
        // it. Example: "&&&A" gives "&A" with A underlined at position 1.
        range.start = static_cast<int>(shown.size());
        range.length = 1;
        range.format.setFontUnderline(true);
        underlined.append(range);
      }
    }
    shown += c == QLatin1Char('\n') ? QChar(QChar::LineSeparator) : c;
  }
  return shown;
}

}  // namespace

// The resolutions are read only here, so later changes to the canvas are not seen by conversions.
CanvasEx::CanvasEx(vcl::Canvas* canvas)
    : m_canvas(canvas),
      m_pixels_per_inch_x(DeviceCaps(horizontal_resolution)),
      m_pixels_per_inch_y(DeviceCaps(vertical_resolution)) {}

CanvasEx::~CanvasEx() = default;

int CanvasEx::ToPixelsX(long double inches) const { return to_pixels(inches, m_pixels_per_inch_x); }

int CanvasEx::ToPixelsY(long double inches) const { return to_pixels(inches, m_pixels_per_inch_y); }

// --- text layout -------------------------------------------------------------------

QFont CanvasEx::layout_font() const {
  const TFont& f = *m_canvas->Font();
  // An empty face name falls back to the application's default family.
  QFont font(f.Name.empty() ? QGuiApplication::font().family() : QString::fromStdString(f.Name));
  // Points become layout pixels, with sizes below 1 treated as 1. Example: 8 pt gives 800 px.
  font.setPixelSize(std::max(1, f.Size()) * layout_pixels_per_point);
  font.setBold(f.Style.Contains(fsBold));
  font.setItalic(f.Style.Contains(fsItalic));
  font.setUnderline(f.Style.Contains(fsUnderline));
  font.setStrikeOut(f.Style.Contains(fsStrikeOut));
  // Outlines as designed: at this size hints change nothing but the time.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void CanvasEx::lay_out(QTextLayout& layout, long double width) const {
  const QFont font = layout_font();
  const QFontMetricsF metrics(font);
  layout.setFont(font);
  QTextOption option;
  // A negative width asks for a single line with no wrapping.
  option.setWrapMode(width < 0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Tab stops fall every 8 average character widths.
  option.setTabStopDistance(8 * metrics.averageCharWidth());
  layout.setTextOption(option);
  // The width in inches times 7200 gives layout pixels; a negative width gives the one-line width.
  const qreal line_width = width < 0 ? one_line : static_cast<qreal>(std::max(0.0L, width) * layout_dpi);
  layout.beginLayout();
  int lines = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(line_width);
    // Lines are stacked at the font's height, so line i starts at i times that height, whatever
    // its own height.
    line.setPosition(QPointF(0, lines * metrics.height()));
    ++lines;
  }
  layout.endLayout();
}

long double CanvasEx::LineHeight() const { return QFontMetricsF(layout_font()).height() / layout_dpi; }

long double CanvasEx::Ascent() const { return QFontMetricsF(layout_font()).ascent() / layout_dpi; }

const QRawFont& CanvasEx::device_font(const QRawFont& layout) const {
  // Linear search over the fonts seen so far; a miss builds the device font and adds it.
  for (const auto& [key, font] : m_device_fonts)
    if (key == layout) return font;
  // The same face at the device's size, as the font system keeps it (with
  // its hints and the glyphs it has drawn before).
  QFont device(layout.familyName());
  device.setStyleName(layout.styleName());
  // The layout size is scaled to the vertical resolution and rounded, at least 1. Example: 800 px
  // at 600 dpi gives 66.67, so 67.
  device.setPixelSize(std::max(1, static_cast<int>(std::lround(layout.pixelSize() * m_pixels_per_inch_y / layout_dpi))));
  // No antialiasing, and no fallback to other faces for missing glyphs.
  device.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
  m_device_fonts.emplace_back(layout, QRawFont::fromFont(device));
  return m_device_fonts.back().second;
}

void CanvasEx::draw_run(QGlyphRun run, long double left, long double baseline) {
  QPainter& painter = *m_canvas->Painter();
  const QRawFont& font = device_font(run.rawFont());
  // The glyphs' places from the layout, in device pixels from the run's
  // anchor; a device whose pixels are not square draws the glyphs at its
  // vertical size and squeezes them to its horizontal one.
  const qreal squeeze = static_cast<qreal>(m_pixels_per_inch_x / m_pixels_per_inch_y);
  // Layout pixels become vertical device pixels. Example: at 600 dpi, an x of 7200 becomes 600.
  const qreal scale = static_cast<qreal>(m_pixels_per_inch_y / layout_dpi);
  QList<QPointF> places = run.positions();
  // Only x is kept, because the glyphs of a run all stand on the anchor's baseline.
  for (QPointF& p : places) p = QPointF(p.x() * scale, 0);
  run.setRawFont(font);
  run.setPositions(places);
  // Only x is rounded to a whole pixel; the baseline keeps its fraction.
  const QPointF anchor(ToPixelsX(left), static_cast<qreal>(baseline * m_pixels_per_inch_y));
  // Square pixels need no transform, so the save and restore below are skipped.
  if (squeeze == 1) {
    painter.drawGlyphRun(anchor, run);
    return;
  }
  painter.save();
  painter.translate(anchor);
  painter.scale(squeeze, 1);
  painter.drawGlyphRun(QPointF(0, 0), run);
  painter.restore();
}

void CanvasEx::draw_line(const QTextLayout& layout, int index, long double left, long double top) {
  const QTextLine line = layout.lineAt(index);
  QPainter& painter = *m_canvas->Painter();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Glyphs are drawn without text antialiasing, matching the device fonts built without it.
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  // Only a solid brush fills behind the text, over the line's natural width and height. The edges
  // come from rounding both ends, so touching fills meet without a gap.
  if (m_canvas->Brush()->Style == bsSolid) {
    const long double width = line.naturalTextWidth() / layout_dpi;
    const long double height = line.height() / layout_dpi;
    const int x = ToPixelsX(left);
    const int y = ToPixelsY(top);
    painter.fillRect(QRect(x, y, ToPixelsX(left + width) - x, ToPixelsY(top + height) - y),
                     vcl::to_QColor(m_canvas->Brush()->Color));
  }
  // drawGlyphRun paints with the pen, so the pen takes the canvas font's colour.
  painter.setPen(vcl::to_QColor(m_canvas->Font()->Color));
  // A run's glyphs stand on the line's baseline, the line's ascent below
  // its top.
  const long double baseline = top + line.ascent() / layout_dpi;
  for (const QGlyphRun& run : line.glyphRuns()) draw_run(run, left, baseline);
}

// --- output ------------------------------------------------------------------------

void CanvasEx::Text(const std::string& text) {
  QTextLayout layout(to_text(text));
  lay_out(layout, -1);
  draw_line(layout, 0, m_x, m_y);
  // Both coordinates advance, so consecutive calls step right by the text's advance and down by
  // one line height.
  m_x += layout.lineAt(0).horizontalAdvance() / layout_dpi;
  m_y += LineHeight();
}

void CanvasEx::Text(const AnsiString& text) { Text(text.str()); }

void CanvasEx::TextAt(long double left, long double top, const std::string& text) {
  m_x = left;
  m_y = top;
  Text(text);
}

void CanvasEx::TextAt(long double left, long double top, const AnsiString& text) {
  TextAt(left, top, text.str());
}

void CanvasEx::TextAtX(long double left, const AnsiString& text) {
  m_x = left;
  // Only x moves; y stays where the last call left it.
  Text(text.str());
}

void CanvasEx::JustifiedLine(long double left, const std::string& text, long double right) {
  const QString q = to_text(text);
  QTextLayout whole(q);
  lay_out(whole, -1);
  const QTextLine line = whole.lineAt(0);
  const int blanks = static_cast<int>(q.count(QLatin1Char(' ')));
  // The extra width, shared out equally over every blank (a run of blanks
  // takes a share per blank).
  const long double share =
      blanks > 0 ? (right - left - line.horizontalAdvance() / layout_dpi) / blanks : 0;
  // Each run of non-blanks at its unstretched place plus the shares of the
  // blanks before it.
  int blanks_seen = 0;
  qsizetype start = 0;
  const long double top = m_y;
  while (start < q.size()) {
    if (q[start] == QLatin1Char(' ')) {
      ++blanks_seen;
      ++start;
      continue;
    }
    qsizetype end = start;
    while (end < q.size() && q[end] != QLatin1Char(' ')) ++end;
    // Each word starts at its place in the unstretched line, taken from cursorToX, and is laid out
    // and drawn on its own.
    const long double x = left + line.cursorToX(static_cast<int>(start)) / layout_dpi + blanks_seen * share;
    QTextLayout word(q.mid(start, end - start));
    lay_out(word, -1);
    draw_line(word, 0, x, top);
    start = end;
  }
  // The cursor moves down one line; x is left unchanged.
  m_y = top + LineHeight();
}

const QTextLayout& CanvasEx::paragraph_layout(const std::string& text, long double width) const {
  // Width is written with 17 significant digits so that distinct widths never share a key. Only
  // one layout is cached, so two paragraphs in turn are each laid out again.
  const QString key = layout_font().key() + QLatin1Char('|') + QString::number(static_cast<double>(width), 'g', 17) +
                      QLatin1Char('|') + to_text(text);
  if (!m_paragraph || key != m_paragraph_key) {
    QList<QTextLayout::FormatRange> underlined;
    m_paragraph = std::make_unique<QTextLayout>(shown_paragraph(text, underlined));
    m_paragraph->setFormats(underlined);
    lay_out(*m_paragraph, width);
    m_paragraph_key = key;
  }
  return *m_paragraph;
}

void CanvasEx::Paragraph(long double left, const std::string& text, long double right, int first, int count) {
  const QTextLayout& layout = paragraph_layout(text, right - left);
  const long double height = LineHeight();
  // An empty text still takes one line.
  const int lines = std::max(1, layout.lineCount());
  const int last = count < 0 ? lines : std::min(lines, first + count);
  for (int i = std::max(0, first); i < last; ++i) {
    if (i < layout.lineCount()) draw_line(layout, i, left, m_y);
    // The cursor advances for each line in the slice, including the single blank line of an empty
    // text.
    m_y += height;
  }
  m_x = left;
}

int CanvasEx::ParagraphLines(long double left, const std::string& text, long double right) const {
  return std::max(1, paragraph_layout(text, right - left).lineCount());
}

void CanvasEx::TextRect(long double left, long double top, long double right,
                        const AnsiString& text) {
  QTextLayout layout(to_text(text.str()));
  lay_out(layout, -1);
  const long double height = LineHeight();
  QPainter& painter = *m_canvas->Painter();
  painter.save();
  const int x = ToPixelsX(left);
  const int y = ToPixelsY(top);
  // The cell is one line tall from left to right; text past right is clipped.
  const QRect cell(x, y, ToPixelsX(right) - x, ToPixelsY(top + height) - y);
  painter.setClipRect(cell, Qt::IntersectClip);
  if (m_canvas->Brush()->Style == bsSolid) painter.fillRect(cell, vcl::to_QColor(m_canvas->Brush()->Color));
  draw_line(layout, 0, left, top);
  painter.restore();
  // x advances by the full text width even when part of the text was clipped.
  m_x = left + TextExtent(text).width;
  m_y = top + height;
}

std::string CanvasEx::ElidedText(const std::string& text, long double width) const {
  const QFontMetricsF metrics(layout_font());
  const QString q = to_text(text);
  // Text that fits comes back unchanged; otherwise it is cut at the right with an ellipsis to fit
  // the width.
  if (metrics.horizontalAdvance(q) <= static_cast<qreal>(width * layout_dpi)) return text;
  return metrics.elidedText(q, Qt::ElideRight, static_cast<qreal>(width * layout_dpi)).toStdString();
}

CanvasEx::Extent CanvasEx::TextExtent(const std::string& text) const {
  // With a zero resolution, inches cannot be derived, so the canvas measures the text in its own
  // units.
  if (m_pixels_per_inch_x == 0 || m_pixels_per_inch_y == 0) {
    const TSize size = m_canvas->TextExtent(to_text(text));
    return {static_cast<long double>(size.cx), static_cast<long double>(size.cy)};
  }
  const QFontMetricsF metrics(layout_font());
  return {metrics.horizontalAdvance(to_text(text)) / layout_dpi, metrics.height() / layout_dpi};
}

CanvasEx::Extent CanvasEx::TextExtent(const AnsiString& text) const {
  return TextExtent(text.str());
}

// --- lines and the rest ----------------------------------------------------------------

void CanvasEx::Line(long double x1, long double y1, long double x2, long double y2) {
  // Moves the canvas pen position to the line's end as well.
  m_canvas->MoveTo(ToPixelsX(x1), ToPixelsY(y1));
  m_canvas->LineTo(ToPixelsX(x2), ToPixelsY(y2));
}

void CanvasEx::Rectangle(long double left, long double top, long double right, long double bottom) {
  m_canvas->Rectangle(ToPixelsX(left), ToPixelsY(top), ToPixelsX(right), ToPixelsY(bottom));
}

void CanvasEx::SetY(long double y) { m_y = y; }

TFont* CanvasEx::Font() const { return m_canvas->Font(); }

TBrush* CanvasEx::Brush() const { return m_canvas->Brush(); }

TPen* CanvasEx::Pen() const { return m_canvas->Pen(); }

int CanvasEx::DeviceCaps(capability index) const {
  // Any index other than horizontal_resolution returns the vertical resolution.
  return index == horizontal_resolution ? m_canvas->PixelsPerInchX() : m_canvas->PixelsPerInchY();
}
