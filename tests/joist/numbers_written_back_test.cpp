// A number read from a joist file is written back as the same number: in
// six significant digits where they give it, else in as many as it takes;
// a file the program wrote reads and writes back byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "common/temp_folder.h"
#include "document_text.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"

namespace {

using brindlast::read_joist;
using document_text::document_of;
using document_text::text_of;
using test_support::temp_folder;

TEST(NumbersWrittenBack, EachNumberReadIsWrittenAsTheSameNumber) {
  brindlast::register_spec_types();
  struct row {
    const char* section;  // with the list line that makes the item
    const char* given;    // key=value as the file gives it
    const char* written;  // as it is written back
  };
  const row rows[] = {
      // Seven and more digits, which six would round.
      {"[Advanced]\n0=11\n[Advanced/0]", "magnitude=1116.959", "magnitude=1116.959"},
      {"[Loads]\n0=1\n[Loads/0]\nFrom=0\nTo=4'", "LiveMagnitude=40.0000004", "LiveMagnitude=40.0000004"},
      {"[Loads]\n0=0\n[Loads/0]", "TopLive=999999.7", "TopLive=999999.7"},
      {"[Loads]\n0=3\n[Loads/0]\nPosition=2'", "CoupleLiveMagnitude=-123456.78", "CoupleLiveMagnitude=-123456.78"},
      {"[Advanced]\n0=9\n[Advanced/0]", "Cd=1.0123456789", "Cd=1.0123456789"},
      {"[Advanced]\n0=10\n[Advanced/0]", "l_denominator=360.0001", "l_denominator=360.0001"},
      {"[General]", "Orientation=-2147483648", "Orientation=-2147483648"},
      {"[General]", "Orientation=45.1234567", "Orientation=45.1234567"},
      // Six digits or fewer are written as they always were: the same
      // number in the stream's form.
      {"[Advanced]\n0=10\n[Advanced/0]", "l_denominator=360.9", "l_denominator=360.9"},
      {"[Advanced]\n0=10\n[Advanced/0]", "dl_denominator=240.50", "dl_denominator=240.5"},
      {"[Loads]\n0=1\n[Loads/0]\nFrom=0\nTo=4'", "LiveMagnitude=1e6", "LiveMagnitude=1e+06"},
      {"[Loads]\n0=1\n[Loads/0]\nFrom=0\nTo=4'", "DeadMagnitude=0.000012", "DeadMagnitude=1.2e-05"},
      {"[General]", "Orientation=45.75", "Orientation=45.75"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.given);
    const std::string text = std::string(r.section) + "\n" + r.given + "\n";
    const std::string written = text_of(*read_joist(document_of(text), false), false);
    EXPECT_NE(written.find(std::string("\r\n") + r.written + "\r\n"), std::string::npos) << written;
    // What the program wrote, read again, is written byte for byte.
    EXPECT_EQ(text_of(*read_joist(document_of(written), false), false), written);
  }
}

// The writer's own form is kept where it gives the number: a file opened
// and saved again keeps 100000 as 100000 (not 1e+05, which the fewest
// digits would give) and 1.5e+06 as 1.5e+06; a number the file gives in
// another form of six digits or fewer is saved in the writer's (1500000 as
// 1.5e+06), and one that needs more in the fewest that give it.
TEST(NumbersWrittenBack, AFileOpenedAndSavedKeepsTheWritersForm) {
  brindlast::register_spec_types();
  const temp_folder folder("numbers_written_back");
  struct row {
    const char* given;    // key=value as the file gives it
    const char* written;  // as the saved file writes it
  };
  const row rows[] = {
      {"LiveMagnitude=100000", "LiveMagnitude=100000"},
      {"DeadMagnitude=-200000", "DeadMagnitude=-200000"},
      {"HorizontalLiveMagnitude=1e5", "HorizontalLiveMagnitude=100000"},
      {"HorizontalDeadMagnitude=0.0001", "HorizontalDeadMagnitude=0.0001"},
      {"dl_denominator=1.5e+06", "dl_denominator=1.5e+06"},
      {"l_denominator=1500000", "l_denominator=1.5e+06"},
      {"t_denominator=1234567", "t_denominator=1234567"},
      {"Orientation=100000", "Orientation=100000"},
  };
  std::string file = "[Advanced]\r\n0=10\r\n\r\n[Advanced/0]\r\napplication=4\r\n";
  std::string general = "[General]\r\nDepth=16\"\r\n";
  std::string load = "[Loads]\r\n0=1\r\n\r\n[Loads/0]\r\nFrom=0\r\nTo=4'\r\n";
  for (const row& r : rows) {
    const std::string line = std::string(r.given) + "\r\n";
    if (line.find("denominator") != std::string::npos)
      file += line;
    else if (line.rfind("Orientation", 0) == 0)
      general += line;
    else
      load += line;
  }
  const std::string bytes = file + "\r\n" + general + "\r\n" + load + "\r\n";
  const std::string saved = folder.path("saved.jdf");
  brindlast::save_joist(saved, *brindlast::open_joist(folder.write("given.jdf", bytes)), false);
  const std::string written = temp_folder::read_file(saved);
  for (const row& r : rows) {
    SCOPED_TRACE(r.given);
    EXPECT_NE(written.find(std::string("\r\n") + r.written + "\r\n"), std::string::npos) << written;
  }
  // Saved again, byte for byte.
  const std::string again = folder.path("again.jdf");
  brindlast::save_joist(again, *brindlast::open_joist(saved), false);
  EXPECT_EQ(temp_folder::read_file(again), written);
}

}  // namespace
