// The batch run of a joist file whose input is read strictly, as a script
// sees it: standard error holds the message that names the file, the key
// and its text, the status is 0, and a run that does not analyse leaves no
// failure log (an earlier run's is removed first). Each test runs its own
// copy of the program with a data folder of its own, without a display.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "program_copy.h"

namespace {

namespace fs = std::filesystem;

using test_support::temp_folder;

// A 20' joist of 16", one standard load on simple supports: it analyses.
const std::string joist_text =
    "[General]\r\nDepth=16\"\r\nOrientation=0\r\nQuantity=12\r\nSpacing=16\"\r\nSpan=20'\r\n\r\n"
    "[Loads]\r\n0=0\r\n\r\n[Loads/0]\r\nBottomDead=5\r\nTopDead=10\r\nTopLive=40\r\n\r\n"
    "[Supports]\r\n0=0\r\n\r\n";

// The joist with the value of one of its keys replaced.
std::string with_line(const std::string& key, const std::string& value) {
  std::string text = joist_text;
  const std::string start = "\r\n" + key + "=";
  const auto at = text.find(start) + start.size();
  return text.replace(at, text.find("\r\n", at) - at, value);
}

class BatchInput : public ::testing::Test {
 protected:
  fs::path failure_log() const { return m_copy.failure_log(); }

  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(m_folder / name, std::ios::binary) << text;
    return (m_folder / name).string();
  }

  // A failure log as an earlier run would have left it.
  void leave_an_earlier_log() const {
    fs::create_directories(failure_log().parent_path());
    std::ofstream(failure_log()) << "an earlier joist's failures\n";
  }

  struct run_result {
    int status = -1;
    std::string err;
  };

  // Analyses the file as a script does (see program_copy::command).
  run_result analyze(const std::string& file) const {
    const int status = m_copy.run("'-analyze=" + file + "'");
    return {status, temp_folder::read_file(m_copy.standard_error())};
  }

 private:
  test_program::program_copy m_copy{"batch_input"};
  const fs::path m_folder = m_copy.folder();
};

TEST_F(BatchInput, ACleanFileIsAnalysedWithNothingOnStandardError) {
  struct row {
    const char* key;
    const char* value;
  };
  for (const row& r : {row{"Depth", "16"}, row{"Depth", "16.0\""}, row{"Depth", "1'4\""}, row{"TopLive", "5000"},
                       row{"TopLive", "5e3"}}) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.value);
    leave_an_earlier_log();
    const auto result = analyze(write("clean.jdf", with_line(r.key, r.value)));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_NE(temp_folder::read_file(failure_log()).find("DL failures"), std::string::npos);
  }
}

TEST_F(BatchInput, AFileThatDoesNotReadNamesTheKeyAndLeavesNoLog) {
  struct row {
    std::string text;
    std::string error;  // after: Could not read file "<file>":
  };
  const row rows[] = {
      {with_line("TopLive", "5,000"), "[Loads/0] TopLive \"5,000\" is not a number"},
      {with_line("TopLive", "abc"), "[Loads/0] TopLive \"abc\" is not a number"},
      {with_line("TopLive", "NaN"), "[Loads/0] TopLive \"NaN\" is not a number"},
      {with_line("TopLive", "inf"), "[Loads/0] TopLive \"inf\" is not a finite number"},
      {with_line("TopLive", "1e309"), "[Loads/0] TopLive \"1e309\" is not a finite number"},
      {with_line("TopLive", "1e308"), "[Loads/0] TopLive \"1e308\" is more than 1000000"},
      {with_line("TopDead", "-1e308"), "[Loads/0] TopDead \"-1e308\" is less than -1000000"},
      {with_line("Spacing", "1e308"), "Spacing \"1e308\" is more than 120\""},
      {with_line("Orientation", "1e308"), "Orientation \"1e308\" is more than 2147483647"},
      {with_line("Depth", "1e308"), "Depth \"1e308\" is more than 120\""},
      {with_line("Depth", "-0"), "Depth \"-0\" is less than 1\""},
      {with_line("Quantity", "12 joists"), "Quantity \"12 joists\" is not a whole number"},
      {joist_text + "[Advanced]\r\n0=2\r\n1=2\r\n\r\n",
       "\"Flip Joist\" is listed twice in [Advanced]; a joist holds it only once"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.error);
    leave_an_earlier_log();
    const std::string file = write("refused.jdf", r.text);
    const auto result = analyze(file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "Brindlast Selector: Could not read file \"" + file + "\": " + r.error + "\n");
    EXPECT_FALSE(fs::exists(failure_log()));
  }
}

TEST_F(BatchInput, ADepthNotOfferedIsNamedBeforeItsTemplateIsMissed) {
  leave_an_earlier_log();
  const std::string file = write("deep.jdf", with_line("Depth", "20\""));
  const auto result = analyze(file);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "Brindlast Selector: The file \"" + file +
                            "\" has the depth 20\", which is not one of the depths offered: 12\", 14\", 16\", 18\".\n"
                            "Brindlast Selector: No template file for selected span and depth. (J2020)\n");
  EXPECT_FALSE(fs::exists(failure_log()));
}

// A file named as an archive is read as the kind its content shows: one
// without a template is the description file it is, and is analysed.
TEST_F(BatchInput, AnArchiveNameWithoutATemplateIsReadAsADescriptionFile) {
  leave_an_earlier_log();
  const std::string file = write("plain.jaf", joist_text);
  const auto result = analyze(file);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  std::ifstream log(failure_log());
  std::string first_line;
  std::getline(log, first_line);
  EXPECT_EQ(first_line, "DL failures");
}

// How a script tells a failing joist from a passing one: the failure log of
// a passing joist holds only its passes' headings ("DL failures", ...); a
// failing joist's holds, under them, lines that begin with
// "Member failure:", "Plate failure:" or "Failure:". The status is 0 either
// way, and standard error stays empty.
TEST_F(BatchInput, APassingJoistLeavesHeadingsOnlyAndAFailingOneItsFailureLines) {
  const std::regex heading("[A-Za-z]+ failures");
  const std::regex failure("(Member failure|Plate failure|Failure):.*");
  // The standard live load, and 125 times that, far beyond what a 16" joist
  // spans 20' with.
  for (const char* live : {"40", "5000"}) {
    SCOPED_TRACE(live);
    const bool fails = std::string(live) == "5000";
    const auto result = analyze(write("joist.jdf", with_line("TopLive", live)));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    std::ifstream log(failure_log());
    std::vector<std::string> headings;
    int failures = 0;
    for (std::string line; std::getline(log, line);) {
      if (std::regex_match(line, heading)) {
        headings.push_back(line);
        continue;
      }
      EXPECT_TRUE(std::regex_match(line, failure)) << line;
      ++failures;
    }
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings.front(), "DL failures");
    EXPECT_EQ(failures > 0, fails);
  }
}

}  // namespace
