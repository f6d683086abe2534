// The batch run of a joist file whose input is read strictly, as a script
// sees it: standard error holds the message that names the file, the key
// and its text, the status is 0, and a run that does not analyse leaves no
// failure log (an earlier run's is removed first). Each test runs its own
// copy of the program with a data folder of its own, without a display.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <fstream>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/frame_edits.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "program_copy.h"
#include "stdplus/ini_mem.h"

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

// The joist with one modification of the type id and its keys.
std::string with_advanced(int type_id, const std::string& keys) {
  return joist_text + "[Advanced]\r\n0=" + std::to_string(type_id) + "\r\n\r\n[Advanced/0]\r\n" + keys + "\r\n";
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

  // A copy of the built template folder, named in the settings file beside
  // the program; its path.
  std::string use_template_folder() const {
    const fs::path folder = m_folder / "templates";
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(BRINDLAST_TEMPLATE_DIR))
      fs::copy_file(entry.path(), folder / entry.path().filename());
    std::ofstream(m_folder / "BrindlastSelector.ini") << "[Folders]\nTemplateFiles=" << folder.string() << "\n";
    return folder.string();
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
      {with_line("TopLive", "5,000"), "[Loads/0] (Standard Loads) TopLive \"5,000\" is not a number: line 14"},
      {with_line("TopLive", "abc"), "[Loads/0] (Standard Loads) TopLive \"abc\" is not a number: line 14"},
      {with_line("TopLive", "NaN"), "[Loads/0] (Standard Loads) TopLive \"NaN\" is not a number: line 14"},
      {with_line("TopLive", "inf"), "[Loads/0] (Standard Loads) TopLive \"inf\" is not a finite number: line 14"},
      {with_line("TopLive", "1e309"),
       "[Loads/0] (Standard Loads) TopLive \"1e309\" is not a finite number: line 14"},
      {with_line("TopLive", "1e308"), "[Loads/0] (Standard Loads) TopLive \"1e308\" is more than 1000000: line 14"},
      {with_line("TopDead", "-1e308"),
       "[Loads/0] (Standard Loads) TopDead \"-1e308\" is less than -1000000: line 13"},
      {with_line("Spacing", "1e308"), "[General] Spacing \"1e308\" is more than 120\": line 5"},
      {with_line("Orientation", "1e308"), "[General] Orientation \"1e308\" is more than 2147483647: line 3"},
      {with_line("Depth", "1e308"), "[General] Depth \"1e308\" is more than 120\": line 2"},
      {with_line("Depth", "-0"), "[General] Depth \"-0\" is less than 1\": line 2"},
      {with_line("Quantity", "12 joists"), "[General] Quantity \"12 joists\" is not a whole number: line 4"},
      {joist_text + "[Advanced]\r\n0=2\r\n1=2\r\n\r\n",
       "\"Flip Joist\" is listed twice in [Advanced]; a joist holds it only once: line 21"},
      {with_line("Spacing", "0"), "[General] Spacing \"0\" is not above zero: line 5"},
      {std::string(joist_text).replace(joist_text.find("0=0\r\n\r\n[Loads/0]"), 3, "0=0\r\n1=1") +
           "[Loads/1]\r\nCd_Text=1.7 Impact\r\nFrom=0\r\nLiveMagnitude=10\r\nTo=5'\r\n",
       "[Loads/1] (Uniform) Cd \"1.7 Impact\" is more than 1.6: line 21"},
      // Below the dialog's minimum the deflection check would be off.
      {with_advanced(10, "dl_denominator=0\r\n"),
       "[Advanced/0] (Change Deflection Criteria) dl_denominator \"0\" is less than 240: line 23"},
      {with_advanced(10, "application=3\r\ndl_denominator=1e-300\r\n"),
       "[Advanced/0] (Change Deflection Criteria) dl_denominator \"1e-300\" is less than 120: line 24"},
      // An application is one of the list, not a custom one by default.
      {with_advanced(10, "application=7\r\n"),
       "[Advanced/0] (Change Deflection Criteria) application \"7\" is more than 4: line 23"},
      // A negative bearing would be taken as none.
      {joist_text + "[Supports/0]\r\nBearing=-3.5\"\r\n",
       "[Supports/0] (Simple Supports) Bearing \"-3.5\"\" is less than 0\": line 20"},
      // A length takes one sign.
      {with_line("Span", "--20'"), "[General] Span \"--20'\" is not a length: line 6"},
      {with_line("Spacing", "+-16"), "[General] Spacing \"+-16\" is not a length: line 5"},
      // The scan's patch has limits of its own.
      {with_advanced(11, "application_length=1e-160\r\n"),
       "[Advanced/0] (Concentrated Live Load) application_length \"1e-160\" is less than 1\": line 23"},
      {with_advanced(11, "application_length=1\"\r\nmagnitude=7000\r\n"),
       "[Advanced/0] (Concentrated Live Load) application_length \"1\"\" puts 7000 lbs at 1008000 psf, more than "
       "1000000: line 23"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.error);
    leave_an_earlier_log();
    const std::string file = write("refused.jdf", r.text);
    const auto result = analyze(file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "BrindlastSelector: Could not read file \"" + file + "\": " + r.error + "\n");
    EXPECT_FALSE(fs::exists(failure_log()));
  }
}

TEST_F(BatchInput, ADepthNotOfferedIsNamedBeforeItsTemplateIsMissed) {
  struct row {
    const char* depth;
    const char* error;
  };
  // A depth between the templates is never analysed as the deeper one its
  // template's name would round it up to.
  for (const row& r : {row{"20\"", "No template file for selected span and depth. (J2020) The templates cover spans "
                                   "over 2': up to 24' at the depth 12\", 26' at 14\", 28' at 16\" and 30' at 18\"."},
                       row{"15 1/2\"", "No template for the depth 15 1/2\"; the templates of this span have the "
                                       "depths 12\", 14\", 16\", 18\"."},
                       row{"16.5", "No template for the depth 16.5; the templates of this span have the depths "
                                   "12\", 14\", 16\", 18\"."}}) {
    SCOPED_TRACE(r.depth);
    leave_an_earlier_log();
    const std::string file = write("deep.jdf", with_line("Depth", r.depth));
    const auto result = analyze(file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "BrindlastSelector: The file \"" + file + "\" has the depth " + r.depth +
                              ", which is not one of the depths offered: 12\", 14\", 16\", 18\".\n"
                              "BrindlastSelector: " +
                              r.error + "\n");
    EXPECT_FALSE(fs::exists(failure_log()));
  }
}

// A span no template serves, a full trim on a span it cannot cut and a
// Cd text without a number: the message says what is wrong and what the
// program takes, nothing is analysed.
TEST_F(BatchInput, WhatIsWrongWithTheSpanOrACdIsSaid) {
  // J1204 to J1224, J1404 to J1426, J1604 to J1628, J1804 to J1830: each
  // stock of S feet serves the spans over S - 2 feet up to S feet.
  const std::string coverage =
      "The templates cover spans over 2': up to 24' at the depth 12\", 26' at 14\", 28' at 16\" and 30' at 18\".";
  const std::string loads = "[Loads]\r\n0=0\r\n";
  const std::string point_load = loads + "1=3\r\n";
  struct row {
    std::string text;
    std::string error;  // after "BrindlastSelector: "; <file> for the file's name
  };
  const row rows[] = {
      {with_line("Span", "-10'"), "The span -10' is negative. " + coverage},
      {with_line("Span", "50'"), "No template file for selected span and depth. (J1650) " + coverage},
      // The longest 16" stock is 28', and a full trim cuts it from J1630,
      // which there is not.
      {with_advanced(5, ""), ""},
      {with_advanced(5, "").replace(joist_text.find("Span=20'"), 8, "Span=28'"),
       "No template file for selected span and depth. (J1630) With the full trim, the templates cover spans up to "
       "22' at the depth 12\", 24' at 14\", 26' at 16\" and 28' at 18\"."},
      // 11' is cut from J1614 less a foot at each end, which leaves 12'.
      {with_advanced(5, "").replace(joist_text.find("Span=20'"), 8, "Span=11'"),
       "Full-trim applied for non-even span: the span 11' is not a whole number of even feet, which a full trim "
       "needs (10' or 12'); change the span or remove the full trim."},
      {std::string(joist_text).replace(joist_text.find(loads), loads.size(), point_load) +
           "[Loads/1]\r\nLiveMagnitude=100\r\nPosition=10'\r\nCd_Text=x\r\n",
       "Could not read file \"<file>\": [Loads/1] (concentrated) Cd \"x\" is not a number: line 23"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.error);
    leave_an_earlier_log();
    const std::string file = write("refused.jdf", r.text);
    const auto result = analyze(file);
    EXPECT_EQ(result.status, 0);
    if (r.error.empty()) {
      // The even span of the same joist is cut with its full trim.
      EXPECT_EQ(result.err, "");
      EXPECT_TRUE(fs::exists(failure_log()));
      continue;
    }
    std::string error = r.error;
    if (const auto at = error.find("<file>"); at != std::string::npos) error.replace(at, 6, file);
    EXPECT_EQ(result.err, "BrindlastSelector: " + error + "\n");
    EXPECT_FALSE(fs::exists(failure_log()));
  }
}

// What the file holds reads, but the joist cannot be analysed as it
// stands: the reason is named, nothing is analysed.
TEST_F(BatchInput, AJoistThatCannotBeAnalysedAsItStandsNamesWhy) {
  const std::string not_analysed = "BrindlastSelector: Warning: Analysis cannot continue due to the following:\n";
  const std::string loads = "[Loads]\r\n0=0\r\n";
  const std::string point_load = loads + "1=3\r\n";
  struct row {
    std::string text;
    std::string err;
  };
  const row rows[] = {
      // The simple pair's pin and roller cross over, or stand off the joist.
      {joist_text + "[Supports/0]\r\nInset=15'\r\n",
       not_analysed + "  One or more simple supports has an inset at or past half the length of the joist.\n"},
      {joist_text + "[Supports/0]\r\nInset=-5\"\r\n", not_analysed + "  One or more simple supports has an inset below 0.\n"},
      // A load at a position with two signs: the load is named, with the
      // file's line that gives it (the file's last).
      {std::string(joist_text).replace(joist_text.find(loads), loads.size(), point_load) +
           "[Loads/1]\r\nLiveMagnitude=100\r\nPosition=+-10'\r\n",
       "BrindlastSelector: [Loads/1] (concentrated) Position \"+-10'\" is not a length: line <last> of the file "
       "\"<file>\"\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.err);
    leave_an_earlier_log();
    const std::string file = write("refused.jdf", r.text);
    const auto result = analyze(file);
    std::string err = r.err;
    if (const auto at = err.find("<last>"); at != std::string::npos)
      err.replace(at, 6, std::to_string(std::count(r.text.begin(), r.text.end(), '\n')));
    if (const auto at = err.find("<file>"); at != std::string::npos) err.replace(at, 6, file);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, err);
    EXPECT_FALSE(fs::exists(failure_log()));
  }
}

// A 16" x 12' joist on a pin at its left end and a roller at its right end,
// without the standard loads, with one 500 lb live point load on the bottom
// chord 12.74" from the right end, 0.01" inside the end section from the
// end post's foot at frame x 131.25: it is analysed, and the load acts
// inside the end section, 1/16" from the foot (a chord member shorter than
// that is never made, and no place is carried onto the foot), at frame x
// 131.3125. Statics for the L pass, from its dump (Full Output on): the
// roller at x 144 takes 500 lb x 131.3125 / 144 = 455.946 lb, the pin
// 44.054 lb (at the typed place, 455.764 and 44.236 lb).
TEST_F(BatchInput, AJoistLoadedAHairFromANodeIsAnalysed) {
  write("BrindlastSelector.ini", "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n");
  const std::string text =
      "[General]\r\nDepth=16\"\r\nQuantity=1\r\nSpacing=16\"\r\nSpan=12'\r\n\r\n"
      "[Loads]\r\n0=3\r\n\r\n[Loads/0]\r\nChord=0\r\nEnd=1\r\nLiveMagnitude=500\r\nPoint=1\r\n"
      "Position=12.74\"\r\n\r\n"
      "[Supports]\r\n0=1\r\n1=2\r\n\r\n[Supports/0]\r\nChord=0\r\nEnd=0\r\nPosition=0\r\n\r\n"
      "[Supports/1]\r\nChord=0\r\nEnd=1\r\nPosition=0\r\n\r\n";
  const auto result = analyze(write("hair.jdf", text));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  ASSERT_TRUE(fs::exists(failure_log()));
  const std::string dump = temp_folder::read_file(failure_log().parent_path() / "L.out.xml");
  // A number as the dump writes it, whatever the locale.
  const auto number = [](const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  std::map<double, double> reactions;  // of the nodes held vertically, by x
  const std::regex node("<node\\s[^>]*?\\sx=\"([^\"]*)\"[^>]*?\\srestrain_y=\"1\"[^>]*?\\sreaction_y=\"([^\"]*)\"");
  for (std::sregex_iterator at(dump.begin(), dump.end(), node), end; at != end; ++at)
    reactions[number((*at)[1])] = number((*at)[2]);
  ASSERT_EQ(reactions.size(), 2u) << dump.substr(0, 2000);
  EXPECT_NEAR(reactions[144], 455.946, 0.001);
  EXPECT_NEAR(reactions[0], 44.054, 0.001);
}

// The joist saved by the program as an archive: its template is J1620.
std::string archive_text() {
  brindlast::register_spec_types();
  std::istringstream in(joist_text);
  stdplus::ini_mem document;
  document.read(in);
  const auto joist = brindlast::read_joist(document, false);
  joist->regenerate("");
  stdplus::ini_mem archive;
  brindlast::write_joist(archive, *joist, true);
  return brindlast::joist_file_text(archive);
}

// The text with the first match of the pattern replaced.
std::string replaced(const std::string& text, const std::string& pattern, const std::string& by) {
  return std::regex_replace(text, std::regex(pattern), by, std::regex_constants::format_first_only);
}

// An archive is analysed on the frame it carries: as saved it analyses as
// before; a span its frame is not made for is refused naming both, and a
// template number that is not wholly a number is refused at reading,
// naming its element and attribute.
TEST_F(BatchInput, AnArchiveIsAnalysedOnlyOnAFrameOfItsJoist) {
  const std::string saved = archive_text();
  leave_an_earlier_log();
  const auto analysed = analyze(write("saved.jaf", saved));
  EXPECT_EQ(analysed.status, 0);
  EXPECT_EQ(analysed.err, "");
  EXPECT_NE(temp_folder::read_file(failure_log()).find("DL failures"), std::string::npos);

  struct row {
    std::string text;
    std::string err;  // after the file's name
    std::string damaged = {};  // the damaged value, on the line named
  };
  // The line named is the file's that holds the damaged value (<line>).
  const std::string cannot_read = "The joist file's template cannot be read at <line>: Error setting property ";
  const row rows[] = {
      {replaced(saved, "Span=20'", "Span=30'"),
       "BrindlastSelector: Warning: Analysis cannot continue due to the following:\n"
       "  The joist file's template is 20' long "
       "and 16\" deep; the joist needs one 30' long (its span and trims) and 16\" deep.\n"},
      {replaced(saved, "Depth=16\"", "Depth=18\""),
       "BrindlastSelector: Warning: Analysis cannot continue due to the following:\n"
       "  The joist file's template is 20' long "
       "and 16\" deep; the joist needs one 20' long (its span and trims) and 18\" deep.\n"},
      {replaced(saved, "elastic_modulus=\"[^\"]*\"", "elastic_modulus=\"1,700,000\""),
       "BrindlastSelector: Could not read file \"<file>\": " + cannot_read +
           "\"elastic_modulus\" to value \"1,700,000\" - Invalid value - Class Name:structure::material_wood\n",
       "elastic_modulus=\"1,700,000\""},
      {replaced(saved, "from=\"[0-9]+\"", "from=\"1.5\""),
       "BrindlastSelector: Could not read file \"<file>\": " + cannot_read +
           "\"from\" to value \"1.5\" - Invalid value - Class Name:structure::member\n",
       "from=\"1.5\""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.err);
    ASSERT_NE(r.text, saved);
    leave_an_earlier_log();
    const std::string file = write("refused.jaf", r.text);
    const auto result = analyze(file);
    EXPECT_EQ(result.status, 0);
    std::string err = r.err;
    if (const auto at = err.find("<file>"); at != std::string::npos) err.replace(at, 6, file);
    if (const auto at = err.find("<line>"); at != std::string::npos) {
      // The first line that holds the damaged value, as an editor counts
      // lines, and its text.
      const std::size_t place = r.text.find(r.damaged);
      ASSERT_NE(place, std::string::npos);
      const std::size_t begin = r.text.rfind('\n', place) + 1;
      const std::size_t end = r.text.find_first_of("\r\n", place);
      const auto number = std::count(r.text.begin(), r.text.begin() + static_cast<std::ptrdiff_t>(begin), '\n') + 1;
      err.replace(at, 6, "line " + std::to_string(number) + " \"" + r.text.substr(begin, end - begin) + "\"");
    }
    EXPECT_EQ(result.err, err);
    EXPECT_FALSE(fs::exists(failure_log()));
  }
}

// The program's archive of the joist with its template changed in code.
std::string archive_text(const std::function<void(structure::plane_frame&)>& change) {
  std::istringstream in(archive_text());
  stdplus::ini_mem document;
  document.read(in);
  const auto joist = brindlast::read_joist(document, true);
  change(*joist->base_frame());
  stdplus::ini_mem archive;
  brindlast::write_joist(archive, *joist, true);
  return brindlast::joist_file_text(archive);
}

// A template's member may name its nodes either way round: the joist is
// analysed as it is with its members the other way (the same failures),
// not stopped by the solver. A member from a node to itself is refused as
// the file is read, by its number; a frame that does not start at the
// joist's left end is refused by where it starts.
TEST_F(BatchInput, AnArchivesMembersRunEitherWayFromTheFramesLeftEnd) {
  leave_an_earlier_log();
  const auto as_saved = analyze(write("saved.jaf", archive_text()));
  ASSERT_EQ(as_saved.status, 0);
  ASSERT_EQ(as_saved.err, "");
  const std::string failures = temp_folder::read_file(failure_log());
  ASSERT_NE(failures.find("DL failures"), std::string::npos);

  const auto reverse = [](structure::member& m) {
    const auto from = m.from();
    m.set_from(m.to());
    m.set_to(from);
  };
  struct row {
    const char* name;
    std::function<void(structure::plane_frame&)> change;
  };
  const row reversed[] = {
      {"webs reversed",
       [&](structure::plane_frame& f) {
         int webs = 0;
         for (auto m = f.members_begin(); m != f.members_end(); ++m)
           if (m->category() == "weba") reverse(*m), ++webs;
         ASSERT_GT(webs, 4);
       }},
      {"every member reversed",
       [&](structure::plane_frame& f) {
         for (auto m = f.members_begin(); m != f.members_end(); ++m) reverse(*m);
       }},
  };
  for (const row& r : reversed) {
    SCOPED_TRACE(r.name);
    leave_an_earlier_log();
    const auto result = analyze(write("reversed.jaf", archive_text(r.change)));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(temp_folder::read_file(failure_log()), failures);
  }

  leave_an_earlier_log();
  const std::string to_itself = write("to_itself.jaf", archive_text([](structure::plane_frame& f) {
    f.member_at(5).set_to(f.member_at(5).from());
  }));
  auto result = analyze(to_itself);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err.rfind("BrindlastSelector: Could not read file \"" + to_itself +
                                 "\": The joist file's template has member 5 from node ",
                             0),
            0u)
      << result.err;
  EXPECT_NE(result.err.find(" to itself\n"), std::string::npos) << result.err;
  EXPECT_FALSE(fs::exists(failure_log()));

  leave_an_earlier_log();
  result = analyze(write("moved.jaf", archive_text([](structure::plane_frame& f) {
    for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n) n->set_x(n->x() + 6);
  })));
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "BrindlastSelector: Warning: Analysis cannot continue due to the following:\n"
            "  The joist file's template starts at x = 6\"; a joist's frame starts at its left end, x = 0.\n");
  EXPECT_FALSE(fs::exists(failure_log()));
}

// A built-in template printed with a change, as a template file holds it.
std::string template_text(const std::string& name, const std::function<void(structure::plane_frame&)>& change) {
  const auto frame = brindlast::brindlast::load_frame(name, brindlast::source_resource);
  change(*frame);
  std::ostringstream out;
  stdplus::xml::print(*frame, out, true);
  return out.str();
}

// A template that is not a frame of the joist is refused by name, saying
// what is wrong with it: the sample (20' x 16") on a template folder whose
// J1620.frame holds the 12' x 12" frame, or the 20' x 16" frame with its
// bottom chord at y 1"; an archive whose frame has a strut from (0, 2") to
// (12.75", 2") below its top chord.
TEST_F(BatchInput, ATemplateNotMadeForTheJoistIsRefusedByName) {
  const std::string folder = use_template_folder();
  const std::string file = folder + "/J1620.frame";
  struct row {
    const char* what;
    std::string text;  // of J1620.frame
    std::string fault;
  };
  const row rows[] = {
      {"the 12' x 12\" frame", temp_folder::read_file(fs::path(folder) / "J1212.frame"),
       " is 12' long and 12\" deep; the joist needs one 20' long (its stock length) and 16\" deep."},
      {"the bottom chord at y 1\"", template_text("J1620", [](structure::plane_frame& f) { test_support::raise_nodes(f, 1); }),
       " has its bottom chord at y = 1\"; a joist's bottom chord lies at y = 0"},
      {"a frame without a node", "<plane_frame></plane_frame>",
       " has no nodes; the joist needs one 20' long (its stock length) and 16\" deep."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << r.text;
    leave_an_earlier_log();
    const auto result = analyze(BRINDLAST_SAMPLE_JOIST);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "BrindlastSelector: The template file \"" + file + "\"" + r.fault +
                              "\nChoose another template folder, or the built-in templates, under Options > Change "
                              "Template Folder.\n");
    EXPECT_FALSE(fs::exists(failure_log()));
  }

  leave_an_earlier_log();
  const std::string strut = write("strut.jaf", archive_text([](structure::plane_frame& f) {
    test_support::add_horizontal_member(f, 4, 0, 12.75, 2);
  }));
  const auto result = analyze(strut);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "BrindlastSelector: Could not read file \"" + strut +
                            "\": The joist file's template has member 47 at y = 2\" between its chords (y = 0 and "
                            "y = 14.5\"): a horizontal member lies along the bottom chord or the top chord\n");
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
