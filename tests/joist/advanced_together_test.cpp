// Every advanced kind on one joist with a temporary load: a regeneration
// in which each acts at its stages on the others' results, and passes that
// solve.

#include <gtest/gtest.h>

#include "advanced_fixture.h"

namespace {

using AllKinds = advanced_fixture::Advanced;

TEST_F(AllKinds, RegenerateTogetherAndSolve) {
  auto joist = advanced_fixture::every_advanced_kind();
  joist->add_load(advanced_fixture::snow_load());

  joist->regenerate("");
  ASSERT_EQ(joist->passes().size(), 6u);
  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    // Flipped, with the trimmed ends gone.
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
      EXPECT_TRUE(n->y() == 0 || n->y() == 10.375);
      EXPECT_TRUE(n->x() > 12 && n->x() < 132);
    }
    // The double member's section widened by the three plies, the
    // gusset's made from the widened "2x4".
    EXPECT_EQ(pass->find_cross_section("double2x4")->width(), 3 * 3.5);
    EXPECT_EQ(pass->find_cross_section("gusset-2x4")->width(), 3 * 3.5 + 1.5);
    EXPECT_NO_THROW(joist_fixture::solve(*pass));
  }
}

}  // namespace
