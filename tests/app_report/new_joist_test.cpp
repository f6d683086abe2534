// The report of the program's new joist (12", 12', a simple support pair
// and the standard loads, three joists at 12") after its passes are solved
// and checked, compared with an expected file in which the numbers that
// only the solution gives are fields of their format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/report/compose_report.h"
#include "joist/brindlast.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;

TEST(NewJoistReport, MatchesItsExpectedFile) {
  const auto joist = analysed_new_joist();
  ASSERT_TRUE(joist->no_failures());
  std::vector<text_entry> lines;
  compose_report(*joist, false, lines);
  const std::vector<std::string> got = describe(lines);
  const std::vector<std::string> want = read_expected("new_joist_verbose_off.txt");
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(matches(want[i], got[i]))
        << "line " << i << "\n  want " << want[i] << "\n  got  " << got[i];
}

}  // namespace
