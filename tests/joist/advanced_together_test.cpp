// Every advanced kind on one joist: the list in application order, a
// regeneration in which each acts at its stages on the others' results,
// and passes that solve.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "joist/CD.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/custom_design_consideration.h"
#include "joist/double_member.h"
#include "joist/filename_design_consideration.h"
#include "joist/flip.h"
#include "joist/full_trim.h"
#include "joist/gusset.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "advanced_fixture.h"

namespace {

using advanced_fixture::Advanced;
using brindlast::chord_type;

using AllKinds = Advanced;

TEST_F(AllKinds, KeepApplicationOrderAndRegenerateTogether) {
  auto joist = joist_fixture::make_new_joist("12\"", "10'");
  joist->add_load(advanced_fixture::snow_load());
  auto gusset = std::make_unique<brindlast::gusset>();
  joist->add_advanced(std::move(gusset));
  auto custom = std::make_unique<brindlast::custom_design_consideration>();
  custom->set_message("Field verify.");
  joist->add_advanced(std::move(custom));
  joist->add_advanced(std::make_unique<brindlast::filename_design_consideration>());
  auto missing_web = std::make_unique<brindlast::missing_web>();
  missing_web->set_from("7'");
  missing_web->set_to("7'6");
  joist->add_advanced(std::move(missing_web));
  auto missing = std::make_unique<brindlast::missing_member>();
  missing->set_from("5'");
  missing->set_to("5'6");
  missing->set_chord(chord_type::top);
  joist->add_advanced(std::move(missing));
  auto doubled = std::make_unique<brindlast::double_member>();
  doubled->set_from("3'");
  doubled->set_to("6'");
  joist->add_advanced(std::move(doubled));
  joist->add_advanced(std::make_unique<brindlast::CD>());
  joist->add_advanced(std::make_unique<brindlast::flip>());
  joist->add_advanced(std::make_unique<brindlast::advanced_deflection_criteria>());
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  joist->add_advanced(std::make_unique<brindlast::multiple_ply>());

  // Ascending order; equal orders keep the order of adding.
  std::vector<int> ids;
  for (int i = 0; i < joist->advanced_count(); ++i) ids.push_back(joist->advanced(i)->type_id());
  EXPECT_EQ(ids, (std::vector<int>{1, 10, 5, 9, 2, 3, 6, 4, 0, 7, 8}));

  joist->regenerate("");
  ASSERT_EQ(joist->passes().size(), 6u);
  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    // Flipped, with the trimmed ends gone.
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
      EXPECT_TRUE(n->y() == 0 || n->y() == 10.375);
      EXPECT_TRUE(n->x() > 12 && n->x() < 132);
    }
    // The double member's section widened by the plies, the gusset's made
    // from the widened "2x4".
    EXPECT_EQ(pass->find_cross_section("double2x4")->width(), 7);
    EXPECT_EQ(pass->find_cross_section("gusset-2x4")->width(), 8.5);
    EXPECT_NO_THROW(joist_fixture::solve(*pass));
  }
}

}  // namespace
