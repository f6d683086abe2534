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
  expect_lines(describe(lines), "new_joist_verbose_off.txt");
}

}  // namespace
