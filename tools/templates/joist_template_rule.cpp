#include "tools/templates/joist_template_rule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"

namespace joist_templates {

namespace {

// --- Section and materials ---------------------------------------------------

// A 2x4 laid flat in the plane of the joist: 1.5 in deep, 3.5 in wide.
constexpr double chord_depth = 1.5;
constexpr double half_chord = chord_depth / 2;
// Webs and end posts are 2x4s too: a strip 1.5 in wide along the axis.
constexpr double half_strip = 0.75;

structure::cross_section_rectangle make_2x4() {
  structure::cross_section_rectangle section;
  section.set_id("2x4");
  section.set_name("2x4");
  section.set_area_cross_section(3.5 * 1.5);
  section.set_moment_of_inertia_x(0.0);
  section.set_moment_of_inertia_y(0.0);
  section.set_moment_of_inertia_z(3.5 * 1.5 * 1.5 * 1.5 / 12.0);
  section.set_sx(3.5 * 1.5 * 1.5 / 6.0);
  section.set_height(1.5);
  section.set_nominal_height(2.0);
  section.set_width(3.5);
  section.set_nominal_width(4);
  return section;
}

struct wood_values {
  const char* id;
  const char* name;
  double E, G, Fb, Ft, Fc, Fc_perp, Fv, Kbe, Emin;
};

// Chords: the stock of the product line. Posts: Southern Pine No.1; webs:
// Southern Pine No.2. The end-block members model glued blocks whose limits
// are the glue and crushing checks, so they take the chord values. Bearing
// (Fc perpendicular) is the chord's everywhere: the bearing check reads the
// first member that reaches a support, while the joist really bears on its
// bottom chord.
constexpr wood_values materials[] = {
    {"bottom_chord", "Bottom Chord", 1.7e6, 1, 2500, 1300, 1850, 565, 175, 0.439, 620000},
    {"end_section", "End Section", 1.7e6, 1, 2500, 1300, 1850, 565, 175, 0.439, 620000},
    {"post", "Post", 1.7e6, 1, 1850, 1050, 1850, 565, 175, 0.439, 620000},
    {"pseudo_member", "End Section Edge", 1.7e6, 1, 2500, 1300, 1850, 565, 175, 0.439, 620000},
    {"top_chord", "Top Chord", 1.7e6, 1, 2500, 1300, 1850, 565, 175, 0.439, 620000},
    {"web", "Web", 1.6e6, 1, 1500, 825, 1650, 565, 175, 0.439, 580000},
};

structure::material_wood make_material(const wood_values& v) {
  structure::material_wood m;
  m.set_name(v.name);
  m.set_id(v.id);
  m.set_elastic_modulus(v.E);
  m.set_shear_modulus(v.G);
  m.set_allowable_bending_stress(v.Fb);
  m.set_allowable_tensile_stress(v.Ft);
  m.set_allowable_compression_parallel_to_grain(v.Fc);
  m.set_allowable_compression_perpendicular_to_grain(v.Fc_perp);
  m.set_allowable_shear_parallel_to_grain(v.Fv);
  m.set_Kbe(v.Kbe);
  m.set_Emin(v.Emin);
  return m;
}

// --- Plate design values -------------------------------------------------------

// Lateral resistance of the teeth (psi, both faces counted through the
// embedment areas) and the steel's shear and tension resistance per inch.
constexpr double V_LRAA = 250;
constexpr double V_LRAE = 180;
constexpr double V_LREA = 200;
constexpr double V_LREE = 180;
constexpr double shear_value = 709;
constexpr double tension_value = 979;

// Plate sizes tried at web nodes, smallest first (width x height, inches).
constexpr std::pair<double, double> plate_catalogue[] = {
    {3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {6, 6}, {6, 7}, {7, 7}, {8, 8}};

// The load by which web-node plates are sized: 40 psf live, 10 psf dead on
// the top chord and 5 psf on the bottom chord at 24 in spacing (110 plf),
// with a margin of 1.25 for frame action. Pounds per inch.
constexpr double sizing_load = 1.25 * 110.0 / 12.0;

// Chord splice plates: a pair of plates over the full 3.5 in face.
constexpr double splice_length = 8;
constexpr double splice_width = 3.5;
constexpr double splice_allowable_tension = 1520;  // pounds per inch of width
constexpr double splice_vlaa = 260;

// --- Plane geometry -----------------------------------------------------------

struct point {
  double x, y;
};
using polygon = std::vector<point>;

struct rectangle {
  double x0, x1, y0, y1;
};

// Keeps the part of the polygon on one side of an axis-parallel line
// (Sutherland-Hodgman): coordinate 0 is x, 1 is y; keep_below keeps the side
// where the coordinate is at most the bound.
polygon clip(const polygon& in, int coordinate, double bound, bool keep_below) {
  auto value = [coordinate](const point& p) { return coordinate == 0 ? p.x : p.y; };
  auto inside = [&](const point& p) {
    return keep_below ? value(p) <= bound : value(p) >= bound;
  };
  polygon out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const point& a = in[i];
    const point& b = in[(i + 1) % in.size()];
    const bool a_in = inside(a);
    const bool b_in = inside(b);
    if (a_in) out.push_back(a);
    if (a_in != b_in) {
      const double t = (bound - value(a)) / (value(b) - value(a));
      out.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return out;
}

polygon clip(polygon p, const rectangle& r) {
  p = clip(p, 0, r.x0, false);
  p = clip(p, 0, r.x1, true);
  p = clip(p, 1, r.y0, false);
  return clip(p, 1, r.y1, true);
}

double area(const polygon& p) {
  double twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const point& a = p[i];
    const point& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::abs(twice) / 2;
}

// --- The frame being built ----------------------------------------------------

enum class kind { chord, web, endpost, end_block };

struct bar {
  std::uint32_t from, to;
  kind what;
  const char* category;
  const char* material;
  double beta;
  bool top_chord;
};

class builder {
 public:
  builder(const template_id& id, double node_depth)
      : m_length(id.length()), m_depth(node_depth) {}

  std::unique_ptr<structure::plane_frame> build() {
    make_nodes();
    make_members();
    auto frame = std::make_unique<structure::plane_frame>();
    for (const wood_values& v : materials) frame->add_material(make_material(v));
    frame->add_cross_section(make_2x4());
    for (std::uint32_t i = 0; i < m_points.size(); ++i) frame->add_node(make_node(i));
    for (const bar& b : m_bars) frame->add_member(make_member(b));
    return frame;
  }

 private:
  double L() const { return m_length; }
  double T() const { return m_depth; }

  // Nodes on the bottom chord (y = 0) and the top chord (y = T) only: the
  // corners, the end posts 12.75 in in from each end, the top web nodes on
  // the 24 in grid and the bottom web nodes midway between them.
  void make_nodes() {
    const int panels = static_cast<int>(std::lround(L() / web_grid));
    std::vector<point> p;
    for (double y : {0.0, T()}) {
      p.push_back({0, y});
      p.push_back({end_section_length, y});
      p.push_back({L() - end_section_length, y});
      p.push_back({L(), y});
    }
    for (int k = 1; k <= panels - 1; ++k) p.push_back({web_grid * k, T()});
    for (int k = 1; k <= panels - 2; ++k) p.push_back({web_grid * k + web_grid / 2, 0});
    std::sort(p.begin(), p.end(), [](const point& a, const point& b) {
      return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    m_points = std::move(p);
  }

  std::uint32_t at(double x, double y) const {
    for (std::uint32_t i = 0; i < m_points.size(); ++i)
      if (m_points[i].x == x && m_points[i].y == y) return i;
    throw std::logic_error("template rule: no node at the requested place");
  }

  std::vector<std::uint32_t> chord_nodes(double y) const {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < m_points.size(); ++i)
      if (m_points[i].y == y) out.push_back(i);
    return out;  // already in x order
  }

  // Every member runs from its left (or lower) node to its right (or upper)
  // one, so from < to, and the chords run left to right.
  void make_members() {
    const double ES = end_section_length;
    auto add = [&](std::uint32_t a, std::uint32_t b, kind k, const char* category,
                   const char* material, double beta, bool top = false) {
      m_bars.push_back({std::min(a, b), std::max(a, b), k, category, material, beta, top});
    };
    add(at(ES, 0), at(ES, T()), kind::endpost, "endpost", "post", 1);
    add(at(L() - ES, 0), at(L() - ES, T()), kind::endpost, "endpost", "post", 1);
    add(at(0, 0), at(0, T()), kind::end_block, "endsection", "pseudo_member", 1);
    add(at(L(), 0), at(L(), T()), kind::end_block, "endsection", "pseudo_member", 1);
    for (double y : {0.0, T()}) {
      const std::vector<std::uint32_t> chord = chord_nodes(y);
      const bool top = y != 0;
      for (std::size_t i = 0; i + 1 < chord.size(); ++i)
        add(chord[i], chord[i + 1], kind::chord, "chord", top ? "top_chord" : "bottom_chord", 1,
            top);
    }
    // Warren webs: bottom 12.75 - top 24 - bottom 36 - ... - top L-24 - bottom L-12.75.
    const int panels = static_cast<int>(std::lround(L() / web_grid));
    std::vector<std::uint32_t> zigzag{at(ES, 0)};
    for (int k = 1; k <= panels - 1; ++k) {
      zigzag.push_back(at(web_grid * k, T()));
      zigzag.push_back(at(k < panels - 1 ? web_grid * k + web_grid / 2 : L() - ES, 0));
    }
    for (std::size_t i = 0; i + 1 < zigzag.size(); ++i)
      add(zigzag[i], zigzag[i + 1], kind::web, "weba", "web", 0);
    add(at(0, 0), at(ES, T()), kind::end_block, "osb", "end_section", 1);
    add(at(L() - ES, T()), at(L(), 0), kind::end_block, "osb", "end_section", 1);
  }

  // The area that a member covers in the plane: a chord piece its 1.5 in
  // deep band between its nodes; a web or post a 1.5 in wide strip along its
  // axis, cut off at the faces of the chords.
  polygon footprint(const bar& b) const {
    const point a = m_points[b.from];
    const point c = m_points[b.to];
    if (b.what == kind::chord)
      return {{a.x, a.y - half_chord}, {c.x, a.y - half_chord}, {c.x, a.y + half_chord},
              {a.x, a.y + half_chord}};
    const double len = std::hypot(c.x - a.x, c.y - a.y);
    const double nx = -(c.y - a.y) / len * half_strip;
    const double ny = (c.x - a.x) / len * half_strip;
    polygon strip{{a.x + nx, a.y + ny}, {c.x + nx, c.y + ny}, {c.x - nx, c.y - ny},
                  {a.x - nx, a.y - ny}};
    strip = clip(strip, 1, half_chord, false);
    return clip(strip, 1, T() - half_chord, true);
  }

  // Plate area embedded in the member: both faces of the joint.
  double embedment(const bar& b, const rectangle& plate) const {
    const double a = 2 * area(clip(footprint(b), plate));
    return std::round(a * 1000) / 1000;
  }

  struct placement {
    double width, height, left, top;
  };

  // Bottom-chord plates reach from 0.5 in below the chord centre line
  // upwards, top-chord plates from 0.5 in above it downwards. Plates at the
  // end posts lie against the post's outer side and reach inwards, toward
  // the web; the others are centred on the node.
  placement place(std::uint32_t n, double w, double h) const {
    const point p = m_points[n];
    placement pl{w, h, -w / 2, p.y == 0 ? -(h - 0.5) : -0.5};
    if (p.x == end_section_length) pl.left = -0.5;
    if (p.x == L() - end_section_length) pl.left = 0.5 - w;
    return pl;
  }

  rectangle area_of(std::uint32_t n, const placement& pl) const {
    const point p = m_points[n];
    const double top_edge = p.y - pl.top;
    return {p.x + pl.left, p.x + pl.left + pl.width, top_edge - pl.height, top_edge};
  }

  // The members meeting at a node that a plate grips, in index order.
  std::vector<std::uint32_t> gripped(std::uint32_t n) const {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < m_bars.size(); ++i)
      if ((m_bars[i].from == n || m_bars[i].to == n) && m_bars[i].what != kind::end_block)
        out.push_back(i);
    return out;
  }

  // Axial force of a web under the sizing load, by the statics of a simply
  // supported stock: the shear at the web's midpoint over the web's slope.
  double sizing_force(const bar& b) const {
    const point a = m_points[b.from];
    const point c = m_points[b.to];
    const double len = std::hypot(c.x - a.x, c.y - a.y);
    return sizing_load * std::abs(L() / 2 - (a.x + c.x) / 2) * len / T();
  }

  // Whether a plate of this size carries the sizing forces of the webs at
  // the node: the teeth in each web, the teeth in the chord, the steel in
  // shear and in tension, as the truss-plate check judges them.
  bool plate_suffices(std::uint32_t n, const placement& pl) const {
    const rectangle r = area_of(n, pl);
    double x_sum = 0, y_sum = 0;
    for (std::uint32_t i : gripped(n)) {
      const bar& b = m_bars[i];
      if (b.what != kind::web) continue;
      const point a = m_points[b.from];
      const point c = m_points[b.to];
      const double len = std::hypot(c.x - a.x, c.y - a.y);
      const double cx = (c.x - a.x) / len;
      const double cy = (c.y - a.y) / len;
      const double theta = std::acos(std::abs(cx));
      const double v_theta =
          ((std::numbers::pi / 2 - theta) * V_LRAA + theta * V_LREA) / (std::numbers::pi / 2);
      const double f = sizing_force(b);
      if (embedment(b, r) * v_theta < f) return false;
      x_sum += std::abs(f * cx);
      y_sum += std::abs(f * cy);
    }
    const double chord_area = 2 * 1.25 * pl.width;
    return x_sum <= shear_value * pl.width && x_sum / V_LRAA <= chord_area &&
           y_sum <= tension_value * pl.width;
  }

  bool is_endpost_top(std::uint32_t n) const {
    const point p = m_points[n];
    return p.y != 0 && (p.x == end_section_length || p.x == L() - end_section_length);
  }

  placement choose_plate(std::uint32_t n) const {
    // The end post tops carry no web: a narrow plate joins post and chord.
    if (is_endpost_top(n)) return {1, 3, -0.5, -0.5};
    for (const auto& [w, h] : plate_catalogue) {
      const placement pl = place(n, w, h);
      if (plate_suffices(n, pl)) return pl;
    }
    const auto& [w, h] = plate_catalogue[std::size(plate_catalogue) - 1];
    return place(n, w, h);
  }

  structure::plate_tpi95 make_plate(std::uint32_t n) const {
    const placement pl = choose_plate(n);
    structure::plate_tpi95 plate;
    plate.set_width(pl.width);
    plate.set_height(pl.height);
    plate.set_left(pl.left);
    plate.set_top(pl.top);
    plate.set_V_LRAA(V_LRAA);
    plate.set_V_LRAE(V_LRAE);
    plate.set_V_LREA(V_LREA);
    plate.set_V_LREE(V_LREE);
    // The plate overlaps the chord by 1.25 in (0.5 in past the centre line
    // to the 0.75 in face), on both faces.
    plate.set_chord_embedment_area(2 * 1.25 * pl.width);
    plate.set_shear_length(pl.width);
    plate.set_shear_value(shear_value);
    plate.set_tension_value(tension_value);
    const rectangle r = area_of(n, pl);
    for (std::uint32_t i : gripped(n)) {
      structure::member_plate mp;
      mp.set_member_id(i);
      mp.set_embedment_area(embedment(m_bars[i], r));
      plate.add_member_plate(mp);
    }
    return plate;
  }

  // A chord longer than the longest lumber is spliced once, at its first
  // node past the point where the remaining piece fits into one length:
  // the short piece lies at the left end, where the chord force is low.
  bool has_splice(std::uint32_t n) const {
    if (L() <= longest_chord_piece) return false;
    const double from_x = std::max(L() - longest_chord_piece, web_grid);
    const point p = m_points[n];
    for (std::uint32_t i : chord_nodes(p.y))
      if (m_points[i].x >= from_x) return i == n;
    return false;
  }

  structure::node make_node(std::uint32_t n) const {
    structure::node node;
    node.set_x(m_points[n].x);
    node.set_y(m_points[n].y);
    if (m_points[n].x > 0 && m_points[n].x < L()) node.set_plate(make_plate(n));
    if (has_splice(n)) {
      structure::splice_plate_tpi95 splice;
      splice.set_length(splice_length);
      splice.set_width(splice_width);
      splice.set_allowable_tension(splice_allowable_tension);
      splice.set_vlaa(splice_vlaa);
      node.set_splice_plate(splice);
    }
    return node;
  }

  static structure::member make_member(const bar& b) {
    structure::member m;
    m.set_from(b.from);
    m.set_to(b.to);
    m.set_category(b.category);
    m.set_material_id(b.material);
    m.set_cross_section_id("2x4");
    m.set_beta(b.beta);
    // The top chord is braced by the floor decking.
    m.set_laterally_supported(b.top_chord);
    m.set_in_span_increment(in_span_increment);
    return m;
  }

  double m_length;
  double m_depth;
  std::vector<point> m_points;
  std::vector<bar> m_bars;
};

}  // namespace

std::string template_id::name() const {
  char text[16];
  std::snprintf(text, sizeof text, "J%02d%02d", depth, feet);
  return text;
}

std::vector<template_id> all_templates() {
  std::vector<template_id> out;
  const std::pair<int, int> longest[] = {{12, 24}, {14, 26}, {16, 28}, {18, 30}};
  for (const auto& [depth, feet_max] : longest)
    for (int feet = 4; feet <= feet_max; feet += 2) out.push_back({depth, feet});
  return out;
}

std::unique_ptr<structure::plane_frame> build_template(const template_id& id, double node_depth) {
  if (id.feet < 4 || id.feet % 2 != 0)
    throw std::invalid_argument("template rule: the stock length must be an even number of feet, 4 or more");
  if (!(node_depth > 2 * chord_depth))
    throw std::invalid_argument("template rule: node depth too small");
  return builder(id, node_depth).build();
}

}  // namespace joist_templates
