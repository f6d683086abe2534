// Squash blocks: a node that names a bearing node hands up to 8500 pounds
// of its vertical load straight to that bearing; the frame carries the
// rest, and the bearing's reaction gets the transferred load back.

#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver_frames.h"

namespace {

using namespace solver_frames;

// Pin (node 0) at x 0, free nodes at x 25 and x 50, roller (node 3) at
// x 100; a simple beam made of three members.
structure::plane_frame beam_with_two_loaded_nodes() {
  structure::plane_frame f;
  add_material(f, "m", 1.0e7);
  add_section(f, "s", 100.0, 10.0);
  add_node(f, 0, 0, pin);
  add_node(f, 25, 0);
  add_node(f, 50, 0);
  add_node(f, 100, 0, roller);
  add_member(f, 0, 1);
  add_member(f, 1, 2);
  add_member(f, 2, 3);
  return f;
}

void analyze(structure::plane_frame& f) {
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
}

TEST(SolverSquashBlock, OneNodeMovesItsLoadUpToTheCapacity) {
  struct row {
    double load;          // total vertical load at node 1
    double kept;          // what the frame keeps there
    double surcharge;     // what the bearing records
  };
  // -5000 moves whole; -12000 keeps -3500; an uplift moves the other way.
  for (const row r : {row{-5000, 0, 5000}, row{-12000, -3500, 8500}, row{3000, 0, -3000},
                      row{9000, 500, -8500}}) {
    SCOPED_TRACE(r.load);
    structure::plane_frame f = beam_with_two_loaded_nodes();
    add_joint_load(f, 1, 0, r.load);
    f.node_at(1).set_squash_idx(0.0);
    analyze(f);

    EXPECT_DOUBLE_EQ(f.node_at(1).total_load_y(), r.kept);
    EXPECT_DOUBLE_EQ(f.node_at(0).surcharge_y(), r.surcharge);
    // The frame carries the kept load at x 25 of a span of 100 (statics),
    // and the bearing also takes what the block carried.
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), -r.kept * 0.75 + r.surcharge));
    EXPECT_TRUE(near_rel(f.node_at(3).reaction_y(), -r.kept * 0.25, 1e-9, 1e-9));
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y() + f.node_at(3).reaction_y(), -r.load));
  }
}

// Two nodes naming one bearing: the bearing's reaction gets their
// transfers once each, never twice, and nothing is dropped.
TEST(SolverSquashBlock, SeveralNodesNamingOneBearingCountOnce) {
  struct row {
    double load1, load2;
    double kept1, kept2;
    double surcharge;
  };
  for (const row r : {row{-5000, -6000, 0, 0, 11000}, row{-12000, -5000, -3500, 0, 13500}}) {
    SCOPED_TRACE(r.load1);
    structure::plane_frame f = beam_with_two_loaded_nodes();
    add_joint_load(f, 1, 0, r.load1);
    add_joint_load(f, 2, 0, r.load2);
    f.node_at(1).set_squash_idx(0.0);
    f.node_at(2).set_squash_idx(0.0);
    analyze(f);

    EXPECT_DOUBLE_EQ(f.node_at(1).total_load_y(), r.kept1);
    EXPECT_DOUBLE_EQ(f.node_at(2).total_load_y(), r.kept2);
    EXPECT_DOUBLE_EQ(f.node_at(0).surcharge_y(), r.surcharge);
    const double frame_share = -r.kept1 * 0.75 - r.kept2 * 0.5;
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), frame_share + r.surcharge));
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y() + f.node_at(3).reaction_y(),
                         -(r.load1 + r.load2)));
  }
}

TEST(SolverSquashBlock, TwoBearingsEachGetTheirOwnSurcharge) {
  structure::plane_frame f = beam_with_two_loaded_nodes();
  add_joint_load(f, 1, 0, -4000);
  add_joint_load(f, 2, 0, -7000);
  f.node_at(1).set_squash_idx(0.0);
  f.node_at(2).set_squash_idx(3.0);
  analyze(f);
  EXPECT_DOUBLE_EQ(f.node_at(0).surcharge_y(), 4000);
  EXPECT_DOUBLE_EQ(f.node_at(3).surcharge_y(), 7000);
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), 4000));
  EXPECT_TRUE(near_rel(f.node_at(3).reaction_y(), 7000));
}

TEST(SolverSquashBlock, SurchargeIsRebuiltOnEverySolve) {
  structure::plane_frame f = beam_with_two_loaded_nodes();
  add_joint_load(f, 1, 0, -5000);
  f.node_at(1).set_squash_idx(0.0);
  analyze(f);
  analyze(f);
  EXPECT_DOUBLE_EQ(f.node_at(0).surcharge_y(), 5000);
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), 5000));
}

TEST(SolverSquashBlock, IndexIsTruncatedAndMustNameANode) {
  structure::plane_frame f = beam_with_two_loaded_nodes();
  add_joint_load(f, 1, 0, -100);
  f.node_at(1).set_squash_idx(3.7);  // node 3
  analyze(f);
  EXPECT_DOUBLE_EQ(f.node_at(3).surcharge_y(), 100);

  // -1.0 is no link; any other value that names no node is a broken link.
  for (double bad : {4.0, -2.0, -0.5, 1.0e12}) {
    SCOPED_TRACE(bad);
    structure::plane_frame g = beam_with_two_loaded_nodes();
    g.node_at(2).set_squash_idx(bad);
    std::ostringstream log;
    g.set_log(&log);
    try {
      g.analyze();
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      std::ostringstream expected;
      expected.imbue(std::locale::classic());
      expected << "Node 2 names squash-block bearing node " << bad
               << ", which is not a node of the structure.";
      EXPECT_EQ(e.what(), expected.str());
    }
  }
}

// The solver and the node inserts and removals read a link by one rule:
// -1.0 is none, a value from 0 up names the node at its truncated
// position, anything else names no node. A link between -1 and 0 is
// neither read as node 0 nor renumbered.
TEST(SolverSquashBlock, OneRuleReadsALinkEverywhere) {
  struct row {
    double link;
    bool has_link;
    long long names;  // -1: no node
  };
  const double nan = std::nan("");
  for (const row r : {row{-1.0, false, -1}, row{0.0, true, 0}, row{-0.0, true, 0},
                      row{3.7, true, 3}, row{-0.5, true, -1}, row{-2.0, true, -1},
                      row{nan, true, -1}, row{5.0e9, true, -1}}) {
    SCOPED_TRACE(r.link);
    structure::node n;
    n.set_squash_idx(r.link);
    EXPECT_EQ(n.has_squash_link(), r.has_link);
    EXPECT_EQ(n.squash_link().has_value(), r.names >= 0);
    if (r.names >= 0) {
      EXPECT_EQ(*n.squash_link(), static_cast<std::uint32_t>(r.names));
    }

    // A node inserted in front moves a link that names a node, and only
    // such a link.
    structure::plane_frame f = beam_with_two_loaded_nodes();
    f.node_at(2).set_squash_idx(r.link);
    f.insert_node_sorted(structure::node());  // at x 0, y 0: after node 0
    const double moved = f.node_at(3).squash_idx();
    if (r.names >= 1) {
      EXPECT_EQ(moved, r.link + 1.0);
    } else if (std::isnan(r.link)) {
      EXPECT_TRUE(std::isnan(moved));
    } else {
      EXPECT_EQ(moved, r.link);
    }
  }
}

// A link to a node that nothing holds vertically moves nothing: there is
// no support below to take the load, so the frame keeps it and the real
// supports carry it (statics: 5000 at x 25 of 100 gives 3750 and 1250).
TEST(SolverSquashBlock, ALinkToANodeNotHeldVerticallyMovesNothing) {
  for (const bool held_horizontally : {false, true}) {
    SCOPED_TRACE(held_horizontally);
    structure::plane_frame f = beam_with_two_loaded_nodes();
    add_joint_load(f, 1, 0, -5000);
    f.node_at(2).set_restrain_x(held_horizontally);
    f.node_at(1).set_squash_idx(2.0);
    analyze(f);
    EXPECT_DOUBLE_EQ(f.node_at(1).total_load_y(), -5000);
    EXPECT_EQ(f.node_at(2).surcharge_y(), 0);
    EXPECT_EQ(f.node_at(2).reaction_y(), 0);
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), 3750));
    EXPECT_TRUE(near_rel(f.node_at(3).reaction_y(), 1250));
  }
}

}  // namespace
