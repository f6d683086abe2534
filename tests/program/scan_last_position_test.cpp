// The concentrated-live-load scan of the built program reaches its last
// position, where the patch ends at the joist's end, with an increment
// typed in decimals that divides the range as with one that adds up exactly
// in binary: the failure found only there is reported, and the snapshot
// asked for there is written.

#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "program_copy.h"
#include "stdplus/round_to_multiple.h"

namespace {

using test_support::temp_folder;

const std::string full_output = "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";

// A 16" x 12' joist (16" spacing, one joist) on a pin at its left end and a
// roller at its right, both on 3.5" bearings, with 3,237 lb dead on the top
// chord over the roller, and a scan of a 600 lb patch 30" square by the
// increment with its snapshot at 114", the last position (144" - 30").
std::string joist_text(const std::string& increment) {
  return "[Advanced]\r\n0=11\r\n\r\n[Advanced/0]\r\napplication_length=30\"\r\nmagnitude=600\r\n"
         "only_snapshot_position=0\r\nscan_increment=" +
         increment +
         "\"\r\nsnapshot_position=114\"\r\n\r\n"
         "[General]\r\nDepth=16\"\r\nQuantity=1\r\nSpacing=16\"\r\nSpan=12'\r\n\r\n"
         "[Loads]\r\n0=3\r\n\r\n[Loads/0]\r\nChord=1\r\nDeadMagnitude=3237\r\nEnd=1\r\nLiveMagnitude=0\r\n"
         "Point=1\r\nPosition=0\r\n\r\n"
         "[Supports]\r\n0=1\r\n1=2\r\n\r\n"
         "[Supports/0]\r\nBearing=3.5\"\r\nChord=0\r\nEnd=0\r\nPosition=0\r\n\r\n"
         "[Supports/1]\r\nBearing=3.5\"\r\nChord=0\r\nEnd=1\r\nPosition=0\r\n\r\n";
}

// By statics: the patch is 600 lb / 6.25 sq ft = 96 psf, 96 x 16 / 144 =
// 10.667 lb/in over 30", 320 lb; at position x the roller takes
// R = 3,237 + 320 (x + 15) / 144, which crushes the end section over it
// (3,500 lb on a 3.5" bearing) at a ratio R / 3,500 to the hundredth.
double roller_reaction(double x) { return 3237 + 320 * (x + 15) / 144; }
double crushing_ratio(double x) {
  return static_cast<double>(stdplus::round_to_multiple(roller_reaction(x) / 3500, 0.01));
}

// The reaction_y of the node at x = 144 held vertically, in a pass's dump;
// -1 when there is none.
double roller_in_dump(const std::string& dump) {
  const std::regex node("<node\\s[^>]*>");
  const std::regex attribute("(\\w+)=\"([^\"]*)\"");
  for (std::sregex_iterator at(dump.begin(), dump.end(), node), end; at != end; ++at) {
    std::map<std::string, std::string> values;
    const std::string tag = at->str();
    for (std::sregex_iterator a(tag.begin(), tag.end(), attribute), none; a != none; ++a) values[(*a)[1]] = (*a)[2];
    if (values["x"] != "144" || values["restrain_y"] != "1") continue;
    double value = 0;
    const std::string& text = values["reaction_y"];
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  return -1;
}

// With the patch at 114" the roller takes 3,237 + 320 x 129 / 144 =
// 3,523.7 lb, a ratio of 1.01: the joist fails there. At the positions
// before it that 5.7" and 2.85" reach, 108.3" and 111.15", the ratio is
// 1.00 (3,511.0 lb and 3,517.3 lb): nothing fails, so a scan that stops
// short of 114" passes the joist.
TEST(ScanLastPosition, TheLastPositionIsScannedAndItsSnapshotWritten) {
  ASSERT_DOUBLE_EQ(crushing_ratio(114), 1.01);
  ASSERT_DOUBLE_EQ(crushing_ratio(108.3), 1.00);
  ASSERT_DOUBLE_EQ(crushing_ratio(111.15), 1.00);
  const test_program::program_copy copy("scan_last_position");
  std::ofstream(copy.folder() / "BrindlastSelector.ini") << full_output;
  for (const char* increment : {"6", "5.7", "2.85"}) {
    SCOPED_TRACE(std::string(increment) + "\"");
    std::filesystem::remove_all(copy.data());
    const std::string file = (copy.folder() / "joist.jdf").string();
    std::ofstream(file, std::ios::binary) << joist_text(increment);
    EXPECT_EQ(copy.run("'-analyze=" + file + "'"), 0);
    EXPECT_EQ(temp_folder::read_file(copy.standard_error()), "");
    EXPECT_EQ(temp_folder::read_file(copy.failure_log()),
              "DL failures\nFailure:Concentrated Live Load Fails\nD failures\nL failures\n");
    const std::string snapshot = temp_folder::read_file(copy.output("cll.out.xml"));
    EXPECT_NE(snapshot.find("<!-- CLL pass, load position 114 -->\n"), std::string::npos) << snapshot.substr(0, 200);
    EXPECT_NEAR(roller_in_dump(snapshot), roller_reaction(114), 0.01);
  }
}

}  // namespace
