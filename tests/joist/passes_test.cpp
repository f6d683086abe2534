// Load passes: regeneration into the named passes with their codes, the
// steps of one pass (trims, supports, the two load rounds, checks, notes,
// cantilevers), all-or-nothing failure, and passes solved by the structure
// library's analysis run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "common/error_text.h"
#include "joist/find_post_processor.h"
#include "joist/full_trim.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "joist/pass_codes.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist_fixture.h"
#include "stdplus/length.h"

namespace {

using brindlast::end_type;
using joist_fixture::make_new_joist;
using joist_fixture::settings_guard;
using joist_fixture::solve;
using joist_fixture::total_vertical_reaction;
using structure::plane_frame;
using test_support::error_text;

// Regenerations with the built-in templates and the default snaps.
class Passes : public ::testing::Test {
 protected:
  // Before each test, clears the template folder setting, so that regeneration falls back to the
  // built-in templates named in the class comment. It runs after the member guard below has been
  // constructed.
  void SetUp() override { settings_guard::settings().set_template_files(""); }
  // Lives as long as the fixture: it is built before SetUp changes the settings and destroyed
  // after the test body, so every test in the suite runs between its construction and its
  // destruction.
  settings_guard m_settings;
};

// Collects the pass names in list order, so a test can compare the whole order at once with a
// vector such as {"DL", "D", "L"}.
std::vector<std::string> names_of(const brindlast::brindlast& joist) {
  std::vector<std::string> names;
  for (const auto& pass : joist.passes()) names.push_back(pass->name());
  return names;
}

// Returns the first pass with that exact name. When no pass has it, this throws instead of
// returning, so a missing pass fails the test rather than leading to a bad reference.
const plane_frame& pass_named(const brindlast::brindlast& joist, const std::string& name) {
  for (const auto& pass : joist.passes())
    if (pass->name() == name) return *pass;
  throw std::runtime_error("no pass " + name);
}

// Messages are pairs of a kind and a text; elsewhere the kind is compared with 1, 2 and 9. Only a
// whole, exact match of the text counts, so a note with extra or missing words is not found.
bool has_message(const structure::system& pass, const std::string& text) {
  return std::any_of(pass.messages_begin(), pass.messages_end(),
                     [&](const auto& m) { return m.second == text; });
}

// Counts exact text matches, so a test can tell a note written once apart from one written twice
// or not at all.
int count_messages(const structure::system& pass, const std::string& text) {
  return static_cast<int>(std::count_if(pass.messages_begin(), pass.messages_end(),
                                        [&](const auto& m) { return m.second == text; }));
}

// Takes a member as top chord when both its ends share one y of at least 3. Diagonals have
// different y values, and members along y 0 (the line of the supports) fall below the bound, so
// both are left out.
bool is_top_chord(const structure::member& m) {
  return m.from_node().y() == m.to_node().y() && m.from_node().y() >= 3.0;
}

// Builds a point load from a length text such as "6'". The text is only read when the joist
// regenerates, which is why a bad position like "six feet" fails in regenerate and not here.
std::unique_ptr<brindlast::load_concentrated> point_load(const std::string& position,
                                                         long double live, long double dead) {
  auto load = std::make_unique<brindlast::load_concentrated>();
  load->set_position(position);
  load->set_point(true);
  load->set_live_magnitude(live);
  load->set_dead_magnitude(dead);
  return load;
}

// A live load of 30 per linear foot over the whole 12' span, with a Cd text of 1.15. A Cd other
// than 1 makes the load temporary, which raises the pass count from three to six.
std::unique_ptr<brindlast::load_uniform> snow_load() {
  auto load = std::make_unique<brindlast::load_uniform>();
  load->set_from("0'");
  load->set_to("12'");
  load->set_live_magnitude(30);
  load->set_pounds_per_linear_foot(true);
  load->set_cd_text("1.15 Snow Load");
  return load;
}

TEST_F(Passes, NewJoistGivesThePassesDlDAndLSolvedToTheirReactions) {
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");

  // The default new joist gives exactly three passes, in this order. The codes below are checked
  // as exact values.
  ASSERT_EQ(names_of(*joist), (std::vector<std::string>{"DL", "D", "L"}));
  EXPECT_EQ(joist->passes()[0]->pass_code(), 0x078417E3);
  EXPECT_EQ(joist->passes()[1]->pass_code(), 0x06011921);
  EXPECT_EQ(joist->passes()[2]->pass_code(), 0x06021922);

  // Every top chord member of "DL" carries one uniform load of the top live
  // and dead loads at 12" spacing.
  const plane_frame& dl = *joist->passes()[0];
  // Counts the top chord members so that the check after the loop can prove it found at least one,
  // instead of passing on an empty loop.
  int top_members = 0;
  for (auto m = dl.members_begin(); m != dl.members_end(); ++m) {
    if (!is_top_chord(*m)) continue;
    ++top_members;
    ASSERT_EQ(std::distance(m->loads_begin(), m->loads_end()), 1);
    const auto* load = dynamic_cast<const structure::load_uniform*>(*m->loads_begin());
    ASSERT_NE(load, nullptr);
    // 50 psf at 12" spacing is 50 lb per foot, and 50 / 12 is about 4.167 lb per inch. The line
    // writes this as psf × spacing / 144. The sign is negative because the load points down.
    EXPECT_NEAR(load->force_y(), -50.0 * 12 / 144, 1e-12);
  }
  EXPECT_GT(top_members, 0);

  // 50 psf on the top chord and 5 psf on the bottom chord over 12 ft at
  // 12" spacing, then the dead and the live parts alone.
  const double totals[] = {660, 180, 480};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(joist->passes()[i]->name());
    const auto run = solve(*joist->passes()[i]);
    const structure::system& solved = *run->system();
    EXPECT_NEAR(total_vertical_reaction(solved), totals[i], 1e-6);
    // Supported nodes are collected in node order. The test expects exactly two of them: first the
    // pin at x 0, held in x and y, then the roller at x 144 (12 ft), held only in y.
    std::vector<const structure::node*> supported;
    for (auto n = solved.nodes_begin(); n != solved.nodes_end(); ++n)
      if (n->restrain_x() || n->restrain_y()) supported.push_back(&*n);
    ASSERT_EQ(supported.size(), 2u);
    const structure::node& pin = *supported[0];
    const structure::node& roller = *supported[1];
    EXPECT_EQ(pin.x(), 0);
    EXPECT_EQ(pin.y(), 0);
    EXPECT_TRUE(pin.restrain_x());
    EXPECT_TRUE(pin.restrain_y());
    EXPECT_EQ(roller.x(), 144);
    EXPECT_EQ(roller.y(), 0);
    EXPECT_FALSE(roller.restrain_x());
    EXPECT_TRUE(roller.restrain_y());
    // A uniform load on a symmetric span splits evenly, so each support carries half the total,
    // for example 330 of 660 in DL.
    EXPECT_NEAR(pin.reaction_y(), totals[i] / 2, 1e-6);
    EXPECT_NEAR(roller.reaction_y(), totals[i] / 2, 1e-6);
  }
}

TEST_F(Passes, PointLoadMakesTheSameNodeInEveryPass) {
  auto joist = make_new_joist("12\"", "12'");
  joist->add_load(point_load("6'", 300, 100));
  joist->regenerate("");
  ASSERT_EQ(joist->passes().size(), 3u);

  // At the 6' point the DL pass carries 300 live plus 100 dead, which is -400; D carries only the
  // dead part and L only the live part.
  const double expected_force[] = {-400, -100, -300};
  std::vector<std::uint32_t> loaded;
  for (std::size_t i = 0; i < 3; ++i) {
    const plane_frame& pass = *joist->passes()[i];
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) {
      if (n->loads_begin() == n->loads_end()) continue;
      loaded.push_back(n->index());
      // 6' is x 72 in inches. The y check shows the load is placed on a node off the support line,
      // not at y 0.
      EXPECT_EQ(n->x(), 72);
      EXPECT_NE(n->y(), 0);
      ASSERT_EQ(std::distance(n->loads_begin(), n->loads_end()), 1);
      EXPECT_EQ(n->loads_begin()->force_y(), expected_force[i]);
    }
    // Every pass has as many nodes as DL, and the index check after the loop shows the load lands
    // on the same node in each pass.
    EXPECT_EQ(pass.nodes_count(), joist->passes()[0]->nodes_count());
  }
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[0], loaded[1]);
  EXPECT_EQ(loaded[0], loaded[2]);

  // The DL reaction is the 660 of the uniform loads plus the 400 of the point load, 1060 in all.
  EXPECT_NEAR(total_vertical_reaction(*solve(*joist->passes()[0])->system()), 1060, 1e-6);
}

// Any Cd but exactly 1 makes a load temporary, one of 1.0005 too; the
// DLTCd pass's NDS check takes the Cd it divides by, none for a Cd within
// 0.001 of 1, which divides by 1 (duration_divisor).
TEST_F(Passes, TemporaryLoadGivesSixPassesAndCdOnlyInDltcd) {
  struct row {
    const char* cd_text;
    long double dltcd_factor;
  };
  // A Cd of 1.0005 still makes the load temporary, since any value but exactly 1 does, and so
  // still gives six passes. Because it lies within 0.001 of 1, the DLTCd check carries a factor of
  // 0, meaning none.
  for (const row& r : {row{"1.15 Snow Load", 1.15L}, row{"1.0005", 0.0L}}) {
    SCOPED_TRACE(r.cd_text);
    auto joist = make_new_joist("12\"", "12'");
    auto load = snow_load();
    load->set_cd_text(r.cd_text);
    joist->add_load(std::move(load));
    joist->regenerate("");

    ASSERT_EQ(names_of(*joist), (std::vector<std::string>{"DLT", "DLTCd", "DL", "T", "D", "L"}));
    const structure::pass_code_type codes[] = {0x018815AB, 0x0610025B, 0x01841763,
                                               0x0820102C, 0x06011921, 0x06021922};
    for (std::size_t i = 0; i < 6; ++i) {
      const plane_frame& pass = *joist->passes()[i];
      SCOPED_TRACE(pass.name());
      EXPECT_EQ(pass.pass_code(), codes[i]);
      // Returns nullptr when the pass has no check of that type, so the assert stops the test
      // before the pointer is used.
      const auto* nds = find_post_processor<structure::post_processor_nds_2001>(pass);
      ASSERT_NE(nds, nullptr);
      // Only the DLTCd pass takes the Cd. Every other pass reports 0.
      EXPECT_EQ(nds->load_duration_factor(), pass.name() == "DLTCd" ? r.dltcd_factor : 0.0L);
    }
  }
}

TEST_F(Passes, ChecksAndNotesGoToThePassesTheirCodesSelect) {
  auto joist = make_new_joist("12\"", "12'");
  joist->set_project("Smith house");
  joist->set_description("Floor 2");
  joist->add_load(snow_load());
  joist->regenerate("");

  const std::string project = "- Project:Smith house";
  const std::string description = "- Description:Floor 2";
  const std::string decking = "- Top Chord to be Properly Decked Along its Full Length.";
  const std::string legend =
      "- Pass names are encoded based on the loads considered.  D = Dead Loads , L = Live Loads "
      ", T = Temporary Loads - that is, any Load where Cd is not 1.0 , Cd = Temporary Loads have "
      "Cd applied";

  struct expectation {
    const char* name;
    bool first;
    bool dl_checks;          // cantilever and concentrated-load checks
    long double deflection;  // criterion, 0 for none
  };
  // DLT, the first pass, is the one that gets the notes. DLT and DL get the cantilever and
  // concentrated-load checks. The deflection criterion is 240 for DLT, DL and D, 360 for T and L,
  // and DLTCd has none.
  const expectation table[] = {
      {"DLT", true, true, 240}, {"DLTCd", false, false, 0}, {"DL", false, true, 240},
      {"T", false, false, 360}, {"D", false, false, 240},   {"L", false, false, 360},
  };
  for (const expectation& e : table) {
    const plane_frame& pass = pass_named(*joist, e.name);
    SCOPED_TRACE(e.name);
    for (const std::string& note : {project, description, decking, legend})
      EXPECT_EQ(count_messages(pass, note), e.first ? 1 : 0) << note;
    if (e.first) {
      // The first notes lead, with their kinds.
      ASSERT_GE(std::distance(pass.messages_begin(), pass.messages_end()), 4);
      EXPECT_EQ(pass.messages_begin()[0].first, 1);
      EXPECT_EQ(pass.messages_begin()[1].first, 2);
      EXPECT_EQ(pass.messages_begin()[2].first, 9);
      EXPECT_EQ(pass.messages_begin()[3].first, 9);
    }

    // The checks in their order.
    std::vector<std::string> kinds;
    // The type tests are separate ifs rather than a chain, so a check that matched two types would
    // add two kinds, and the comparison with the expected list would then fail.
    for (auto p = pass.post_processors_begin(); p != pass.post_processors_end(); ++p) {
      if (dynamic_cast<const structure::post_processor_in_span*>(*p)) kinds.push_back("in_span");
      if (dynamic_cast<const structure::post_processor_cantilever_check*>(*p))
        kinds.push_back("cantilever");
      if (dynamic_cast<const structure::post_processor_concentrated_load_check*>(*p))
        kinds.push_back("concentrated");
      if (dynamic_cast<const structure::post_processor_nds_2001*>(*p)) kinds.push_back("nds");
      if (dynamic_cast<const structure::tpi_2007_post_processor*>(*p)) kinds.push_back("tpi");
      if (dynamic_cast<const structure::post_processor_end_section*>(*p))
        kinds.push_back("end_section");
      if (dynamic_cast<const structure::post_processor_deflection_check*>(*p))
        kinds.push_back("deflection");
    }
    // The expected order is in_span, then the two optional checks, then nds, tpi and end_section,
    // with the deflection check last when the pass has one.
    std::vector<std::string> expected{"in_span"};
    if (e.dl_checks) expected.insert(expected.end(), {"cantilever", "concentrated"});
    expected.insert(expected.end(), {"nds", "tpi", "end_section"});
    if (e.deflection != 0) expected.push_back("deflection");
    EXPECT_EQ(kinds, expected);

    if (const auto* deflection =
            find_post_processor<structure::post_processor_deflection_check>(pass)) {
      EXPECT_EQ(deflection->criterion(), e.deflection);
      // The deflection length is the 12 ft span in inches, and the check is named after its pass.
      EXPECT_EQ(deflection->length(), 144);
      EXPECT_EQ(deflection->name(), e.name);
    }
    const auto* plates = find_post_processor<structure::tpi_2007_post_processor>(pass);
    ASSERT_NE(plates, nullptr);
  }
}

// The joist is 14" deep on a 20' span (240"), so the right end section sits 12.75 in from the far
// end, at 227.25, mirroring the left one at 12.75.
TEST_F(Passes, EndSectionCheckGetsTheJoistConstantsAndTheBearingTable) {
  auto joist = make_new_joist("14\"", "20'");
  joist->regenerate("");
  for (const auto& pass : joist->passes()) {
    const auto* end = find_post_processor<structure::post_processor_end_section>(*pass);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->perimeter_of_adhesion_left(), 1.0);
    EXPECT_EQ(end->perimeter_of_adhesion_right(), 1.0);
    EXPECT_EQ(end->allowable_shear_in_glue_left(), 175);
    EXPECT_EQ(end->allowable_shear_in_glue_right(), 175);
    EXPECT_EQ(end->end_section_left(), 12.75);
    EXPECT_EQ(end->end_section_right(), 240 - 12.75);
    EXPECT_EQ(end->osb_depth(), 12);
    EXPECT_EQ(end->web_depth(), 11);
    EXPECT_EQ(end->node_depth(), 12.5);
    EXPECT_EQ(end->shear_flow_constant(), joist->shear_flow_constant());
    EXPECT_EQ(end->plies(), 1);
    const structure::post_processor_end_section::bearing_table_type table{
        {1.75L, 3000.0L}, {3.5L, 3500.0L}, {5.5L, 4000.0L}, {7.25L, 4500.0L}};
    EXPECT_EQ(end->bearing_table(), table);
    // Count, spacing and the x offset of the pass data.
    EXPECT_EQ(pass->count(), 3);
    EXPECT_EQ(pass->spacing(), 12);
    EXPECT_EQ(pass->x_offset(), 0);
  }
}

TEST_F(Passes, CautionAboutHorizontalSupportsGoesOnceToTheFirstPass) {
  const std::string none =
      "- Caution: It is not recommended to model the component with no horizontal supports, "
      "e.g., with no pinned supports";
  const std::string multiple =
      "- Caution: It is not recommended to model the component with multiple horizontal "
      "supports, e.g., multiple pinned supports";

  struct setup {
    const char* label;
    std::vector<int> kinds;  // support ids at 0' from the left and from the right
    int none_count, multiple_count;
  };
  const setup table[] = {
      {"pin and roller", {brindlast::support_pin::id, brindlast::support_roller::id}, 0, 0},
      {"two pins", {brindlast::support_pin::id, brindlast::support_pin::id}, 0, 1},
      {"two rollers", {brindlast::support_roller::id, brindlast::support_roller::id}, 1, 0},
  };
  for (const setup& s : table) {
    SCOPED_TRACE(s.label);
    // Besides the standard load, the only supports the test adds are the two the row names: the
    // first at the left end and the second at the right end.
    auto joist = joist_fixture::make_joist("12\"", "12'");
    joist->add_load(std::make_unique<brindlast::load_standard>());
    for (std::size_t i = 0; i < s.kinds.size(); ++i) {
      std::unique_ptr<brindlast::support_spec> spec;
      if (s.kinds[i] == brindlast::support_pin::id)
        spec = std::make_unique<brindlast::support_pin>();
      else
        spec = std::make_unique<brindlast::support_roller>();
      // Both pin and roller are cast to support_positioned to set their end, so this cast relies
      // on both kinds deriving from that type.
      static_cast<brindlast::support_positioned&>(*spec).set_end(i == 0 ? end_type::left
                                                                        : end_type::right);
      joist->add_support(std::move(spec));
    }
    joist->regenerate("");
    const auto& passes = joist->passes();
    // A pin and a roller give no caution. Two pins give the caution about several horizontal
    // supports, two rollers the one about none. Each caution goes only into the first pass, and
    // only once.
    EXPECT_EQ(count_messages(*passes[0], none), s.none_count);
    EXPECT_EQ(count_messages(*passes[0], multiple), s.multiple_count);
    for (std::size_t i = 1; i < passes.size(); ++i) {
      EXPECT_FALSE(has_message(*passes[i], none));
      EXPECT_FALSE(has_message(*passes[i], multiple));
    }
  }
}

TEST_F(Passes, SpacingAboveTwentyFourInchesWarnsInTheDlPassOnly) {
  const std::string warning =
      "- WARNING: Spacing exceeds 24\" This spacing will remove any repetitive member increases.  "
      "See NDS 2005 Pg 28, Section 4.3.9.Brindlast does not recommend this spacing for flooring "
      "applications. Contact your decking manufacturer to verify that your decking can "
      "distribute loading safely with this spacing.";
  auto joist = make_new_joist("12\"", "12'");
  // Exactly 24" gives no warning, so the warning starts only above 24. The 24.5" case then puts it
  // once into DL, with kind 9, and into neither D nor L.
  joist->set_spacing("24\"");
  joist->regenerate("");
  for (const auto& pass : joist->passes()) EXPECT_FALSE(has_message(*pass, warning));

  joist->set_spacing("24.5\"");
  joist->regenerate("");
  EXPECT_EQ(count_messages(pass_named(*joist, "DL"), warning), 1);
  EXPECT_FALSE(has_message(pass_named(*joist, "D"), warning));
  EXPECT_FALSE(has_message(pass_named(*joist, "L"), warning));
  const plane_frame& dl = pass_named(*joist, "DL");
  const auto found = std::find_if(dl.messages_begin(), dl.messages_end(),
                                  [&](const auto& m) { return m.second == warning; });
  EXPECT_EQ(found->first, 9);
}

TEST_F(Passes, TrimsCutOrMoveTheEndNodesOfEveryPass) {
  // A 12 in left trim on the 12 ft stock: span 11 ft.
  auto cut = make_new_joist("12\"", "11'");
  cut->set_left_trim("12");
  cut->regenerate("");
  std::unique_ptr<plane_frame> stock;
  // Builds the untrimmed 12' model into stock, so the trimmed passes can be compared with it node
  // for node.
  joist_fixture::make_joist("12\"", "12'")->build_model("", stock);
  for (const auto& pass : cut->passes()) {
    // A 12" trim removes the two end nodes at x 0 together with their members. The lowest x left
    // is 12.75, and the pass records an x offset of -12.
    EXPECT_EQ(pass->nodes_count(), stock->nodes_count() - 2);
    const double lowest =
        std::min_element(pass->nodes_begin(), pass->nodes_end(), [](const auto& a, const auto& b) {
          return a.x() < b.x();
        })->x();
    EXPECT_EQ(lowest, 12.75);
    EXPECT_EQ(pass->x_offset(), -12);
    // The end block members at x 0 went with their nodes.
    for (auto m = pass->members_begin(); m != pass->members_end(); ++m)
      EXPECT_GE(std::min(m->from_node().x(), m->to_node().x()), 12.75);
  }

  // 6 in at the left: both left end nodes move to x 6.
  auto moved = make_new_joist("12\"", "11'6\"");
  moved->set_left_trim("6");
  moved->regenerate("");
  for (const auto& pass : moved->passes()) {
    EXPECT_EQ(pass->nodes_count(), stock->nodes_count());
    int at_six = 0;
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
      EXPECT_NE(n->x(), 0);
      if (n->x() == 6) ++at_six;
    }
    EXPECT_EQ(at_six, 2);
  }
}

TEST_F(Passes, TrimErrorsLeaveNoPasses) {
  struct trims {
    const char* span;
    const char* left;
    const char* right;
    bool full_trim;
    const char* message;
  };
  // The trims must add up to the stock length less the span, and each must lie between 0 and 12
  // inclusive. For example, span 131 cut from 144 needs 13, and 0 + 13 adds up, but the right trim
  // of 13 is over twelve. With a left trim of 13 and a right of -13, the left trim is reported
  // first.
  const trims table[] = {
      // 190" is cut from the 16' stock of J1216 (192"): the trims must add
      // up to 192 - 190 = 2, and 6 + 5 = 11.
      {"190", "6", "5", false,
       "Trim does not add up: the left and right trims must add up to 2\" (the stock length "
       "192\" of J1216 less the span 190\"), not 6\" + 5\" = 11\""},
      // 11'6" = 138" from the 12' stock (144"): 6 wanted, 2.5 + 1 = 3.5 given.
      {"11'6\"", "2.5", "1", false,
       "Trim does not add up: the left and right trims must add up to 6\" (the stock length "
       "144\" of J1212 less the span 138\"), not 2.5\" + 1\" = 3.5\""},
      // A full trim cuts 12" from each end of a template two feet longer
      // than the stock: what is left is as long as the stock, so only a
      // span of whole even feet is cut so.
      {"121", "0", "0", true,
       "Full-trim applied for non-even span: the span 121 is not a whole number of even feet, which a full trim "
       "needs (10' or 12'); change the span or remove the full trim."},
      {"1'6\"", "0", "0", true,
       "Full-trim applied for non-even span: the span 1'6\" is not a whole number of even feet, which a full "
       "trim needs (2'); change the span or remove the full trim."},
      {"13'", "0", "0", true,
       "Full-trim applied for non-even span: the span 13' is not a whole number of even feet, which a full trim "
       "needs (12' or 14'); change the span or remove the full trim."},
      {"120", "-1", "1", false, "Left trim is less than zero"},
      {"120", "13", "-13", false, "Left trim is greater than twelve"},
      {"120", "1", "-1", false, "Right trim is less than zero"},
      {"131", "0", "13", false, "Right trim is greater than twelve"},
  };
  for (const trims& t : table) {
    SCOPED_TRACE(t.message);
    auto joist = make_new_joist("12\"", t.span);
    joist->set_left_trim(t.left);
    joist->set_right_trim(t.right);
    if (t.full_trim) joist->add_advanced(std::make_unique<brindlast::full_trim>());
    EXPECT_EQ(error_text([&] { joist->regenerate(""); }), t.message);
    // Every failure leaves the pass list empty rather than partly filled.
    EXPECT_TRUE(joist->passes().empty());
  }
}

TEST_F(Passes, FailedRegenerationLeavesNoPassesAndTheBaseFrame) {
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  // The base frame pointer is kept, to show below that a failed regeneration leaves the same frame
  // object in place.
  const plane_frame* base = joist->base_frame();
  ASSERT_NE(base, nullptr);

  auto bad = point_load("six feet", 300, 100);
  joist->add_load(std::move(bad));
  // The bad load is the second in the list, after the one make_new_joist gives, so it is reported
  // under [Loads/1].
  EXPECT_EQ(error_text([&] { joist->regenerate(""); }),
            "[Loads/1] (concentrated) Position \"six feet\" is not a length");
  EXPECT_TRUE(joist->passes().empty());
  EXPECT_EQ(joist->base_frame(), base);

  // A load measured from an end that does not exist fails in the first pass.
  joist->erase_load(joist->loads_begin() + 1);
  auto off = point_load("6'", 300, 100);
  // An end value of 2 is outside the left and right ends used elsewhere. Regeneration reports it
  // as a position off the joist and leaves no passes.
  off->set_end(static_cast<end_type>(2));
  joist->add_load(std::move(off));
  EXPECT_EQ(error_text([&] { joist->regenerate(""); }), "position off joist");
  EXPECT_TRUE(joist->passes().empty());

  // Mended, it regenerates again.
  joist->erase_load(joist->loads_begin() + 1);
  joist->regenerate("");
  EXPECT_EQ(joist->passes().size(), 3u);
}

// A load that records the codes it is applied with and the largest Cd it
// finds, and raises the largest Cd by a chosen value.
class recording_load : public joist_fixture::probe_load {
 public:
  // Raw pointers to vectors the test owns. clone copies the pointers, so every clone records into
  // the same vectors.
  std::vector<structure::pass_code_type>* codes;
  std::vector<long double>* seen_cd;
  // With the default of 0, a largest Cd that is already 0 or more is left as it was.
  long double raises_to = 0;

  recording_load* clone() const override { return new recording_load(*this); }
  // Records the Cd it was handed before raising it, so the recorded values show what the earlier
  // loads had already raised.
  void apply(structure::plane_frame&, brindlast::brindlast&, structure::pass_code_type code,
             long double& largest_cd) override {
    codes->push_back(code);
    seen_cd->push_back(largest_cd);
    largest_cd = std::max(largest_cd, raises_to);
  }
};

TEST_F(Passes, LoadsAreAppliedInTwoRoundsWithTheLargestCdResetPerPass) {
  std::vector<structure::pass_code_type> codes;
  std::vector<long double> seen;
  auto joist = make_new_joist("12\"", "12'");
  for (long double cd : {1.25L, 1.15L}) {
    auto load = std::make_unique<recording_load>();
    load->codes = &codes;
    load->seen_cd = &seen;
    load->raises_to = cd;
    joist->add_load(std::move(load));
  }
  plane_frame frame;
  joist->apply_load_specs(frame, 0x3);
  // Each load is applied twice: first with 0x10000000 added to the pass code, then with the code
  // itself, and each round goes through the loads in list order.
  EXPECT_EQ(codes, (std::vector<structure::pass_code_type>{0x10000003, 0x10000003, 0x3, 0x3}));
  // The first load sees 0 and raises it to 1.25. The second load sees 1.25, and 1.15 does not
  // raise it. The largest Cd carries over into the second round instead of being reset there.
  EXPECT_EQ(seen, (std::vector<long double>{0, 1.25L, 1.25L, 1.25L}));
  EXPECT_EQ(joist->largest_cd(), 1.25L);

  // The next pass starts again from 0.
  seen.clear();
  joist->apply_load_specs(frame, 0x1);
  // A new call to apply_load_specs starts again from a largest Cd of 0.
  EXPECT_EQ(seen.front(), 0);
}

TEST_F(Passes, CantileversBuckleOverTheWholeOverhang) {
  // Supports 24 in in from both ends: the bottom chord members outside
  // them buckle over 24 in; the top chord has no restrained node.
  auto joist = make_new_joist("12\"", "12'");
  // Sets the inset of the first support to 24", which per the test's comment puts the supports 24
  // in in from both ends.
  static_cast<brindlast::support_simple&>(*joist->support(0)).m_inset = "24\"";
  joist->regenerate("");
  for (const auto& pass : joist->passes()) {
    int overhanging = 0;
    for (auto m = pass->members_begin(); m != pass->members_end(); ++m) {
      const structure::node& a = m->from_node();
      const structure::node& b = m->to_node();
      if (a.y() != b.y()) continue;
      // The bottom chord lies at y 0, and the supports sit at x 24 and x 120 (144 - 24). This test
      // assumes each member's from node is the one on its left.
      const bool outside = a.y() == 0 && (b.x() <= 24 || a.x() >= 120);
      if (outside) ++overhanging;
      EXPECT_EQ(m->stiff_buckle_length(), outside ? 24 : 0)
          << a.x() << " " << b.x() << " " << a.y();
    }
    EXPECT_GT(overhanging, 0);
  }

  // Supports at the ends: no overhang, nothing marked.
  auto ends = make_new_joist("12\"", "12'");
  ends->regenerate("");
  for (auto m = ends->passes()[0]->members_begin(); m != ends->passes()[0]->members_end(); ++m)
    EXPECT_EQ(m->stiff_buckle_length(), 0);
}

TEST_F(Passes, CreatePassOutsideRegenerationAppendsToTheList) {
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const std::size_t before = joist->passes().size();
  // With passes already in the list, the new pass is appended at the end, without the project
  // notes or a deflection check.
  joist->create_pass(*joist->base_frame(), brindlast::pass_code_cll, "CLL");
  ASSERT_EQ(joist->passes().size(), before + 1);
  const plane_frame& cll = *joist->passes().back();
  EXPECT_EQ(cll.name(), "CLL");
  EXPECT_EQ(cll.pass_code(), 0x0044E721);
  // Not alone in the list: no project notes; no deflection check.
  EXPECT_FALSE(has_message(cll, "- Top Chord to be Properly Decked Along its Full Length."));
  EXPECT_EQ(find_post_processor<structure::post_processor_deflection_check>(cll), nullptr);

  // Alone in the list it gets them.
  joist->passes().clear();
  joist->create_pass(*joist->base_frame(), brindlast::pass_code_cll, "CLL");
  EXPECT_TRUE(
      has_message(*joist->passes()[0], "- Top Chord to be Properly Decked Along its Full Length."));
}

}  // namespace
