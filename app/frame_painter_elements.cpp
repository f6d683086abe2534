// The painter's frame, results and failures: members, chord end caps,
// plates, supports and squash blocks, the joist's modifications, failure
// marks, hover marks and numbers.
//
// Chords are 2x4s laid flat, 1.5 in deep: their faces lie 0.75 in above
// and below the centre line, and web ends are pulled in by 0.75 in to meet
// them. Nodes with y = 0 are on the bottom chord.

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "app/frame_painter.h"
#include "joist/brindlast.h"
#include "joist/chord_line.h"
#include "joist/double_member.h"
#include "joist/gusset.h"
#include "joist/interpolate.h"
#include "joist/frame_extents.h"
#include "stdplus/place_rule.h"
#include "vcl/qt/Canvas.h"

namespace {

bool is_pseudo_member(const structure::member& m) { return m.material_id() == "pseudo_member"; }
bool is_end_section(const structure::member& m) { return m.material_id() == "end_section"; }
bool is_horizontal(const structure::member& m) { return m.from_node().y() == m.to_node().y(); }
// Upright as the template rules take it: its ends at one x by the place
// rule (stdplus/place_rule.h).
bool is_vertical(const structure::member& m) { return stdplus::same_place(m.from_node().x(), m.to_node().x()); }

}  // namespace

frame_painter::world_line frame_painter::pulled_in(const structure::member& m) {
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  if (e.y() > s.y()) return {s.x(), s.y() + 0.75, e.x(), e.y() - 0.75};
  return {s.x(), s.y() - 0.75, e.x(), e.y() + 0.75};
}

// --- members ---------------------------------------------------------------------

void frame_painter::paint_diagonal(const structure::member& m) {
  if (is_horizontal(m) || is_vertical(m) || is_end_section(m)) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  const double theta = std::atan((e.y() - s.y()) / (e.x() - s.x()));
  const world_line l = pulled_in(m);
  // Along the chord faces and the verticals through the nodes.
  const double a = 0.75 / std::cos(theta);
  const double b = 0.75 / std::sin(theta);
  struct world_point {
    double x, y;
  };
  const world_point rising[] = {{l.x1, l.y1}, {l.x1, l.y1 + a}, {l.x2 - b, l.y2}, {l.x2, l.y2},
                                {l.x2, l.y2 - a}, {l.x1 + b, l.y1}, {l.x1, l.y1}};
  const world_point falling[] = {{l.x1, l.y1}, {l.x1 - b, l.y1}, {l.x2, l.y2 + a}, {l.x2, l.y2},
                                 {l.x2 + b, l.y2}, {l.x1, l.y1 - a}, {l.x1, l.y1}};
  const world_point* polygon = l.y1 > l.y2 ? falling : rising;
  TPoint points[7];
  for (int i = 0; i < 7; ++i)
    points[i] = pixel_point(screen_x(polygon[i].x), screen_y(polygon[i].y));
  set_brush(clWhite);
  m_canvas->Polygon(points, 7);
}

void frame_painter::paint_end_section(const structure::member& m) {
  if (is_end_section(m)) draw_end_section(m);
}

void frame_painter::draw_end_section(const structure::member& m) {
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  double x1 = std::min(s.x(), e.x());
  double x2 = std::max(s.x(), e.x());
  const double y1 = std::min(s.y(), e.y());
  const double y2 = std::max(s.y(), e.y());
  // The end blocks stop 0.75 in short of the first web's node, which
  // stands at the end section's limit by the place rule.
  const double limit = brindlast::end_section_length;
  if (stdplus::place_before(x1, limit) && stdplus::same_place(x2, limit))
    x2 = 12.0;
  else if (stdplus::place_at_or_before(limit, x1) && m_joist &&
           stdplus::same_place(x1, m_joist->stock_length() - limit))
    x1 += 0.75;
  const double w = x2 - x1;
  const double h = y2 - y1;
  const double hx = sixteenth_x();
  const double hy = sixteenth_y();

  // Lines at 45 degrees in world units, 1/16 device inch apart, each
  // clipped to the rectangle. The far end of a rising line is moved 0.75
  // pixel right, that of a falling line 0.75 pixel left.
  auto rising = [&](double xa, double ya, double xb, double yb) {
    move_to(screen_x(xa), screen_y(ya));
    line_to(screen_x(xb) + 0.75L, screen_y(yb));
  };
  auto falling = [&](double xa, double ya, double xb, double yb) {
    move_to(screen_x(xa), screen_y(ya));
    line_to(screen_x(xb) - 0.75L, screen_y(yb));
  };
  if (hx > 0.0 && hy > 0.0) {
    for (int i = 0; i * hx < w; ++i) {
      const double h0 = i * hx;
      const double d = std::min(w - h0, h);
      rising(x1 + h0, y1, x1 + h0 + d, y1 + d);
    }
    for (int i = 0; i * hy < h; ++i) {
      const double k = i * hy;
      const double d = std::min(h - k, w);
      rising(x1, y1 + k, x1 + d, y1 + k + d);
    }
    for (int i = 0; x2 - i * hx > x1; ++i) {
      const double o = x2 - i * hx;
      const double d = std::min(h, o - x1);
      falling(o, y1, o - d, y1 + d);
    }
    for (int i = 0; i * hy < h; ++i) {
      const double t = i * hy;
      const double d = std::min(h - t, w);
      falling(x2, y1 + t, x2 - d, y1 + t + d);
    }
  }
  move_to(screen_x(x1), screen_y(y1));
  line_to(screen_x(x2), screen_y(y1));
  line_to(screen_x(x2), screen_y(y2));
  line_to(screen_x(x1), screen_y(y2));
  line_to(screen_x(x1), screen_y(y1));
}

void frame_painter::paint_pseudo_member(const structure::member& m) {
  if (!is_pseudo_member(m)) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  line(screen_x(s.x()), screen_y(s.y()), screen_x(e.x()), screen_y(e.y()));
}

void frame_painter::paint_chord(const structure::member& m) {
  if (!is_horizontal(m)) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  const long double xs = screen_x(s.x());
  const long double xe = screen_x(e.x());
  const long double lower = screen_y(s.y() - 0.75);
  const long double upper = screen_y(e.y() + 0.75);
  // White over the web ends drawn before, then the two faces.
  m_canvas->Pen()->Color = clWhite;
  m_canvas->Pen()->Width = 1;
  rectangle(xs, lower, xe, upper);
  m_canvas->Pen()->Color = clBlack;
  line(xs, lower, xe, lower);
  line(xs, upper, xe, upper);
  m_chord_right = std::max({m_chord_right, static_cast<double>(xs), static_cast<double>(xe)});
  m_chord_left = std::min({m_chord_left, static_cast<double>(xs), static_cast<double>(xe)});
  m_lower_face_max = std::max(m_lower_face_max, static_cast<double>(lower));
  m_upper_face_max = std::max(m_upper_face_max, static_cast<double>(upper));
  m_lower_face_min = std::min(m_lower_face_min, static_cast<double>(lower));
  m_upper_face_min = std::min(m_upper_face_min, static_cast<double>(upper));
}

void frame_painter::paint_chord_end_caps() {
  if (m_chord_right < m_chord_left) return;  // no chord was drawn
  for (const double x : {m_chord_right, m_chord_left}) {
    line(x, m_lower_face_max, x, m_upper_face_max);  // across the bottom chord
    line(x, m_lower_face_min, x, m_upper_face_min);  // across the top chord
  }
}

void frame_painter::paint_vertical(const structure::member& m) {
  if (!is_vertical(m) || is_pseudo_member(m)) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  const double x = s.x();
  const double lo = std::min(s.y(), e.y());
  const double hi = std::max(s.y(), e.y());
  rectangle(screen_x(x - 0.75), screen_y(lo + 0.75) + 1, screen_x(x + 0.75), screen_y(hi - 0.75));
}

// --- nodes -----------------------------------------------------------------------

void frame_painter::paint_plate(const structure::node& n, unsigned plies) {
  const structure::plate* plate = n.plate();
  if (!plate) return;
  const double x1 = n.x() + plate->left();
  const double y1 = n.y() - plate->top();
  const double x2 = x1 + plate->width() / plies;
  const double y2 = y1 - plate->height();
  set_pen(m_plate_color, 1);
  set_brush(m_plate_color);
  // The lower edge one pixel down, so the plate keeps its last row.
  const long double top = screen_y(y1);
  const long double bottom = screen_y(y2);
  rectangle(screen_x(x1), std::min(top, bottom), screen_x(x2), std::max(top, bottom) + 1);
}

void frame_painter::paint_splice_plate(const structure::node& n) {
  const structure::splice_plate* splice = n.splice_plate();
  if (!splice) return;
  const double x1 = n.x() - splice->length() / 2;
  const double x2 = x1 + splice->length();
  set_pen(m_splice_color, 1);
  set_brush(m_splice_color);
  // Bars 0.1 in thick on the chord faces, at least one pixel.
  const long double upper_face = screen_y(n.y() + 0.75);
  const long double lower_face = screen_y(n.y() - 0.75);
  rectangle(screen_x(x1), std::min(screen_y(n.y() + 0.85), upper_face - 1), screen_x(x2), upper_face);
  rectangle(screen_x(x1), lower_face + 1, screen_x(x2), std::max(screen_y(n.y() - 0.85), lower_face + 2));
  line(screen_x(n.x()), upper_face, screen_x(n.x()), lower_face + 1);
}

double frame_painter::stock_left() const {
  return m_joist ? 0.0 : brindlast::frame_extents(*m_frame).min_x;
}

double frame_painter::stock_right() const {
  return m_joist ? static_cast<double>(m_joist->stock_length())
                 : brindlast::frame_extents(*m_frame).max_x;
}

double frame_painter::joist_depth() const {
  return m_joist ? static_cast<double>(m_joist->depth())
                 : brindlast::frame_extents(*m_frame).max_y + 1.5;
}

double frame_painter::failed_caption_x() const {
  if (m_joist) return 0.5 * static_cast<double>(m_joist->span());
  const brindlast::extents e = brindlast::frame_extents(*m_frame);
  return 0.5 * (e.min_x + e.max_x);
}

// The FAILED caption keeps clear of these symbols by their boxes
// (support_symbol_spans): a change of shape here changes those too.
void frame_painter::paint_support(const structure::node& n) {
  TPen& pen = *m_canvas->Pen();
  pen.Style = psSolid;
  pen.Mode = pmCopy;
  pen.Width = static_cast<int>(n.index()) == m_hovered_node ? 4 : 1;
  m_canvas->Brush()->Style = bsSolid;
  const long double sx = screen_x(n.x());
  const long double sy = screen_y(n.y() - 0.75);  // lower face
  const long double su = screen_y(n.y() + 0.75);  // upper face
  const long double rx = 0.075L * m_dpi_x;
  const long double ry = 0.075L * m_dpi_y;

  if (n.squash_block()) {
    // 3.5 in wide, kept within the joist's ends, over the joist's depth.
    double left = n.x() - 1.75;
    double right = n.x() + 1.75;
    if (left < stock_left()) {
      left = stock_left();
      right = left + 3.5;
    } else if (right > stock_right()) {
      right = stock_right();
      left = right - 3.5;
    }
    pen.Color = m_symbol_color;
    pen.Width = 1;
    set_brush(clWhite);
    rectangle(screen_x(left), screen_y(joist_depth() - 0.75) + 1, screen_x(right), screen_y(-0.75));
  }

  pen.Color = m_symbol_color;
  m_canvas->Brush()->Style = bsClear;
  const bool on_bottom_chord = brindlast::on_chord_line(n.y(), brindlast::chord_type::bottom);
  if (n.restrain_rotate_z()) {
    set_brush(m_symbol_color, bsBDiagonal);
    rectangle(sx - rx, su - 1.6L * ry, sx + rx, sy + 1.6L * ry);
  } else if (n.restrain_x() && n.restrain_y()) {
    // A pin: a triangle with its apex on the chord face.
    const long double apex = on_bottom_chord ? sy : su;
    const long double base = on_bottom_chord ? sy + 2 * ry : su - 2 * ry;
    move_to(sx, apex);
    line_to(sx - rx, base);
    line_to(sx + rx, base);
    line_to(sx, apex);
  } else if (n.restrain_x()) {
    ellipse(sx - 2 * rx, sy - ry, sx, sy + ry);
    line(sx - 2 * rx, sy - ry, sx - 2 * rx, sy + ry);
  } else if (n.restrain_y()) {
    // A roller on the chord face, its bearing line away from the chord.
    if (on_bottom_chord) {
      ellipse(sx - rx, sy, sx + rx, sy + 2 * ry);
      line(sx - rx, sy + 2 * ry, sx + rx, sy + 2 * ry);
    } else {
      ellipse(sx - rx, su - 2 * ry, sx + rx, su);
      line(sx - rx, su - 2 * ry, sx + rx, su - 2 * ry);
    }
  }
}

// --- modifications ----------------------------------------------------------------

namespace {

// The stretch of the chord that a double member doubled in the frame: the
// run of doubled chord members (touching one another) that overlaps the
// positions typed, which reaches to the nodes the ends snapped to. The
// typed positions where no member of the frame has the doubled section (a
// frame not built from the joist); none where members elsewhere have it but
// none of this stretch (the ends snapped to one node).
std::optional<std::pair<double, double>> doubled_stretch(const structure::plane_frame& frame,
                                                         brindlast::chord_type chord, double from, double to) {
  if (to < from) std::swap(from, to);
  bool any = false;
  std::vector<std::pair<double, double>> doubled;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    if (m->cross_section_id() != brindlast::double_member::section_id) continue;
    any = true;
    if (!brindlast::is_chord_member(*m, chord)) continue;
    const double a = m->from_node().x();
    const double b = m->to_node().x();
    doubled.emplace_back(std::min(a, b), std::max(a, b));
  }
  if (!any) return std::make_pair(from, to);
  std::sort(doubled.begin(), doubled.end());
  std::optional<std::pair<double, double>> found;
  for (std::size_t i = 0; i < doubled.size();) {
    std::pair<double, double> run = doubled[i];
    for (++i; i < doubled.size() && doubled[i].first <= run.second; ++i)
      run.second = std::max(run.second, doubled[i].second);
    if (!(run.first < to && run.second > from)) continue;
    if (!found) found = run;
    found->first = std::min(found->first, run.first);
    found->second = std::max(found->second, run.second);
  }
  return found;
}

}  // namespace

void frame_painter::paint_double_member(const brindlast::advanced_spec* modification) {
  const auto* doubled = dynamic_cast<const brindlast::double_member*>(modification);
  if (!doubled) return;
  // A 1.5 in block beside the chord's inner face, over the members doubled.
  const double lower =
      doubled->chord() == brindlast::chord_type::top ? static_cast<double>(m_joist->depth()) - 3.75 : 0.75;
  const auto stretch = doubled_stretch(*m_frame, doubled->chord(),
                                      static_cast<double>(m_joist->position_x(doubled->from(), doubled->end())),
                                      static_cast<double>(m_joist->position_x(doubled->to(), doubled->end())));
  if (!stretch) return;
  const auto [from, to] = *stretch;
  set_pen(clBlack, 1);
  set_brush(color_rgb(255, 255, 128));
  rectangle(screen_x(from), screen_y(lower), screen_x(to), screen_y(lower + 1.5));
}

void frame_painter::paint_gusset(const brindlast::advanced_spec* modification) {
  const auto* plywood = dynamic_cast<const brindlast::gusset*>(modification);
  if (!plywood) return;
  const double from_x = static_cast<double>(m_joist->position_x(plywood->from(), plywood->end()));
  const double to_x = static_cast<double>(m_joist->position_x(plywood->to(), plywood->end()));
  // The panel stays on the stock; the nails in the webs use the positions
  // as they are.
  const double stock = m_joist->stock_length();
  double from = std::clamp(from_x, 0.0, stock);
  double to = std::clamp(to_x, 0.0, stock);
  if (to < from) std::swap(from, to);
  // Position 0 of a 12 in left trim is the end section's node at 12.75.
  if (stdplus::same_place(from, brindlast::end_section_length) && m_joist->left_trim() == 12.0) from = 12.0;
  const double depth = static_cast<double>(m_joist->depth());
  set_pen(clBlack, 1);
  set_brush(clSilver);
  rectangle(screen_x(from), screen_y(-0.75) + 1, screen_x(to), screen_y(depth - 0.75));

  // Nails every 3 in along both chords' centre lines.
  set_brush(clBlack);
  const int radius = std::max(2, pixel(0.001L * m_dpi_x));
  for (int i = 0; from + 0.75 + 3 * i <= to - 0.75; ++i) {
    const double x = from + 0.75 + 3 * i;
    nail(screen_x(x), screen_y(0), radius);
    nail(screen_x(x), screen_y(depth - 1.5), radius);
  }
  for (auto m = m_frame->members_begin(); m != m_frame->members_end(); ++m)
    paint_gusset_nails(*m, std::min(from_x, to_x), std::max(from_x, to_x), radius);
}

void frame_painter::nail(long double x, long double y, int radius) {
  const int cx = pixel(x);
  const int cy = pixel(y);
  m_canvas->Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
}

void frame_painter::paint_gusset_nails(const structure::member& m, double from, double to,
                                       int radius) {
  if (is_pseudo_member(m) || is_end_section(m) || is_horizontal(m)) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  const auto within = [&](double x) { return from <= x && x <= to; };
  if (!within(s.x()) && !within(e.x())) return;
  // Every 3 in along the web between the chord faces, from a nail near its
  // middle, inside the gusset only.
  const world_line l = pulled_in(m);
  const double length = std::hypot(l.x2 - l.x1, l.y2 - l.y1) - 1.5;
  double t = length / 2;
  while (t - 3 > 0) t -= 3;
  for (; t <= length; t += 3) {
    const double x = static_cast<double>(brindlast::interpolate(0, s.x(), length, e.x(), t));
    const double y = static_cast<double>(brindlast::interpolate(0, l.y1, length, l.y2, t));
    if (from < x && x < to) nail(screen_x(x), screen_y(y), radius);
  }
}

// --- failures --------------------------------------------------------------------

void frame_painter::paint_failures(structure::plane_frame& frame) {
  bool any = false;
  for (auto f = frame.failures_begin(); f != frame.failures_end(); ++f) {
    any = true;
    const structure::failure* failure = *f;
    if (const auto* mf = dynamic_cast<const structure::member_failure*>(failure)) {
      // A circle of clamp(ratio, 1.5, 3) world inches across at the point.
      const structure::member& m = frame.member_at(mf->member_index());
      const structure::node& s = m.from_node();
      const long double local_x = mf->local_x();
      const int cx = pixel(screen_x(static_cast<double>(s.x() + m.direction_cosine_x() * local_x)));
      const int cy = pixel(screen_y(static_cast<double>(s.y() + m.direction_cosine_y() * local_x)));
      const long double size = std::clamp(mf->ratio(), 1.5L, 3.0L);
      const int a = pixel(size * m_mark_scale * m_scale_x * 0.5L);
      const int b = pixel(size * m_mark_scale * m_scale_y * 0.5L);
      m_canvas->Ellipse(cx - a, cy - b, cx + a, cy + b);
      continue;
    }
    const auto* nf = dynamic_cast<const structure::node_failure*>(failure);
    const bool splice = dynamic_cast<const structure::splice_plate_failure*>(failure) != nullptr;
    const bool plate = dynamic_cast<const structure::plate_failure*>(failure) != nullptr;
    if (!nf || !(splice || plate)) continue;
    // An X clamp(ratio, 5, 10) world inches wide on the node; a splice
    // plate also gets the ellipse.
    const structure::node& n = frame.node_at(nf->node_index());
    const int cx = pixel(screen_x(n.x()));
    const int cy = pixel(screen_y(n.y()));
    const long double size = std::clamp(nf->ratio(), 5.0L, 10.0L);
    const int dx = pixel(size * m_mark_scale * m_scale_x * 0.5L);
    const int dy = pixel(size * m_mark_scale * m_scale_y * 0.5L);
    m_canvas->MoveTo(cx - dx, cy - dy);
    m_canvas->LineTo(cx + dx, cy + dy);
    m_canvas->MoveTo(cx - dx, cy + dy);
    m_canvas->LineTo(cx + dx, cy - dy);
    if (splice) m_canvas->Ellipse(cx - dx, cy - dy, cx + dx, cy + dy);
  }
  if (!any) return;
  const QString caption = QStringLiteral("FAILED");
  // The node numbers under the bottom chord start a label's height below
  // its lower face; while they are shown the caption stands on a line a
  // pixel above them, so that it covers none of them.
  const int labels_top = has_layer(layer_node_numbers)
                             ? pixel(screen_y(-0.75)) + node_label_height()
                             : std::numeric_limits<int>::max();
  TFont& font = *m_canvas->Font();
  font.Color = clRed;
  font.SetSize(12);
  const TSize extent = m_canvas->TextExtent(caption);
  const int ascent = m_canvas->Painter()->fontMetrics().ascent();
  const int top = std::min(pixel(screen_y(-1.25)), labels_top - 1 - ascent);
  const int centre = caption_centre_clear_of_supports(frame, pixel(screen_x(failed_caption_x())),
                                                      extent.cx, top, top + extent.cy);
  m_canvas->TextOut(centre - extent.cx / 2, top, caption);
}

std::vector<std::pair<int, int>> frame_painter::support_symbol_spans(const structure::plane_frame& frame,
                                                                     int top, int bottom) const {
  // The symbols as paint_support draws them. A squash block ends at the
  // chord's lower face, above the caption, so it is left out.
  const long double rx = 0.075L * m_dpi_x;
  const long double ry = 0.075L * m_dpi_y;
  std::vector<std::pair<int, int>> spans;
  for (auto it = frame.nodes_begin(); it != frame.nodes_end(); ++it) {
    const structure::node& n = *it;
    const long double sx = screen_x(n.x());
    const long double sy = screen_y(n.y() - 0.75);
    const long double su = screen_y(n.y() + 0.75);
    const bool on_bottom_chord = brindlast::on_chord_line(n.y(), brindlast::chord_type::bottom);
    long double left = sx - rx, right = sx + rx, upper = 0, lower = 0;
    if (n.restrain_rotate_z()) {
      upper = su - 1.6L * ry;
      lower = sy + 1.6L * ry;
    } else if (n.restrain_y()) {
      // A pin's triangle and a roller's circle take the same box.
      upper = on_bottom_chord ? sy : su - 2 * ry;
      lower = on_bottom_chord ? sy + 2 * ry : su;
    } else if (n.restrain_x()) {
      left = sx - 2 * rx;
      right = sx;
      upper = sy - ry;
      lower = sy + ry;
    } else {
      continue;
    }
    if (pixel(lower) < top || pixel(upper) > bottom) continue;
    spans.emplace_back(pixel(left) - 1, pixel(right) + 1);
  }
  return spans;
}

int frame_painter::caption_centre_clear_of_supports(const structure::plane_frame& frame, int centre,
                                                    int width, int top, int bottom) const {
  const std::vector<std::pair<int, int>> spans = support_symbol_spans(frame, top, bottom);
  const int gap = std::max(1, pixel(0.03L * m_dpi_x));
  // The caption covers centre - width / 2 up to that plus width, as drawn.
  const auto clear = [&](int c) {
    const int left = c - width / 2 - gap;
    const int right = c - width / 2 + width + gap;
    return std::none_of(spans.begin(), spans.end(),
                        [&](const auto& s) { return left <= s.second && s.first <= right; });
  };
  if (clear(centre)) return centre;
  // Beside a symbol, within the joist's length.
  const int lowest = pixel(screen_x(stock_left())) + width / 2;
  const int highest = pixel(screen_x(stock_right())) - (width - width / 2);
  int best = centre;
  long long best_distance = std::numeric_limits<long long>::max();
  for (const auto& s : spans)
    for (const int c : {s.first - gap - (width - width / 2) - 1, s.second + gap + width / 2 + 1}) {
      const long long distance = std::llabs(static_cast<long long>(c) - centre);
      if (c < lowest || c > highest || distance >= best_distance || !clear(c)) continue;
      best = c;
      best_distance = distance;
    }
  return best;
}

int frame_painter::node_label_height() const {
  TFont& font = *m_canvas->Font();
  const TFont kept = font;
  set_label_font(clBlue);
  const int height = m_canvas->TextExtent(QStringLiteral("0")).cy;
  font = kept;
  return height;
}

void frame_painter::paint_joist_failures() {
  for (const auto& pass : m_joist->passes()) paint_failures(*pass);
}

// --- hover marks -----------------------------------------------------------------

void frame_painter::paint_hovered_node(const structure::node& n) {
  if (static_cast<int>(n.index()) != m_hovered_node) return;
  set_pen(clBlue, 4);
  m_canvas->Pen()->Mode = pmCopy;
  set_brush(clBlue);
  const long double x = screen_x(n.x());
  const long double y = screen_y(n.y());
  const long double rx = 0.025L * m_dpi_x;
  const long double ry = 0.025L * m_dpi_y;
  ellipse(x - rx, y - ry, x + rx, y + ry);
}

void frame_painter::paint_hovered_member(const structure::member& m) {
  if (static_cast<int>(m.index()) != m_hovered_member) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  if (is_end_section(m)) {
    set_pen(clBlue, 1);
    draw_end_section(m);
    if (has_layer(layer_end_section_model)) {
      m_canvas->Pen()->Width = 4;
      line(screen_x(s.x()), screen_y(s.y()), screen_x(e.x()), screen_y(e.y()));
    }
    return;
  }
  set_pen(clBlue, 4);
  if (is_horizontal(m)) {
    line(screen_x(s.x()), screen_y(s.y()), screen_x(e.x()), screen_y(e.y()));
    return;
  }
  const world_line l = pulled_in(m);
  line(screen_x(l.x1), screen_y(l.y1), screen_x(l.x2), screen_y(l.y2));
}

// --- numbers ---------------------------------------------------------------------

void frame_painter::paint_node_number(const structure::node& n) {
  const QString text = QString::number(n.index());
  const TSize extent = m_canvas->TextExtent(text);
  const int left = pixel(screen_x(n.x())) - extent.cx / 2;
  // Above the top chord, below the bottom chord.
  const bool on_top_chord = brindlast::on_chord_line(n.y(), brindlast::chord_type::top);
  const int top = on_top_chord ? pixel(screen_y(n.y() + 0.75)) - 2 * extent.cy
                               : pixel(screen_y(n.y() - 0.75)) + extent.cy;
  m_canvas->TextOut(left, top, text);
}

void frame_painter::paint_member_number(const structure::member& m) {
  if (is_pseudo_member(m) || is_end_section(m)) return;
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  const QString text = QString::number(m.index());
  const TSize extent = m_canvas->TextExtent(text);
  const int x0 = pixel(screen_x((s.x() + e.x()) / 2)) - extent.cx / 2;
  const int y0 = pixel(screen_y((s.y() + e.y()) / 2)) - extent.cy / 2;
  m_canvas->Rectangle(x0, y0, x0 + extent.cx + 1, y0 + extent.cy + 1);
  m_canvas->TextOut(x0, y0, text);
}
