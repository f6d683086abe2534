// Every built-in template as the joist of its depth and span with the New
// command's support and load: it regenerates, and every pass solves with
// every check running, untrimmed, with 12 in trims at both ends (the full
// trim on a span two feet shorter) and with 6 in trims.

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
#include "joist/full_trim.h"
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

INSTANTIATE_TEST_SUITE_P(Templates, EveryTemplate, ::testing::ValuesIn(all_stocks()), name_of);

}  // namespace
