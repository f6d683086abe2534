#include "vcl/qt/Canvas.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "vcl/qt/convert.h"

namespace vcl {

namespace {

Qt::PenStyle pen_style(TPenStyle style) {
  switch (style) {
    case psSolid: return Qt::SolidLine;
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
  }
  return Qt::SolidLine;
}

QBrush brush_of(const TBrush& brush) {
  switch (brush.Style) {
    case bsSolid: return QBrush(to_QColor(brush.Color), Qt::SolidPattern);
    case bsBDiagonal: return QBrush(to_QColor(brush.Color), Qt::BDiagPattern);
    case bsClear: break;
  }
  return QBrush(Qt::NoBrush);
}

// The corners in order, as the platform takes them: a rectangle given from
// its lower right to its upper left covers the same pixels.
void order_corners(int& left, int& top, int& right, int& bottom) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
}

// A thin line's pixels from a toward b, b left out, as the platform draws
// it whichever way the line runs (Qt's own thin lines leave out the end
// with the larger coordinate instead). Each step along the major axis
// takes the minor coordinate nearest to the exact line.
void draw_thin_line(QPainter* painter, TPoint a, TPoint b) {
  const long long dx = b.x - a.x;
  const long long dy = b.y - a.y;
  const long long adx = dx < 0 ? -dx : dx;
  const long long ady = dy < 0 ? -dy : dy;
  const long long steps = std::max(adx, ady);
  if (steps == 0) return;
  thread_local std::vector<QPoint> points;
  points.resize(static_cast<std::size_t>(steps));
  const bool x_major = adx >= ady;
  const long long minor_span = x_major ? ady : adx;
  const int major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
  for (long long i = 0; i < steps; ++i) {
    // round(i * minor_span / steps), halves rounded up.
    const int minor = static_cast<int>((2 * i * minor_span + steps) / (2 * steps));
    const int along = static_cast<int>(i) * major_step;
    points[static_cast<std::size_t>(i)] = x_major ? QPoint(a.x + along, a.y + minor * minor_step)
                                                  : QPoint(a.x + minor * minor_step, a.y + along);
  }
  painter->drawPoints(points.data(), static_cast<int>(steps));
}

QPainter::CompositionMode composition(TPenMode mode) {
  return mode == pmXor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
}

}  // namespace

Canvas::Canvas(QPainter* painter) : m_painter(painter) {
  m_font.PixelsPerInch = PixelsPerInchY();
  m_font.SetSize(8);
}

int Canvas::PixelsPerInchX() const { return m_painter->device()->logicalDpiX(); }

int Canvas::PixelsPerInchY() const { return m_painter->device()->logicalDpiY(); }

void Canvas::apply_pen() {
  m_painter->setRenderHint(QPainter::Antialiasing, false);
  m_painter->setCompositionMode(composition(m_pen.Mode));
  QPen pen(to_QColor(m_pen.Color));
  pen.setStyle(pen_style(m_pen.Style));
  pen.setWidth(std::max(1, m_pen.Width));
  // A thin line leaves out its end pixel, as the platform draws it; wider
  // pens have round ends and joins.
  pen.setCapStyle(m_pen.Width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(m_pen.Width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  m_painter->setPen(pen);
}

void Canvas::apply_font() {
  QFont font(m_font.Name.empty() ? QGuiApplication::font().family() : QString::fromStdString(m_font.Name));
  font.setPixelSize(std::max(1, std::abs(m_font.Height)));
  font.setBold(m_font.Style.Contains(fsBold));
  font.setItalic(m_font.Style.Contains(fsItalic));
  font.setUnderline(m_font.Style.Contains(fsUnderline));
  font.setStrikeOut(m_font.Style.Contains(fsStrikeOut));
  font.setStyleStrategy(QFont::NoAntialias);
  m_painter->setFont(font);
  m_painter->setRenderHint(QPainter::TextAntialiasing, false);
}

void Canvas::MoveTo(int x, int y) { m_pen_pos = {x, y}; }

void Canvas::LineTo(int x, int y) {
  apply_pen();
  if (m_pen.Width <= 1 && m_painter->paintEngine()->type() == QPaintEngine::Raster)
    draw_thin_line(m_painter, m_pen_pos, {x, y});
  else
    m_painter->drawLine(m_pen_pos.x, m_pen_pos.y, x, y);
  m_pen_pos = {x, y};
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  order_corners(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  apply_pen();
  m_painter->setBrush(brush_of(m_brush));
  // A one-pixel outline of QRect(x, y, w, h) covers x to x + w; without an
  // outline the fill covers x to x + w - 1, one pixel less, as the platform
  // fills it.
  m_painter->drawRect(left, top, right - left - 1, bottom - top - 1);
  m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  order_corners(left, top, right, bottom);
  if (right <= left || bottom <= top) return;
  apply_pen();
  m_painter->setBrush(brush_of(m_brush));
  m_painter->drawEllipse(left, top, right - left - 1, bottom - top - 1);
  m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::Polygon(const TPoint* points, int count) {
  if (count < 2) return;
  apply_pen();
  m_painter->setBrush(brush_of(m_brush));
  QPolygon polygon(count);
  for (int i = 0; i < count; ++i) polygon.setPoint(i, points[i].x, points[i].y);
  m_painter->drawPolygon(polygon, Qt::OddEvenFill);
  m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::FillRect(const TRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0 || m_brush.Style == bsClear) return;
  m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  m_painter->fillRect(to_QRect(rect), brush_of(m_brush));
}

TSize Canvas::TextExtent(const QString& text) {
  apply_font();
  const QFontMetrics metrics = m_painter->fontMetrics();
  return {metrics.horizontalAdvance(text), metrics.height()};
}

void Canvas::TextOut(int x, int y, const QString& text) {
  const TSize extent = TextExtent(text);
  m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (m_brush.Style == bsSolid) m_painter->fillRect(QRect(x, y, extent.cx, extent.cy), to_QColor(m_brush.Color));
  m_painter->setPen(to_QColor(m_font.Color));
  m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), text);
  m_pen_pos = {x + extent.cx, y};
}

void Canvas::TextRect(const TRect& rect, int x, int y, const QString& text) {
  apply_font();
  m_painter->save();
  m_painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  m_painter->setClipRect(to_QRect(rect), Qt::IntersectClip);
  if (m_brush.Style == bsSolid) m_painter->fillRect(to_QRect(rect), to_QColor(m_brush.Color));
  m_painter->setPen(to_QColor(m_font.Color));
  m_painter->drawText(x, y + m_painter->fontMetrics().ascent(), text);
  m_painter->restore();
}

}  // namespace vcl
