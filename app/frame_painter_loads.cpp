// The painter's load layer: distributed-load diagrams along the members,
// runs of horizontal distributed load, and the arrows and moment symbols of
// the joint loads. Magnitudes are to scale within one paint; arrowheads and
// moment symbols have fixed device sizes. In-span concentrated loads are
// not drawn: the joist applies its concentrated loads at nodes.

#include <array>
#include <cmath>

#include "analysis/structure_plane_frame.h"
#include "app/frame_painter.h"
#include "joist/chord_line.h"
#include "stdplus/linear_interpolate.h"
#include "stdplus/multiply.h"
#include "stdplus/pi.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Canvas.h"

namespace {

using point = std::array<long double, 2>;

}  // namespace

// --- sums and maxima -------------------------------------------------------------

void frame_painter::add_uniform(structure::load_uniform& load) {
  m_uniform_sum += load.force_y();
  m_end_sum += load.force_y();
  m_horizontal_sum += load.force_x();
}

void frame_painter::add_linearly_variable(structure::load_linearly_variable& load) {
  m_end_sum += load.force_y();
}

void frame_painter::form_member_sums(structure::member& m) {
  m_uniform_sum = 0.0;
  m_end_sum = 0.0;
  m_horizontal_sum = 0.0;
  m_on_uniform = &frame_painter::add_uniform;
  m_on_linearly_variable = &frame_painter::add_linearly_variable;
  m_on_concentrated = nullptr;
  for (auto load = m.loads_begin(); load != m.loads_end(); ++load) (*load)->accept(*this);
}

void frame_painter::collect_joint_maximum(const structure::node& n) {
  for (auto load = n.loads_begin(); load != n.loads_end(); ++load)
    m_joint_max = std::max(m_joint_max, std::fabs(load->force_y()));
}

void frame_painter::collect_distributed_maximum(structure::member& m) {
  form_member_sums(m);
  m_distributed_max =
      std::max({std::fabs(m_distributed_max), std::fabs(m_uniform_sum), std::fabs(m_end_sum)});
}

long double frame_painter::intensity_y(double yb, double v) const {
  return linear_interpolate(0.0, static_cast<double>(screen_y(yb)), m_distributed_max,
                            m_viewport.top, v);
}

// --- distributed loads -----------------------------------------------------------

void frame_painter::paint_distributed_loads(structure::member& m) {
  form_member_sums(m);
  if (m_uniform_sum != 0.0 || m_end_sum != 0.0) {
    set_pen(clGreen, 2);
    const diagram d{m.from_node(), m.to_node(), m_uniform_sum, m_end_sum};
    if (m_draw_load_lines)
      paint_load_lines(d);
    else
      paint_load_hatch(d);
  }
  if (m_horizontal_sum != 0.0) record_horizontal_run(m);
}

void frame_painter::paint_load_lines(const diagram& d) {
  const double x1 = d.s.x();
  const double x2 = d.e.x();
  const double e0 = d.e0;
  const double e1 = d.e1;
  // 0.75 above a chord's upper face.
  const double ys = d.s.y() + 1.5;
  const double ye = d.e.y() + 1.5;

  // The outline follows the base where the load points up and the arrow
  // tails where it points down, through the zero of the intensity.
  const double xz = linear_interpolate(e0, x1, e1, x2, 0.0);
  if (e0 >= 0 && e1 >= 0) {
    line(screen_x(x1) - 1, screen_y(ys), screen_x(x2), screen_y(ye));
  } else if (e0 >= 0) {
    move_to(screen_x(x1) - 1, screen_y(ys));
    line_to(screen_x(xz), screen_y(ye));
    line_to(screen_x(x2), intensity_y(ye, -e1) + 1);
  } else if (e1 >= 0) {
    move_to(screen_x(x1) - 1, intensity_y(ys, -e0) + 1);
    line_to(screen_x(xz), screen_y(ye));
    line_to(screen_x(x2), screen_y(ye));
  } else {
    line(screen_x(x1), intensity_y(ys, -e0) + 1, screen_x(x2), intensity_y(ye, -e1) + 1);
  }

  // One arrowed line at every multiple of 1/16 device inch on the member.
  m_canvas->Pen()->Width = 1;
  const double hx = sixteenth_x();
  if (!(hx > 0.0)) return;
  const long double head_x = 0.015625L * m_dpi_x;
  const long double head_y = 0.0625L * m_dpi_y;
  const int pb = pixel(screen_y(ys));
  long k = x1 > 0 ? static_cast<long>(std::ceil(x1 / hx)) : 0;
  if (k * hx < x1) ++k;
  for (; k * hx <= x2; ++k) {
    const double t = k * hx;
    const int px = pixel(screen_x(t));
    const double v = linear_interpolate(x1, e0, x2, e1, t);
    const int ptop =
        pixel(pb + std::fabs(v) * (m_viewport.top - pb) / std::fabs(m_distributed_max) + 1);
    m_canvas->MoveTo(px, pb);
    m_canvas->LineTo(px, ptop);
    // Downward loads point at the base, upward ones away from it.
    const int tip = v < 0 ? pb : ptop;
    const long double back = v < 0 ? -head_y : head_y;
    move_to(px - head_x, tip + back);
    line_to(px, tip);
    line_to(px + head_x, tip + back);
  }
}

void frame_painter::paint_load_hatch(const diagram& d) {
  const double x1 = d.s.x();
  const double x2 = d.e.x();
  const double e0 = d.e0;
  const double e1 = d.e1;
  // A chord that also carries a horizontal load keeps its diagram clear of
  // the run's line: above the top chord, below the bottom chord.
  double offset = 0.0;
  if (d.s.y() == d.e.y() && m_horizontal_sum != 0.0) {
    offset = sixteenth_y() + 0.75;
    if (brindlast::on_chord_line(d.e.y(), brindlast::chord_type::bottom)) offset = -offset;
  }
  const double ys = d.s.y() + offset;
  const double ye = d.e.y() + offset;
  const long double top_start = intensity_y(ys, -e0);
  const long double top_end = intensity_y(ye, -e1);
  line(screen_x(x1), top_start + 1, screen_x(x2), top_end + 1);

  m_canvas->Pen()->Width = 1;
  const long double base = screen_y(ys);
  auto hatch = [&](double t) {
    const long double top =
        e0 == e1 ? intensity_y(ye, -e0)
                 : linear_interpolate(x1, static_cast<double>(top_start), x2,
                                      static_cast<double>(top_end), t);
    line(screen_x(t), base, screen_x(t), top);
  };
  const double hx = sixteenth_x();
  if (hx > 0.0)
    for (int i = 0; x1 + i * hx < x2; ++i) hatch(x1 + i * hx);
  hatch(x2);
}

// --- horizontal runs ---------------------------------------------------------------

void frame_painter::record_horizontal_run(const structure::member& m) {
  const structure::node& s = m.from_node();
  const structure::node& e = m.to_node();
  const double distance = sixteenth_y() + 2.0;
  const bool on_bottom_chord = brindlast::on_chord_line(e.y(), brindlast::chord_type::bottom);
  const double y = on_bottom_chord ? s.y() - distance : s.y() + distance;
  // A run with the same line and magnitude that this member continues.
  for (horizontal_load_run& run : m_runs) {
    if (std::fabs(run.y - y) >= 0.001 || std::fabs(run.magnitude - m_horizontal_sum) >= 0.001)
      continue;
    if (e.x() == run.x_start) {
      run.x_start = s.x();
      return;
    }
    if (s.x() == run.x_end) {
      run.x_end = e.x();
      return;
    }
  }
  m_runs.push_back({y, s.x(), e.x(), m_horizontal_sum});
}

void frame_painter::merge_runs() {
  for (std::size_t i = 1; i < m_runs.size(); ++i) {
    horizontal_load_run& a = m_runs[i];
    for (std::size_t j = 0; j < i; ++j) {
      horizontal_load_run& b = m_runs[j];
      if (std::fabs(a.magnitude - b.magnitude) >= 0.001 || std::fabs(a.y - b.y) >= 0.001 ||
          b.x_start == -1.0)
        continue;
      if (std::fabs(a.x_end - b.x_start) < 0.001)
        a.x_end = b.x_end;
      else if (std::fabs(a.x_start - b.x_end) < 0.001)
        a.x_start = b.x_start;
      else
        continue;
      b.x_start = -1.0;
      b.x_end = -1.0;
    }
  }
}

void frame_painter::paint_horizontal_run(const horizontal_load_run& run) {
  if (run.x_start == -1.0) return;
  set_pen(clGreen, 2);
  const long double y = screen_y(run.y);
  line(screen_x(run.x_start), y, screen_x(run.x_end), y);
  // A half arrowhead 1/8 device inch long at the end the load points to.
  double o = sixteenth_y() / 2 + 0.75;
  if (run.y == 0) o = -o;
  const long double head = 0.125L * m_dpi_x;
  const long double barb_y = screen_y(run.y + o);
  if (run.magnitude > 0) {
    const long double tip = screen_x(run.x_end);
    move_to(tip, y);
    line_to(tip - head, barb_y);
    line_to(tip - head, y);
  } else {
    const long double tip = screen_x(run.x_start);
    move_to(tip, y);
    line_to(tip + head, barb_y);
    line_to(tip + head, y);
  }
}

// --- joint loads ---------------------------------------------------------------------

void frame_painter::paint_joint_loads(const structure::node& n) {
  const stdplus::state_manager<const structure::node*> in_hand(m_node, &n);
  for (auto load = n.loads_begin(); load != n.loads_end(); ++load) paint_joint_load(*load);
}

void frame_painter::paint_joint_load(const structure::load_joint& load) {
  if (m_hide_load_components)
    paint_resultant(load);
  else
    paint_components(load);
  if (std::fabs(load.moment_z()) >= 0.1) paint_moment(load);
}

void frame_painter::paint_components(const structure::load_joint& load) {
  set_pen(m_load_color, 1);
  const double fx = load.force_x();
  const double fy = load.force_y();
  if (std::fabs(fx) > 0.001) paint_arrow(std::fabs(fx), fx >= 0 ? stdplus::pi : 0.0L, 0, 0);
  if (std::fabs(fy) > 0.001) {
    if (fy >= 0)
      paint_arrow(fy, stdplus::pi / 2, 0, fy);
    else
      paint_arrow(-fy, -stdplus::pi / 2, 0, 0);
  }
}

void frame_painter::paint_resultant(const structure::load_joint& load) {
  set_pen(m_load_color, 1);
  const long double fx = load.force_x();
  const long double fy = load.force_y();
  const long double r = std::sqrt(fx * fx + fy * fy);
  if (r == 0) return;
  long double angle;
  if (fy != 0)
    angle = std::atan2(fy, -fx);
  else
    angle = fx < 0 ? 0.0L : -stdplus::pi;
  if (fy >= 0)
    paint_arrow(r, angle, fx, fy);
  else
    paint_arrow(r, angle, 0, 0);
}

void frame_painter::paint_arrow(long double length, long double angle, long double offset_x,
                                long double offset_y) {
  // The head (tip, two barbs, tip) and the tail, pointing along +x, then
  // turned to the force's direction.
  std::array<point, 5> p = {{{0, 0}, {0.125L, 0.0625L}, {0.125L, -0.0625L}, {0, 0}, {length, 0}}};
  const long double c = std::cos(angle);
  const long double s = std::sin(angle);
  for (point& q : p) q = {q[0] * c - q[1] * s, q[0] * s + q[1] * c};
  // The head in device inches, the tail to the scale of the largest
  // vertical joint force: from the top of the rectangle down to 10 pixels
  // above the top chord's lower face.
  const long double u =
      m_joint_max != 0 ? (m_lower_face_min - m_viewport.top - 10) / m_joint_max : m_dpi_x;
  for (int i = 0; i < 4; ++i) p[i] = {p[i][0] * m_dpi_x, p[i][1] * m_dpi_y};
  p[4] = {p[4][0] * u, p[4][1] * u};
  // Anchored on the node's upper chord face; screen y grows downward.
  const long double ax = screen_x(m_node->x()) + u * offset_x;
  const long double ay = screen_y(m_node->y() + 0.75) - u * offset_y;
  TPoint points[5];
  for (int i = 0; i < 5; ++i) points[i] = pixel_point(p[i][0] + ax, p[i][1] + ay);
  m_canvas->Pen()->Width = 2;
  set_brush(m_canvas->Pen()->Color);
  m_canvas->Polygon(points, 5);
}

void frame_painter::paint_moment(const structure::load_joint& load) {
  // Three quarters of a circle of 1/4 device inch, traced out and back,
  // then the arrowhead at its start.
  std::array<point, 22> p;
  for (int i = 0; i <= 8; ++i) {
    const long double a = stdplus::pi / 2 - i * 3 * stdplus::pi / 16;
    p[i] = {0.25L * std::cos(a), 0.25L * std::sin(a)};
    p[17 - i] = p[i];
  }
  p[18] = {-0.125L, 0.25L};
  p[19] = {0, 0.3125L};
  p[20] = {0, 0.1875L};
  p[21] = {-0.125L, 0.25L};

  const long double r = -2 * stdplus::pi / 3;
  const std::array<long double, 9> rotation = {std::cos(r), -std::sin(r), 0, std::sin(r),
                                               std::cos(r), 0, 0, 0, 1};
  // Mirrored for a positive moment.
  const long double mirror = load.moment_z() >= 0 ? -1 : 1;
  const std::array<long double, 9> scale = {mirror * m_dpi_x, 0, 0, 0, m_dpi_y, 0, 0, 0, 1};
  const std::array<long double, 9> translation = {
      1, 0, screen_x(m_node->x()), 0, 1, screen_y(m_node->y()), 0, 0, 1};
  TPoint points[22];
  for (int i = 0; i < 22; ++i) {
    const point q =
        stdplus::multiply(translation, stdplus::multiply(scale, stdplus::multiply(rotation, p[i])));
    points[i] = pixel_point(q[0], q[1]);
  }
  m_canvas->Pen()->Width = 4;
  m_canvas->Brush()->Style = bsClear;
  m_canvas->Polygon(points, 17);
  set_brush(m_canvas->Pen()->Color);
  m_canvas->Polygon(points + 17, 5);
}
