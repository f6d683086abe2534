// A joist file is read whole, or refused naming the line, through the test's
// copy of the program. The README's sample at 160 psf fails in glue shear at
// both ends (DL 1.26); a section line or a key written so that the reader
// would pass it over (a blank or a tab after the "]", a note after it,
// other letters, a blank before the "=") would leave it without its loads,
// its bearings or its size, analysed as another joist that passes. Each is
// refused naming its line (standard error, status 0, no failure log). An
// archive whose [Template] line is damaged would be analysed with the
// built-in template and its constants: it is refused alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "analysis_run.h"
#include "glue_sample.h"
#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;
using test_program::glue_sample::glue_failure_lines;
using test_program::glue_sample::glue_ratio;
using test_program::glue_sample::sample_with_live_load;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const std::string passed_over =
    "each line of a joist file is a section line ([name], nothing after the \"]\"), a key line (key=value), a "
    "comment (\";\" first) or blank.";

class WholeJoistFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  std::string write(const std::string& name, const std::string& bytes) const {
    return test_program::write_file(m_copy, name, bytes);
  }

  using run_result = test_program::analysis_run;
  run_result analyze(const std::string& file) const { return test_program::analyze(m_copy, file); }

  // Checks that the run refused the file naming the line, and returns
  // what the refusal says the joist reads there.
  std::string refused(const std::string& file, std::size_t number, const std::string& line) const {
    const run_result r = analyze(file);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.analysed);
    const std::string begins = "BrindlastSelector: Could not read file \"" + file + "\": line " +
                               std::to_string(number) + " \"" + line + "\" is not read: ";
    EXPECT_EQ(r.err.substr(0, begins.size()), begins);
    if (r.err.size() <= begins.size() || r.err.back() != '\n') return r.err;
    return r.err.substr(begins.size(), r.err.size() - begins.size() - 1);
  }

  test_program::program_copy m_copy{"whole_joist_files"};
};

TEST_F(WholeJoistFiles, ADamagedSectionLineOrKeyIsRefusedNamingIt) {
  const std::vector<std::string> lines = lines_of(sample_with_live_load("160"));
  const std::string file = write("sample_160.jdf", joined(lines));
  EXPECT_NEAR(glue_ratio(175, 14, 175), 1.26, 1e-9);
  const run_result whole = analyze(file);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failure_lines(160, 14, 175));
  EXPECT_EQ(whole.glue.size(), 4u);

  // Every section line with a trailing blank, a tab, a note after it, or
  // its letters in another case.
  int sections = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] != '[') continue;
    ++sections;
    std::string lower = line;
    std::transform(line.begin(), line.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const std::string& damage : {line + " ", line + "\t", line + " ; floor", lower}) {
      SCOPED_TRACE(damage);
      std::vector<std::string> damaged = lines;
      damaged[i] = damage;
      write("sample_160.jdf", joined(damaged));
      const std::string why = refused(file, i + 1, damage);
      if (damage == lower)
        EXPECT_EQ(why.rfind("the joist reads the sections [General], [Supports], [Loads], [Advanced] and [Template]", 0),
                  0u)
            << why;
      else
        EXPECT_EQ(why, passed_over);
    }
  }
  EXPECT_EQ(sections, 5);

  // Keys of each section's kind written so that they would be passed over.
  struct row {
    const char* line;
    const char* damaged;
    const char* why;
  };
  const char* general_keys =
      "in [General] the joist reads the keys Project, Description, Depth, Quantity, Spacing, Span, LeftTrim, "
      "RightTrim, FloorX, FloorY and Orientation.";
  const char* standard_keys =
      "in [Loads/0] (Standard Loads) the joist reads the keys TopLive, TopDead, BottomLive and BottomDead.";
  for (const row& r : {row{"TopLive=160", "TopLive =160", standard_keys},
                       row{"TopLive=160", "topLive=160", standard_keys},
                       row{"Span=20'", "Span =20'", general_keys},
                       row{"Depth=16\"", "depth=16\"", general_keys},
                       row{"Bearing=3.5\"", "bearing=1.5\"",
                           "in [Supports/0] (Simple Supports) the joist reads the keys Inset, Bearing, SquashLeft and "
                           "SquashRight."},
                       row{"0=0", "0 =0",
                           "in [Loads] the joist reads a key for each item, numbered in decimal from 0 (here 0), "
                           "whose value is the item's kind."}}) {
    SCOPED_TRACE(r.damaged);
    std::vector<std::string> damaged = lines;
    const auto at = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), r.line) - lines.begin());
    ASSERT_LT(at, lines.size());
    damaged[at] = r.damaged;
    write("sample_160.jdf", joined(damaged));
    EXPECT_EQ(refused(file, at + 1, r.damaged), r.why);
  }
}

// The sample at 70 psf saved as an archive with an allowable glue shear of
// 100 psi fails in glue (DL 1.07); with the built-in 175 psi it would pass
// (DL 0.61). An archive whose [Template] line is damaged is refused, never
// analysed as a description file with the built-in template; a comment in
// its place leaves the frame's first line in [Supports/0], which is
// refused there.
TEST_F(WholeJoistFiles, AnArchiveWithADamagedTemplateLineIsRefused) {
  const std::string description = write("sample_70.jdf", sample_with_live_load("70"));
  auto joist = brindlast::open_joist(description, false);
  joist->regenerate("");
  const std::string archive = (m_copy.folder() / "sample_70.jaf").string();
  brindlast::save_joist(archive, *joist, true);
  std::vector<std::string> lines = lines_of(temp_folder::read_file(archive));
  const auto allowable = std::find(lines.begin(), lines.end(), "glue/shear_stress_allowable=175");
  ASSERT_NE(allowable, lines.end());
  *allowable = "glue/shear_stress_allowable=100";
  write("sample_70.jaf", joined(lines));
  EXPECT_NEAR(glue_ratio(85, 14, 100), 1.07, 1e-9);
  EXPECT_NEAR(glue_ratio(85, 14, 175), 0.61, 1e-9);

  const run_result whole = analyze(archive);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failure_lines(70, 14, 100));
  EXPECT_EQ(whole.glue.size(), 2u);

  const auto at = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "[Template]") - lines.begin());
  ASSERT_LT(at, lines.size());
  // A form feed and a Ctrl-Z show nothing: they are quoted so that they
  // show.
  struct damage {
    std::string line;
    std::string quoted;
  };
  for (const damage& d : {damage{"[Template] ; the frame", "[Template] ; the frame"},
                         damage{"[Template]]", "[Template]]"}, damage{"[[Template]]", "[[Template]]"},
                         damage{"[Templates]", "[Templates]"}, damage{"[Template", "[Template"},
                         damage{"[Template]\xC2\xA0", "[Template]\xC2\xA0"}, damage{"[Template]\f", "[Template]^L"},
                         damage{"[Template]\x1A", "[Template]^Z"}, damage{"[Template] ", "[Template] "},
                         damage{"[template]", "[template]"}}) {
    SCOPED_TRACE(d.quoted);
    std::vector<std::string> damaged = lines;
    damaged[at] = d.line;
    write("sample_70.jaf", joined(damaged));
    refused(archive, at + 1, d.quoted);
  }
  std::vector<std::string> commented = lines;
  commented[at] = "; [Template]";
  write("sample_70.jaf", joined(commented));
  EXPECT_EQ(refused(archive, at + 2, lines[at + 1]),
            "in [Supports/0] (Simple Supports) the joist reads the keys Inset, Bearing, SquashLeft and SquashRight.");
  // First, after a UTF-8 byte order mark.
  std::vector<std::string> first(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
  first.front() = "\xEF\xBB\xBF[Template] ";
  first.insert(first.end(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at));
  write("sample_70.jaf", joined(first));
  EXPECT_EQ(refused(archive, 1, first.front()), passed_over);
}

// What shows nothing is shown in the refusal through the program too, and
// the message goes on after it: a zero byte in a support's bearing, which
// the reader keeps as text and the joist refuses as no length, naming the
// support and its line; a Ctrl-Z on a line of its own. A Ctrl-Z at the
// very end of the file, which old editors left there, is no part of it.
TEST_F(WholeJoistFiles, AZeroByteOrCtrlZIsShownAndTheMessageGoesOn) {
  const std::string sample = sample_with_live_load("160");
  std::string zero = sample;
  const std::string bearing = "Bearing=3.5\"";
  const std::size_t at = zero.find(bearing);
  ASSERT_NE(at, std::string::npos);
  zero.insert(at + bearing.size() - 1, std::string("\0x", 2));
  const std::vector<std::string> lines = lines_of(sample);
  const auto line = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), bearing) - lines.begin()) + 1;
  const std::string file = write("zero.jdf", zero);
  const run_result r = analyze(file);
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.analysed);
  EXPECT_EQ(r.err, "BrindlastSelector: [Supports/0] (Simple Supports) Bearing \"3.5\\0x\"\" is not a length: line " +
                       std::to_string(line) + " of the file \"" + file + "\"\n");

  const std::string ctrl_z = write("ctrl_z.jdf", sample + "\x1A\r\n");
  EXPECT_EQ(refused(ctrl_z, lines.size() + 1, "^Z"), passed_over);

  const std::string at_end = write("at_end.jdf", sample + "\x1A");
  const run_result whole = analyze(at_end);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failure_lines(160, 14, 175));
}

}  // namespace
