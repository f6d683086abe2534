// Every built-in template as the joist of its depth and span with the New
// command's support and load: it regenerates, and every pass solves with
// every check running, untrimmed, with 12 in trims at both ends (the full
// trim on a span two feet shorter) and with 6 in trims. The end-section
// check finds both ends of every such joist (also trimmed at one end,
// flipped, or on supports set in from its ends).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_post_processor_end_section.h"
#include "joist/end_type.h"
#include "joist/find_post_processor.h"
#include "joist/flip.h"
#include "joist/full_trim.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist_fixture.h"

namespace {

using joist_fixture::make_new_joist;
using joist_fixture::settings_guard;
using joist_fixture::solve;
using joist_fixture::total_vertical_reaction;

struct stock {
  int depth;
  int feet;
};

void PrintTo(const stock& s, std::ostream* out) { *out << s.depth << "\" " << s.feet << "'"; }

std::vector<stock> all_stocks() {
  std::vector<stock> out;
  for (const auto& [depth, longest] : {std::pair{12, 24}, {14, 26}, {16, 28}, {18, 30}})
    for (int feet = 4; feet <= longest; feet += 2) out.push_back({depth, feet});
  return out;
}

std::string name_of(const ::testing::TestParamInfo<stock>& info) {
  char name[16];
  std::snprintf(name, sizeof name, "J%02d%02d", info.param.depth, info.param.feet);
  return name;
}

// The downward load that the specs put on the pass.
double applied_load(const structure::plane_frame& pass) {
  double total = 0;
  for (auto m = pass.members_begin(); m != pass.members_end(); ++m) {
    const double length = std::fabs(m->to_node().x() - m->from_node().x());
    for (auto load = m->loads_begin(); load != m->loads_end(); ++load)
      if (const auto* uniform = dynamic_cast<const structure::load_uniform*>(*load))
        total -= uniform->force_y() * length;
  }
  return total;
}

enum class trim { none, twelve, six };

class EveryTemplate : public ::testing::TestWithParam<stock> {
 protected:
  void SetUp() override { settings_guard::settings().set_template_files(""); }

  // The joist on the template of the parameter, regenerated.
  std::unique_ptr<brindlast::brindlast> regenerated(trim cut) const {
    const int inches = GetParam().feet * 12;
    const std::string depth = std::to_string(GetParam().depth) + "\"";
    int span = inches;
    if (cut == trim::twelve) span -= 24;
    if (cut == trim::six) span -= 12;
    auto joist = make_new_joist(depth, std::to_string(span));
    if (cut == trim::twelve) joist->add_advanced(std::make_unique<brindlast::full_trim>());
    if (cut == trim::six) {
      joist->set_left_trim("6");
      joist->set_right_trim("6");
    }
    joist->regenerate("");
    return joist;
  }

  static void expect_every_pass_solves(const brindlast::brindlast& joist) {
    ASSERT_EQ(joist.passes().size(), 3u);
    for (const auto& pass : joist.passes()) {
      SCOPED_TRACE(pass->name());
      std::unique_ptr<structure::results> run;
      ASSERT_NO_THROW(run = solve(*pass));
      const structure::system& solved = *run->system();
      EXPECT_TRUE(solved.analysed());
      const double load = applied_load(*pass);
      EXPECT_NEAR(total_vertical_reaction(solved), load, 1e-6 * std::max(1.0, load));
      for (auto n = solved.nodes_begin(); n != solved.nodes_end(); ++n)
        ASSERT_TRUE(std::isfinite(n->displacement_y())) << "node " << n->index();
    }
  }

  settings_guard m_settings;
};

TEST_P(EveryTemplate, RegeneratesAndSolvesUntrimmed) {
  const auto joist = regenerated(trim::none);
  EXPECT_EQ(joist->stock_name(), name_of({GetParam(), 0}));
  expect_every_pass_solves(*joist);
}

TEST_P(EveryTemplate, RegeneratesAndSolvesWithTwelveInchTrims) {
  const auto joist = regenerated(trim::twelve);
  EXPECT_EQ(joist->stock_length(), static_cast<unsigned>(GetParam().feet * 12));
  EXPECT_EQ(joist->left_trim(), 12);
  EXPECT_EQ(joist->right_trim(), 12);
  expect_every_pass_solves(*joist);

  // The pin of the simple support, at position 0 from the left, lands on
  // the first bottom node that the trim leaves; the roller on the last.
  for (const auto& pass : joist->passes()) {
    int supports = 0;
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
      if (!n->restrain_y()) continue;
      ++supports;
      EXPECT_EQ(n->y(), 0);
      EXPECT_EQ(n->x(), n->restrain_x() ? 12.75 : GetParam().feet * 12 - 12.75);
    }
    EXPECT_EQ(supports, 2);
  }
}

TEST_P(EveryTemplate, RegeneratesAndSolvesWithSixInchTrims) {
  const auto joist = regenerated(trim::six);
  expect_every_pass_solves(*joist);
}

// The glue steps take the first node for the left end and the last for
// the right one; where they cannot, the check fails by name ("Glue shear
// ratio not found"). No joist cut from a template does: each end section
// is checked unless a 12" trim cut it off.
TEST_P(EveryTemplate, TheEndSectionCheckFindsEveryEndItHas) {
  const int inches = GetParam().feet * 12;
  const std::string depth = std::to_string(GetParam().depth) + "\"";
  struct variant {
    const char* what;
    int span;
    const char* left_trim;
    const char* right_trim;
    bool full_trim, flipped, set_in;
  };
  const variant variants[] = {
      {"untrimmed", inches, "0", "0", false, false, false},
      {"the full trim", inches - 24, "12", "12", true, false, false},
      {"12\" trimmed at the left end", inches - 12, "12", "0", false, false, false},
      {"12\" trimmed at the right end", inches - 12, "0", "12", false, false, false},
      {"6\" trims", inches - 12, "6", "6", false, false, false},
      {"flipped", inches, "0", "0", false, true, false},
      {"on supports 1' in from each end", inches, "0", "0", false, false, true},
  };
  for (const variant& v : variants) {
    SCOPED_TRACE(v.what);
    auto joist = make_new_joist(depth, std::to_string(v.span));
    if (v.full_trim) {
      joist->add_advanced(std::make_unique<brindlast::full_trim>());
    } else {
      joist->set_left_trim(v.left_trim);
      joist->set_right_trim(v.right_trim);
    }
    if (v.flipped) joist->add_advanced(std::make_unique<brindlast::flip>());
    if (v.set_in) {
      joist->erase_support(joist->supports_begin());
      auto pin = std::make_unique<brindlast::support_pin>();
      pin->set_position("1'");
      joist->add_support(std::move(pin));
      auto roller = std::make_unique<brindlast::support_roller>();
      roller->set_position("1'");
      roller->set_end(brindlast::end_type::right);
      joist->add_support(std::move(roller));
    }
    joist->regenerate("");
    for (const auto& pass : joist->passes()) {
      SCOPED_TRACE(pass->name());
      std::unique_ptr<structure::results> run;
      ASSERT_NO_THROW(run = solve(*pass));
      const structure::system& solved = *run->system();
      for (auto f = solved.failures_begin(); f != solved.failures_end(); ++f)
        EXPECT_EQ((*f)->message().find("Glue shear ratio not found"), std::string::npos) << (*f)->message();
      const auto* check = find_post_processor<structure::post_processor_end_section>(solved);
      ASSERT_NE(check, nullptr);
      EXPECT_EQ(check->left_glue_ratio() == -1.0, std::string(v.left_trim) == "12");
      EXPECT_EQ(check->right_glue_ratio() == -1.0, std::string(v.right_trim) == "12");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Templates, EveryTemplate, ::testing::ValuesIn(all_stocks()), name_of);

}  // namespace
