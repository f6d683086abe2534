// The failure list's text of a member failure, and what an empty or
// unreported list gives. (The ordering rules are in the composed files.)

#include "app/report/report_sections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/structure_failures.h"
#include "joist/pass_codes.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;

// Each case pins one turn of the number's text: plain decimals, rounding to six significant digits
// (123.456789 gives 123.457), a minus sign, a whole number with no trailing point, and values big
// or small enough (1234567, 0.0000125) to switch to exponent notation.
TEST(ReportSections, MemberFailureWritesItsLocalXWithSixSignificantDigits) {
  struct {
    long double local_x;
    const char* text;
  } cases[] = {{45.5L, "Member 2 local x:45.5 Too weak"},
               {123.456789L, "Member 2 local x:123.457 Too weak"},
               {-1.0L, "Member 2 local x:-1 Too weak"},
               {12.0L, "Member 2 local x:12 Too weak"},
               {1234567.0L, "Member 2 local x:1.23457e+06 Too weak"},
               {0.0000125L, "Member 2 local x:1.25e-05 Too weak"}};
  for (const auto& c : cases) {
    // A fresh pass per case keeps the failure list to the one failure added below; member_at(2) is
    // the web from node 0 to node 3, printed as "Member 2".
    auto pass = make_frame("DL", brindlast::pass_code_dl);
    pass->add_failure(
        structure::member_failure(pass->member_at(2), c.local_x, 1.0, "Too weak", true));
    std::vector<text_entry> lines;
    report_sections(lines).PrintFailures("DL failures", pass->failures_begin(),
                                         pass->failures_end());
    // The title comes first, so the failure's own line is lines[1], in red and not a heading.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text(), c.text);
    EXPECT_EQ(lines[1].color(), clRed);
    EXPECT_FALSE(lines[1].heading());
  }
}

TEST(ReportSections, EmptyListsWriteNothingUnreportedFailuresOnlyTheTitle) {
  auto pass = make_frame("DL", brindlast::pass_code_dl);
  std::vector<text_entry> lines;
  report_sections sections(lines);
  sections.PrintFailures("DL failures", pass->failures_begin(), pass->failures_end());
  sections.PrintDesignConsiderations("Design Considerations [DL]", pass->messages_begin(),
                                     pass->messages_end());
  // With no failures and no messages neither call writes anything, not even its title.
  EXPECT_TRUE(lines.empty());

  // A failure marked unreported still makes the list non-empty, so the title is written, but the
  // failure gets no line; the title is plain style, size 8, a heading, in black.
  structure::failure* hidden = pass->add_failure(structure::node_failure(pass->node_at(0), 2, "x"));
  hidden->set_reported(false);
  sections.PrintFailures("DL failures", pass->failures_begin(), pass->failures_end());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(describe(lines[0]), "- 8 H 000000|DL failures");
}

}  // namespace
