// The in-span values check: the point sequence along a member, the values
// at each point against beam formulas, the kept extremes by member group,
// and the refusal of members it cannot walk.

#include <cmath>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_in_span.h"
#include "common/decimal_comma_locale.h"
#include "solver_frames.h"
#include "stdplus/linear_interpolate.h"

namespace {

using namespace solver_frames;
using structure::post_processor_in_span;

// A frame whose members are given lengths and end actions by hand, as a
// solve would leave them (horizontal members, unmoved nodes).
struct hand_frame {
  structure::plane_frame f;
  std::ostringstream log;

  explicit hand_frame(double E = 1.0e6, double I = 2.0) {
    add_material(f, "m", E);
    add_section(f, "s", 1.0, I);
    f.set_log(&log);
  }
  // A member along x from (x0, y0) to (x0 + L, y1).
  structure::member& member(double L, double x0 = 0, double y0 = 0, double y1 = 0) {
    const auto from = f.nodes_count();
    add_node(f, x0, y0);
    add_node(f, x0 + L, y1);
    structure::member& m = add_member(f, from, from + 1);
    m.set_length(L);
    m.set_direction_cosine_x(1.0);
    return m;
  }
  static void ends(structure::member& m, double Fix, double Fiy, double Miz) {
    m.set_end_actions(Fix, Fiy, 0, 0, 0, Miz, 0, 0, 0, 0, 0, 0);
  }
  post_processor_in_span run() {
    post_processor_in_span check;
    check.process(f);
    return check;
  }
  std::vector<structure::in_span> points(std::uint32_t member) {
    const structure::member& m = f.member_at(member);
    return {m.in_spans_begin(), m.in_spans_end()};
  }
  const structure::in_span& point_at(std::uint32_t member, double x) {
    const structure::member& m = f.member_at(member);
    for (auto it = m.in_spans_begin(); it != m.in_spans_end(); ++it)
      if (it->local_x() == x) return *it;
    throw std::runtime_error("no point at the position");
  }
};

TEST(SolverInSpan, LinearInterpolate) {
  EXPECT_DOUBLE_EQ(linear_interpolate(0, 1, 10, 21, 5), 11);
  EXPECT_DOUBLE_EQ(linear_interpolate(0, 0, 1, 2, 3), 6);  // beyond the second point
  EXPECT_DOUBLE_EQ(linear_interpolate(2, -4, 4, 0, 2), -4);
  EXPECT_EQ(linear_interpolate(5, 7, 5, 9, 100), 7);  // equal x: the first y
}

TEST(SolverInSpan, PointSequence) {
  struct row {
    double length, step;
    std::vector<double> xs;
  };
  const std::vector<row> rows = {
      {120, 12, {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120}},
      {120, 50, {0, 50, 100, 120}},
      {120, 200, {0, 120}},
      {10, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {10.0005, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.0005}},
      {0, 1, {0}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.length);
    SCOPED_TRACE(r.step);
    hand_frame h;
    h.member(r.length).set_in_span_increment(r.step);
    h.run();
    std::vector<double> xs;
    for (const auto& p : h.points(0)) xs.push_back(p.local_x());
    EXPECT_EQ(xs, r.xs);
  }
}

TEST(SolverInSpan, AxialOnlyWebBecomesTheWebTension) {
  hand_frame h;
  h.member(60).set_category("chord");      // member 0, no forces
  structure::member& web = h.member(120);  // member 1
  web.set_category("webb");
  web.set_in_span_increment(12);
  hand_frame::ends(web, -500, 0, 0);
  const post_processor_in_span c = h.run();

  ASSERT_EQ(h.points(1).size(), 11u);
  for (const auto& p : h.points(1)) {
    EXPECT_EQ(p.axial_load(), 500);
    EXPECT_EQ(p.shear(), 0);
    EXPECT_EQ(p.moment(), 0);
    EXPECT_EQ(p.dy(), 0);
  }
  EXPECT_EQ(c.web_max_tension(), 500);
  EXPECT_EQ(c.web_max_tension_member(), 1);
  EXPECT_EQ(c.web_max_compression(), 0);
  EXPECT_EQ(c.web_max_compression_member(), 0);
}

TEST(SolverInSpan, SimplySupportedUniformLoad) {
  const double L = 120, w = 2, E = 1.0e6, I = 2.0;
  hand_frame h(E, I);
  structure::member& m = h.member(L);
  add_uniform(h.f, 0, -w);
  hand_frame::ends(m, 0, w * L / 2, 0);
  const post_processor_in_span c = h.run();

  const structure::in_span& mid = h.point_at(0, L / 2);
  EXPECT_TRUE(near_rel(mid.shear(), 0.0));
  EXPECT_TRUE(near_rel(mid.moment(), w * L * L / 8));
  EXPECT_TRUE(near_rel(mid.dy(), -5 * w * L * L * L * L / (384 * E * I)));
  EXPECT_TRUE(near_rel(h.point_at(0, 0).dy(), 0.0));
  EXPECT_TRUE(near_rel(h.point_at(0, L).dy(), 0.0, 1e-9, 1e-12));
  EXPECT_TRUE(near_rel(h.point_at(0, L).shear(), -w * L / 2));
  // The midspan point has the largest deflection.
  EXPECT_TRUE(near_rel(static_cast<double>(c.max_deflection()), mid.dy()));
  EXPECT_EQ(c.max_deflection_member(), 0);
  EXPECT_EQ(c.max_deflection_local_x(), L / 2);
}

// A web of a joist is sloped and its nodes move. A 3-4-5 member from
// (0, 0) to (96, 72): cx 0.8, cy 0.6, y across it along (-0.6, 0.8).
TEST(SolverInSpan, SlopedMemberWithMovingNodes) {
  hand_frame h;
  add_node(h.f, 0, 0);
  add_node(h.f, 96, 72);
  structure::member& m = add_member(h.f, 0, 1);
  m.set_length(120);
  m.set_direction_cosine_x(0.8);
  m.set_direction_cosine_y(0.6);
  m.set_in_span_increment(60);
  // The start node moves 1 along x, the end node 2 along y: across the
  // member that is -1 * 0.6 and 2 * 0.8, with the chord line between.
  h.f.node_at(0).set_displacement_x(1);
  h.f.node_at(1).set_displacement_y(2);
  // An axial force of 100 at the start, reduced by 2 per inch of a load
  // along the member.
  hand_frame::ends(m, -100, 0, 0);
  add_uniform(h.f, 0, 0.0, 2.0);
  h.run();

  const std::vector<structure::in_span> p = h.points(0);
  ASSERT_EQ(p.size(), 3u);
  const double dy[] = {-0.6, -0.6 / 2 + 1.6 / 2, 1.6};
  const double axial[] = {100, 100 - 2 * 60, 100 - 2 * 120};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(near_rel(p[i].dy(), dy[i], 1e-12, 1e-15));
    EXPECT_EQ(p[i].axial_load(), axial[i]);
    EXPECT_EQ(p[i].moment(), 0.0);
  }
}

TEST(SolverInSpan, ConcentratedForceAndCoupleOnSimpleSpan) {
  const double L = 120, a = 30, b = L - a, E = 1.0e6, I = 2.0;
  hand_frame h(E, I);
  {
    // Force -10 across and 4 along the member at a: the point at a
    // includes the load; the deflection there is P a^2 b^2 / 3 E I L.
    structure::member& m = h.member(L);
    structure::load_concentrated load;
    load.set_local_x(a);
    load.set_force_y(-10);
    load.set_force_x(4);
    m.add_load(load);
    hand_frame::ends(m, 0, 10 * b / L, 0);
  }
  {
    // Couple M at a: deflection M a b (b - a) / 3 E I L, moment R a - M
    // just right of it with R = M / L.
    structure::member& m = h.member(L, 0, 10, 10);
    structure::load_concentrated load;
    load.set_local_x(a);
    load.set_moment_z(1000);
    m.add_load(load);
    hand_frame::ends(m, 0, 1000 / L, 0);
  }
  h.run();

  const structure::in_span& at_force = h.point_at(0, a);
  EXPECT_EQ(at_force.axial_load(), -4);
  EXPECT_TRUE(near_rel(at_force.shear(), 7.5 - 10));
  EXPECT_TRUE(near_rel(at_force.moment(), 7.5 * a));
  EXPECT_TRUE(near_rel(at_force.dy(), -10 * a * a * b * b / (3 * E * I * L)));
  EXPECT_EQ(h.point_at(0, a - 1).axial_load(), 0);
  EXPECT_TRUE(near_rel(h.point_at(0, L).moment(), 0.0, 1e-9, 1e-9));

  const structure::in_span& at_couple = h.point_at(1, a);
  EXPECT_TRUE(near_rel(at_couple.moment(), 1000 * a / L - 1000));
  EXPECT_TRUE(near_rel(at_couple.dy(), 1000 * a * b * (b - a) / (3 * E * I * L)));
  EXPECT_TRUE(near_rel(h.point_at(1, L).dy(), 0.0, 1e-9, 1e-12));
}

TEST(SolverInSpan, LinearlyVariableLoadOnSimpleSpan) {
  // Intensity 0 at the start rising to q: reactions q L / 6 and q L / 3,
  // midspan moment q L^2 / 16, midspan deflection 5 q L^4 / 768 E I.
  const double L = 120, q = 3, E = 1.0e6, I = 2.0;
  hand_frame h(E, I);
  structure::member& m = h.member(L);
  structure::load_linearly_variable load;
  load.set_force_y(-q);
  load.set_force_x(2);
  m.add_load(load);
  hand_frame::ends(m, 0, q * L / 6, 0);
  h.run();

  const structure::in_span& mid = h.point_at(0, L / 2);
  EXPECT_TRUE(near_rel(mid.moment(), q * L * L / 16));
  EXPECT_TRUE(near_rel(mid.dy(), -5 * q * L * L * L * L / (768 * E * I)));
  EXPECT_TRUE(near_rel(h.point_at(0, L).shear(), -q * L / 3));
  // The axial intensity 2 x / L summed from the start: x^2 / L.
  EXPECT_TRUE(near_rel(mid.axial_load(), -(L / 2) * (L / 2) / L));
  EXPECT_TRUE(near_rel(h.point_at(0, L).axial_load(), -L));
}

// A cantilever of length L fixed at (0, 0), horizontal and sloped 3-4-5
// (cx 0.8, cy 0.6), with P down at its tip. Across the member the tip load
// is F = P cx, giving dy(x) = F x^2 (3 L - x) / 6 E I whatever the tip's
// movement along the member, the shear -F and the hogging moment F (L - x);
// along it, P cy compresses the sloped one.
TEST(SolverInSpan, CantileverDeflectionCurveAfterTheSolve) {
  const double L = 120, P = -100, E = 1.6e6, I = 5.359375;
  for (const auto& [cx, cy] : {std::pair{1.0, 0.0}, {0.8, 0.6}}) {
    SCOPED_TRACE(cy);
    structure::plane_frame f;
    add_material(f, "m", E);
    add_section(f, "s", 5.25, I);
    add_node(f, 0, 0, fixed);
    add_node(f, L * cx, L * cy);
    add_member(f, 0, 1).set_in_span_increment(10);
    add_joint_load(f, 1, 0, P);
    f.add_post_processor(post_processor_in_span());
    std::ostringstream log;
    f.set_log(&log);
    f.analyze();

    const double F = P * cx;
    const structure::member& m = f.member_at(0);
    ASSERT_EQ(m.in_spans_end() - m.in_spans_begin(), 13);
    for (auto it = m.in_spans_begin(); it != m.in_spans_end(); ++it) {
      const double x = it->local_x();
      SCOPED_TRACE(x);
      EXPECT_TRUE(near_rel(it->dy(), F * x * x * (3 * L - x) / (6 * E * I), 1e-9, 1e-15));
      EXPECT_TRUE(near_rel(it->moment(), F * (L - x), 1e-9, 1e-9));
      EXPECT_TRUE(near_rel(it->shear(), -F, 1e-9, 1e-9));
      EXPECT_TRUE(near_rel(it->axial_load(), P * cy, 1e-9, 1e-9));
    }
    const auto* check = dynamic_cast<const post_processor_in_span*>(*f.post_processors_begin());
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(
        near_rel(static_cast<double>(check->max_deflection()), F * L * L * L / (3 * E * I)));
    EXPECT_EQ(check->max_deflection_local_x(), L);
  }
}

TEST(SolverInSpan, MemberGroupsAndTies) {
  hand_frame h;
  struct row {
    const char* category;
    const char* material;
    double y0, y1;
    double Fix;  // axial force -Fix
  };
  const std::vector<row> rows = {
      {"webc", "m", 0, 10, -300},          // 0 web tension 300
      {"weba", "m", 0, 10, -300},          // 1 same magnitude: member 0 stays
      {"chord", "end_section", 0, 0, 900},  // 2 no group
      {"chord", "m", 0, 10, 400},          // 3 starts at y 0: bottom chord compression
      {"chord", "m", 10, 10, -250},        // 4 top chord tension
      {"chord", "m", 10, 10, 700},         // 5 top chord compression
      {"post", "m", 0, 10, 5000},          // 6 no group
      {"webb", "pseudo_member", 0, 10, 800},  // 7 no group
  };
  for (const row& r : rows) {
    structure::member& m = h.member(24, 0, r.y0, r.y1);
    m.set_category(r.category);
    m.set_material_id(r.material);
    m.set_in_span_increment(12);
    hand_frame::ends(m, r.Fix, 0, 0);
  }
  add_material(h.f, "end_section", 1.0e6);
  add_material(h.f, "pseudo_member", 1.0e6);
  const post_processor_in_span c = h.run();

  EXPECT_EQ(c.web_max_tension(), 300);
  EXPECT_EQ(c.web_max_tension_member(), 0);
  EXPECT_EQ(c.web_max_compression(), 0);
  EXPECT_EQ(c.bottom_chord_max_compression(), -400);
  EXPECT_EQ(c.bottom_chord_max_compression_member(), 3);
  EXPECT_EQ(c.bottom_chord_max_tension(), 0);
  EXPECT_EQ(c.top_chord_max_tension(), 250);
  EXPECT_EQ(c.top_chord_max_tension_member(), 4);
  EXPECT_EQ(c.top_chord_max_compression(), -700);
  EXPECT_EQ(c.top_chord_max_compression_member(), 5);
  // Members outside the groups still get their points.
  EXPECT_EQ(h.points(2).size(), 3u);
  EXPECT_EQ(h.points(6).front().axial_load(), -5000);
}

TEST(SolverInSpan, LargestNodeDisplacementKeepsTheFirstOfEqualMagnitudes) {
  hand_frame h;
  h.member(10);
  h.member(10);
  h.f.node_at(0).set_displacement_x(0.1);
  h.f.node_at(1).set_displacement_x(-0.3);
  h.f.node_at(2).set_displacement_x(0.3);
  h.f.node_at(3).set_displacement_x(0.2);
  const post_processor_in_span c = h.run();
  EXPECT_EQ(c.max_node_displacement_x(), -0.3);
  EXPECT_EQ(c.max_node_displacement_x_node(), 1);
}

TEST(SolverInSpan, ProcessingAgainReplacesThePoints) {
  hand_frame h;
  h.member(10).set_in_span_increment(5);
  post_processor_in_span check;
  check.process(h.f);
  check.process(h.f);
  EXPECT_EQ(h.points(0).size(), 3u);
  // A clone made after the run carries its results.
  hand_frame::ends(h.f.member_at(0), -20, 0, 0);
  h.f.member_at(0).set_category("weba");
  check.process(h.f);
  std::unique_ptr<structure::post_processor> copy(check.clone());
  EXPECT_EQ(dynamic_cast<post_processor_in_span&>(*copy).web_max_tension(), 20);
}

TEST(SolverInSpan, MembersThatCannotBeWalkedAreRefusedByName) {
  const auto error_of = [](hand_frame& h) -> std::string {
    try {
      h.run();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  };
  for (double step : {0.0, -1.0}) {
    hand_frame h;
    h.member(10);
    h.member(10).set_in_span_increment(step);
    std::ostringstream expected;
    expected << "Member 1 has an in-span increment of " << step << ": it must be greater than 0.";
    EXPECT_EQ(error_of(h), expected.str());
    EXPECT_EQ(h.points(0).size(), 11u);  // the members before it keep their points
  }
  // A step too small for the member's length would walk for minutes and
  // exhaust the memory: it is refused before the member gets any point,
  // with a text that reads the same under a locale with a decimal comma.
  {
    const test_support::decimal_comma_locale locale;
    ASSERT_TRUE(locale.active());
    hand_frame h;
    h.member(10);
    h.member(120.5).set_in_span_increment(2.5e-5);
    EXPECT_EQ(error_of(h),
              "Member 1 has an in-span increment of 2.5e-05: over its length of 120.5 it would "
              "get more than 1000000 points.");
    EXPECT_EQ(h.points(0).size(), 11u);
    EXPECT_TRUE(h.points(1).empty());
  }
  {
    // A tenth of the limit is walked: 0, 1/1024, ... as long as a point
    // stays 0.001 short of 100 (up to 102398/1024), then 100.
    hand_frame h;
    h.member(100).set_in_span_increment(1.0 / 1024);
    EXPECT_EQ(error_of(h), "");
    const std::vector<structure::in_span> points = h.points(0);
    ASSERT_EQ(points.size(), 102400u);
    EXPECT_EQ(points[points.size() - 2].local_x(), 102398.0 / 1024);
    EXPECT_EQ(points.back().local_x(), 100);
  }
  {
    hand_frame h(1.0e6, 0.0);
    h.member(10);
    EXPECT_EQ(error_of(h),
              "Member 0 has no bending stiffness (E*I = 0): its in-span deflections cannot be "
              "computed.");
  }
  {
    hand_frame h;
    structure::member& m = h.member(0);
    structure::load_concentrated load;
    load.set_force_y(-1);
    m.add_load(load);
    EXPECT_EQ(error_of(h), "Member 0 has zero length: its concentrated load cannot be evaluated.");
  }
}

}  // namespace
