// A number read from a joist file is written back as the same number: in
// six significant digits where they give it, else in as many as it takes;
// a file the program wrote reads and writes back byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "document_text.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"

namespace {

using brindlast::read_joist;
using document_text::document_of;
using document_text::text_of;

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

}  // namespace
