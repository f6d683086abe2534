// The built program, run as a user or a script runs it: its options, what it
// writes to standard output and standard error, the files of a batch
// analysis, and its exit status. Each test runs its own copy of the program
// (a hard link, or a copy), so that the settings file beside it is the
// test's own, and a data folder of its own; without a display.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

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

// The version line as the build sets it: the project version in four parts.
std::string expected_version_line() {
  std::string version = BRINDLAST_PROJECT_VERSION;
  for (auto parts = 1 + std::count(version.begin(), version.end(), '.'); parts < 4; ++parts) version += ".0";
  return std::string("BrindlastSelector build:") + version + (BRINDLAST_PRERELEASE_BUILD ? " [Pre-release]" : "") +
         "\n";
}

// The settings lines that the documentation gives for turning Full Output
// on without a display (docs/running.md, the files the program writes): the
// indented block after the words that introduce it.
std::string documented_full_output_settings() {
  const std::string page = temp_folder::read_file(std::string(BRINDLAST_SOURCE_DIR) + "/docs/running.md");
  const auto intro = page.find("turn Full Output");
  if (intro == std::string::npos) return "";
  std::istringstream text(page.substr(intro));
  std::string line;
  while (std::getline(text, line) && line.rfind("      [", 0) != 0) {
  }
  std::string settings;
  for (; line.rfind("      ", 0) == 0; std::getline(text, line)) settings += line.substr(6) + "\n";
  return settings;
}

struct run_result {
  int status = -1;
  std::string out;
  std::string err;
};

class Program : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  fs::path program() const { return m_copy.program(); }
  const fs::path& folder() const { return m_folder; }
  fs::path data() const { return m_copy.data(); }
  fs::path output(const std::string& name) const { return m_copy.output(name); }
  fs::path failure_log() const { return m_copy.failure_log(); }

  // Full Output on in the settings file beside the program, or in the
  // given settings file, with the documentation's lines.
  void set_full_output(const fs::path& settings = {}) const {
    const std::string lines = documented_full_output_settings();
    ASSERT_EQ(lines.rfind("[", 0), 0u) << "docs/running.md gives no settings lines for Full Output";
    std::ofstream(settings.empty() ? m_folder / "BrindlastSelector.ini" : settings) << lines;
  }

  // The New joist of the main window, saved under name in the test's folder.
  std::string save_new_joist(const std::string& name, bool with_template = false) const {
    brindlast::brindlast joist;
    joist.set_span("12'");
    joist.set_depth("12\"");
    joist.add_support(std::make_unique<brindlast::support_simple>());
    joist.add_load(std::make_unique<brindlast::load_standard>());
    if (with_template) joist.regenerate("");
    const std::string path = (m_folder / name).string();
    brindlast::save_joist(path, joist, with_template);
    return path;
  }

  // Runs the program with the arguments (see program_copy::command) and
  // collects what it writes.
  run_result run(const std::string& arguments, const test_program::run_setup& with = {}) const {
    run_result result;
    result.status = m_copy.run(arguments, with);
    result.out = temp_folder::read_file(m_copy.standard_output());
    result.err = temp_folder::read_file(m_copy.standard_error());
    return result;
  }

 private:
  test_program::program_copy m_copy{"program"};
  const fs::path m_folder = m_copy.folder();
};

TEST_F(Program, VersionWritesOneLineAndEnds) {
  const run_result r = run("-version");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expected_version_line());
  // The floor inputs are shown before the loop takes the end request.
  const run_result floor = run("-show-floor-parameters -version");
  EXPECT_EQ(floor.status, 0) << floor.err;
  EXPECT_EQ(floor.out, expected_version_line());
  // With -analyze only the batch analysis happens.
  const run_result batch = run("-version -analyze='" + save_new_joist("new.jdf") + "'");
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out, "");
  EXPECT_TRUE(fs::exists(failure_log()));
}

TEST_F(Program, AnalyzeWritesTheFailureLogAndEndsWithoutADisplay) {
  const std::string joist = save_new_joist("new.jdf");
  const run_result r = run("-analyze='" + joist + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string log = temp_folder::read_file(failure_log());
  EXPECT_NE(log.find("DL failures"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(data() / "BrindlastSelector.pass.log"));
  // Without Full Output no dump.
  EXPECT_FALSE(fs::exists(output("DL.out.xml")));
  EXPECT_FALSE(fs::exists(output("view.xsl")));
}

TEST_F(Program, AnalyzeWithFullOutputWritesTheDumpsAndTheStylesheet) {
  set_full_output();
  const run_result r = run("-analyze:'" + save_new_joist("new.jdf") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(failure_log()));
  for (const char* pass : {"DL", "D", "L"}) {
    EXPECT_TRUE(fs::exists(output(std::string(pass) + ".in.xml"))) << pass;
    EXPECT_TRUE(fs::exists(output(std::string(pass) + ".out.xml"))) << pass;
  }
  EXPECT_EQ(temp_folder::read_file(output("view.xsl")), temp_folder::read_file(BRINDLAST_VIEW_XSL));
  EXPECT_NE(temp_folder::read_file(output("DL.out.xml")).find("href='view.xsl'"), std::string::npos);
}

// The program copied alone into a read-only folder: the stylesheet is its
// own, so Full Output writes every file and has nothing to say. The
// settings come from the user's settings folder (root, whom the folder's
// bits do not stop, reads them beside the program).
TEST_F(Program, FullOutputOfACopyAloneInAReadOnlyFolderWritesEveryFile) {
  const temp_folder installed("installed", folder());
  const fs::path copy = installed.dir() / "BrindlastSelector";
  fs::copy_file(program(), copy);
  set_full_output(installed.dir() / "BrindlastSelector.ini");
  const fs::path config = folder() / "config";
  fs::create_directories(config / "BrindlastSelector");
  set_full_output(config / "BrindlastSelector" / "BrindlastSelector.ini");
  const std::string joist = save_new_joist("new.jdf");
  fs::permissions(installed.dir(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

  const run_result r = run("-analyze='" + joist + "'", {.environment = "XDG_CONFIG_HOME='" + config.string() + "'",
                                                        .program = copy});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(temp_folder::read_file(failure_log()).find("DL failures"), std::string::npos);
  for (const char* pass : {"DL", "D", "L"}) {
    EXPECT_TRUE(fs::exists(output(std::string(pass) + ".in.xml"))) << pass;
    EXPECT_TRUE(fs::exists(output(std::string(pass) + ".out.xml"))) << pass;
  }
  EXPECT_EQ(temp_folder::read_file(output("view.xsl")), temp_folder::read_file(BRINDLAST_VIEW_XSL));
  EXPECT_FALSE(fs::exists(installed.dir() / "view.xsl"));
}

// A scan whose increment cannot move the patch would never end: the batch
// run refuses it at once, says why and analyses nothing.
TEST_F(Program, AScanIncrementThatCannotAdvanceEndsTheBatchRunWithItsMessage) {
  brindlast::brindlast joist;
  joist.set_span("12'");
  joist.set_depth("12\"");
  joist.add_support(std::make_unique<brindlast::support_simple>());
  joist.add_load(std::make_unique<brindlast::load_standard>());
  auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
  scan->set_scan_increment("1e-30");
  joist.add_advanced(std::move(scan));
  const std::string path = (program().parent_path() / "scan.jdf").string();
  brindlast::save_joist(path, joist, false);
  ASSERT_NE(temp_folder::read_file(path).find("scan_increment=1e-30"), std::string::npos);

  const run_result r = run("-analyze='" + path + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("BrindlastSelector: Cannot run test because the scan increment 1e-30 is too small "
                       "to move the patch from one position to the next.\n"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(failure_log()));
}

// Both kinds are read as their content shows, whatever the name says (in
// any letter case).
TEST_F(Program, TheContentTellsAnArchiveFromADescriptionFile) {
  const std::string description = save_new_joist("new.jdf");
  const std::string description_named_jaf = (program().parent_path() / "new.JaF").string();
  fs::copy_file(description, description_named_jaf);
  for (const std::string& joist :
       {description_named_jaf, save_new_joist("archive.jdf", true), save_new_joist("archive.jAF", true), description}) {
    fs::remove_all(data());
    const run_result r = run("-analyze='" + joist + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "") << joist;
    EXPECT_TRUE(fs::exists(failure_log())) << joist << ": " << r.err;
  }
}

TEST_F(Program, OpenIsHandledBeforeAnalyze) {
  // The open fails first, so nothing is analysed.
  const std::string missing = (program().parent_path() / "missing.jdf").string();
  run_result r = run("-analyze='" + save_new_joist("new.jdf") + "' -open='" + missing + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err.find("Could not open file"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(failure_log()));

  r = run("-open='" + save_new_joist("first.jdf") + "' -analyze='" + save_new_joist("second.jdf") + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(failure_log()));
}

TEST_F(Program, AFifoOrAFileOfAnotherKindIsRefusedAndNothingIsAnalysed) {
  const std::string fifo = (program().parent_path() / "fifo.jdf").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = (program().parent_path() / "zeros.jdf").string();
  std::ofstream(zeros, std::ios::binary) << std::string(512, '\0');
  struct row {
    std::string file;
    std::string error;
  };
  const row rows[] = {
      {fifo, "BrindlastSelector: Could not open file \"" + fifo + "\": it is not a regular file\n"},
      {zeros, "BrindlastSelector: The file \"" + zeros + "\" is not a joist file\n"},
  };
  for (const row& r : rows) {
    const run_result result = run("-analyze='" + r.file + "'");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, r.error);
  }
  EXPECT_FALSE(fs::exists(failure_log()));
}

TEST_F(Program, AnalyzeWithoutAFileNameSaysSoAndTheProgramEnds) {
  for (const char* arguments : {"-analyze", "-analyze=", "-analyze:", "-version -analyze"}) {
    SCOPED_TRACE(arguments);
    const run_result r = run(arguments);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "BrindlastSelector: The option -analyze needs a file name: -analyze=FILE\n");
  }
  EXPECT_FALSE(fs::exists(failure_log()));
}

// An argument that is none of the program's options is named, and the run
// goes on without it; the toolkit's own options are the toolkit's.
TEST_F(Program, AnUnknownOptionIsNamedOnStandardErrorAndTheRunGoesOn) {
  const auto unknown = [](const std::string& argument) {
    return "BrindlastSelector: unknown option \"" + argument +
           "\" ignored (the options: -open=FILE, -analyze=FILE, -version, -show-floor-parameters)\n";
  };
  struct row {
    std::string arguments;
    std::string err;
  };
  const row rows[] = {
      {"-version -analyse=floor.jdf", unknown("-analyse=floor.jdf")},
      {"--version -version floor.jdf", unknown("--version") + unknown("floor.jdf")},
      {"-platform offscreen -version", ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.arguments);
    const run_result result = run(r.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, expected_version_line());
    EXPECT_EQ(result.err, r.err);
  }
  // A batch run with a misspelt option beside it still analyses.
  const run_result batch = run("-Analyze -analyze='" + save_new_joist("new.jdf") + "'");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(batch.err, unknown("-Analyze"));
  EXPECT_TRUE(fs::exists(failure_log()));
}

// Without a display the window cannot show: the program names the options
// it does not know (not the toolkit's own), says what it needs and what
// runs without one, and ends with status 1, without the toolkit's advice to
// reinstall and without its own abort.
TEST_F(Program, AStartThatNeedsTheWindowWithoutADisplaySaysSoAndFails) {
  const auto message = [](const std::string& setting) {
    return "BrindlastSelector: the program needs a display to show its window, and none could be opened (" +
           setting +
           ").\n./run.sh starts it on a virtual screen when there is no display; -analyze=FILE (a batch "
           "analysis) and -version run without one.\n";
  };
  const auto unknown = [](const std::string& argument) {
    return "BrindlastSelector: unknown option \"" + argument +
           "\" ignored (the options: -open=FILE, -analyze=FILE, -version, -show-floor-parameters)\n";
  };
  const auto missing = [](const std::string& option) {
    return "BrindlastSelector: The option " + option + " needs a file name: " + option + "=FILE\n";
  };
  struct row {
    std::string arguments;
    std::string environment;
    std::string setting;
    std::string named = "";  // what comes before the message
  };
  const row rows[] = {
      {"", "", "DISPLAY is not set"},
      {"-open='" + save_new_joist("new.jdf") + "' -show-floor-parameters", "", "DISPLAY is not set"},
      // A display named that is not there (no server listens on that
      // number), and the X platform named without a display.
      {"", "DISPLAY=:9999", "DISPLAY=:9999"},
      {"", "QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=xcb"},
      // A misspelt -analyze is no batch run: the window would open.
      {"-analyse=floor.jdf", "", "DISPLAY is not set", unknown("-analyse=floor.jdf")},
      {"-frobnicate -style fusion --stylesheet=a.qss -reverse -platform xcb floor.jdf", "DISPLAY=:9999",
       "DISPLAY=:9999", unknown("-frobnicate") + unknown("floor.jdf")},
      // A platform the user chose stands: -version is not run again
      // without a display.
      {"-version", "DISPLAY=:9999 QT_QPA_PLATFORM=xcb", "DISPLAY=:9999, QT_QPA_PLATFORM=xcb"},
      // -open without a file name is named first, after unknown options.
      {"-open", "", "DISPLAY is not set", missing("-open")},
      {"-frobnicate -open= -show-floor-parameters", "DISPLAY=:9999", "DISPLAY=:9999",
       unknown("-frobnicate") + missing("-open")},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.arguments + " " + r.environment);
    const run_result result = run(r.arguments, {.environment = r.environment});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, r.named + message(r.setting));
  }
}

// -version and -analyze need no window: with a display named that cannot
// be opened (no server on that number; a Wayland display, where the toolkit
// chooses X) they run as without a display, unknown options named once.
TEST_F(Program, VersionAndAnalyzeRunWhenTheDisplayCannotBeOpened) {
  const std::string joist = save_new_joist("new.jdf");
  for (const char* environment : {"DISPLAY=:9999", "WAYLAND_DISPLAY=wayland-9999"}) {
    SCOPED_TRACE(environment);
    run_result r = run("-version -frobnicate", {.environment = environment});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected_version_line());
    EXPECT_EQ(r.err, "BrindlastSelector: unknown option \"-frobnicate\" ignored (the options: -open=FILE, "
                     "-analyze=FILE, -version, -show-floor-parameters)\n");

    fs::remove_all(data());
    r = run("-analyze='" + joist + "'", {.environment = environment});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    EXPECT_NE(temp_folder::read_file(failure_log()).find("DL failures"), std::string::npos);
  }
}

// Where Qt's offscreen platform cannot be started either (here: a copy of
// the program whose qt.conf names a plugin folder without platforms), a
// run that needs no window says what the user gave and what failed: the
// display named, or none, and the offscreen platform that the program
// chose itself; not the platform it set for its run again, nor the advice
// that the run needs no display.
TEST_F(Program, AWindowlessRunWithoutAnyPlatformSaysWhatFailed) {
  fs::create_directory(folder() / "no_plugins");
  std::ofstream(folder() / "qt.conf") << "[Paths]\nPlugins = " << (folder() / "no_plugins").string() << "\n";
  const std::string joist = save_new_joist("new.jdf");
  struct row {
    std::string arguments;
    std::string environment;
    std::string err;
  };
  const row rows[] = {
      {"-version", "DISPLAY=:9999",
       "BrindlastSelector: the display could not be opened (DISPLAY=:9999), and Qt's offscreen platform, which "
       "serves -version without one, could not be started either.\n"},
      {"-frobnicate -version", "WAYLAND_DISPLAY=wayland-9999",
       "BrindlastSelector: unknown option \"-frobnicate\" ignored (the options: -open=FILE, -analyze=FILE, "
       "-version, -show-floor-parameters)\n"
       "BrindlastSelector: the display could not be opened (WAYLAND_DISPLAY=wayland-9999), and Qt's offscreen "
       "platform, which serves -version without one, could not be started either.\n"},
      {"-version -analyze='" + joist + "'", "",
       "BrindlastSelector: Qt's offscreen platform, which serves -analyze without a display, could not be started "
       "(DISPLAY is not set).\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.arguments + " " + r.environment);
    const run_result result = run(r.arguments, {.environment = r.environment});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, r.err);
    EXPECT_EQ(result.err.find("QT_QPA_PLATFORM"), std::string::npos);
    EXPECT_EQ(result.err.find("run without one"), std::string::npos);
  }
}

TEST_F(Program, AnArgumentTheCommandLineCannotHoldIsRefusedWithoutADisplay) {
  // The refusal needs the platform that -version and -analyze choose when
  // there is no display; the arguments name them although the whole
  // command line cannot be read.
  struct row {
    const char* arguments_as_typed;
    std::string refused;
  };
  const row rows[] = {
      {"-version 'a \"b'", "a \"b"},
      {"-analyze='dir x/\"y\".jdf'", "-analyze=dir x/\"y\".jdf"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.arguments_as_typed);
    const run_result result = run(r.arguments_as_typed);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "BrindlastSelector: The command-line argument " + r.refused +
                              " holds a double quote where the command line cannot keep one; it would be "
                              "read as other arguments.\n");
  }
  EXPECT_FALSE(fs::exists(failure_log()));
}

}  // namespace
