#include "app/report_pages/CanvasEx.h"

#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"

namespace {

// How far below a whole pixel a product may land and still count as it.
constexpr long double pixel_tolerance = 1e-9L;

int to_pixels(long double inches, long double pixels_per_inch) {
  const long double p = inches * pixels_per_inch;
  return static_cast<int>(std::trunc(p + (p < 0 ? -pixel_tolerance : pixel_tolerance)));
}

QString to_text(const std::string& text) { return QString::fromStdString(text); }

// The painter ready for text in the canvas's font and colour: measuring
// through the canvas applies its font to the painter.
QPainter& text_painter(vcl::Canvas& canvas) {
  canvas.TextExtent(QString());
  QPainter& painter = *canvas.Painter();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(vcl::to_QColor(canvas.Font()->Color));
  return painter;
}

}  // namespace

CanvasEx::CanvasEx(vcl::Canvas* canvas)
    : m_canvas(canvas),
      m_pixels_per_inch_x(DeviceCaps(horizontal_resolution)),
      m_pixels_per_inch_y(DeviceCaps(vertical_resolution)) {}

int CanvasEx::ToPixelsX(long double inches) const { return to_pixels(inches, m_pixels_per_inch_x); }

int CanvasEx::ToPixelsY(long double inches) const { return to_pixels(inches, m_pixels_per_inch_y); }

void CanvasEx::Text(const std::string& text) {
  const QString q = to_text(text);
  const TSize size = m_canvas->TextExtent(q);
  m_canvas->TextOut(m_x, m_y, q);
  m_x += size.cx;
  m_y += size.cy;
}

void CanvasEx::Text(const AnsiString& text) { Text(text.str()); }

void CanvasEx::TextAt(long double left, long double top, const std::string& text) {
  m_x = ToPixelsX(left);
  m_y = ToPixelsY(top);
  Text(text);
}

void CanvasEx::TextAt(long double left, long double top, const AnsiString& text) {
  TextAt(left, top, text.str());
}

void CanvasEx::TextAtX(long double left, const AnsiString& text) {
  m_x = ToPixelsX(left);
  Text(text.str());
}

void CanvasEx::JustifiedLine(long double left, const std::string& text, long double right) {
  const int x1 = ToPixelsX(left);
  const int x2 = ToPixelsX(right);
  const QString q = to_text(text);
  const TSize size = m_canvas->TextExtent(q);
  const int blanks = static_cast<int>(q.count(QLatin1Char(' ')));
  // The extra pixels, shared out over every blank (a run of blanks takes a
  // share per blank); the first blanks take one more pixel each when the
  // shares do not come out even.
  const int extra = x2 - x1 - size.cx;
  const int share = blanks > 0 ? extra / blanks : 0;
  const int remainder = blanks > 0 ? extra % blanks : 0;

  QPainter& painter = text_painter(*m_canvas);
  if (m_canvas->Brush()->Style == bsSolid)
    painter.fillRect(QRect(x1, m_y, std::max(size.cx, x2 - x1), size.cy),
                     vcl::to_QColor(m_canvas->Brush()->Color));
  const QFontMetrics metrics = painter.fontMetrics();
  const int baseline = m_y + metrics.ascent();
  // Each run of non-blanks at its unstretched place plus the shares of the
  // blanks before it.
  int widened = 0;
  int blanks_seen = 0;
  qsizetype start = 0;
  while (start < q.size()) {
    if (q[start] == QLatin1Char(' ')) {
      widened += share + (blanks_seen < std::abs(remainder) ? (remainder > 0 ? 1 : -1) : 0);
      ++blanks_seen;
      ++start;
      continue;
    }
    qsizetype end = start;
    while (end < q.size() && q[end] != QLatin1Char(' ')) ++end;
    const int x = x1 + metrics.horizontalAdvance(q.left(start)) + widened;
    painter.drawText(x, baseline, q.mid(start, end - start));
    start = end;
  }
  m_y += size.cy;
}

void CanvasEx::Paragraph(long double left, const std::string& text, long double right,
                         long double bottom) {
  const int x = ToPixelsX(left);
  const int width = std::max(0, ToPixelsX(right) - x);
  QPainter& painter = text_painter(*m_canvas);
  const QFontMetrics metrics = painter.fontMetrics();

  // "&&" is one ampersand; a single "&" is dropped and underlines the next
  // character. Line breaks become the layout's forced breaks.
  QString shown;
  QList<QTextLayout::FormatRange> underlined;
  const QString q = to_text(text);
  for (qsizetype i = 0; i < q.size(); ++i) {
    QChar c = q[i];
    if (c == QLatin1Char('&') && i + 1 < q.size()) {
      c = q[++i];
      if (c != QLatin1Char('&')) {
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(shown.size());
        range.length = 1;
        range.format.setFontUnderline(true);
        underlined.append(range);
      }
    }
    shown += c == QLatin1Char('\n') ? QChar(QChar::LineSeparator) : c;
  }

  QTextLayout layout(shown, painter.font(), painter.device());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setTabStopDistance(8 * metrics.averageCharWidth());
  layout.setTextOption(option);
  layout.setFormats(underlined);
  // Lines one text height apart, as the height of a line is measured.
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, lines * metrics.height()));
    ++lines;
  }
  layout.endLayout();
  if (m_canvas->Brush()->Style == bsSolid)
    for (int i = 0; i < lines; ++i)
      painter.fillRect(QRectF(x, m_y + i * metrics.height(), layout.lineAt(i).naturalTextWidth(),
                              metrics.height()),
                       vcl::to_QColor(m_canvas->Brush()->Color));
  layout.draw(&painter, QPointF(x, m_y));
  // Nothing is clipped: bottom only bounds the area a device would be
  // handed, so it changes nothing here.
  m_y += lines * metrics.height();
  m_x = x;
}

void CanvasEx::TextRect(long double left, long double top, long double right,
                        const AnsiString& text) {
  const QString q = to_text(text.str());
  const TSize size = m_canvas->TextExtent(q);
  m_x = ToPixelsX(left);
  m_y = ToPixelsY(top);
  m_canvas->TextRect(TRect{m_x, m_y, ToPixelsX(right), m_y + size.cy}, m_x, m_y, q);
  m_x += size.cx;
  m_y += size.cy;
}

CanvasEx::Extent CanvasEx::TextExtent(const std::string& text) const {
  const TSize size = m_canvas->TextExtent(to_text(text));
  if (m_pixels_per_inch_x != 0 && m_pixels_per_inch_y != 0)
    return {size.cx / m_pixels_per_inch_x, size.cy / m_pixels_per_inch_y};
  return {static_cast<long double>(size.cx), static_cast<long double>(size.cy)};
}

CanvasEx::Extent CanvasEx::TextExtent(const AnsiString& text) const {
  return TextExtent(text.str());
}

void CanvasEx::Line(long double x1, long double y1, long double x2, long double y2) {
  m_canvas->MoveTo(ToPixelsX(x1), ToPixelsY(y1));
  m_canvas->LineTo(ToPixelsX(x2), ToPixelsY(y2));
}

void CanvasEx::Rectangle(long double left, long double top, long double right, long double bottom) {
  m_canvas->Rectangle(ToPixelsX(left), ToPixelsY(top), ToPixelsX(right), ToPixelsY(bottom));
}

void CanvasEx::SetY(long double y) { m_y = ToPixelsY(y); }

TFont* CanvasEx::Font() const { return m_canvas->Font(); }

TBrush* CanvasEx::Brush() const { return m_canvas->Brush(); }

TPen* CanvasEx::Pen() const { return m_canvas->Pen(); }

int CanvasEx::DeviceCaps(capability index) const {
  return index == horizontal_resolution ? m_canvas->PixelsPerInchX() : m_canvas->PixelsPerInchY();
}
