// The composed report of a joist with hand-built solved passes, one of each
// code the joist model gives (and the scan's), compared line by line with
// expected files written from the report's rules.

#include "app/report/compose_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "joist/brindlast.h"
#include "joist/pass_codes.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;

TEST(ComposeReport, EveryPassKindWithVerboseOutputOff) {
  auto joist = matrix_joist();
  // The vector starts with one line already in it, so the match against the expected file also
  // shows what compose_report does with lines it is handed.
  std::vector<text_entry> lines{text_entry("left over", TFontStyles(), 8)};
  compose_report(*joist, false, lines);
  EXPECT_THAT(describe(lines),
              ::testing::ElementsAreArray(read_expected("matrix_verbose_off.txt")));
}

TEST(ComposeReport, EveryPassKindWithVerboseOutputOn) {
  auto joist = matrix_joist();
  std::vector<text_entry> lines;
  compose_report(*joist, true, lines);
  EXPECT_THAT(describe(lines), ::testing::ElementsAreArray(read_expected("matrix_verbose_on.txt")));
}

TEST(ComposeReport, ASingleJoistHasNoSpacing) {
  auto joist = matrix_joist();
  joist->set_quantity(1);
  std::vector<text_entry> lines;
  compose_report(*joist, false, lines);
  // The sixth composed line holds the spacing; with a quantity of 1 it reads None instead of a
  // number.
  EXPECT_EQ(lines.at(5).text(), "Spacing: None");
  joist->set_quantity(2);
  // The same vector is reused, so this check also relies on the second call leaving the spacing
  // line at the same index.
  compose_report(*joist, false, lines);
  EXPECT_EQ(lines.at(5).text(), "Spacing: 16.00");
}

TEST(ComposeReport, NoBannerWithoutFailuresButOneWithoutPasses) {
  auto count_banners = [](const brindlast::brindlast& joist) {
    std::vector<text_entry> lines;
    compose_report(joist, false, lines);
    int banners = 0;
    for (const text_entry& line : lines) banners += line.text() == "FAILURE";
    return banners;
  };
  auto joist = matrix_joist(false);
  EXPECT_TRUE(joist->no_failures());
  EXPECT_EQ(count_banners(*joist), 0);
  // A joist without passes counts as failed.
  joist->passes().clear();
  EXPECT_FALSE(joist->no_failures());
  // With the passes cleared, no_failures turns false and the report carries the FAILURE banner
  // five times, each counted as a line whose text is exactly FAILURE.
  EXPECT_EQ(count_banners(*joist), 5);
}

TEST(ComposeReport, AnErrorKeepsTheLinesComposedBeforeIt) {
  auto joist = matrix_joist();
  // A pass without any check: its maximum deflection cannot be printed.
  joist->passes().push_back(make_frame("X", brindlast::pass_code_dl));
  std::vector<text_entry> lines;
  // The added frame has no check, so compose_report throws on it after the earlier passes are
  // already written; the last line kept is the CLL deflection line before it.
  EXPECT_THROW(compose_report(*joist, false, lines), std::runtime_error);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text(), "   CLL y: [ 0- 3] 10.50\"   -0.05\" (L/960)");
}

TEST(ExpectedFiles, FieldsStandForNumbersOfTheirFormat) {
  struct {
    const char* expected;
    const char* line;
    bool match;
  } cases[] = {
      {"x{6.2}\"", "x  0.25\"", true},
      {"x{6.2}\"", "x1234.50\"", true},
      {"x{6.2}\"", "x 1234.50\"", false},
      {"x{6.2}\"", "x   0.2\"", false},
      {"[{2d}-{2d}]", "[ 6-10]", true},
      {"[{2d}-{2d}]", "[6-10]", false},
      {"L/{0d})", "L/2445)", true},
      {"L/{0d})", "L/ 2445)", false},
      {": {0.2}", ": -0.05", true},
      {": {0.2}", ": n/a", false},
      {"abc", "abcd", false},
  };
  // The cases show what each field takes: {6.2} needs two decimals and pads to at least six
  // characters, so "1234.50" still fits but an extra space or one decimal does not. {2d} pads to
  // two and {0d} allows no padding. A line longer than the pattern fails.
  for (const auto& c : cases)
    EXPECT_EQ(matches(c.expected, c.line), c.match) << c.expected << " / " << c.line;
}

}  // namespace
