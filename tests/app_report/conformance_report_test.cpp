// A report states no conformance when any pass of the analysis, the
// concentrated-live-load scan included, reports a failure: the checks'
// statements that the product application conforms give way, in their
// place, to the lines that deny them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/conformance_lines.h"
#include "analysis/nds_2001_text.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_post_processor_in_span.h"
#include "app/report/compose_report.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/brindlast.h"
#include "joist/pass_codes.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;
using structure::system;
using ::testing::ElementsAre;
namespace lines_of = structure::conformance_lines;

TEST(ConformanceLines, EachStatementHasItsDenial) {
  namespace nds = structure::nds_text;
  EXPECT_STREQ(lines_of::denial_of(nds::conforms_nds),
               "- Product application does not conform to NDS 2015");
  EXPECT_STREQ(lines_of::denial_of(nds::conforms_ibc),
               "- Product application does not conform to IBC 2012");
  EXPECT_STREQ(lines_of::denial_of(lines_of::tpi_2014_conforms),
               "- Product application does not conform to ANSI/TPI 1-2014 (Truss Plate Institute)");
  EXPECT_STREQ(lines_of::denial_of(lines_of::tpi_2002_conforms),
               "- Product application does not conform to ANSI/TPI 1-2002 (Truss Plate Institute)");
  // A denial, another note or a near miss has none.
  for (const char* other : {nds::not_conforms_nds, lines_of::tpi_2014_does_not_conform,
                            "- Product application conforms to NDS 2015 ", ""})
    EXPECT_EQ(lines_of::denial_of(other), nullptr) << other;
}

// The design considerations of a report: its lines from the first title
// on, as texts or in the form of the expected files.
std::vector<std::string> design_considerations(const brindlast::brindlast& joist,
                                               bool described = false) {
  std::vector<text_entry> lines;
  compose_report(joist, false, lines);
  std::vector<std::string> out;
  bool started = false;
  for (const text_entry& line : lines) {
    started = started || line.text().rfind("Design Considerations [", 0) == 0;
    if (started) out.push_back(described ? describe(line) : line.text());
  }
  return out;
}

std::shared_ptr<structure::plane_frame> pass_with_notes(const std::string& name,
                                                        structure::pass_code_type code) {
  auto pass = make_frame(name, code);
  pass->add_post_processor(structure::post_processor_in_span());
  return pass;
}

// Hand-built passes DL and L: DL states every conformance the checks can
// state, and a custom design consideration copies one of them; a failure
// of the L pass denies the statements of DL, and only those of the
// conformance kind.
TEST(ConformanceReport, AFailureInAnyPassDeniesEveryConformanceStatement) {
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "L fails" : "no failure");
    brindlast::brindlast joist;
    auto dl = pass_with_notes("DL", brindlast::pass_code_dl);
    dl->add_message(structure::nds_text::conforms_nds, system::priority_conformance);
    dl->add_message(structure::nds_text::conforms_ibc, system::priority_conformance);
    dl->add_message(lines_of::tpi_2014_conforms, system::priority_conformance);
    dl->add_message(lines_of::tpi_2002_conforms, system::priority_conformance);
    dl->add_message(structure::nds_text::conforms_nds, system::priority_custom);
    auto l = pass_with_notes("L", brindlast::pass_code_l);
    l->add_message("Deflection Criteria: L/360", system::priority_notes);
    if (failing)
      l->add_failure(structure::member_failure(l->member_at(0), 6, 1.2, "Too deep", true));
    joist.passes() = {dl, l};

    const std::vector<std::string> got = design_considerations(joist);
    if (failing)
      EXPECT_THAT(
          got,
          ElementsAre(
              "Design Considerations [DL]", "- Product application conforms to NDS 2015",
              "- Product application does not conform to NDS 2015",
              "- Product application does not conform to IBC 2012",
              "- Product application does not conform to ANSI/TPI 1-2014 (Truss Plate Institute)",
              "- Product application does not conform to ANSI/TPI 1-2002 (Truss Plate Institute)",
              "Design Considerations [L]", "Deflection Criteria: L/360"));
    else
      EXPECT_THAT(
          got,
          ElementsAre(
              "Design Considerations [DL]", "- Product application conforms to NDS 2015",
              "- Product application conforms to NDS 2015",
              "- Product application conforms to IBC 2012 for residential construction",
              "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)",
              "- Product application conforms to ANSI/TPI 1-2002 (Truss Plate Institute)",
              "Design Considerations [L]", "Deflection Criteria: L/360"));
  }
}

// The new joist (12", 12', three at 12", standard loads) with a
// concentrated-live-load scan of its defaults: the scan fails, and the
// ordinary passes, which pass every check, say so in their report.
TEST(ConformanceReport, NewJoistWithAFailingScan) {
  const auto joist = analysed_new_joist_with_scan();
  ASSERT_EQ(joist->advanced_count(), 1);
  ASSERT_TRUE(
      static_cast<const brindlast::advanced_concentrated_live_load*>(joist->advanced(0))->failed());

  std::vector<text_entry> lines;
  compose_report(*joist, false, lines);
  expect_lines(describe(lines), "new_joist_scan_verbose_off.txt");
}

// The scan's Start and Stop are the analysis's own and no file keeps them:
// a report of a scan over part of the joist says which part, in the first
// line of the scan's note (the new joist's scan from 3' to 6', a foot
// apart: the positions 3', 4', 5' and 6').
TEST(ConformanceReport, AScanOverPartOfTheJoistNamesItsPositions) {
  auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
  scan->set_scan_start("3'");
  scan->set_scan_stop("6'");
  scan->set_scan_increment("1'");
  const auto joist = analysed_new_joist_with(std::move(scan));
  std::vector<std::string> notes;
  for (const std::string& line : design_considerations(*joist, true))
    if (line.find("|- Concentrated Live Loads have been considered") != std::string::npos) notes.push_back(line);
  expect_lines(notes, "new_joist_scan_range_note.txt");
}

// The new joist judged at L/5000 in the live-load pass: that pass alone
// fails, and the conformance statements of the DL pass are denied.
TEST(ConformanceReport, NewJoistFailingOnlyInTheLivePass) {
  auto criteria = std::make_unique<brindlast::advanced_deflection_criteria>();
  criteria->set_l_denominator(5000);
  const auto joist = analysed_new_joist_with(std::move(criteria));
  for (const auto& pass : joist->passes())
    EXPECT_EQ(pass->failures_begin() == pass->failures_end(), pass->name() != "L") << pass->name();

  expect_lines(design_considerations(*joist, true),
               "new_joist_live_limit_design_considerations.txt");
}

}  // namespace
