// The painter's fit, transforms, hit tests and the order of a paint. The
// element painters are in frame_painter_elements.cpp, the load painters in
// frame_painter_loads.cpp.

#include "app/frame_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/frame_extents.h"
#include "joist/multiple_ply.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Canvas.h"

namespace {

// largest is the distance a hit test reports when it finds nothing, and the start value of running
// minima; lowest is the start value of running maxima, so the first value compared always replaces
// them.
constexpr double largest = std::numeric_limits<double>::max();
constexpr double lowest = std::numeric_limits<double>::lowest();

}  // namespace

frame_painter::frame_painter() = default;

frame_painter::~frame_painter() = default;

void frame_painter::visit(structure::load_concentrated& load) {
  // Loads are drawn only while a handler is installed through the member-function pointer; with a
  // null pointer the load is skipped.
  if (m_on_concentrated) (this->*m_on_concentrated)(load);
}

void frame_painter::visit(structure::load_uniform& load) {
  if (m_on_uniform) (this->*m_on_uniform)(load);
}

void frame_painter::visit(structure::load_linearly_variable& load) {
  if (m_on_linearly_variable) (this->*m_on_linearly_variable)(load);
}

// --- fit and transforms ----------------------------------------------------------

void frame_painter::set_viewport(const structure::plane_frame& frame, TRect rect,
                                 long double dpi_x, long double dpi_y) {
  // The rectangle is stored before the empty-frame check, so the transforms use it even when the
  // frame has no nodes.
  m_viewport = rect;
  // A quarter device inch of margin at either side, 0.45 inch above and below.
  TRect inner = rect;
  const int margin_x = static_cast<int>(0.25L * dpi_x);
  const int margin_y = static_cast<int>(0.45L * dpi_y);
  inner.left += margin_x;
  inner.right -= margin_x;
  inner.top += margin_y;
  inner.bottom -= margin_y;

  if (frame.nodes_count() == 0) {
    // For an empty frame only the scales are cleared; the offsets keep the values of the previous
    // fit.
    m_scale_x = 0.0;
    m_scale_y = 0.0;
    return;
  }
  const brindlast::extents e = brindlast::frame_extents(frame);
  const double w = e.max_x - e.min_x;
  const double h = e.max_y - e.min_y;
  // Each scale is the inner rectangle's pixels per world inch of the frame along that axis.
  m_scale_x = w != 0.0 ? inner.Width() / std::fabs(w) : 0.0;
  m_scale_y = h != 0.0 ? inner.Height() / std::fabs(h) : 0.0;

  // One scale for both axes: the smaller one, unless it is 0 (the frame has
  // no extent that way), when the other axis gets 1.
  if (m_scale_x > m_scale_y) {
    // For example, an inner rectangle of 800 by 300 pixels and a frame of 400 by 50 inches give 2
    // and 6, and both scales become 2. A flat frame of height 0 keeps x at 2 and gets 1 for y.
    if (m_scale_y != 0.0)
      m_scale_x = m_scale_y;
    else
      m_scale_y = 1.0;
  } else if (m_scale_y > m_scale_x) {
    if (m_scale_x != 0.0)
      m_scale_y = m_scale_x;
    else
      m_scale_x = 1.0;
  } else if (m_scale_x == 0.0) {
    // A frame that is a single point gets 1 on both axes.
    m_scale_x = 1.0;
    m_scale_y = 1.0;
  }

  // Centred horizontally; vertically world y = 0 is the base line, half the
  // frame's height below the middle.
  m_offset_x = inner.left + 0.5 * inner.Width() - 0.5 * w * m_scale_x - m_scale_x * e.min_x;
  // screen_y reflects this value about the rectangle's middle (bottom + top - offset), which is
  // why it is measured from inner.bottom.
  m_offset_y = inner.bottom - 0.5 * inner.Height() - 0.5 * h * m_scale_y;
}

long double frame_painter::screen_x(double x) const {
  // Subtracting the left of the latest paint's rectangle lets a paint into a rectangle with
  // another left edge shift the drawing. With viewport.left 0, paint left 0, offset 20 and scale
  // 2, world x 10 becomes pixel 40.
  return static_cast<long double>(m_viewport.left) - m_paint_left + m_offset_x + x * m_scale_x;
}

long double frame_painter::screen_y(double y) const {
  // The sign is flipped, so a larger world y goes up the screen.
  return static_cast<long double>(m_viewport.bottom) + m_viewport.top - m_offset_y - y * m_scale_y;
}

double frame_painter::world_x(int x) const {
  // The inverse of screen_x: the same offsets are undone, then the result is divided by the scale.
  return (x - m_viewport.left + m_paint_left - m_offset_x) / m_scale_x;
}

double frame_painter::world_y(int y) const {
  // The inverse of screen_y, including its reflection.
  return (y - m_viewport.bottom - m_viewport.top + m_offset_y) / (-m_scale_y);
}

// A sixteenth of an inch of device pixels divided by pixels per world inch; at 96 dpi and a scale
// of 2 this is 3 world inches.
double frame_painter::sixteenth_x() const { return m_dpi_x / (16.0 * m_scale_x); }

double frame_painter::sixteenth_y() const { return m_dpi_y / (16.0 * m_scale_y); }

// --- hit tests -----------------------------------------------------------------

frame_painter::hit_result frame_painter::nearest_node(const structure::plane_frame& frame, int x,
                                                      int y) const {
  // An empty frame returns the starting value: index -1 and distance largest.
  hit_result best{-1, largest, 0.0};
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    const long double dx = screen_x(n->x()) - x;
    const long double dy = screen_y(n->y()) - y;
    const double distance = static_cast<double>(std::sqrt(dx * dx + dy * dy));
    if (distance < best.distance) best = {static_cast<int>(n->index()), distance, 0.0};
  }
  return best;
}

frame_painter::hit_result frame_painter::nearest_member(const structure::plane_frame& frame, int x,
                                                        int y) const {
  hit_result best{-1, largest, 0.0};
  const long double px = x;
  const long double py = y;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& s = frame.node_at(m->from());
    const structure::node& e = frame.node_at(m->to());
    const long double ax = screen_x(s.x());
    const long double ay = screen_y(s.y());
    const long double bx = screen_x(e.x());
    const long double by = screen_y(e.y());
    // The foot of the perpendicular must lie strictly between the ends; a
    // member of no screen length never qualifies, so nothing below divides
    // by zero.
    const long double t1 = (px - ax) * (bx - ax) + (py - ay) * (by - ay);
    const long double t2 = (px - bx) * (ax - bx) + (py - by) * (ay - by);
    if (!(t1 > 0 && t2 > 0)) continue;
    const long double length = std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
    // The cross product over the length is the distance to the member's line. For A (0, 0), B (10,
    // 0) and P (3, 4): t1 = 30, t2 = 70, the distance is 4 and the fraction 0.3.
    const double distance =
        static_cast<double>(std::fabs((ay - by) * px + (bx - ax) * py + (ax * by - bx * ay)) / length);
    // |AF| / |AB| with F = A + (B - A) t1 / (t1 + t2).
    if (distance < best.distance)
      best = {static_cast<int>(m->index()), distance, static_cast<double>(t1 / (t1 + t2))};
  }
  return best;
}

// --- paint -----------------------------------------------------------------------

void frame_painter::paint(structure::plane_frame& frame, brindlast::brindlast* joist,
                          vcl::Canvas& canvas, TRect rect, double dpi_x, double dpi_y) {
  // The frame and the joist are set for the whole paint through state managers held in the paint's
  // scope.
  const stdplus::state_manager<structure::plane_frame*> keep_frame(m_frame, &frame);
  const stdplus::state_manager<brindlast::brindlast*> keep_joist(m_joist, joist);
  m_canvas = &canvas;
  // A resolution of 0 falls back to the canvas device's resolution.
  m_dpi_x = dpi_x != 0.0 ? dpi_x : canvas.PixelsPerInchX();
  m_dpi_y = dpi_y != 0.0 ? dpi_y : canvas.PixelsPerInchY();
  m_load_color = clGreen;
  m_plate_color = clBlack;
  m_splice_color = clBlack;
  m_symbol_color = clBlack;
  // screen_x reads this value, so the fit follows the rectangle given here.
  m_paint_left = rect.left;
  const brindlast::config& settings = m_settings ? *m_settings : brindlast::config::instance();
  m_draw_load_lines = settings.draw_uniform_load_lines();
  m_hide_load_components = settings.hide_concentrated_load_components();

  // The joist's plies divide the plates' width; its double members lie
  // under everything.
  unsigned plies = 1;
  if (joist) {
    for (auto a = joist->advanced_begin(); a != joist->advanced_end(); ++a)
      if (const auto* multiple = dynamic_cast<const brindlast::multiple_ply*>(*a)) plies = multiple->plies();
    // Double members are painted first, so every later layer draws over them.
    for (auto a = joist->advanced_begin(); a != joist->advanced_end(); ++a) paint_double_member(*a);
  }

  m_joint_max = 0.0;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) collect_joint_maximum(*n);
  m_distributed_max = 0.0;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) collect_distributed_maximum(*m);
  // The distributed maximum is enlarged by 15% only when some joint load is non-zero; 20 becomes
  // 23.
  if (m_joint_max != 0.0) m_distributed_max *= 1.15;

  if (has_layer(layer_members)) {
    set_pen(clBlack, 1);
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_diagonal(*m);
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_end_section(*m);
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_pseudo_member(*m);
    // The chord ranges are reset before the chord loop, so they hold only this paint's chords when
    // the end caps are drawn.
    m_chord_right = m_lower_face_max = m_upper_face_max = lowest;
    m_chord_left = m_lower_face_min = m_upper_face_min = largest;
    m_canvas->Pen()->Style = psSolid;
    set_brush(clWhite);
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_chord(*m);
    set_pen(clBlack, 1);
    paint_chord_end_caps();
    set_pen(clBlack, 1);
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_vertical(*m);
  }

  if (has_layer(layer_nodes)) {
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) paint_plate(*n, plies);
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) paint_splice_plate(*n);
  }

  if (has_layer(layer_loads)) {
    // Runs from the previous paint are dropped, the members record new ones, and merge_runs marks
    // the merged runs before they are drawn.
    m_runs.clear();
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_distributed_loads(*m);
    merge_runs();
    for (const horizontal_load_run& run : m_runs) paint_horizontal_run(run);
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) paint_joint_loads(*n);
  }

  if (joist)
    for (auto a = joist->advanced_begin(); a != joist->advanced_end(); ++a) paint_gusset(*a);

  if (has_layer(layer_nodes))
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) paint_support(*n);

  // Failure marks use a red two-pixel pen and no fill; with a joist, its own failure painter is
  // used instead of the frame's.
  set_pen(clRed, 2);
  m_canvas->Brush()->Style = bsClear;
  if (joist)
    paint_joist_failures();
  else
    paint_failures(frame);

  if (has_layer(layer_nodes))
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) paint_hovered_node(*n);
  if (has_layer(layer_members))
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_hovered_member(*m);

  TFont& font = *m_canvas->Font();
  if (has_layer(layer_node_numbers)) {
    m_canvas->Brush()->Style = bsClear;
    set_label_font(clBlue);
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) paint_node_number(*n);
  }
  if (has_layer(layer_member_numbers)) {
    // The font style and the brush are saved here and restored after the member numbers, so the
    // label styling does not carry past this step.
    const TFontStyles style = font.Style;
    const TBrush brush = *m_canvas->Brush();
    set_brush(clInfoBk);
    set_pen(clBlack, 1);
    set_label_font(clGreen);
    for (auto m = frame.members_begin(); m != frame.members_end(); ++m) paint_member_number(*m);
    *m_canvas->Brush() = brush;
    font.Style = style;
  }
  // The canvas pointer is cleared at the end: it is valid only during a paint.
  m_canvas = nullptr;
}

// --- drawing helpers ---------------------------------------------------------------

int frame_painter::pixel(long double v) {
  // Far outside any device; keeps the conversion defined for a point that
  // a degenerate fit throws out of range.
  constexpr long double limit = 1 << 30;
  // A value of 1e12 becomes 1073741824 instead of overflowing int.
  return static_cast<int>(std::clamp(v, -limit, limit));
}

void frame_painter::set_pen(TColor color, int width, TPenStyle style) {
  TPen& pen = *m_canvas->Pen();
  pen.Color = color;
  pen.Width = width;
  pen.Style = style;
}

void frame_painter::set_label_font(TColor color) const {
  // Labels 1/8 device inch high.
  TFont& font = *m_canvas->Font();
  font.Name = "Courier New";
  // At 96 dpi and a label scale of 1 the height is -12.
  font.Height = static_cast<int>(-0.125 * m_label_scale * m_dpi_y);
  font.Color = color;
  font.Style = TFontStyles() << fsBold;
}

void frame_painter::set_brush(TColor color, TBrushStyle style) {
  TBrush& brush = *m_canvas->Brush();
  brush.Color = color;
  brush.Style = style;
}

// Every drawing helper passes its coordinates through pixel, so fractional positions are truncated
// the same way everywhere.
void frame_painter::move_to(long double x, long double y) { m_canvas->MoveTo(pixel(x), pixel(y)); }

void frame_painter::line_to(long double x, long double y) { m_canvas->LineTo(pixel(x), pixel(y)); }

void frame_painter::line(long double x1, long double y1, long double x2, long double y2) {
  move_to(x1, y1);
  line_to(x2, y2);
}

void frame_painter::rectangle(long double left, long double top, long double right,
                              long double bottom) {
  m_canvas->Rectangle(pixel(left), pixel(top), pixel(right), pixel(bottom));
}

void frame_painter::ellipse(long double left, long double top, long double right,
                            long double bottom) {
  m_canvas->Ellipse(pixel(left), pixel(top), pixel(right), pixel(bottom));
}
