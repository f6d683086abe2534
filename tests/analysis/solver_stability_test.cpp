// What the solver does with degrees of freedom that a frame barely holds or
// does not hold at all: rotations that no member resists and nodes that no
// member meets are held by the solver, a structure a hair from a mechanism
// is refused, and every refusal names the node and the degree of freedom.

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver_frames.h"

namespace {

using namespace solver_frames;

// A king-post truss of pin-ended bars: nodes 0 to 2 along the bottom (48
// apart), apex 3 at height 36; 1000 lb down at node 1. With held_by_flags
// every node carries its rotation restraint as in a truss model; without,
// the nodes have only their pin and roller.
structure::plane_frame king_post_truss(bool held_by_flags) {
  structure::plane_frame f;
  add_material(f, "m", 1.6e6);
  add_section(f, "s", 5.25, 1.0);
  const bool r = held_by_flags;
  add_node(f, 0, 0, {true, true, r});
  add_node(f, 48, 0, {false, false, r});
  add_node(f, 96, 0, {false, true, r});
  add_node(f, 48, 36, {false, false, r});
  add_member(f, 0, 1, 0.0);
  add_member(f, 1, 2, 0.0);
  add_member(f, 0, 3, 0.0);
  add_member(f, 1, 3, 0.0);
  add_member(f, 2, 3, 0.0);
  add_joint_load(f, 1, 0, -1000);
  return f;
}

// A beam (bending members) on a pin and a roller, 96 long, with a king post
// of pin-ended bars hung under its middle: only the post's foot (node 3) is
// met by pin-ended members alone. Load 500 lb down at the foot.
structure::plane_frame beam_with_hung_post(bool held_by_flags) {
  structure::plane_frame f;
  add_material(f, "m", 1.6e6);
  add_section(f, "s", 5.25, 5.359375);
  add_node(f, 0, 0, pin);
  add_node(f, 48, 0);
  add_node(f, 96, 0, roller);
  add_node(f, 48, -24, {false, false, held_by_flags});
  add_member(f, 0, 1);
  add_member(f, 1, 2);
  add_member(f, 0, 3, 0.0);
  add_member(f, 1, 3, 0.0);
  add_member(f, 2, 3, 0.0);
  add_joint_load(f, 3, 0, -500);
  return f;
}

std::string solve(structure::plane_frame& f) {
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  return log.str();
}

// Holding a rotation that no member resists changes no result: the frame
// solves exactly as the one whose nodes are flagged, and the nodes keep
// their own flags, so no check or drawing takes them for supports.
TEST(SolverStability, RotationsThatNoMemberResistsAreHeldBySolverAlone) {
  struct frame_case {
    const char* name;
    std::function<structure::plane_frame(bool)> make;
    std::vector<std::uint32_t> held;  // the degrees of freedom the solver holds
  };
  const frame_case cases[] = {
      {"king-post truss", king_post_truss, {2, 5, 8, 11}},
      {"beam with a hung post", beam_with_hung_post, {11}},
  };
  for (const frame_case& c : cases) {
    SCOPED_TRACE(c.name);
    structure::plane_frame flagged = c.make(true);
    structure::plane_frame plain = c.make(false);
    const std::string flagged_log = solve(flagged);
    const std::string plain_log = solve(plain);

    EXPECT_TRUE(plain.analysed());
    EXPECT_TRUE(flagged.held_freedoms().empty());
    EXPECT_EQ(plain.held_freedoms(), c.held);
    EXPECT_EQ(plain.restraint_list(), flagged.restraint_list());
    EXPECT_EQ(plain.displacements(), flagged.displacements());
    for (std::uint32_t i = 0; i < plain.nodes_count(); ++i) {
      const structure::node& n = plain.node_at(i);
      EXPECT_FALSE(n.restrain_rotate_z()) << i;
      EXPECT_EQ(n.reaction_x(), flagged.node_at(i).reaction_x()) << i;
      EXPECT_EQ(n.reaction_y(), flagged.node_at(i).reaction_y()) << i;
      EXPECT_EQ(n.reaction_moment_z(), 0.0) << i;
    }
    for (std::uint32_t m = 0; m < plain.members_count(); ++m) {
      EXPECT_EQ(plain.member_at(m).end_action_i_force_x(), flagged.member_at(m).end_action_i_force_x());
      EXPECT_EQ(plain.member_at(m).end_action_j_moment_z(), flagged.member_at(m).end_action_j_moment_z());
    }
    // The log says which rotations the solver holds; the flagged frame's
    // log has no such line.
    for (std::uint32_t d : c.held) {
      const std::string line =
          "Node " + std::to_string(d / 3) + " rotation restrained: only pin-ended members meet it.\n";
      EXPECT_NE(plain_log.find(line + (d == c.held.back() ? "Restraint Lists Initialized." : "")),
                std::string::npos)
          << plain_log;
    }
    EXPECT_EQ(flagged_log.find("rotation restrained"), std::string::npos);
  }

  // The truss by the method of joints: reactions 500 each, post 1000 in
  // tension, bottom chord P a / (2 h) = 666.667 in tension.
  structure::plane_frame truss = king_post_truss(false);
  solve(truss);
  EXPECT_TRUE(near_rel(truss.node_at(0).reaction_y(), 500));
  EXPECT_TRUE(near_rel(truss.node_at(2).reaction_y(), 500));
  EXPECT_TRUE(near_rel(-truss.member_at(3).end_action_i_force_x(), 1000));
  EXPECT_TRUE(near_rel(-truss.member_at(0).end_action_i_force_x(), 1000.0 * 48 / 72));
}

// A rotation that no member resists cannot carry a moment: a moment there
// is a mechanism, refused with the node, where the frame would otherwise
// lose the moment silently.
TEST(SolverStability, MomentOnARotationThatNoMemberResistsIsRefused) {
  structure::plane_frame f = king_post_truss(false);
  add_joint_load(f, 3, 0, 0, 50);
  std::ostringstream log;
  f.set_log(&log);
  try {
    f.analyze();
    ADD_FAILURE() << "no error";
  } catch (const structure::unstable_freedom& e) {
    EXPECT_STREQ(e.what(),
                 "Node 3 carries a moment of 50, but no member resists its rotation: only "
                 "pin-ended members meet it.");
    EXPECT_EQ(e.node_index(), 3u);
    EXPECT_EQ(e.freedom(), 2u);
    EXPECT_EQ(e.why(), structure::unstable_freedom::cause::unresisted_load);
  }
  EXPECT_FALSE(f.analysed());
}

// A beam of 96 (E I = 1.6e6 * 5.359375) on a pin at node 0 and a roller at
// node 3, with 1000 lb down at its middle node 2; node 1 lies off the beam
// and no member meets it, restrained as the case says, loaded with
// (fx, fy, mz).
structure::plane_frame beam_beside_a_lone_node(restraint lone, double fx, double fy, double mz) {
  structure::plane_frame f;
  add_material(f, "m", 1.6e6);
  add_section(f, "s", 5.25, 5.359375);
  add_node(f, 0, 0, pin);
  add_node(f, 30, 10, lone);
  add_node(f, 48, 0);
  add_node(f, 96, 0, roller);
  add_member(f, 0, 2);
  add_member(f, 2, 3);
  add_joint_load(f, 2, 0, -1000);
  if (fx != 0 || fy != 0 || mz != 0) add_joint_load(f, 1, fx, fy, mz);
  return f;
}

// A node that no member meets is no part of the structure: the solver holds
// every direction that the node does not hold itself, and the beam solves
// as it would without it (reactions P / 2, mid-span deflection P L^3 /
// (48 E I)). A load on a direction the node holds itself goes straight to
// its support; a load on a held direction is refused with the node.
TEST(SolverStability, ANodeThatNoMemberMeetsIsHeldAndCarriesNoLoad) {
  const double P = 1000, L = 96, EI = 1.6e6 * 5.359375;
  struct lone_case {
    const char* name;
    restraint lone;
    double fx, fy, mz;
    std::vector<std::uint32_t> held;
    const char* refusal;  // null: analysed
    unsigned freedom;
  };
  const lone_case cases[] = {
      {"free, unloaded", free_node, 0, 0, 0, {3, 4, 5}, nullptr, 0},
      {"held vertically, loaded there", roller, 0, -10, 0, {3, 5}, nullptr, 0},
      {"free, loaded down", free_node, 0, -10, 0, {3, 4, 5},
       "Node 1 carries a load of -10, but no member meets it.", 1},
      {"held vertically, pushed sideways", roller, 7, -10, 0, {3, 5},
       "Node 1 carries a load of 7, but no member meets it.", 0},
      {"free, turned", free_node, 0, 0, 50, {3, 4, 5},
       "Node 1 carries a load of 50, but no member meets it.", 2},
  };
  for (const lone_case& c : cases) {
    SCOPED_TRACE(c.name);
    structure::plane_frame f = beam_beside_a_lone_node(c.lone, c.fx, c.fy, c.mz);
    std::ostringstream log;
    f.set_log(&log);
    if (c.refusal) {
      try {
        f.analyze();
        ADD_FAILURE() << "no error";
      } catch (const structure::unstable_freedom& e) {
        EXPECT_STREQ(e.what(), c.refusal);
        EXPECT_EQ(e.node_index(), 1u);
        EXPECT_EQ(e.freedom(), c.freedom);
        EXPECT_EQ(e.why(), structure::unstable_freedom::cause::unconnected_load);
      }
      EXPECT_FALSE(f.analysed());
      continue;
    }
    f.analyze();
    EXPECT_TRUE(f.analysed());
    EXPECT_EQ(f.held_freedoms(), c.held);
    EXPECT_NE(log.str().find("Node 1 held: no member meets it.\nRestraint Lists Initialized."),
              std::string::npos)
        << log.str();
    EXPECT_EQ(log.str().find("rotation restrained"), std::string::npos);
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), P / 2));
    EXPECT_TRUE(near_rel(f.node_at(3).reaction_y(), P / 2));
    EXPECT_TRUE(near_rel(f.node_at(2).displacement_y(), -P * L * L * L / (48 * EI)));
    const structure::node& lone = f.node_at(1);
    EXPECT_EQ(lone.displacement_x(), 0);
    EXPECT_EQ(lone.displacement_y(), 0);
    EXPECT_EQ(lone.displacement_theta_z(), 0);
    EXPECT_EQ(lone.reaction_y(), -c.fy);
    EXPECT_EQ(lone.restrain_x(), c.lone.x);
    EXPECT_EQ(lone.restrain_rotate_z(), c.lone.rz);
  }
}

// A beam of length L = 100 (E I = 1e8) on a pin at node 0 whose other end,
// node 1, rests on a pin-ended post of axial stiffness k down to a fixed
// node 2. Without the post the beam turns about the pin. Eliminating the
// pin's rotation and the end's deflection (E I / L = a) leaves the end
// rotation the pivot 3 a k L^2 / (3 a + k L^2) of its diagonal 4 a, a ratio
// r = 3 k L^2 / (4 (3 a + k L^2)); so k = 12 r a / (L^2 (3 - 4 r)). Loaded
// with P at node 1 the beam turns rigidly: the end moves down P / k.
TEST(SolverStability, NearlySingularFramesAreRefusedStableOnesSolved) {
  const double L = 100, EI = 1.0e8, a = EI / L, P = 1, h = 10;
  struct row {
    double ratio;
    bool refused;
  };
  for (const row r : {row{1e-12, true}, row{1e-9, true}, row{5e-9, true}, row{2e-8, false},
                      row{1e-6, false}, row{1e-3, false}}) {
    SCOPED_TRACE(r.ratio);
    const double k = 12 * r.ratio * a / (L * L * (3 - 4 * r.ratio));
    structure::plane_frame f;
    add_material(f, "m", 1.0e8);
    add_section(f, "s", 1.0e4, 1.0);
    add_material(f, "post", 1.0);
    add_section(f, "post", k * h, 1.0);  // E A / h = k
    add_node(f, 0, 0, pin);
    add_node(f, L, 0);
    add_node(f, L, -h, fixed);
    add_member(f, 0, 1);
    add_member(f, 1, 2, 0.0, "post", "post");
    add_joint_load(f, 1, 0, -P);
    std::ostringstream log;
    f.set_log(&log);
    if (!r.refused) {
      f.analyze();
      EXPECT_TRUE(near_rel(f.node_at(1).displacement_y(), -P / k, 1e-6));
      EXPECT_TRUE(near_rel(f.node_at(2).reaction_y(), P, 1e-6));
      continue;
    }
    try {
      f.analyze();
      ADD_FAILURE() << "no error";
    } catch (const structure::unstable_freedom& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("<analysis/decompose_band> - decompose_band(...)\n(sum == ", 0), 0u) << text;
      EXPECT_NE(text.find(") <= 0\n\nThis is typically caused by a structure that does not have "
                          "enough supports.  Try configuring the structure to have one pin and one "
                          "roller."),
                std::string::npos)
          << text;
      EXPECT_EQ(e.node_index(), 1u);
      EXPECT_EQ(e.freedom(), 2u);
      EXPECT_EQ(e.why(), structure::unstable_freedom::cause::no_stiffness);
    }
    EXPECT_FALSE(f.analysed());
  }
}

}  // namespace
