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
#include <QRectF>
#include <algorithm>
#include <cmath>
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
void draw_thin_line(QPainter* painter, TPoint a, TPoint b, const QColor& colour) {
  const long long dx = b.x - a.x;
  const long long dy = b.y - a.y;
  if (dx == 0 || dy == 0) {
    // Along an axis: one run of pixels.
    if (dx == 0 && dy == 0) return;
    const int x0 = dx < 0 ? b.x + 1 : a.x;
    const int y0 = dy < 0 ? b.y + 1 : a.y;
    const int length = static_cast<int>(dx == 0 ? (dy < 0 ? -dy : dy) : (dx < 0 ? -dx : dx));
    painter->fillRect(dx == 0 ? QRect(a.x, y0, 1, length) : QRect(x0, a.y, length, 1), colour);
    return;
  }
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

// The pixels whose centres lie between the ellipse in outline grown by
// half and the same ellipse shrunk by half, filled row by row.
void fill_ring(QPainter* painter, const QRectF& outline, double half, const QColor& colour) {
  const double cx = outline.center().x();
  const double cy = outline.center().y();
  const double outer_a = outline.width() / 2 + half;
  const double outer_b = outline.height() / 2 + half;
  const double inner_a = outline.width() / 2 - half;
  const double inner_b = outline.height() / 2 - half;
  // Half the width of an ellipse's row at dy from its centre, -1 outside.
  auto half_width = [](double a, double b, double dy) {
    if (a <= 0 || b <= 0 || std::abs(dy) > b) return -1.0;
    return a * std::sqrt(1 - (dy * dy) / (b * b));
  };
  const int first = static_cast<int>(std::ceil(cy - outer_b - 0.5));
  const int last = static_cast<int>(std::floor(cy + outer_b - 0.5));
  for (int y = first; y <= last; ++y) {
    const double dy = y + 0.5 - cy;
    const double outer = half_width(outer_a, outer_b, dy);
    if (outer < 0) continue;
    const int x0 = static_cast<int>(std::ceil(cx - outer - 0.5));
    const int x1 = static_cast<int>(std::floor(cx + outer - 0.5));
    const double inner = half_width(inner_a, inner_b, dy);
    if (inner < 0) {
      painter->fillRect(QRect(x0, y, x1 - x0 + 1, 1), colour);
      continue;
    }
    // Left and right of the hole.
    const int hole0 = static_cast<int>(std::floor(cx - inner - 0.5)) + 1;
    const int hole1 = static_cast<int>(std::ceil(cx + inner - 0.5)) - 1;
    if (hole0 > hole1) {
      painter->fillRect(QRect(x0, y, x1 - x0 + 1, 1), colour);
      continue;
    }
    if (hole0 > x0) painter->fillRect(QRect(x0, y, hole0 - x0, 1), colour);
    if (x1 > hole1) painter->fillRect(QRect(hole1 + 1, y, x1 - hole1, 1), colour);
  }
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
  if (m_pen.Width <= 1 && m_pen.Style == psSolid &&
      m_painter->paintEngine()->type() == QPaintEngine::Raster)
    draw_thin_line(m_painter, m_pen_pos, {x, y}, to_QColor(m_pen.Color));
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
  const int width = right - left - 1;
  const int height = bottom - top - 1;
  if (m_pen.Width > 1 && m_pen.Style == psSolid &&
      m_painter->paintEngine()->type() == QPaintEngine::Raster) {
    // A wide outline on pixels: the ring between the ellipse grown and
    // shrunk by half the pen, the pixels Qt's stroke covers, without the
    // cost of its offset curves.
    const QRectF outline(left, top, width, height);
    m_painter->setPen(Qt::NoPen);
    m_painter->drawEllipse(outline);
    fill_ring(m_painter, outline, m_pen.Width / 2.0, to_QColor(m_pen.Color));
  } else {
    m_painter->drawEllipse(left, top, width, height);
  }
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
