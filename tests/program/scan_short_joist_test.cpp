// The concentrated-live-load scan on a joist shorter than its patch: the
// scan's one position puts the patch's start before the joist's left end
// (the span less the side, below 0), and only the part of the patch that
// lies over the joist loads it, at the patch's own intensity. A patch that
// lies on the joist is loaded whole, as before.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "program_copy.h"
#include "stdplus/round_to_multiple.h"

namespace {

using test_support::temp_folder;

const std::string full_output = "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";

// A 16" joist of the span, cut alike at both ends from its 4' stock (16"
// spacing, one joist), on a pin at its left end and a roller at its right,
// both on 3.5" bearings, with 3,000 lb dead on the bottom chord over the
// roller, and the scan with its defaults: 2,000 lb on a patch 2.5' square.
std::string joist_text(const std::string& span, const std::string& trim) {
  return "[Advanced]\r\n0=11\r\n\r\n"
         "[General]\r\nDepth=16\"\r\nLeftTrim=" +
         trim + "\r\nQuantity=1\r\nRightTrim=" + trim + "\r\nSpacing=16\"\r\nSpan=" + span +
         "\r\n\r\n"
         "[Loads]\r\n0=3\r\n\r\n[Loads/0]\r\nChord=0\r\nDeadMagnitude=3000\r\nEnd=1\r\nLiveMagnitude=0\r\n"
         "Point=1\r\nPosition=0\r\n\r\n"
         "[Supports]\r\n0=1\r\n1=2\r\n\r\n"
         "[Supports/0]\r\nBearing=3.5\"\r\nChord=0\r\nEnd=0\r\nPosition=0\r\n\r\n"
         "[Supports/1]\r\nBearing=3.5\"\r\nChord=0\r\nEnd=1\r\nPosition=0\r\n\r\n";
}

// By statics: the patch is 2,000 lb / 6.25 sq ft = 320 psf, 320 x 16 / 144
// = 35.556 lb/in. Over the part of it that lies on a joist of span L (the
// patch's 30", or the whole joist where it is shorter) it weighs
// 35.556 x min(L, 30), half of which the roller takes beside the 3,000 lb
// over it; a 3.5" bearing crushes at 3,500 lb.
double roller_reaction(double span) {
  const double over_the_joist = span < 30 ? span : 30;
  return 3000 + 2000.0 / 6.25 * 16 / 144 * over_the_joist / 2;
}
double crushing_ratio(double span) {
  return static_cast<double>(stdplus::round_to_multiple(roller_reaction(span) / 3500, 0.01));
}

// The reaction_y of the node held vertically that lies farthest right, in
// a pass's dump; 0 when there is none.
double right_reaction_in_dump(const std::string& dump) {
  const std::regex node("<node\\s[^>]*>");
  const std::regex attribute("(\\w+)=\"([^\"]*)\"");
  double x_found = -1e30, reaction = 0;
  for (std::sregex_iterator at(dump.begin(), dump.end(), node), end; at != end; ++at) {
    std::map<std::string, std::string> values;
    const std::string tag = at->str();
    for (std::sregex_iterator a(tag.begin(), tag.end(), attribute), none; a != none; ++a) values[(*a)[1]] = (*a)[2];
    if (values["restrain_y"] != "1") continue;
    const auto number = [](const std::string& text) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      return value;
    };
    const double x = number(values["x"]);
    if (x > x_found) {
      x_found = x;
      reaction = number(values["reaction_y"]);
    }
  }
  return reaction;
}

// On the 26" joist the patch starts 4" before its left end: 26" of it,
// 924.4 lb, lie on the joist, the roller takes 3,462.2 lb (0.99) and the
// joist passes; laid whole over the 26" it would take 3,533.3 lb (1.01).
// On a 30" joist the patch lies on the joist whole and fails it as before.
TEST(ScanShortJoist, OnlyThePartOfThePatchOverTheJoistLoadsIt) {
  ASSERT_DOUBLE_EQ(crushing_ratio(26), 0.99);
  ASSERT_DOUBLE_EQ(crushing_ratio(30), 1.01);
  const test_program::program_copy copy("scan_short_joist");
  std::ofstream(copy.folder() / "BrindlastSelector.ini") << full_output;
  struct row {
    const char* span;
    const char* trim;
    double inches;
    const char* log;
  };
  const row rows[] = {
      {"26\"", "11\"", 26, "DL failures\nD failures\nL failures\n"},
      {"2'6\"", "9\"", 30, "DL failures\nFailure:Concentrated Live Load Fails\nD failures\nL failures\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.span);
    std::filesystem::remove_all(copy.data());
    const std::string file = (copy.folder() / "joist.jdf").string();
    std::ofstream(file, std::ios::binary) << joist_text(r.span, r.trim);
    EXPECT_EQ(copy.run("'-analyze=" + file + "'"), 0);
    EXPECT_EQ(temp_folder::read_file(copy.standard_error()), "");
    EXPECT_EQ(temp_folder::read_file(copy.failure_log()), r.log);
    // The snapshot is taken at the one position, where the patch is
    // centred as far as it can be.
    const std::string snapshot = temp_folder::read_file(copy.output("cll.out.xml"));
    EXPECT_NEAR(right_reaction_in_dump(snapshot), roller_reaction(r.inches), 0.05) << snapshot.substr(0, 300);
  }
}

}  // namespace
