// The built program leaves standard error to its own messages: a batch run
// that has nothing to say writes nothing there, also where the toolkit
// would warn (no XDG_RUNTIME_DIR, no display to open the Full Output dump
// or the scan's snapshot on, a progress window the offscreen platform
// cannot raise). The run gets a temporary directory of the test's own, so
// that the toolkit's fallback runtime folder lands there, not in /tmp.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/temp_folder.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_simple.h"
#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

class CleanOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // Full Output is on in the settings file beside the test's copy of the
  // program.
  CleanOutput() {
    std::ofstream(path("BrindlastSelector.ini"))
        << "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";
    fs::create_directory(path("tmp"));
  }

  std::string path(const std::string& name) const { return (m_copy.folder() / name).string(); }
  std::string output(const std::string& name) const { return m_copy.output(name).string(); }

  // The New joist of the main window, with a concentrated-live-load scan of
  // a few positions when asked, saved under name.
  std::string save_joist(const std::string& name, bool with_scan) const {
    brindlast::brindlast joist;
    joist.set_span("12'");
    joist.set_depth("12\"");
    joist.add_support(std::make_unique<brindlast::support_simple>());
    joist.add_load(std::make_unique<brindlast::load_standard>());
    if (with_scan) {
      auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
      scan->set_scan_increment("24\"");
      joist.add_advanced(std::move(scan));
    }
    const std::string file = path(name);
    brindlast::save_joist(file, joist, false);
    return file;
  }

  struct run_result {
    int status = -1;
    std::string out;
    std::string err;
  };

  // Runs the program as a script does on a machine without a display and
  // without XDG_RUNTIME_DIR (see program_copy::command).
  run_result run(const std::string& arguments) const {
    const int status = m_copy.run(arguments, {.environment = "TMPDIR='" + path("tmp") + "'", .runtime_folder = false});
    return {status, temp_folder::read_file(m_copy.standard_output()), temp_folder::read_file(m_copy.standard_error())};
  }

  test_program::program_copy m_copy{"clean_output"};
};

TEST_F(CleanOutput, ABatchRunWithNothingToSayLeavesStandardErrorEmpty) {
  struct row {
    const char* what;
    std::string joist;
    const char* snapshot;
  };
  const row rows[] = {
      {"the New joist", save_joist("new.jdf", false), "DL.out.xml"},
      {"with a scan", save_joist("scan.jdf", true), "cll.out.xml"},
      {"the README's sample", BRINDLAST_SAMPLE_JOIST, "DL.out.xml"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fs::remove_all(m_copy.data());
    const run_result result = run("-analyze='" + r.joist + "'");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "");
    // Full Output wrote the file that a display would have shown.
    EXPECT_TRUE(fs::exists(output(r.snapshot)));
    EXPECT_TRUE(fs::exists(output("BrindlastSelector.failure.log")));
  }

  const run_result version = run("-version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(version.out.rfind("BrindlastSelector build:", 0), 0u) << version.out;
}

// The same run's messages still reach standard error, and only they.
TEST_F(CleanOutput, AMessageIsAllThatABatchRunWrites) {
  const std::string missing = path("missing.jdf");
  const run_result result = run("-analyze='" + missing + "'");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err.rfind("BrindlastSelector: Could not open file \"" + missing + "\"", 0), 0u) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

}  // namespace
