// A joist file with one of every advanced kind (besides the scan): the text
// against the golden file, the reopened list in application order, the
// same bytes when saved again, and the same passes from the reopened joist.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/temp_folder.h"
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
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "advanced_fixture.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;
using test_support::temp_folder;

std::string golden(const std::string& name) {
  return temp_folder::read_file(std::string(BRINDLAST_TEST_DATA_DIR) + "/" + name);
}

std::vector<int> type_ids(const brindlast::brindlast& joist) {
  std::vector<int> ids;
  for (int i = 0; i < joist.advanced_count(); ++i) ids.push_back(joist.advanced(i)->type_id());
  return ids;
}

// The new joist of 12" and 10' with every advanced kind, added out of
// application order.
std::unique_ptr<brindlast::brindlast> every_advanced_kind() {
  auto joist = joist_fixture::make_new_joist("12\"", "10'");
  auto gusset = std::make_unique<brindlast::gusset>();
  gusset->set_end(end_type::right);
  joist->add_advanced(std::move(gusset));
  auto custom = std::make_unique<brindlast::custom_design_consideration>();
  custom->set_message("Verify = bearing; see note");
  joist->add_advanced(std::move(custom));
  joist->add_advanced(std::make_unique<brindlast::filename_design_consideration>());
  auto missing = std::make_unique<brindlast::missing_member>();
  missing->set_from("6'");
  missing->set_to("6'6\"");
  missing->set_end(end_type::right);
  joist->add_advanced(std::move(missing));
  auto web = std::make_unique<brindlast::missing_web>();
  web->set_from("8'");
  web->set_to("8'3\"");
  joist->add_advanced(std::move(web));
  auto doubled = std::make_unique<brindlast::double_member>();
  doubled->set_from("2'");
  doubled->set_to("4'");
  doubled->set_chord(chord_type::top);
  joist->add_advanced(std::move(doubled));
  auto cd = std::make_unique<brindlast::CD>();
  cd->set_cd(1.15);
  joist->add_advanced(std::move(cd));
  joist->add_advanced(std::make_unique<brindlast::flip>());
  auto criteria = std::make_unique<brindlast::advanced_deflection_criteria>();
  criteria->set_application(brindlast::advanced_deflection_criteria::roof_plaster_ceiling);
  criteria->set_t_denominator(360);
  joist->add_advanced(std::move(criteria));
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  auto plies = std::make_unique<brindlast::multiple_ply>();
  plies->set_plies(3);
  joist->add_advanced(std::move(plies));
  return joist;
}

class AdvancedFiles : public advanced_fixture::Advanced {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
  temp_folder m_folder{"advanced_files"};
};

TEST_F(AdvancedFiles, EveryKindSavesOpensAndSavesAgainToTheSameBytes) {
  const std::vector<int> application_order{1, 10, 5, 9, 2, 3, 4, 6, 0, 7, 8};
  const auto joist = every_advanced_kind();
  ASSERT_EQ(type_ids(*joist), application_order);

  const std::string path = m_folder.path("every_advanced_kind.jdf");
  brindlast::save_joist(path, *joist, false);
  EXPECT_EQ(temp_folder::read_file(path), golden("every_advanced_kind.jdf"));

  const auto reopened = brindlast::open_joist(path, false);
  EXPECT_EQ(type_ids(*reopened), application_order);
  for (int i = 0; i < joist->advanced_count(); ++i)
    EXPECT_EQ(reopened->advanced(i)->description(), joist->advanced(i)->description()) << i;

  const std::string copy = m_folder.path("copy.jdf");
  brindlast::save_joist(copy, *reopened, false);
  EXPECT_EQ(temp_folder::read_file(copy), golden("every_advanced_kind.jdf"));

  // The reopened joist builds the same passes (under the same name, which
  // the file-name note quotes).
  reopened->set_file_name(path);
  joist->regenerate("");
  reopened->regenerate("");
  ASSERT_EQ(reopened->passes().size(), joist->passes().size());
  for (std::size_t i = 0; i < joist->passes().size(); ++i) {
    const structure::plane_frame& built = *joist->passes()[i];
    const structure::plane_frame& rebuilt = *reopened->passes()[i];
    EXPECT_EQ(rebuilt.nodes_count(), built.nodes_count());
    EXPECT_EQ(rebuilt.members_count(), built.members_count());
    EXPECT_EQ(rebuilt.pass_code(), built.pass_code());
    EXPECT_TRUE(std::equal(built.messages_begin(), built.messages_end(), rebuilt.messages_begin(),
                           rebuilt.messages_end()))
        << built.name();
  }

  // Saved again after the regeneration, which set the trims of the full
  // trim in both: the same bytes.
  const std::string first = m_folder.path("first.jdf");
  const std::string again = m_folder.path("again.jdf");
  brindlast::save_joist(first, *joist, false);
  brindlast::save_joist(again, *reopened, false);
  EXPECT_EQ(temp_folder::read_file(again), temp_folder::read_file(first));
}

}  // namespace
