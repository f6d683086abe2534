// The deflection check of a joist's passes measures L over the span in
// which a point lies: between an interior support and an end support their
// distance, over the joist's span where only a lone support at each end
// holds it and beyond the outermost support; at a support the longer span
// ending there; supports closer together than three depths are one
// bearing, whose span runs from its inner support.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/deflection_spans.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_in_span.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/find_post_processor.h"
#include "joist/load_standard.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"
#include "joist_fixture.h"

namespace {

using joist_fixture::settings_guard;

struct joist_case {
  const char* label;
  // Added to the new joist of 12" and 20' (its simple support pair
  // removed when false).
  bool simple_supports;
  std::vector<std::pair<bool, std::string>> positioned;  // pin?, position from the left
  std::vector<double> support_x;                          // where the supports must land
  std::function<long double(long double)> length;          // L by the x of a point
  bool has_overhang;
};

std::unique_ptr<brindlast::support_positioned> support(bool pin, const std::string& position) {
  std::unique_ptr<brindlast::support_positioned> made;
  if (pin)
    made = std::make_unique<brindlast::support_pin>();
  else
    made = std::make_unique<brindlast::support_roller>();
  made->set_position(position);
  return made;
}

// The L pass is judged at L/3000, a limit that the live load of the new
// joist exceeds in each of these spans; every point fails or passes, with
// its text and ratio, by its own deflection and the L of its span.
TEST(DeflectionSpansOfAJoist, EachPointIsJudgedOnItsSpan) {
  const settings_guard guard;
  guard.settings().set_template_files("");
  guard.settings().set_snap_supports("0");
  guard.settings().set_snap_plate_supports(false);
  const test_support::temp_folder home("deflection_spans");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());

  constexpr long double hair = 1e-6L;  // how near a support a point is at it
  const joist_case cases[] = {
      {"pin_at_mid_span", true, {{true, "10'"}}, {0, 120, 240}, [](long double) { return 120; },
       false},
      {"end_supports_take_the_span_value", true, {}, {0, 240}, [](long double) { return 240; },
       false},
      // A pin at the left end and a roller at 14': a span of 168 and an
      // overhang of 72, judged on the joist's span.
      {"overhang",
       false,
       {{true, "0'"}, {false, "14'"}},
       {0, 168},
       [](long double x) { return x <= 168 + hair ? 168 : 240; },
       true},
      // A 4' cantilever: its tip too on the joist's span.
      {"four_foot_cantilever",
       false,
       {{true, "0'"}, {false, "16'"}},
       {0, 192},
       [](long double x) { return x <= 192 + hair ? 192 : 240; },
       true},
      // A roller at 4': spans of 48 and 192; the points at 48 (the chord
      // nodes and the web ends there) take the longer.
      {"support_between_a_short_and_a_long_span",
       true,
       {{false, "4'"}},
       {0, 48, 240},
       [](long double x) { return x < 48 - hair ? 48 : 192; },
       false},
      // The frame is 10.375 deep between its chords' centre lines: a roller
      // 4" from the pin at the left end is one bearing with it, and the
      // joist spans from that bearing's inner support, the roller, to its
      // right end: 236; so do the points between the two supports.
      {"close_supports_at_the_end",
       false,
       {{true, "0'"}, {false, "4\""}, {false, "20'"}},
       {0, 4, 240},
       [](long double) { return 236; },
       false},
      // A close pair at each end: the span runs between the inner
      // supports, 4" and 236", 232 long.
      {"close_supports_at_both_ends",
       false,
       {{true, "0'"}, {false, "4\""}, {false, "236\""}, {false, "20'"}},
       {0, 4, 236, 240},
       [](long double) { return 232; },
       false},
      // Rollers at 90" and 94": one bearing between spans of 90 and 146;
      // the points over and between the two take the longer.
      {"close_supports_inside",
       true,
       {{false, "90\""}, {false, "94\""}},
       {0, 90, 94, 240},
       [](long double x) { return x < 90 - hair ? 90 : 146; },
       false},
  };
  for (const joist_case& c : cases) {
    SCOPED_TRACE(c.label);
    auto joist = joist_fixture::make_new_joist("12\"", "20'");
    if (!c.simple_supports) joist->erase_support(joist->supports_begin());
    for (const auto& [pin, position] : c.positioned) joist->add_support(support(pin, position));
    auto criteria = std::make_unique<brindlast::advanced_deflection_criteria>();
    criteria->set_l_denominator(3000);
    joist->add_advanced(std::move(criteria));
    joist->regenerate("");
    joist->analyze();

    const structure::plane_frame& pass = *joist->passes().back();
    ASSERT_EQ(pass.name(), "L");
    std::vector<double> held;
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n)
      if (n->restrain_y()) held.push_back(n->x());
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, c.support_x);

    // Each point fails exactly when its L/ ratio, rounded, is below 3000.
    int failing = 0, spared_beyond = 0;
    const long double overhang = 240 - c.support_x.back();
    for (auto m = pass.members_begin(); m != pass.members_end(); ++m) {
      for (auto p = m->in_spans_begin(); p != m->in_spans_end(); ++p) {
        const double dy = p->dy();
        if (dy == 0) continue;
        const long double x = structure::deflection_spans::point_x(*m, p->local_x());
        SCOPED_TRACE("member " + std::to_string(m->index()) + " x " +
                     std::to_string(static_cast<double>(x)));
        const long double length = c.length(x);
        const long double actual = std::floor(length / std::fabs(dy) + 0.5L);
        const structure::member_failure* failure = nullptr;
        for (auto f = pass.failures_begin(); f != pass.failures_end(); ++f) {
          const auto* found = dynamic_cast<const structure::member_failure*>(*f);
          if (found && found->member_index() == m->index() && found->local_x() == p->local_x() &&
              found->message().find("deflection") != std::string::npos)
            failure = found;
        }
        ASSERT_EQ(failure != nullptr, actual < 3000);
        const bool beyond = x > c.support_x.back() + 1e-6L;
        // Twice the overhang would have failed this point.
        if (beyond && !failure && std::floor(2 * overhang / std::fabs(dy) + 0.5L) < 3000)
          ++spared_beyond;
        if (!failure) continue;
        ++failing;
        EXPECT_EQ(failure->message(), "L deflection exceeds L/3000 (Actual: L/" +
                                          std::to_string(static_cast<long long>(actual)) + ")");
        EXPECT_NEAR(static_cast<double>(failure->ratio()),
                    static_cast<double>(std::fabs(dy) / (length / 3000)), 1e-12);
      }
    }
    EXPECT_GT(failing, 0);
    // On an overhang some points pass that its own length would fail.
    if (c.has_overhang) {
      EXPECT_GT(spared_beyond, 0);
    }
  }
}

// A close pair of supports at an end bears the joist at its inner support:
// the joist's L pass is judged on the span from there, not on the joist's
// span, and so fails L/360 where the span value would pass it. The L pass
// carries the top chord's live load alone; its worst point's L/ ratio is
// that of the worked examples: the 12" x 24' joist at 24" o.c. under 51
// psf on a pin at 0", a roller at 30" and one at the right end deflects
// 0.7599" over its 258" span (L/340; over 288" it would be L/379); under
// 90 psf with a roller at 258" as well, L/315 over 228"; the 16" x 28'
// joist under 85 psf on supports at 0", 36" and its right end, L/339 over
// 300".
TEST(DeflectionSpansOfAJoist, ClosePairAtAnEndIsJudgedFromItsInnerSupport) {
  brindlast::register_spec_types();
  const settings_guard guard;
  guard.settings().set_template_files("");
  guard.settings().set_snap_supports("0");
  guard.settings().set_snap_plate_supports(false);
  const test_support::temp_folder home("deflection_close_pairs");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());

  struct pair_case {
    const char* label;
    const char* depth;
    const char* span;
    const char* spacing;
    double top_live;
    std::vector<std::string> rollers;  // from the left; a pin at 0"
    const char* governing;             // the L pass's reported deflection failure
  };
  const pair_case cases[] = {
      {"pair_at_the_left_end", "12\"", "24'", "24\"", 51, {"30\"", "24'"},
       "L deflection exceeds L/360 (Actual: L/340)"},
      {"pairs_at_both_ends", "12\"", "24'", "24\"", 90, {"30\"", "258\"", "24'"},
       "L deflection exceeds L/360 (Actual: L/315)"},
      {"pair_of_16_inch_joist", "16\"", "28'", "24\"", 85, {"36\"", "28'"},
       "L deflection exceeds L/360 (Actual: L/339)"},
  };
  for (const pair_case& c : cases) {
    SCOPED_TRACE(c.label);
    auto joist = joist_fixture::make_new_joist(c.depth, c.span);
    joist->set_spacing(c.spacing);
    auto& loads = dynamic_cast<brindlast::load_standard&>(**joist->loads_begin());
    loads.set_top_live(c.top_live);
    loads.set_top_dead(10);
    loads.set_bottom_dead(5);
    joist->erase_support(joist->supports_begin());
    joist->add_support(support(true, "0\""));
    for (const std::string& position : c.rollers) joist->add_support(support(false, position));
    joist->regenerate("");
    joist->analyze();

    const structure::plane_frame& pass = *joist->passes().back();
    ASSERT_EQ(pass.name(), "L");
    const structure::member_failure* governing = nullptr;
    for (auto f = pass.failures_begin(); f != pass.failures_end(); ++f) {
      const auto* found = dynamic_cast<const structure::member_failure*>(*f);
      if (found && found->reported() && found->message().find("deflection") != std::string::npos &&
          (!governing || found->ratio() > governing->ratio()))
        governing = found;
    }
    ASSERT_NE(governing, nullptr);
    EXPECT_EQ(governing->message(), c.governing);
  }
}

// The sample joist (20', 16", 40/10/5 psf at 16" o.c.) on its simple
// supports at several insets: a short overhang is judged on the span value
// like the rest of the joist, so no inset fails deflection. The dead and
// live load, (40 + 10) psf on the top chord and 5 psf on the bottom chord
// over the 240" frame at 16" spacing, is (55 * 16 / 144) * 240 = 1466.67
// lb, half of it at each support by symmetry.
TEST(DeflectionSpansOfAJoist, SampleJoistPassesDeflectionAtEveryInset) {
  brindlast::register_spec_types();
  const settings_guard guard;
  guard.settings().set_template_files("");
  const test_support::temp_folder home("deflection_insets");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());

  for (const char* inset : {"0\"", "1.5\"", "3.5\"", "5.5\"", "12\""}) {
    SCOPED_TRACE(inset);
    auto joist = brindlast::open_joist(BRINDLAST_SAMPLE_JOIST);
    auto& supports = dynamic_cast<brindlast::support_simple&>(**joist->supports_begin());
    supports.m_inset = inset;
    joist->regenerate("");
    joist->analyze();

    for (const auto& pass : joist->passes()) {
      SCOPED_TRACE(pass->name());
      for (auto f = pass->failures_begin(); f != pass->failures_end(); ++f)
        EXPECT_EQ((*f)->message().find("deflection"), std::string::npos) << (*f)->message();
    }
    const structure::plane_frame& dl = *joist->passes().front();
    ASSERT_EQ(dl.name(), "DL");
    std::vector<double> reactions;
    for (auto n = dl.nodes_begin(); n != dl.nodes_end(); ++n)
      if (n->restrain_y()) reactions.push_back(n->reaction_y());
    ASSERT_EQ(reactions.size(), 2u);
    for (double r : reactions) EXPECT_NEAR(r, 55.0 * 16 / 144 * 240 / 2, 1e-6);
  }
}

// Supports added close to another, or beside a long span, stiffen the
// joist and so must not make it fail deflection where it passed: each joist
// passes at its own criteria (L/240 in DL and D, L/360 in L) without the
// added supports and with them. Every pass is in vertical equilibrium with
// the standard load: (top + bottom psf) * 1' spacing * the span in feet.
TEST(DeflectionSpansOfAJoist, AddedSupportsMakeNoDeflectionFailure) {
  brindlast::register_spec_types();
  const settings_guard guard;
  guard.settings().set_template_files("");
  const test_support::temp_folder home("deflection_added");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());

  struct added_case {
    const char* label;
    const char* span;
    int feet;
    double top_live;
    bool simple_supports;
    // pin?, position, from the right end?
    std::vector<std::tuple<bool, std::string, bool>> before, added;
  };
  const added_case cases[] = {
      // The end post over a pin at 0" with a roller 4" from it.
      {"roller_4_inches_from_the_pin", "16'", 16, 40, false,
       {{true, "0'", false}, {false, "0'", true}}, {{false, "4\"", false}}},
      // The top chord over two rollers 4" apart inside the joist.
      {"rollers_4_inches_apart", "16'", 16, 40, true, {{false, "90\"", false}},
       {{false, "94\"", false}}},
      // A 20' joist under 80 psf live on a new bearing at 2'.
      {"bearing_at_two_feet", "20'", 20, 80, true, {}, {{false, "2'", false}}},
  };
  const auto add = [](brindlast::brindlast& joist, const std::tuple<bool, std::string, bool>& s) {
    auto made = support(std::get<0>(s), std::get<1>(s));
    if (std::get<2>(s)) made->set_end(brindlast::end_type::right);
    joist.add_support(std::move(made));
  };
  for (const added_case& c : cases) {
    SCOPED_TRACE(c.label);
    long double largest_deflection[2] = {0, 0};
    for (const bool with_added : {false, true}) {
      SCOPED_TRACE(with_added ? "with the added supports" : "before");
      auto joist = joist_fixture::make_new_joist("12\"", c.span);
      dynamic_cast<brindlast::load_standard&>(**joist->loads_begin()).set_top_live(c.top_live);
      if (!c.simple_supports) joist->erase_support(joist->supports_begin());
      for (const auto& s : c.before) add(*joist, s);
      if (with_added)
        for (const auto& s : c.added) add(*joist, s);
      joist->regenerate("");
      joist->analyze();

      for (const auto& pass : joist->passes()) {
        SCOPED_TRACE(pass->name());
        for (auto f = pass->failures_begin(); f != pass->failures_end(); ++f)
          EXPECT_EQ((*f)->message().find("deflection"), std::string::npos) << (*f)->message();
        const double top = (pass->pass_code() & 0x2 ? c.top_live : 0) +
                           (pass->pass_code() & 0x1 ? 10 : 0);
        const double bottom = pass->pass_code() & 0x1 ? 5 : 0;
        EXPECT_NEAR(joist_fixture::total_vertical_reaction(*pass), (top + bottom) * c.feet, 1e-6);
      }
      const auto* in_span =
          find_post_processor<structure::post_processor_in_span>(*joist->passes().front());
      ASSERT_NE(in_span, nullptr);
      largest_deflection[with_added] = std::fabs(in_span->max_deflection());
    }
    // The added supports stiffen the joist.
    EXPECT_LT(largest_deflection[1], largest_deflection[0]);
  }
}

}  // namespace
