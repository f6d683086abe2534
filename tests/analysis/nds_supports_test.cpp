// Bearing and uplift at the supports of the NDS check.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>

#include "nds_fixture.h"

using namespace nds_fixture;
using structure::post_processor_nds_2001;

namespace {

// A bottom chord of flat 2x4 members through nodes at x 0, 20, 40, ...;
// the listed nodes are supports (restrained vertically) on 3.5 inch bearings.
void chord_line(frame& f, int nodes, std::initializer_list<int> supports, int pass_code = dl) {
  prepare(f, pass_code);
  for (int i = 0; i < nodes; ++i) {
    structure::node n;
    n.set_x(20.0 * i);
    f.add_node(n);
  }
  for (int i = 0; i + 1 < nodes; ++i) {
    structure::member m;
    m.set_from(i);
    m.set_to(i + 1);
    m.set_category("chord");
    m.set_material_id("wood");
    m.set_cross_section_id("2x4");
    f.add_member(m).calculate_length();
  }
  for (int s : supports) {
    f.node_at(s).set_restrain_y(true);
    f.node_at(s).set_bearing_length(3.5);
  }
}

void support(frame& f, int node, double reaction_y, double bearing_length) {
  f.node_at(node).set_reaction_y(reaction_y);
  f.node_at(node).set_bearing_length(bearing_length);
}

int count_of(const std::vector<std::string>& texts, const std::string& text) {
  int n = 0;
  for (const auto& t : texts) n += t == text;
  return n;
}

const std::string bearing_advice =
    "- Bearing length less than minimum required by NDS.  Try  increasing the bearing length "
    "and/or transmitting up to 10,000 pounds of surcharge load (when the surcharge is located "
    "directly above the support at end of Brindlast) by using SPGr2 or better squash blocks.";

}  // namespace

TEST(NdsSupports, StandardBearingLength) {
  const std::pair<long double, long double> rows[] = {
      {0.0L, 1.5L},  {1.49L, 1.5L},  {1.5L, 3.5L},   {3.5L, 5.5L},   {5.49L, 5.5L},
      {5.5L, 7.25L}, {7.25L, 9.25L}, {9.25L, 9.25L}, {10.0L, 10.0L},
  };
  for (const auto& [length, expected] : rows)
    EXPECT_EQ(post_processor_nds_2001::standard_bearing_length(length), expected) << length;
}

TEST(NdsSupports, BearingLengthAgainstCompressionPerpendicularToGrain) {
  // b 3.5, Fcp 565. Nodes 0 and 2 are exterior, node 1 interior.
  struct row {
    int node;
    double reaction;
    double bearing_length;
    double fbrg;
    const char* text;  // null: nothing recorded
    double ratio;
  };
  const row rows[] = {
      // Exterior, R 1200: lreq 0.6068.
      {0, 1200, 3.5, 97.96, nullptr, 0},
      {0, 1200, 0.5, 685.71,
       "NDS 2015, 3.10: Bearing Length at exterior node 0 less than minimum required by NDS "
       "(0.61\")",
       1200 / (3.5 * 565) / 0.5},
      // Interior, R 3000: lreq 1.1421 (ratio rounded when recorded).
      {1, 3000, 1.5, 571.43, nullptr, 0},
      {1, 3000, 1.0, 857.14,
       "NDS 2015, 3.10: Bearing Length at interior node 1 less than minimum required by NDS "
       "(1.14\") ",
       1.14},
      // Interior, R 100: lreq held at 0.375.
      {1, 100, 0.25, 114.29,
       "NDS 2015, 3.10: Bearing Length at interior node 1 less than minimum required by NDS "
       "(0.38\") ",
       1.5},
      // Interior, R 12,000: lreq 5.693 reaches 5.5, judged as exterior (lreq 6.068).
      {1, 12000, 3.5, 979.59,
       "NDS 2015, 3.10: Bearing Length at exterior node 1 less than minimum required by NDS "
       "(6.07\")",
       12000 / (3.5 * 565) / 3.5},
      // Exactly at the switch, R 11,617.8125: lreq is 5.5 exactly, its
      // standard bearing length 7.25, so the exterior rule applies
      // (lreq 5.875, shown as 5.88).
      {1, 11617.8125, 3.5, 948.39,
       "NDS 2015, 3.10: Bearing Length at exterior node 1 less than minimum required by NDS "
       "(5.88\")",
       5.875 / 3.5},
      // Just below the switch the interior rule applies.
      {1, 11617.8, 5.0, 663.87,
       "NDS 2015, 3.10: Bearing Length at interior node 1 less than minimum required by NDS "
       "(5.50\") ",
       1.1},
  };
  for (const row& r : rows) {
    frame f;
    chord_line(f, 3, {0, 1, 2});
    support(f, r.node, r.reaction, r.bearing_length);
    const auto check = run(f);
    EXPECT_NEAR(f.node_at(r.node).output_fbrg(), r.fbrg, 0.005) << r.node << " R " << r.reaction;
    EXPECT_TRUE(f.node_at(r.node).has_been_checked());
    const auto list = failures(f);
    const auto notes = messages(f);
    if (r.text == nullptr) {
      EXPECT_TRUE(list.empty()) << r.reaction;
      EXPECT_EQ(count_of(notes, bearing_advice), 0);
      EXPECT_TRUE(check.conforms());
      continue;
    }
    ASSERT_EQ(list.size(), 1u) << r.reaction;
    EXPECT_EQ(list[0].text, r.text);
    EXPECT_NEAR(static_cast<double>(list[0].ratio), r.ratio, 1e-9);
    EXPECT_TRUE(list[0].reported);
    EXPECT_EQ(count_of(notes, bearing_advice), 1);
    EXPECT_FALSE(check.conforms());
  }
}

TEST(NdsSupports, ZeroBearingLength) {
  // With a reaction the support fails by an infinite ratio; without one it
  // shows no stress. No NaN either way.
  const double inf = std::numeric_limits<double>::infinity();
  {
    frame f;
    chord_line(f, 2, {0, 1});
    support(f, 0, 1200, 0);
    support(f, 1, 0, 0);
    run(f);
    const auto list = failures(f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text,
              "NDS 2015, 3.10: Bearing Length at exterior node 0 less than minimum required by NDS "
              "(0.61\")");
    EXPECT_EQ(static_cast<double>(list[0].ratio), inf);
    EXPECT_EQ(f.node_at(0).output_fbrg(), inf);
    EXPECT_EQ(f.node_at(1).output_fbrg(), 0.0);
  }
  {
    // A negative bearing length is no bearing either: no negative ratio
    // that would pass the loaded support.
    frame f;
    chord_line(f, 2, {0, 1});
    support(f, 0, 1200, -3.5);
    support(f, 1, 0, 3.5);
    run(f);
    const auto list = failures(f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(static_cast<double>(list[0].ratio), inf);
    EXPECT_EQ(f.node_at(0).output_fbrg(), inf);
  }
  {
    // An interior support still needs its 0.375 inches.
    frame f;
    chord_line(f, 3, {0, 1, 2});
    support(f, 0, 0, 0);
    support(f, 2, 0, 0);
    support(f, 1, 0, 0);
    run(f);
    const auto list = failures(f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(static_cast<double>(list[0].ratio), inf);
    EXPECT_EQ(f.node_at(1).output_fbrg(), 0.0);
  }
}

TEST(NdsSupports, OneOrTwoSupportsAreExterior) {
  for (int supports : {1, 2}) {
    frame f;
    chord_line(f, 3, {});
    f.node_at(1).set_restrain_y(true);
    if (supports == 2) f.node_at(2).set_restrain_y(true);
    support(f, 1, 1200, 0.5);
    run(f);
    const auto list = failures(f);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text.rfind("NDS 2015, 3.10: Bearing Length at exterior node 1", 0), 0u);
  }
}

TEST(NdsSupports, UpliftWarning) {
  // Node 12 at x 240 pulls down on its support.
  frame f;
  chord_line(f, 13, {0, 12});
  support(f, 12, -50, 3.5);
  run(f);
  const auto notes = messages(f);
  EXPECT_EQ(count_of(notes, "NDS 2015, 3.10: - WARNING: Uplift At Node 12 [240.00\"]"), 1);
  EXPECT_NEAR(f.node_at(12).output_fbrg(), 50 / (3.5 * 3.5), 1e-9);  // R = 50
  for (auto it = f.messages_begin(); it != f.messages_end(); ++it) {
    if (it->second.find("Uplift") != std::string::npos) {
      EXPECT_EQ(it->first, 9);
    }
  }
}

TEST(NdsSupports, UpliftNamesTheNodesOwnX) {
  // The pass may sit right of the joist's origin: the warning names the
  // node's x in the frame, not its absolute x (264).
  frame f;
  chord_line(f, 13, {0, 12});
  f.set_x_offset(24);
  ASSERT_EQ(f.node_at(12).absolute_x(), 264.0L);
  support(f, 12, -50, 3.5);
  run(f);
  EXPECT_EQ(count_of(messages(f), "NDS 2015, 3.10: - WARNING: Uplift At Node 12 [240.00\"]"), 1);
}

TEST(NdsSupports, EachSupportIsCheckedOnceAndTheAdviceAddedOnce) {
  // Node 1 is reached by two members; nodes 0, 1 and 2 all fail and lift.
  frame f;
  chord_line(f, 4, {0, 1, 2, 3});
  support(f, 0, -1200, 0.5);
  support(f, 1, -3000, 1.0);
  support(f, 2, -3000, 1.0);
  support(f, 3, 0, 3.5);
  run(f);
  EXPECT_EQ(failures(f).size(), 3u);
  const auto notes = messages(f);
  EXPECT_EQ(count_of(notes, bearing_advice), 1);
  EXPECT_EQ(count_of(notes, "NDS 2015, 3.10: - WARNING: Uplift At Node 1 [20.00\"]"), 1);
}

TEST(NdsSupports, BearingFailuresOnlyInUnfactoredPasses) {
  for (int code : {dl, t_without_cd, t_with_cd}) {
    frame f;
    chord_line(f, 2, {0, 1}, code);
    support(f, 0, -1200, 0.5);
    run(f);
    EXPECT_EQ(failures(f).size(), code == t_with_cd ? 0u : 1u) << code;
    EXPECT_NEAR(f.node_at(0).output_fbrg(), 685.71, 0.005);
    EXPECT_EQ(count_of(messages(f), "NDS 2015, 3.10: - WARNING: Uplift At Node 0 [0.00\"]"), 1);
  }
}

TEST(NdsSupports, UnsupportedAndNonWoodEndsAreLeftAlone) {
  frame f;
  chord_line(f, 2, {0});
  structure::material_steel steel;
  steel.set_id("steel");
  f.add_material(steel);
  f.member_at(0).set_material_id("steel");
  support(f, 0, 1200, 0.5);
  support(f, 1, 1200, 0.5);  // not restrained
  run(f);
  EXPECT_TRUE(failures(f).empty());
  EXPECT_FALSE(f.node_at(0).has_been_checked());
  EXPECT_EQ(f.node_at(0).output_fbrg(), 0.0);
}
