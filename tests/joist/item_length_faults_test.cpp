// A length of a support, load or modification that is no length is read
// from a file as the text it is and refused when the joist is built from
// it: the refusal names the item (its list and number, and its kind) and,
// for a joist read from a file, the line of the file that gives the text,
// as an editor counts it; a character that shows nothing is shown.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "advanced_fixture.h"
#include "common/error_text.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/support_simple.h"
#include "stdplus/length.h"

namespace {

using test_support::error_text;
using test_support::temp_folder;

// The number of the first line of the text that begins with the start, as
// an editor counts lines (the text's lines end with CR LF).
std::size_t line_of(const std::string& text, const std::string& start) {
  std::size_t number = 1;
  for (std::size_t from = 0; from < text.size();) {
    if (text.compare(from, start.size(), start) == 0) return number;
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) break;
    from = end + 2;
    ++number;
  }
  ADD_FAILURE() << start << " is not in the text";
  return 0;
}

const std::string general = "[General]\r\nDepth=12\"\r\nSpan=10'\r\n\r\n";
const std::string standard_load = "[Loads/0]\r\nTopLive=40\r\n\r\n";
const std::string simple_support = "[Supports/0]\r\nBearing=1.75\"\r\n\r\n";

class ItemLengthFaults : public advanced_fixture::Advanced {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // The error of building the joist of the file's text.
  std::string refusal(const std::string& text) {
    const std::string path = m_folder.write("floor.jdf", text);
    auto joist = brindlast::open_joist(path);
    return error_text([&] { joist->regenerate(""); });
  }

  std::string path() const { return m_folder.path("floor.jdf"); }

  temp_folder m_folder{"item_length_faults"};
  temp_folder m_home{"item_length_faults_home"};
  test_support::scoped_env m_data_home{"XDG_DATA_HOME", m_home.path().c_str()};
};

TEST_F(ItemLengthFaults, TheItemAndItsLineAreNamed) {
  struct row {
    std::string text;        // of the file
    std::string line_start;  // of the line that gives the length
    std::string fault;       // what is said of the text
  };
  const std::string zero_byte(std::string("3.5\0x\"", 6));
  const row rows[] = {
      {general + "[Loads]\r\n0=0\r\n\r\n" + standard_load + "[Supports]\r\n0=0\r\n\r\n" +
           "[Supports/0]\r\nBearing=abc\r\n\r\n",
       "Bearing=", "[Supports/0] (Simple Supports) Bearing \"abc\" is not a length"},
      // A zero byte would end the message there.
      {general + "[Loads]\r\n0=0\r\n\r\n" + standard_load + "[Supports]\r\n0=0\r\n\r\n" + "[Supports/0]\r\nBearing=" +
           zero_byte + "\r\n\r\n",
       "Bearing=", "[Supports/0] (Simple Supports) Bearing \"3.5\\0x\"\" is not a length"},
      {general + "[Loads]\r\n0=0\r\n1=1\r\n\r\n" + standard_load +
           "[Loads/1]\r\nFrom=2'\r\nLiveMagnitude=10\r\nTo=5'x\r\n\r\n[Supports]\r\n0=0\r\n\r\n" + simple_support,
       "To=", "[Loads/1] (Uniform) To \"5'x\" is not a length"},
      // The joist holds its modifications in their order, the double member
      // before the concentrated-live-load scan: the file's number is named.
      {"[Advanced]\r\n0=11\r\n1=3\r\n\r\n[Advanced/1]\r\nFrom=abc\r\nTo=4'\r\n\r\n" + general +
           "[Loads]\r\n0=0\r\n\r\n" + standard_load + "[Supports]\r\n0=0\r\n\r\n" + simple_support,
       "From=", "[Advanced/1] (Double Member) From \"abc\" is not a length"},
      // The file gives the missing member first, the joist holds the double
      // member first: the double member's own number and line are named,
      // not those of the file's item at the joist's number, another kind
      // that gives the same text.
      {"[Advanced]\r\n0=4\r\n1=3\r\n\r\n[Advanced/0]\r\nFrom=abc\r\nTo=4'\r\n\r\n"
       "[Advanced/1]\r\nFrom=abc\r\nTo=5'\r\n\r\n" +
           general + "[Loads]\r\n0=0\r\n\r\n" + standard_load + "[Supports]\r\n0=0\r\n\r\n" + simple_support,
       "From=abc\r\nTo=5'", "[Advanced/1] (Double Member) From \"abc\" is not a length"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.fault);
    EXPECT_EQ(refusal(r.text), r.fault + ": line " + std::to_string(line_of(r.text, r.line_start)) +
                                   " of the file \"" + path() + "\"");
  }
}

// The length on the file's last line, which has no line end, followed by
// the Ctrl-Z (or several) that old editors left at the very end, is named
// at its line, as without them: the file is looked at again as the reader
// read it.
TEST_F(ItemLengthFaults, ALengthOnAnUnendedLastLineBeforeACtrlZIsNamedAtItsLine) {
  const std::string text = general + "[Loads]\r\n0=0\r\n\r\n" + standard_load + "[Supports]\r\n0=0\r\n\r\n" +
                           "[Supports/0]\r\nBearing=abc";
  for (const std::string ctrl_z : {"", "\x1A", "\x1A\x1A"}) {
    SCOPED_TRACE(ctrl_z.size());
    EXPECT_EQ(refusal(text + ctrl_z), "[Supports/0] (Simple Supports) Bearing \"abc\" is not a length: line " +
                                          std::to_string(line_of(text, "Bearing=")) + " of the file \"" + path() +
                                          "\"");
  }
}

// A length of the scan that is no length is met when the analysis plans
// the scan: named with the scan and its line, its key written
// scan_increment for the field Scan Increment.
TEST_F(ItemLengthFaults, AScanLengthThatIsNoLengthIsNamedWithItsLine) {
  const std::string text = general + "[Loads]\r\n0=0\r\n\r\n" + standard_load + "[Supports]\r\n0=0\r\n\r\n" +
                           simple_support + "[Advanced]\r\n0=11\r\n\r\n[Advanced/0]\r\nmagnitude=300\r\n" +
                           "scan_increment=abc\r\n\r\n";
  auto joist = brindlast::open_joist(m_folder.write("floor.jdf", text));
  joist->regenerate("");
  EXPECT_EQ(error_text([&] { joist->analyze(); }),
            "[Advanced/0] (Concentrated Live Load) Scan Increment \"abc\" is not a length: line " +
                std::to_string(line_of(text, "scan_increment=")) + " of the file \"" + path() + "\"");
}

// A joist made in the window has no file: its item is named alone. The
// error stays a length's, which the window's span rule takes as one.
TEST_F(ItemLengthFaults, AJoistWithoutAFileNamesTheItemAlone) {
  auto joist = joist_fixture::make_new_joist("12\"", "10'");
  auto support = std::make_unique<brindlast::support_simple>();
  support->m_bearing = "1.5\"\"";
  joist->add_support(std::move(support));
  EXPECT_THROW(joist->regenerate(""), stdplus::invalid_length_specification);
  EXPECT_EQ(error_text([&] { joist->regenerate(""); }),
            "[Supports/1] (Simple Supports) Bearing \"1.5\"\"\" is not a length");
}

}  // namespace
