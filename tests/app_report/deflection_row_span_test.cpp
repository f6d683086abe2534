// The maximum deflection row gives L/n with the L of the span in which its
// point lies: the distance between the supports on either side, the joist's
// span where the supports are the frame's two ends and beyond the outermost
// support; supports closer together than three depths are one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_in_span.h"
#include "app/report/compose_report.h"
#include "app/report/result_tables.h"
#include "joist/brindlast.h"
#include "joist/find_post_processor.h"
#include "joist/pass_codes.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;

// The fixture frame (bottom nodes 0, 1, 2 at x 0, 24, 48; member 0 from 0
// to 1, member 1 from 1 to 2) with the vertical supports of the case and a
// deflection of 0.1 down at a point; the joist's span is 50 and it has no
// trims, so a position is the frame x. Its top nodes are lowered to the
// depth of the case: supports 24 apart are one bearing on a frame deeper
// than 8 (three depths more than 24).
TEST(DeflectionRowSpan, RatioUsesTheSpanOfThePoint) {
  struct row_case {
    const char* label;
    double depth;
    bool node1_held, node2_held;
    int member;
    long double local_x;
    const char* row;
  } cases[] = {
      // Supports at the frame's two ends: the joist's span, 50 / 0.1.
      {"end_supports", 6, false, true, 1, 12, "    DL y: [ 1- 2] 36.00\"    0.10\" (L/500)"},
      // Node 1 held as well: the point lies in a span of 24.
      {"interior_support", 6, true, true, 1, 12, "    DL y: [ 1- 2] 36.00\"    0.10\" (L/240)"},
      // Node 2 free: the point lies on an overhang of 24, judged on the
      // joist's span, 50; a point on member 0 lies in the span of 24
      // between nodes 0 and 1.
      {"overhang", 6, true, false, 1, 12, "    DL y: [ 1- 2] 36.00\"    0.10\" (L/500)"},
      {"back_span", 6, true, false, 0, 12, "    DL y: [ 0- 1] 12.00\"    0.10\" (L/240)"},
      // On the frame 10 deep the three supports are one bearing, the
      // joist's only one: the joist's span.
      {"close_supports", 10, true, true, 1, 12, "    DL y: [ 1- 2] 36.00\"    0.10\" (L/500)"},
  };
  brindlast::brindlast joist;
  joist.set_span("50");
  for (const row_case& c : cases) {
    SCOPED_TRACE(c.label);
    auto pass = make_frame("DL", brindlast::pass_code_dl);
    pass->node_at(1).set_restrain_y(c.node1_held);
    pass->node_at(2).set_restrain_y(c.node2_held);
    pass->node_at(3).set_y(c.depth);
    pass->node_at(4).set_y(c.depth);
    structure::post_processor_in_span in_span;
    in_span.set_max_deflection(-0.1L);
    in_span.set_max_deflection_member(c.member);
    in_span.set_max_deflection_local_x(c.local_x);
    std::vector<text_entry> lines;
    result_tables(lines, false).PrintMaximumDeflections("DL", *pass, joist, &in_span);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text(), c.row);
  }
}

// The new joist of 20' with a pin at 10' beside its simple support pair:
// each pass's row divides the 120 of its span, not the joist's 240, by its
// deflection; without the pin the row keeps the joist's span.
TEST(DeflectionRowSpan, JoistWithAnInteriorPin) {
  for (const bool with_pin : {true, false}) {
    SCOPED_TRACE(with_pin ? "pin at 10'" : "end supports");
    const auto joist = analysed_twenty_foot_joist(with_pin);
    const long double length = with_pin ? 120 : 240;

    std::vector<text_entry> lines;
    compose_report(*joist, false, lines);
    std::vector<std::string> rows;
    for (const text_entry& line : lines)
      if (line.text().find(" y: [") != std::string::npos) rows.push_back(line.text());
    ASSERT_EQ(rows.size(), joist->passes().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto* in_span =
          find_post_processor<structure::post_processor_in_span>(*joist->passes()[i]);
      ASSERT_NE(in_span, nullptr);
      const long double n = std::floor(std::fabs(length / in_span->max_deflection()) + 0.5L);
      EXPECT_THAT(rows[i], ::testing::EndsWith(
                               " (L/" + std::to_string(static_cast<long long>(n)) + ")"));
    }
  }
}

}  // namespace
