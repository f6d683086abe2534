// The report of the program's new joist (12", 12', a simple support pair
// and the standard loads, three joists at 12") after its passes are solved
// and checked, compared with an expected file in which the numbers that
// only the solution gives are fields of their format.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_results.h"
#include "app/report/compose_report.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/support_simple.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;

std::unique_ptr<brindlast::brindlast> analysed_new_joist() {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("12'");
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  joist->regenerate("");
  static std::ostream nowhere(nullptr);
  for (auto& pass : joist->passes()) {
    structure::results run(*pass);
    run.system()->set_log(&nowhere);
    run.run();
    pass = std::make_shared<structure::plane_frame>(
        dynamic_cast<const structure::plane_frame&>(*run.system()));
  }
  return joist;
}

TEST(NewJoistReport, MatchesItsExpectedFile) {
  const auto joist = analysed_new_joist();
  ASSERT_TRUE(no_failures(*joist));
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
