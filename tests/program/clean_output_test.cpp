// The built program leaves standard error to its own messages: a batch run
// that has nothing to say writes nothing there, also where the toolkit
// would warn (no XDG_RUNTIME_DIR, no display to open the Full Output dump
// or the scan's snapshot on, a progress window the offscreen platform
// cannot raise). The run gets a temporary directory of the test's own, so
// that the toolkit's fallback runtime folder lands there, not in /tmp.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>

#include "common/temp_folder.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_simple.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

class CleanOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  CleanOutput() {
    // A copy of the program, so that the settings file beside it (Full
    // Output on) is the test's own; a hard link where the folder allows.
    std::error_code linked;
    fs::create_hard_link(BRINDLAST_PROGRAM, program(), linked);
    if (linked) fs::copy_file(BRINDLAST_PROGRAM, program());
    fs::copy_file(BRINDLAST_VIEW_XSL, m_folder.path("view.xsl"));
    m_folder.write("BrindlastSelector.ini",
                   "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n");
    fs::create_directory(m_folder.path("tmp"));
  }

  std::string program() const { return m_folder.path("BrindlastSelector"); }
  std::string output(const std::string& name) const { return m_folder.path("data/BrindlastSelector/" + name); }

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
    const std::string path = m_folder.path(name);
    brindlast::save_joist(path, joist, false);
    return path;
  }

  struct run_result {
    int status = -1;
    std::string out;
    std::string err;
  };

  // Runs the program as a script does on a machine without a display and
  // without XDG_RUNTIME_DIR.
  run_result run(const std::string& arguments) const {
    std::ostringstream command;
    command << "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR";
    if (const char* locale = std::getenv("BRINDLAST_TEST_LOCALE")) command << " LC_ALL=" << locale;
    command << " TMPDIR='" << m_folder.path("tmp") << "' XDG_DATA_HOME='" << m_folder.path("data") << "' '"
            << program() << "' " << arguments << " >'" << m_folder.path("stdout.txt") << "' 2>'"
            << m_folder.path("stderr.txt") << "' </dev/null";
    const int raw = std::system(command.str().c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, temp_folder::read_file(m_folder.path("stdout.txt")),
            temp_folder::read_file(m_folder.path("stderr.txt"))};
  }

  temp_folder m_folder{"clean_output"};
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
    fs::remove_all(m_folder.path("data"));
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
  const std::string missing = m_folder.path("missing.jdf");
  const run_result result = run("-analyze='" + missing + "'");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err.rfind("Brindlast Selector: Could not open file \"" + missing + "\"", 0), 0u) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
}

}  // namespace
