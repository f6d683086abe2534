// The deflection check of a joist's passes measures L over the span in
// which a point lies: between an interior support and an end support their
// distance, over the joist's span where only the end supports hold it and
// beyond the outermost support.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/deflection_spans.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_plane_frame.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/advanced_deflection_criteria.h"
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

  const joist_case cases[] = {
      {"pin_at_mid_span", true, {{true, "10'"}}, {0, 120, 240}, [](long double) { return 120; }},
      {"end_supports_take_the_span_value", true, {}, {0, 240}, [](long double) { return 240; }},
      // A pin at the left end and a roller at 14': a span of 168 and an
      // overhang of 72, judged on the joist's span.
      {"overhang",
       false,
       {{true, "0'"}, {false, "14'"}},
       {0, 168},
       [](long double x) { return x <= 168 + 1e-6L ? 168 : 240; }},
      // A 4' cantilever: its tip too on the joist's span.
      {"four_foot_cantilever",
       false,
       {{true, "0'"}, {false, "16'"}},
       {0, 192},
       [](long double x) { return x <= 192 + 1e-6L ? 192 : 240; }},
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
    if (!c.simple_supports) {
      EXPECT_GT(spared_beyond, 0);
    }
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

}  // namespace
