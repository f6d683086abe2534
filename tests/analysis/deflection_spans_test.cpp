// The span a deflection is measured against: between neighbouring vertical
// supports their distance, the whole span where those are lone supports at
// the frame's two ends and beyond the outermost support, at a support the
// longer span ending there, and supports closer together than three times
// the frame's depth taken as one bearing, whose span runs from its inner
// support; and the deflection check judging a solved two-span beam and an
// overhanging beam by it.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/deflection_spans.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_in_span.h"
#include "solver_frames.h"

namespace {

using namespace solver_frames;
using structure::deflection_spans;

struct support_node {
  double x, y;
  restraint held;
};

struct span_case {
  const char* label;
  std::vector<support_node> nodes;
  long double whole_span;
  // x of a point -> the L it is judged against.
  std::vector<std::pair<long double, long double>> lengths;
};

constexpr long double tiny = 1e-7L;  // rounding, well inside a millionth
constexpr long double under_three_depths = 29.99;  // a node's x, as a double

TEST(DeflectionSpans, LengthByPositionOnTheFrame) {
  const span_case cases[] = {
      {"two_end_supports_take_the_whole_span",
       {{0, 0, pin}, {0, 10, free_node}, {240, 0, roller}, {240, 10, free_node}},
       250,
       {{120, 250}, {0, 250}, {240, 250}, {-tiny, 250}, {240 + tiny, 250}}},
      {"equal_spans",
       {{0, 0, pin}, {120, 0, roller}, {240, 0, roller}},
       240,
       {{60, 120}, {120, 120}, {180, 120}}},
      // At an interior support the longer span of the two, also a hair
      // beside it; away from it each span its own.
      {"unequal_spans",
       {{0, 0, pin}, {100, 0, roller}, {240, 0, roller}},
       240,
       {{50, 100}, {99.999L, 100}, {100 - tiny, 140}, {100, 140}, {100 + tiny, 140}, {100.001L, 140},
        {150, 140}}},
      // One overhang: the span keeps its distance (its right support is not
      // the frame's end), the overhang takes the whole span, however short
      // it is; the support itself its span.
      {"right_overhang",
       {{0, 0, pin}, {180, 0, roller}, {240, 0, free_node}},
       240,
       {{90, 180}, {180, 180}, {180 + tiny, 180}, {180.001L, 240}, {200, 240}, {240, 240}}},
      {"short_overhangs",
       {{0, 0, free_node}, {3.5, 0, pin}, {236.5, 0, roller}, {240, 10, free_node}},
       240,
       {{0, 240}, {3.5, 233}, {120, 233}, {236.5, 233}, {238, 240}, {240, 240}}},
      {"both_overhangs",
       {{0, 0, free_node}, {30, 0, pin}, {210, 0, roller}, {240, 10, free_node}},
       250,
       {{10, 250}, {30, 180}, {120, 180}, {230, 250}}},
      // A lone support: both sides are overhangs, the support too takes
      // the whole span.
      {"fixed_end_alone",
       {{0, 0, fixed}, {60, 0, free_node}},
       60,
       {{30, 60}, {0, 60}, {60, 60}}},
      {"lone_support_between_overhangs",
       {{0, 0, free_node}, {40, 0, fixed}, {100, 0, free_node}},
       100,
       {{20, 100}, {40, 100}, {70, 100}}},
      {"no_vertical_support",
       {{0, 0, {true, false, true}}, {240, 0, free_node}},
       240,
       {{0, 240}, {120, 240}}},
      // Only a vertical restraint makes a support; supports on both chords
      // at one x are one support; a top-chord support counts.
      {"horizontal_only_is_no_support",
       {{0, 0, pin}, {120, 0, {true, false, false}}, {240, 0, roller}},
       240,
       {{60, 240}, {120, 240}}},
      {"top_and_bottom_at_one_x",
       {{0, 0, pin}, {0, 10, roller}, {120, 0, roller}, {120, 10, roller}, {240, 0, roller}},
       240,
       {{60, 120}, {120, 120}, {200, 120}}},
      {"top_chord_support",
       {{0, 0, pin}, {96, 10, roller}, {240, 0, roller}},
       240,
       {{48, 96}, {200, 144}}},
      // The frames below are 10 deep (chord centre lines 0 and 10): a gap
      // shorter than 30 between two supports is no span of its own. A
      // roller 4 from the pin at the left end: one bearing at that end, and
      // the span runs from its inner support, the roller, to the right end:
      // 188, not the whole span; in the gap and at either support the same.
      {"close_pair_at_the_end_is_one_bearing",
       {{0, 0, pin}, {0, 10, free_node}, {4, 0, roller}, {192, 0, roller}, {192, 10, free_node}},
       192,
       {{0, 188}, {2, 188}, {4, 188}, {4.001L, 188}, {100, 188}, {192, 188}}},
      // The same pair at the right end, and a pair at each end: the span
      // runs between the inner supports.
      {"close_pair_at_the_right_end",
       {{0, 0, pin}, {0, 10, free_node}, {188, 0, roller}, {192, 0, roller}, {192, 10, free_node}},
       192,
       {{0, 188}, {100, 188}, {188, 188}, {190, 188}, {192, 188}}},
      {"close_pairs_at_both_ends",
       {{0, 0, pin}, {4, 0, roller}, {188, 0, roller}, {192, 10, roller}},
       192,
       {{0, 184}, {2, 184}, {4, 184}, {100, 184}, {188, 184}, {190, 184}, {192, 184}}},
      // Supports at one x on both chords are one lone support, not a pair:
      // the whole span stands.
      {"both_chords_at_each_end",
       {{0, 0, pin}, {0, 10, roller}, {192, 0, roller}, {192, 10, roller}},
       200,
       {{0, 200}, {100, 200}, {192, 200}}},
      // Rollers 4 apart inside the frame: one bearing between spans of 90
      // and 98, which run to its near support; the gap and its supports
      // take the longer, 98.
      {"close_pair_inside_is_one_bearing",
       {{0, 0, pin}, {0, 10, free_node}, {90, 0, roller}, {94, 0, roller}, {192, 0, roller}},
       192,
       {{45, 90}, {89.999L, 90}, {90, 98}, {92, 98}, {94, 98}, {94.001L, 98}, {150, 98}}},
      // Gaps of 20 chain: the supports at 0, 20 and 40 are one bearing at
      // the frame's left end, and the rest spans from its inner support at
      // 40 to the right end.
      {"close_supports_chain",
       {{0, 0, pin}, {20, 0, roller}, {40, 10, roller}, {240, 0, roller}},
       240,
       {{10, 200}, {30, 200}, {40, 200}, {140, 200}}},
      // Just under three depths the gap is part of the bearing, and the span
      // runs from its inner support; at three depths the gap is a span, its
      // points judged on it, its supports on the longer span beside it.
      {"gap_just_under_three_depths",
       {{0, 0, pin}, {29.99, 10, roller}, {240, 0, roller}},
       240,
       {{15, 240 - under_three_depths},
        {29.99L, 240 - under_three_depths},
        {100, 240 - under_three_depths}}},
      {"gap_of_three_depths",
       {{0, 0, pin}, {30, 10, roller}, {240, 0, roller}},
       240,
       {{0, 30}, {15, 30}, {30, 210}, {100, 210}}},
      // A frame without depth (a beam) has no close supports.
      {"beam_keeps_a_short_span",
       {{0, 0, pin}, {4, 0, roller}, {120, 0, roller}},
       120,
       {{2, 4}, {4, 116}, {60, 116}}},
  };
  for (const span_case& c : cases) {
    SCOPED_TRACE(c.label);
    structure::plane_frame f;
    for (const support_node& n : c.nodes) add_node(f, n.x, n.y, n.held);
    const deflection_spans spans(f, c.whole_span);
    for (const auto& [x, length] : c.lengths)
      EXPECT_EQ(spans.length_at(x), length) << "x " << static_cast<double>(x);
  }
}

// A beam with E I = 1e8 from a pin at 0 over a roller at 120 to its end
// at x, held there as asked.
structure::plane_frame two_member_beam(double x, restraint end) {
  structure::plane_frame beam;
  add_material(beam, "m", 1.0e8);
  add_section(beam, "s", 1.0e4, 1.0);
  add_node(beam, 0, 0, pin);
  add_node(beam, 120, 0, roller);
  add_node(beam, x, 0, end);
  add_member(beam, 0, 1);
  add_member(beam, 1, 2);
  return beam;
}

// A beam solved with the in-span values and the deflection check.
structure::plane_frame solved(structure::plane_frame f, const char* name, long double criterion,
                              long double length) {
  f.add_post_processor(structure::post_processor_in_span());
  structure::post_processor_deflection_check check(name, criterion);
  check.set_length(length);
  f.add_post_processor(check);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  f.set_log(nullptr);
  return f;
}

std::vector<const structure::member_failure*> failures_of(const structure::system& s) {
  std::vector<const structure::member_failure*> found;
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f)
    if (const auto* m = dynamic_cast<const structure::member_failure*>(*f)) found.push_back(m);
  return found;
}

const structure::member_failure* failure_at(const structure::system& s, std::uint32_t member,
                                            double local_x) {
  for (const auto* f : failures_of(s))
    if (f->member_index() == member && f->local_x() == local_x) return f;
  return nullptr;
}

double dy_at(const structure::system& s, std::uint32_t member, double local_x) {
  const structure::member& m = s.member_at(member);
  for (auto p = m.in_spans_begin(); p != m.in_spans_end(); ++p)
    if (p->local_x() == local_x) return p->dy();
  ADD_FAILURE() << "no point at " << local_x;
  return 0;
}

// Two spans of 120 on a pin and two rollers, E I = 1e8, 20 lb/in down on
// both. Mid-span of each span deflects w l^4 / (192 E I) = 20 * 120^4 /
// 1.92e10 = 0.216 (the simple span's 5 w l^4 / 384 E I less the 3 w l^4 /
// 384 E I that the support moment w l^2 / 8 takes back). Judged on L = 120:
// 120 / 0.216 = 555.6, so L/556, failing L/600 with the ratio 0.216 / (120
// / 600) = 1.08; on the whole 240 it would be L/1111 and pass.
TEST(DeflectionSpans, TwoSpanBeamIsJudgedOnTheSpanBetweenSupports) {
  structure::plane_frame beam = two_member_beam(240, roller);
  add_uniform(beam, 0, -20);
  add_uniform(beam, 1, -20);
  const structure::plane_frame f = solved(beam, "DL", 600, 240);

  const double w = 20, l = 120, EI = 1.0e8;
  // The continuous beam's reactions: 3 w l / 8 = 900 at each end and
  // 10 w l / 8 = 3000 at the middle support.
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), 3 * w * l / 8, 1e-9));
  EXPECT_TRUE(near_rel(f.node_at(1).reaction_y(), 10 * w * l / 8, 1e-9));
  EXPECT_TRUE(near_rel(f.node_at(2).reaction_y(), 3 * w * l / 8, 1e-9));
  for (std::uint32_t member : {0u, 1u}) {
    SCOPED_TRACE(member);
    EXPECT_TRUE(near_rel(dy_at(f, member, 60), -w * l * l * l * l / (192 * EI), 1e-9));
    const structure::member_failure* mid = failure_at(f, member, 60);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->message(), "DL deflection exceeds L/600 (Actual: L/556)");
    EXPECT_TRUE(near_rel(static_cast<double>(mid->ratio()), 0.216 / (120.0 / 600), 1e-9));
  }
  // Each span reports its own worst point.
  int reported = 0;
  for (const auto* failure : failures_of(f)) reported += failure->reported();
  EXPECT_EQ(reported, 2);
}

// A pin at 0, a roller at 120 and an overhang of a = 30 with 400 lb down
// at its tip, E I = 1e8. The tip deflects P a^2 (l + a) / (3 E I) = 400 *
// 900 * 150 / 3e8 = 0.18, judged on the whole span given, 150: 150 / 0.18
// = 833.3, so L/833 against L/1000, ratio 0.18 / (150 / 1000) = 1.2 (on
// twice the overhang it would be L/333). The back span lifts at most
// P a l^2 / (9 sqrt(3) E I) = 0.111, L/1083 on its 120: it passes.
TEST(DeflectionSpans, OverhangIsJudgedOnTheWholeSpan) {
  structure::plane_frame beam = two_member_beam(150, free_node);
  add_joint_load(beam, 2, 0, -400);
  const structure::plane_frame f = solved(beam, "L", 1000, 150);

  EXPECT_TRUE(near_rel(f.node_at(2).displacement_y(), -0.18, 1e-9));
  const std::vector<const structure::member_failure*> failures = failures_of(f);
  ASSERT_FALSE(failures.empty());
  for (const auto* failure : failures) EXPECT_EQ(failure->member_index(), 1u);
  const structure::member_failure* tip = failure_at(f, 1, 30);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->reported());
  EXPECT_EQ(tip->message(), "L deflection exceeds L/1000 (Actual: L/833)");
  EXPECT_TRUE(near_rel(static_cast<double>(tip->ratio()), 0.18 / (150.0 / 1000), 1e-9));
}

}  // namespace
