// The result tables' rules beyond the composed files: which rows each pass
// code selects, the listing without the full flag, the deflection's span
// ratio, long pass names and the missing checks.

#include "app/report/result_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_in_span.h"
#include "app/report/compose_report.h"
#include "joist/brindlast.h"
#include "joist/pass_codes.h"
#include "report_fixture.h"

namespace {

using namespace report_fixture;
using ::testing::ElementsAre;

// Keeps only each line's text so whole rows can be compared with ElementsAre.
std::vector<std::string> texts(const std::vector<text_entry>& lines) {
  std::vector<std::string> out;
  for (const text_entry& line : lines) out.push_back(line.text());
  return out;
}

// A pass of the fixture frame with an in-span and an NDS check whose
// extremes all lie on member 0.
std::shared_ptr<structure::plane_frame> pass_with_checks(const std::string& name,
                                                         structure::pass_code_type code) {
  // The y reaction of -10 at node 0 gives a reaction row, and both checks are added, so any row
  // missing in the matrix test comes from the pass code alone, not from a missing check.
  auto pass = make_frame(name, code);
  pass->node_at(0).set_reaction_y(-10);
  pass->node_at(0).set_reaction_x(5);
  structure::post_processor_in_span in_span;
  in_span.set_max_deflection(-0.25);
  in_span.set_top_chord_max_compression(-100);
  pass->add_post_processor(in_span);
  pass->add_post_processor(nds_check());
  return pass;
}

struct row_kinds {
  bool reactions, bearing_stress, deflection, axial_forces, chord_index, web_index, shear_stress;
};

// The name "DL" appears twice with different codes, so the rows must follow the code and not the
// name.
struct matrix_case {
  const char* name;
  structure::pass_code_type code;
  row_kinds expected;
};

// The table of the pass codes the joist model and the scan give, Verbose
// Output off.
const matrix_case matrix[] = {
    {"DLT", brindlast::pass_code_dlt, {true, true, true, true, false, true, false}},
    {"DLTCd", brindlast::pass_code_dltcd, {false, false, false, false, true, false, true}},
    {"DL", brindlast::pass_code_dl_beside_temporary, {true, true, true, true, false, true, true}},
    {"T", brindlast::pass_code_t, {false, false, false, false, false, false, false}},
    {"DL", brindlast::pass_code_dl, {true, true, true, true, true, true, true}},
    {"D", brindlast::pass_code_d, {false, false, true, false, true, false, false}},
    {"L", brindlast::pass_code_l, {false, false, true, false, true, false, false}},
    {"CLL", brindlast::pass_code_cll, {true, true, true, true, false, false, false}},
};

// Each kind of row is told by a piece of its text; one line can set several flags, and bearing
// stress counts only on a reaction line that also carries psi.
row_kinds kinds_of(const std::vector<text_entry>& lines) {
  row_kinds found{};
  for (const text_entry& line : lines) {
    const std::string& t = line.text();
    auto has = [&](const char* piece) { return t.find(piece) != std::string::npos; };
    if (has("\"    Y")) found.reactions = true;
    if (has("\"    Y") && has(" psi")) found.bearing_stress = true;
    if (has(" y: [")) found.deflection = true;
    if (has("    P ")) found.axial_forces = true;
    if (has("  CSI Top") || has("  CSI Btm")) found.chord_index = true;
    if (has("   SI Web")) found.web_index = true;
    if (has("   fv ")) found.shear_stress = true;
  }
  return found;
}

TEST(ResultTables, PassCodesSelectTheRowsWithVerboseOutputOff) {
  brindlast::brindlast joist;
  for (const matrix_case& c : matrix) {
    auto pass = pass_with_checks(c.name, c.code);
    std::vector<text_entry> lines;
    // The false turns Verbose Output off, as the matrix expects.
    result_tables tables(lines, false);
    tables.PrintReactions(*pass, true);
    tables.PrintMaximumDeflections(c.name, *pass, joist,
                                   &check_of<structure::post_processor_in_span>(*pass));
    tables.PrintAxialForces(c.name, *pass, joist);
    const row_kinds found = kinds_of(lines);
    // Names the code too, since "DL" alone would not tell the two DL cases apart.
    SCOPED_TRACE(c.name + (" " + std::to_string(c.code)));
    EXPECT_EQ(found.reactions, c.expected.reactions);
    EXPECT_EQ(found.bearing_stress, c.expected.bearing_stress);
    EXPECT_EQ(found.deflection, c.expected.deflection);
    EXPECT_EQ(found.axial_forces, c.expected.axial_forces);
    EXPECT_EQ(found.chord_index, c.expected.chord_index);
    EXPECT_EQ(found.web_index, c.expected.web_index);
    EXPECT_EQ(found.shear_stress, c.expected.shear_stress);
  }
}

TEST(ResultTables, WithoutTheFullListingOnlyDownwardReactionsAreListed) {
  auto pass = make_frame("DL", brindlast::pass_code_dl);
  pass->node_at(0).set_reaction_y(-10);
  pass->node_at(0).set_reaction_x(50);
  // Only node 0's downward y reaction is listed: its x reaction and rotation restraint add no row,
  // and node 2's zero reaction is left out; the -1.50" is node 0's x of 0 shifted by the left trim
  // of 1.5.
  pass->node_at(0).set_restrain_rotate_z(true);
  pass->node_at(2).set_reaction_y(0);
  std::vector<text_entry> lines;
  result_tables(lines, false).PrintReactions(*pass, false);
  EXPECT_THAT(texts(lines), ElementsAre("   DL   -1.50\"    Y    -10.00   0.00 psi"));
}

TEST(ResultTables, DeflectionRowEndsWithTheSpanRatio) {
  brindlast::brindlast joist;
  // A span of 12' is 144 inches: 144 / 0.25 = 576 and 144 / 0.5 = 288, so the ratio uses the size
  // of the deflection while the printed value flips its sign; zero deflection prints L/0.
  joist.set_span("12'");
  auto pass = make_frame("DL", brindlast::pass_code_dl);
  struct {
    long double deflection;
    const char* ending;
  } cases[] = {{-0.25L, "  0.25\" (L/576)"}, {0.0L, "\" (L/0)"}, {0.5L, " -0.50\" (L/288)"}};
  for (const auto& c : cases) {
    structure::post_processor_in_span in_span;
    in_span.set_max_deflection(c.deflection);
    std::vector<text_entry> lines;
    result_tables(lines, false).PrintMaximumDeflections("DL", *pass, joist, &in_span);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0].text(), ::testing::EndsWith(c.ending)) << c.deflection;
  }
}

TEST(ResultTables, ALongPassNamePushesItsRowToTheRight) {
  brindlast::brindlast joist;
  auto pass = make_frame("LONGNAME", brindlast::pass_code_dl);
  std::vector<text_entry> lines;
  // The whole row is compared, so the shift of every column after the eight-letter name shows.
  result_tables(lines, false).PrintShearStressRow("LONGNAME", 12.5, 0, 2, *pass, joist);
  EXPECT_THAT(texts(lines), ElementsAre("LONGNAME   fv     [ 0- 1]    2.00\"     12.50 psi"));
}

TEST(ResultTables, AMissingInSpanCheckFailsTheConsistencyCheckWhateverThePass) {
  brindlast::brindlast joist;
  // T would print no deflection row at all.
  auto pass = make_frame("T", brindlast::pass_code_t);
  std::vector<text_entry> lines;
  try {
    // The missing check throws even for T, which prints no deflection row, so the check for it
    // comes before the pass code picks rows; the message is compared in full.
    result_tables(lines, false).PrintMaximumDeflections("T", *pass, joist, nullptr);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Runtime failure: (post) Location:app/frmMain(853):");
  }
}

TEST(ResultTables, AMemberIndexThePassDoesNotHoldFailsTheLookup) {
  brindlast::brindlast joist;
  auto pass = make_frame("DL", brindlast::pass_code_dl);
  std::vector<text_entry> lines;
  // Index 7 lies past the five members of the fixture frame, so looking it up throws.
  EXPECT_THROW(result_tables(lines, false)
                   .PrintStressIndexRow("DL", "CSI", "Top", 0.5, 7, 0, *pass, joist, 0x2000000),
               std::runtime_error);
}

TEST(ResultTables, AMissingCheckLeavesOutItsRowsOnly) {
  brindlast::brindlast joist;
  auto pass = make_frame("DL", brindlast::pass_code_dl);
  std::vector<text_entry> lines;
  // Neither check: nothing, and no error.
  result_tables(lines, true).PrintAxialForces("DL", *pass, joist);
  EXPECT_TRUE(lines.empty());
  // The NDS check alone: its stress index and shear stress rows.
  pass->add_post_processor(nds_check());
  result_tables(lines, true).PrintAxialForces("DL", *pass, joist);
  // With Verbose Output on, the NDS check alone gives four lines, its stress index and shear
  // stress rows.
  EXPECT_EQ(lines.size(), 4u);
}

}  // namespace
