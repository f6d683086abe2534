// A joist file with one of every advanced kind (besides the scan): the text
// against the golden file, the reopened list in application order, the
// same bytes when saved again, and the same passes from the reopened joist.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "advanced_fixture.h"

namespace {

using test_support::temp_folder;

std::string golden(const std::string& name) {
  return temp_folder::read_file(std::string(BRINDLAST_TEST_DATA_DIR) + "/" + name);
}

std::vector<int> type_ids(const brindlast::brindlast& joist) {
  std::vector<int> ids;
  for (int i = 0; i < joist.advanced_count(); ++i) ids.push_back(joist.advanced(i)->type_id());
  return ids;
}

class AdvancedFiles : public advanced_fixture::Advanced {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
  temp_folder m_folder{"advanced_files"};
};

TEST_F(AdvancedFiles, EveryKindSavesOpensAndSavesAgainToTheSameBytes) {
  const std::vector<int> application_order{1, 10, 5, 9, 2, 3, 4, 6, 0, 7, 8};
  const auto joist = advanced_fixture::every_advanced_kind();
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
