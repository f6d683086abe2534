// End-section check: glue shear at both end sections, end crushing against
// the bearing table, and the minimum bearing length.

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_system.h"
#include "model_fixture.h"

namespace {

using structure::post_processor_end_section;

constexpr int dl_pass = 0x03;        // strength and unfactored
constexpr int t_without_cd = 0x0B;   // unfactored, not strength
constexpr int t_with_cd = 0x1B;      // strength, not unfactored

// The 12-inch joist's section constants, glue perimeter 1.0 and allowable
// glue shear 175 psi on both sides; end sections to 12.75 and from 227.25.
post_processor_end_section make_check(int plies = 1, double left = 12.75, double right = 227.25) {
  return post_processor_end_section(1.0L, 175.0L, 1.0L, 175.0L, left, right, 9.875L, 8.875L,
                                    10.375L, 0.5L, plies);
}

void fill_table(post_processor_end_section& check, int plies = 1) {
  check.bearing_table()[1.75L] = 3000.0L * plies;
  check.bearing_table()[3.5L] = 3500.0L * plies;
  check.bearing_table()[5.5L] = 4000.0L * plies;
  check.bearing_table()[7.25L] = 4500.0L * plies;
}

std::vector<const structure::node_failure*> node_failures(const structure::system& s) {
  std::vector<const structure::node_failure*> found;
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f) {
    const auto* nf = dynamic_cast<const structure::node_failure*>(*f);
    EXPECT_NE(nf, nullptr);
    if (nf) found.push_back(nf);
  }
  return found;
}

std::vector<std::string> messages(const structure::system& s) {
  std::vector<std::string> texts;
  for (auto m = s.messages_begin(); m != s.messages_end(); ++m) texts.push_back(m->second);
  return texts;
}

// A bottom chord from x 0 to 240: nodes at 0 (support), 12.75 (left end
// section limit), 120, 227.25 (right limit) and 240 (support).
void build_chord(model_fixture::frame& f, int pass_code = dl_pass) {
  for (double x : {0.0, 12.75, 120.0, 227.25, 240.0}) f.add_node(model_fixture::make_node(x, 0));
  f.node_at(0).set_restrain_y(true);
  f.node_at(4).set_restrain_y(true);
  for (std::uint32_t i = 0; i < 4; ++i) {
    structure::member& m = f.add_member(model_fixture::make_member(i, i + 1));
    m.set_length(f.node_at(i + 1).x() - f.node_at(i).x());
  }
  f.set_pass_code(pass_code);
}

// The worked glue example: v enters the left end section as the support
// reaction; I, q and fv follow from the section constants.
struct glue_case {
  double v;
  int plies;
  int pass_code;
  double ratio;
  bool fails;
};

// The case's values in test names, instead of its bytes.
void PrintTo(const glue_case& c, std::ostream* os) {
  *os << "v " << c.v << ", " << c.plies << (c.plies == 1 ? " ply" : " plies") << ", pass code 0x"
      << std::hex << c.pass_code << std::dec;
}

class end_section_glue : public ::testing::TestWithParam<glue_case> {};

TEST_P(end_section_glue, left_side_worked_example) {
  const glue_case c = GetParam();
  model_fixture::frame f;
  build_chord(f, c.pass_code);
  f.node_at(0).set_reaction_y(c.v);

  // Right end section from the last node: its glue step does not run.
  post_processor_end_section check = make_check(c.plies, 12.75, 240.0);
  check.process(f);

  EXPECT_NEAR(check.left_I(), 326.3865, 1e-4);
  const double q = 145.974 * c.v / 1000.0;
  EXPECT_NEAR(check.left_q(), q, 1e-3 * std::fabs(c.v) / 1000.0);
  EXPECT_NEAR(check.left_fv(), q, 1e-3 * std::fabs(c.v) / 1000.0);  // perimeter 1.0
  EXPECT_DOUBLE_EQ(check.left_v(), c.v);
  EXPECT_NEAR(check.left_glue_ratio(), c.ratio, 1e-12);

  const auto failures = node_failures(f);
  if (c.fails) {
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->node_index(), 1u);  // the node at x = 12.75
    EXPECT_NEAR(static_cast<double>(failures[0]->ratio()), c.ratio, 1e-12);
    EXPECT_EQ(failures[0]->message(), "Glue shear ratio exceeds 1.0:(1.04) at node 1");
    EXPECT_TRUE(failures[0]->reported());
  } else {
    EXPECT_TRUE(failures.empty());
  }
  EXPECT_EQ(check.right_glue_ratio(), -1.0);
  EXPECT_EQ(check.right_v(), -1.0);
}

INSTANTIATE_TEST_SUITE_P(
    worked_example, end_section_glue,
    ::testing::Values(glue_case{1000, 1, dl_pass, 0.83, false},
                      glue_case{1250, 1, dl_pass, 1.04, true},
                      glue_case{-1250, 1, dl_pass, 1.04, true},       // magnitude counts
                      glue_case{1250, 2, dl_pass, 0.52, false},       // 1.0427 / 2
                      glue_case{1250, 1, t_without_cd, 1.04, false},  // not a strength pass
                      glue_case{1250, 1, t_with_cd, 1.04, true}));

TEST(end_section_glue_force, sums_reactions_joint_loads_and_members_inside_the_zone) {
  model_fixture::frame f;
  build_chord(f);
  f.add_node(model_fixture::make_node(6.0, 0));  // index 5, inside the left zone
  f.node_at(0).set_reaction_y(1500);
  structure::load_joint joint;
  joint.set_force_y(-100);
  f.node_at(5).add_load(joint);
  f.node_at(1).add_load(joint);  // at the limit: inside (inclusive)
  f.node_at(2).add_load(joint);  // outside
  // A member wholly inside the zone (0 -> 6, 6 in long) with 10 lb/in
  // downwards: its resultant -60 joins the force and its total load.
  structure::member& inside = f.add_member(model_fixture::make_member(0, 5));
  inside.set_length(6.0);
  structure::load_uniform uniform;
  uniform.set_force_y(-10);
  inside.add_load(uniform);
  // Member 1 (12.75 -> 120) reaches out of the zone: its load is left out.
  f.member_at(1).add_load(uniform);

  post_processor_end_section check = make_check();
  check.process(f);

  // Member 0 (0 -> 12.75) lies in the zone without loads; it adds nothing.
  EXPECT_DOUBLE_EQ(check.left_v(), 1500 - 100 - 100 - 60);
  EXPECT_DOUBLE_EQ(f.member_at(4).total_load(), -60.0);
  EXPECT_DOUBLE_EQ(f.member_at(1).total_load(), 0.0);
}

TEST(end_section_glue_right, runs_when_the_frame_reaches_past_the_right_limit) {
  model_fixture::frame f;
  build_chord(f);
  f.node_at(4).set_reaction_y(1250);
  f.node_at(3).set_reaction_y(0);

  // The last node lies beyond the right limit; the first one is moved right
  // of the left limit, so the left step does not run: the check cannot
  // find the left end, and says so.
  post_processor_end_section check = make_check();
  f.node_at(0).set_x(13.0);
  check.process(f);

  EXPECT_EQ(check.left_glue_ratio(), -1.0);
  EXPECT_EQ(check.left_q(), -1.0);
  EXPECT_NEAR(check.right_glue_ratio(), 1.04, 1e-12);
  EXPECT_DOUBLE_EQ(check.right_v(), 1250);
  const auto failures = node_failures(f);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0]->node_index(), 0u);
  EXPECT_EQ(failures[0]->message(),
            "Glue shear ratio not found: the first node (node 0, x=13) is not the left end of the frame (node 1, "
            "x=12.75)");
  EXPECT_EQ(failures[1]->node_index(), 3u);
  EXPECT_EQ(failures[1]->message(), "Glue shear ratio exceeds 1.0:(1.04) at node 3");
}

// The glue steps take the first node for the left end and the last for
// the right one. Where that node is not the end of the frame (a node listed
// out of place), or lies outside its end section (a frame that does not
// reach it), the step cannot run: the results stay -1.0, and the check
// fails by name, in the passes in which a glue failure would be reported,
// never passes. A joist trimmed by 12" at an end has its first (last) node
// at the limit and none beyond: its end section is cut off, and nothing
// is said.
TEST(end_section_glue, an_end_it_cannot_find_fails_by_name) {
  struct end_case {
    const char* what;
    std::vector<double> xs;  // the bottom chord's nodes, in index order
    std::vector<std::string> failures;
    std::vector<std::uint32_t> nodes;
    bool left_ran, right_ran;
  };
  const end_case cases[] = {
      {"a node at 100\" listed last", {0, 12.75, 120, 227.25, 240, 100},
       {"Glue shear ratio not found: the last node (node 5, x=100) is not the right end of the frame (node 4, "
        "x=240)"},
       {5},
       true,
       false},
      {"the nodes from the right end", {240, 227.25, 120, 12.75, 0},
       {"Glue shear ratio not found: the first node (node 0, x=240) is not the left end of the frame (node 4, "
        "x=0)",
        "Glue shear ratio not found: the last node (node 4, x=0) is not the right end of the frame (node 0, "
        "x=240)"},
       {0, 4},
       false,
       false},
      {"a frame that reaches neither end section", {20, 120, 200},
       {"Glue shear ratio not found: the first node (node 0, x=20) lies right of the left end section (x up "
        "to 12.75)",
        "Glue shear ratio not found: the last node (node 2, x=200) lies left of the right end section (x from "
        "227.25)"},
       {0, 2},
       false,
       false},
      {"trimmed by 12\" at both ends", {12.75, 120, 227.25}, {}, {}, false, false},
      {"trimmed by 12\" at the left end", {12.75, 120, 227.25, 240}, {}, {}, false, true},
      // A rounding's width (1e-10") beside a limit is at it.
      {"trimmed by 12\" at both ends, a rounding's width inside", {12.75 - 1e-10, 120, 227.25 + 1e-10}, {}, {},
       false, false},
      {"trimmed by 12\" at both ends, a rounding's width outside", {12.75 + 1e-10, 120, 227.25 - 1e-10}, {}, {},
       false, false},
      {"trimmed by 12\" at both ends, a node a rounding's width nearer each end listed next",
       {12.75, 12.75 - 1e-10, 120, 227.25 + 1e-10, 227.25}, {}, {}, false, false},
  };
  for (const end_case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int pass_code : {dl_pass, t_with_cd, t_without_cd}) {
      model_fixture::frame f;
      for (const double x : c.xs) f.add_node(model_fixture::make_node(x, 0));
      f.set_pass_code(pass_code);
      post_processor_end_section check = make_check();
      check.process(f);
      EXPECT_EQ(check.left_glue_ratio() != -1.0, c.left_ran);
      EXPECT_EQ(check.right_glue_ratio() != -1.0, c.right_ran);
      std::vector<std::string> texts;
      std::vector<std::uint32_t> nodes;
      for (const structure::node_failure* failure : node_failures(f)) {
        texts.push_back(failure->message());
        nodes.push_back(failure->node_index());
        EXPECT_TRUE(std::isnan(static_cast<double>(failure->ratio())));
        EXPECT_TRUE(failure->reported());
      }
      const bool strength = pass_code != t_without_cd;
      EXPECT_EQ(texts, strength ? c.failures : std::vector<std::string>{}) << "pass code " << pass_code;
      EXPECT_EQ(nodes, strength ? c.nodes : std::vector<std::uint32_t>{}) << "pass code " << pass_code;
    }
  }
}

TEST(end_section_glue_failure, names_the_first_of_the_nodes_at_the_limit) {
  // As in a joist, a top chord node stands over each bottom node at a limit;
  // the top ones come later in index order.
  model_fixture::frame f;
  build_chord(f);
  f.add_node(model_fixture::make_node(227.25, 10.375));  // 5
  f.add_node(model_fixture::make_node(12.75, 10.375));   // 6
  f.add_node(model_fixture::make_node(240.0, 10.375));   // 7, the last node
  f.node_at(0).set_reaction_y(1250);
  f.node_at(4).set_reaction_y(1250);

  post_processor_end_section check = make_check();
  check.process(f);

  EXPECT_NEAR(check.left_glue_ratio(), 1.04, 1e-12);
  EXPECT_NEAR(check.right_glue_ratio(), 1.04, 1e-12);
  const auto failures = node_failures(f);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0]->node_index(), 1u);
  EXPECT_EQ(failures[0]->message(), "Glue shear ratio exceeds 1.0:(1.04) at node 1");
  EXPECT_EQ(failures[1]->node_index(), 3u);
  EXPECT_EQ(failures[1]->message(), "Glue shear ratio exceeds 1.0:(1.04) at node 3");
}

// A glue failure names the zone's node nearest the limit, the first listed
// of those at its x: the node at the limit, or a rounding's width beside
// it, else the node that bounds the zone (an end post moved in from the
// limit), never a node that is not there. As in a joist, a top chord node
// stands over each bottom one and is listed after it: the bottom one is
// named, on either side, and a frame mirrored end for end names the
// mirrored node. A ratio that is no number names the same node.
TEST(end_section_glue_failure, names_the_node_that_bounds_the_zone) {
  struct bound_case {
    const char* what;
    double left_x, right_x;  // the bottom chord's nodes 1 and 3
    bool left;               // which end the force enters
    std::uint32_t named;
  };
  const bound_case cases[] = {
      {"the left node 0.25\" inside the zone", 12.5, 227.25, true, 1},
      {"the right node 0.25\" inside the zone", 12.75, 227.5, false, 3},
      {"the left node a rounding's width right of the limit", 12.75 + 1e-10, 227.25, true, 1},
      {"the right node a rounding's width left of the limit", 12.75, 227.25 - 1e-10, false, 3},
      {"the left node a rounding's width left of the limit", 12.75 - 1e-10, 227.25, true, 1},
      {"the right node a rounding's width right of the limit", 12.75, 227.25 + 1e-10, false, 3},
  };
  for (const bound_case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const double v : {1250.0, std::numeric_limits<double>::quiet_NaN()}) {
      model_fixture::frame f;
      build_chord(f);
      f.node_at(1).set_x(c.left_x);
      f.node_at(3).set_x(c.right_x);
      f.add_node(model_fixture::make_node(c.left_x, 10.375));   // 5
      f.add_node(model_fixture::make_node(c.right_x, 10.375));  // 6
      // A node listed later but farther from the limit: never the one named.
      f.add_node(model_fixture::make_node(c.left ? 6.0 : 234.0, 0));  // 7
      f.add_node(model_fixture::make_node(240.0, 10.375));             // 8, the last node
      f.node_at(c.left ? 0 : 4).set_reaction_y(v);

      post_processor_end_section check = make_check();
      check.process(f);

      const auto failures = node_failures(f);
      ASSERT_EQ(failures.size(), 1u);
      EXPECT_EQ(failures[0]->node_index(), c.named);
      const std::string ratio = std::isnan(v) ? "is not a number:(nan)" : "exceeds 1.0:(1.04)";
      EXPECT_EQ(failures[0]->message(), "Glue shear ratio " + ratio + " at node " + std::to_string(c.named));
    }
  }
}

// Every place meets a limit by the place rule: a node a rounding's width
// (1e-10") beside a limit stands at it. In the glue zone on either side of
// the limit: its joint load and the chord member it ends enter the force
// (an end post at 12.75" + 1e-10" left the chord piece out: 1.41 where a
// frame written to six digits gives 1.26).
TEST(end_section_glue_force, a_node_a_roundings_width_beside_the_limit_is_in_the_zone) {
  for (const double offset : {1e-10, -1e-10, 0.0}) {
    SCOPED_TRACE(offset);
    model_fixture::frame f;
    build_chord(f);
    f.node_at(1).set_x(12.75 + offset);
    f.node_at(3).set_x(227.25 - offset);
    f.node_at(0).set_reaction_y(1500);
    f.node_at(4).set_reaction_y(1500);
    structure::load_joint joint;
    joint.set_force_y(-100);
    f.node_at(1).add_load(joint);
    f.node_at(3).add_load(joint);
    structure::load_uniform uniform;
    uniform.set_force_y(-10);
    for (const std::uint32_t i : {0u, 3u}) {
      f.member_at(i).set_length(12.75);
      f.member_at(i).add_load(uniform);
    }

    post_processor_end_section check = make_check();
    check.process(f);

    // 1500 lb less 100 lb at the node and 10 lb/in over the 12.75" chord
    // member.
    EXPECT_DOUBLE_EQ(check.left_v(), 1500 - 100 - 127.5);
    EXPECT_DOUBLE_EQ(check.right_v(), 1500 - 100 - 127.5);
  }
}

// Constants that give no number (infinite depths make the inertia and the
// shear flow infinite, and their quotient NaN) leave a glue ratio that
// never exceeds 1.0: it fails by name instead, in the passes in which a
// ratio above 1.0 would, and never passes.
TEST(end_section_glue_failure, a_ratio_that_is_not_a_number_fails_by_name) {
  constexpr long double inf = std::numeric_limits<long double>::infinity();
  constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
  struct constants {
    const char* what;
    long double osb_depth, web_depth, node_depth, allowable;
  };
  for (const constants& c : {constants{"infinite depths", inf, inf, inf, 175},
                             constants{"a NaN osb depth", nan, 8.875L, 10.375L, 175},
                             constants{"an allowable of 0 and no force", 9.875L, 8.875L, 10.375L, 0}}) {
    SCOPED_TRACE(c.what);
    for (const int pass_code : {dl_pass, t_with_cd, t_without_cd}) {
      model_fixture::frame f;
      build_chord(f, pass_code);
      // No force enters the right end section: 0 / 0 there with an
      // allowable of 0.
      f.node_at(0).set_reaction_y(1000);
      f.node_at(4).set_reaction_y(c.allowable == 0 ? 0 : 1000);
      post_processor_end_section check(1.0L, c.allowable, 1.0L, c.allowable, 12.75L, 227.25L, c.osb_depth,
                                       c.web_depth, c.node_depth, 0.5L, 1);
      check.process(f);
      EXPECT_TRUE(std::isnan(check.right_glue_ratio()));
      std::vector<std::string> texts;
      for (const structure::node_failure* failure : node_failures(f)) {
        texts.push_back(failure->message());
        EXPECT_TRUE(failure->reported());
      }
      std::vector<std::string> expected;
      if (pass_code != t_without_cd) {
        // An allowable of 0 makes the left ratio infinite: above 1.0.
        expected.push_back(c.allowable == 0 ? "Glue shear ratio exceeds 1.0:(inf) at node 1"
                                            : "Glue shear ratio is not a number:(nan) at node 1");
        expected.push_back("Glue shear ratio is not a number:(nan) at node 3");
      }
      EXPECT_EQ(texts, expected) << "pass code " << pass_code;
    }
  }
}

TEST(end_section_limits, a_zero_limit_raises_before_anything_is_computed) {
  model_fixture::frame f;
  build_chord(f);
  f.node_at(0).set_reaction_y(1250);

  struct limits {
    double left, right;
    const char* text;
  };
  for (const limits l : {limits{0, 0, "BUGBUG - no left-end-section specified"},
                         limits{0, 227.25, "BUGBUG - no left-end-section specified"},
                         limits{12.75, 0, "BUGBUG - no right-end-section specified"}}) {
    post_processor_end_section check = make_check(1, l.left, l.right);
    try {
      check.process(f);
      ADD_FAILURE() << "no exception for " << l.left << ", " << l.right;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), l.text);
    }
    EXPECT_EQ(check.left_glue_ratio(), -1.0);
  }
  EXPECT_EQ(f.failures_begin(), f.failures_end());
}

TEST(end_section_limits, a_system_without_nodes_is_left_as_it_is) {
  model_fixture::frame f;
  f.set_pass_code(dl_pass);
  post_processor_end_section check = make_check();
  fill_table(check);
  check.process(f);
  EXPECT_EQ(check.left_glue_ratio(), -1.0);
  EXPECT_EQ(check.right_glue_ratio(), -1.0);
  EXPECT_EQ(f.failures_begin(), f.failures_end());
  EXPECT_EQ(f.messages_begin(), f.messages_end());
}

// Crushing and minimum bearing at the left support (node 0, x 0).
struct bearing_case {
  const char* label;
  double bearing_length;
  double reaction;
  bool squash_block;
  int pass_code;
  std::vector<std::string> texts;  // failures in order
  std::vector<double> ratios;
};

// The case's name in test names, instead of its bytes.
void PrintTo(const bearing_case& c, std::ostream* os) { *os << c.label; }

class end_section_bearing : public ::testing::TestWithParam<bearing_case> {};

TEST_P(end_section_bearing, crushing_and_minimum_bearing_length) {
  const bearing_case& c = GetParam();
  model_fixture::frame f;
  build_chord(f, c.pass_code);
  // Keep the glue quiet: the check is about the support only.
  f.node_at(0).set_bearing_length(c.bearing_length);
  f.node_at(0).set_reaction_y(c.reaction);
  f.node_at(0).set_surcharge_y(200);
  f.node_at(0).set_squash_block(c.squash_block);
  f.node_at(4).set_bearing_length(3.5);  // the other support passes

  post_processor_end_section check(1.0L, 1e9L, 1.0L, 1e9L, 12.75L, 227.25L, 9.875L, 8.875L,
                                   10.375L, 0.5L, 1);
  fill_table(check);
  check.process(f);

  const auto failures = node_failures(f);
  ASSERT_EQ(failures.size(), c.texts.size());
  for (std::size_t i = 0; i < failures.size(); ++i) {
    EXPECT_EQ(failures[i]->message(), c.texts[i]);
    EXPECT_EQ(failures[i]->node_index(), 0u);
    if (std::isinf(c.ratios[i]))
      EXPECT_TRUE(std::isinf(static_cast<double>(failures[i]->ratio())));
    else
      EXPECT_NEAR(static_cast<double>(failures[i]->ratio()), c.ratios[i], 1e-12);
  }
  const bool crushing = !c.texts.empty() && c.texts[0].rfind("Reaction", 0) == 0;
  EXPECT_EQ(f.bearing_note_added(), crushing);
}

const std::string crush_3500 =
    "Reaction Exceeds Allowable End Section Crushing Force (3500.0).  Node:0 (x=0.0)";
const std::string crush_3000 =
    "Reaction Exceeds Allowable End Section Crushing Force (3000.0).  Node:0 (x=0.0)";
const std::string minimum = "Minimum bearing length is 1.75\"";

INSTANTIATE_TEST_SUITE_P(
    cases, end_section_bearing,
    ::testing::Values(
        bearing_case{"entry_3_5", 3.5, 3600, false, dl_pass, {crush_3500}, {1.03}},
        bearing_case{"entry_1_75", 3.4, 3600, false, dl_pass, {crush_3000}, {1.2}},
        bearing_case{"exactly_allowable", 3.5, 3500, false, dl_pass, {}, {}},
        bearing_case{"rounds_to_one", 3.5, 3517, false, dl_pass, {}, {}},
        bearing_case{"squash_block_takes_off_surcharge", 3.5, 3600, true, dl_pass, {}, {}},
        bearing_case{"crushing_needs_unfactored_pass", 3.5, 3600, false, t_with_cd, {}, {}},
        bearing_case{"crushing_in_t_pass", 3.5, 3600, false, t_without_cd, {crush_3500}, {1.03}},
        bearing_case{"short_bearing", 1.5, 100, false, dl_pass, {minimum}, {1.75 / 1.5}},
        bearing_case{"short_bearing_rounds_up", 1.746, 100, false, dl_pass, {}, {}},
        bearing_case{"no_bearing", 0.0, 100, false, dl_pass, {minimum},
                     {std::numeric_limits<double>::infinity()}},
        bearing_case{"short_bearing_needs_strength_pass", 1.5, 100, false, t_without_cd, {}, {}},
        // Below the shortest entry there is no crushing ratio at all.
        bearing_case{"short_bearing_big_reaction", 1.5, 9000, false, dl_pass, {minimum},
                     {1.75 / 1.5}}),
    [](const ::testing::TestParamInfo<bearing_case>& info) { return std::string(info.param.label); });

// A reaction that is no number gives a crushing ratio that never exceeds
// 1.0: it fails by name instead, where a crushing failure would be
// reported (without the note on bearing lengths, which a longer bearing
// would not mend).
TEST(end_section_crushing, a_ratio_that_is_not_a_number_fails_by_name) {
  for (const int pass_code : {dl_pass, t_without_cd, t_with_cd}) {
    model_fixture::frame f;
    build_chord(f, pass_code);
    f.node_at(0).set_bearing_length(3.5);
    f.node_at(0).set_reaction_y(std::numeric_limits<double>::quiet_NaN());
    f.node_at(4).set_bearing_length(3.5);
    post_processor_end_section check(1.0L, 1e9L, 1.0L, 1e9L, 12.75L, 227.25L, 9.875L, 8.875L, 10.375L, 0.5L, 1);
    fill_table(check);
    check.process(f);
    std::vector<std::string> texts;
    for (const structure::node_failure* failure : node_failures(f)) texts.push_back(failure->message());
    // The glue ratio of the left end is NaN as well (the reaction enters it).
    std::vector<std::string> expected;
    if (pass_code != t_without_cd) expected.push_back("Glue shear ratio is not a number:(nan) at node 1");
    if (pass_code != t_with_cd)
      expected.push_back(
          "Reaction is not a number against the Allowable End Section Crushing Force (3500.0).  Node:0 (x=0.0)");
    EXPECT_EQ(texts, expected) << "pass code " << pass_code;
    EXPECT_FALSE(f.bearing_note_added());
  }
}

TEST(end_section_crushing, message_names_absolute_x_and_node_and_is_added_once) {
  model_fixture::frame f;
  build_chord(f);
  f.set_x_offset(-2.5L);
  for (std::uint32_t i : {0u, 4u}) {
    f.node_at(i).set_bearing_length(5.5);
    f.node_at(i).set_reaction_y(4120);
  }
  post_processor_end_section check(1.0L, 1e9L, 1.0L, 1e9L, 12.75L, 227.25L, 9.875L, 8.875L,
                                   10.375L, 0.5L, 1);
  fill_table(check);
  check.process(f);

  const auto failures = node_failures(f);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0]->message(),
            "Reaction Exceeds Allowable End Section Crushing Force (4000.0).  Node:0 (x=-2.5)");
  EXPECT_EQ(failures[1]->message(),
            "Reaction Exceeds Allowable End Section Crushing Force (4000.0).  Node:4 (x=237.5)");
  EXPECT_NEAR(static_cast<double>(failures[1]->ratio()), 1.03, 1e-12);
  const auto texts = messages(f);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind("- Bearing length less than minimum required by NDS.", 0), 0u);
  EXPECT_EQ(f.messages_begin()->first, structure::system::priority_notes);
}

TEST(end_section_crushing, only_restrained_nodes_strictly_inside_the_zones) {
  // At the limits, or a rounding's width (1e-10") inside them, which is
  // at them.
  for (const double inside : {0.0, 1e-10}) {
    SCOPED_TRACE(inside);
    model_fixture::frame f;
    build_chord(f);
    f.node_at(1).set_x(12.75 - inside);
    f.node_at(3).set_x(227.25 + inside);
    // Nodes at the limits (1 and 3) and mid-span (2) restrained with short
    // bearing: none is checked. Node 4 restrained only against rotation is.
    for (std::uint32_t i : {1u, 2u, 3u}) {
      f.node_at(i).set_restrain_y(true);
      f.node_at(i).set_bearing_length(1.0);
    }
    f.node_at(0).set_bearing_length(3.5);
    f.node_at(4).set_restrain_y(false);
    f.node_at(4).set_restrain_rotate_z(true);
    f.node_at(4).set_bearing_length(1.0);

    post_processor_end_section check = make_check();
    fill_table(check);
    check.process(f);

    const auto failures = node_failures(f);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->node_index(), 4u);
    EXPECT_EQ(failures[0]->message(), minimum);
  }
}

TEST(end_section_crushing, empty_table_records_nothing) {
  model_fixture::frame f;
  build_chord(f);
  f.node_at(0).set_bearing_length(0.0);
  f.node_at(0).set_reaction_y(1e6);
  post_processor_end_section check(1.0L, 1e12L, 1.0L, 1e12L, 12.75L, 227.25L, 9.875L, 8.875L,
                                   10.375L, 0.5L, 1);
  check.process(f);
  EXPECT_EQ(f.failures_begin(), f.failures_end());
}

TEST(end_section_clone, copies_settings_table_and_results) {
  model_fixture::frame f;
  build_chord(f);
  f.node_at(0).set_reaction_y(1000);
  post_processor_end_section check = make_check(2);
  fill_table(check, 2);
  check.set_allowable_shear_in_glue_right(200);

  std::unique_ptr<post_processor_end_section> before(check.clone());
  check.process(f);
  std::unique_ptr<post_processor_end_section> after(check.clone());

  EXPECT_EQ(before->left_glue_ratio(), -1.0);
  EXPECT_NEAR(after->left_glue_ratio(), 0.42, 1e-12);  // 0.834 / 2 plies
  for (const auto* c : {before.get(), after.get()}) {
    EXPECT_EQ(c->bearing_table(), check.bearing_table());
    EXPECT_EQ(c->bearing_table().at(7.25L), 9000.0L);
    EXPECT_EQ(c->allowable_shear_in_glue_right(), 200.0);
    EXPECT_EQ(c->plies(), 2);
    EXPECT_EQ(c->shear_flow_constant(), 0.5L);
  }
}

}  // namespace
