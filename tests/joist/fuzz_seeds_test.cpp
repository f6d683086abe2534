// The seeds of the joist-file fuzz targets (fuzz/corpus/joist_file), read
// as the targets read them: a seed that the reader has come to refuse, or
// that no longer reaches the analysis it was there for, fails here by name
// instead of leaving the fuzzers to start from one file fewer unseen. The
// joist-file tests write the seeds (offer_seed in joist_files_test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "document_text.h"
#include "fuzz/joist_input.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist_fixture.h"
#include "stdplus/silent.h"

namespace {

namespace fs = std::filesystem;
using document_text::document_of;
using fuzz_support::read_joist_text;
using test_support::error_text;
using test_support::temp_folder;

struct seed {
  std::string name;
  std::string text;
};

// Every file of the corpus folder, by name.
std::vector<seed> corpus() {
  std::vector<seed> seeds;
  for (const auto& entry : fs::directory_iterator(BRINDLAST_FUZZ_CORPUS_DIR))
    if (entry.is_regular_file())
      seeds.push_back({entry.path().filename().string(), temp_folder::read_file(entry.path().string())});
  std::sort(seeds.begin(), seeds.end(), [](const seed& a, const seed& b) { return a.name < b.name; });
  return seeds;
}

// Why the text gives no joist when read so.
std::string refusal(const std::string& text, bool with_template) {
  return error_text([&] { brindlast::read_joist_bytes(text, fuzz_support::input_name, with_template); });
}

// How the analysing target's path ends for the joist: what regenerating
// raises or validating finds, else how the analysis ends.
std::string analysing_path(brindlast::brindlast& joist) {
  std::string found;
  const std::string raised = error_text([&] { found = fuzz_support::regenerate_and_validate(joist); });
  if (raised != "no exception") return "regenerating raised: " + raised;
  if (!found.empty()) return "validating found:" + found;
  try {
    joist.analyze();
  } catch (const stdplus::silent&) {
    return "analysed, ended silently";
  } catch (const std::exception& e) {
    return "analysed, refused: " + std::string(e.what());
  }
  return "analysed";
}

class FuzzSeeds : public joist_fixture::data_home_test {
 protected:
  FuzzSeeds() : data_home_test("fuzz_seeds") {}
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
};

// Both targets read every input as a description file and as an archive.
// Every seed gives a joist as a description file; a seed that is an
// archive, by its content or by its name, gives one with its own template.
TEST_F(FuzzSeeds, EverySeedGivesAJoist) {
  const std::vector<seed> seeds = corpus();
  ASSERT_FALSE(seeds.empty()) << "no seeds in " << BRINDLAST_FUZZ_CORPUS_DIR;
  for (const auto& [name, text] : seeds) {
    EXPECT_NE(read_joist_text(text, false), nullptr)
        << name << " is refused as a description file: " << refusal(text, false);
    if (!brindlast::is_archive(document_of(text)) && fs::path(name).extension() != ".jaf") continue;
    const auto archived = read_joist_text(text, true);
    EXPECT_TRUE(archived && archived->embedded_template())
        << name << " is refused as an archive: " << refusal(text, true);
  }
}

// The seeds that are whole joists reach the analysis on the analysing
// target's path (regenerated with the built-in templates or the archive's
// own, validated, analysed), read as each is listed: two archives among
// them. small_frame.jaf is a template alone (two nodes and a member, no
// supports): its validation stops it.
TEST_F(FuzzSeeds, WholeJoistsReachTheAnalysis) {
  struct path_case {
    const char* name;
    bool with_template;
    const char* end;
  };
  const path_case cases[] = {
      {"new_joist.jdf", false, "analysed"},
      {"new_joist.jaf", false, "analysed"},
      {"new_joist.jaf", true, "analysed"},
      {"every_kind.jdf", false, "analysed"},
      {"every_kind.jaf", true, "analysed"},
      {"every_advanced_kind.jdf", false, "analysed"},
      {"twelve_supports.jdf", false, "analysed"},
      // A scan held at its snapshot position stops after its first solve.
      {"cll_scan.jdf", false, "analysed, ended silently"},
      {"cll_increment_zero.jdf", false,
       "analysed, refused: Cannot run test because the scan increment must be greater than zero."},
  };
  const std::vector<seed> seeds = corpus();
  for (const path_case& c : cases) {
    const std::string read_as = c.with_template ? " (as an archive)" : " (as a description file)";
    const auto found = std::find_if(seeds.begin(), seeds.end(), [&](const seed& s) { return s.name == c.name; });
    if (found == seeds.end()) {
      ADD_FAILURE() << c.name << " is not in " << BRINDLAST_FUZZ_CORPUS_DIR;
      continue;
    }
    const auto joist = read_joist_text(found->text, c.with_template);
    if (!joist) {
      ADD_FAILURE() << c.name << read_as << " is refused: " << refusal(found->text, c.with_template);
      continue;
    }
    EXPECT_EQ(analysing_path(*joist), c.end) << c.name << read_as;
  }
}

}  // namespace
