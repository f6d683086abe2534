// Supports that meet at one node: the report lists each support as it was
// entered, and the reactions once, at the node they share, with a row for
// every direction that any of them holds; the order of the supports in the
// joist changes neither.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/report/compose_report.h"
#include "joist/brindlast.h"
#include "joist/support_fixed.h"
#include "joist/support_roller.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;

// The lines after the heading up to the next heading.
std::vector<std::string> section(const std::vector<text_entry>& lines, const std::string& heading) {
  std::vector<std::string> found;
  bool inside = false;
  for (const text_entry& line : lines) {
    if (line.heading()) {
      inside = line.text() == heading;
      continue;
    }
    if (inside) found.push_back(line.text());
  }
  return found;
}

// The new joist of 12' on its simple pair, with a fixed support at 7' and
// a roller at 7'1" (1" apart, within the snap distance), in either order.
// The two meet at the bottom node at 7' (84"), held in x, y and rotation.
TEST(MergedSupportsReport, EachSupportListedReactionsOnceAtTheSharedNode) {
  std::vector<std::string> reactions[2];
  for (const bool roller_first : {false, true}) {
    SCOPED_TRACE(roller_first ? "roller first" : "fixed first");
    auto joist = new_joist("12'");
    const auto add_roller = [&] {
      auto roller = std::make_unique<brindlast::support_roller>();
      roller->set_position("7'1\"");
      joist->add_support(std::move(roller));
    };
    if (roller_first) add_roller();
    auto fixed = std::make_unique<brindlast::support_fixed>();
    fixed->set_position("7'");
    joist->add_support(std::move(fixed));
    if (!roller_first) add_roller();
    analyse(*joist);
    std::vector<text_entry> lines;
    compose_report(*joist, false, lines);

    const std::string simple = "Simple Supports  [Brg:1.75\",Inset: 0\"]";
    const std::string fixed_line = "Fixed            [Brg:1.75\",@:7' {left/btm}]";
    const std::string roller_line = "Roller           [Brg:1.75\",@:7'1\" {left/btm}]";
    const std::vector<std::string> expected_supports =
        roller_first ? std::vector<std::string>{simple, roller_line, fixed_line}
                     : std::vector<std::string>{simple, fixed_line, roller_line};
    EXPECT_EQ(section(lines, "Supports"), expected_supports);

    reactions[roller_first] = section(lines, "Reactions");
    // The DL pass: the pin at 0", the shared node (vertical, horizontal:
    // the chord between two horizontal holds pushes on both, and moment),
    // the roller at 12'.
    std::vector<std::string> dl;
    for (const std::string& row : reactions[roller_first])
      if (row.rfind("   DL", 0) == 0) dl.push_back(row.substr(0, 19));
    EXPECT_EQ(dl, (std::vector<std::string>{"   DL    0.00\"    Y", "   DL    0.00\"    X",
                                            "   DL   84.00\"    Y", "   DL   84.00\"    X",
                                            "   DL   84.00\"    M", "   DL  144.00\"    Y"}));
  }
  EXPECT_EQ(reactions[0], reactions[1]);
}

}  // namespace
