// The deflection check of a joist's passes measures L over the span in
// which a point lies: between an interior support and an end support their
// distance, over the joist's span where only the end supports hold it, and
// twice the overhang beyond the outermost support.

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
#include "joist/support_pin.h"
#include "joist/support_roller.h"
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
// joist exceeds in each of these spans; every failing point's text and
// ratio must follow from its own deflection and the L of its span.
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
      // overhang of 72, judged on 144.
      {"overhang",
       false,
       {{true, "0'"}, {false, "14'"}},
       {0, 168},
       [](long double x) { return x <= 168 + 1e-6L ? 168 : 144; }},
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

    int judged = 0;
    for (auto f = pass.failures_begin(); f != pass.failures_end(); ++f) {
      const auto* failure = dynamic_cast<const structure::member_failure*>(*f);
      if (failure == nullptr || failure->message().find("deflection") == std::string::npos)
        continue;
      const structure::member& m = pass.member_at(failure->member_index());
      double dy = 0;
      for (auto p = m.in_spans_begin(); p != m.in_spans_end(); ++p)
        if (p->local_x() == failure->local_x()) dy = p->dy();
      const long double x = structure::deflection_spans::point_x(m, failure->local_x());
      const long double length = c.length(x);
      const long double actual = std::floor(length / std::fabs(dy) + 0.5L);
      EXPECT_EQ(failure->message(), "L deflection exceeds L/3000 (Actual: L/" +
                                        std::to_string(static_cast<long long>(actual)) + ")")
          << "x " << static_cast<double>(x);
      EXPECT_NEAR(static_cast<double>(failure->ratio()),
                  static_cast<double>(std::fabs(dy) / (length / 3000)), 1e-12);
      ++judged;
    }
    EXPECT_GT(judged, 0);
  }
}

}  // namespace
