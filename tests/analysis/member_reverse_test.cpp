// A member turned end for end runs from its old to node to its old from
// node and carries its in-span loads as before: the structure gives the
// same reactions, displacements and member forces (in the frame's axes, by
// node) whichever way its members run.

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "solver_frames.h"

namespace {

using namespace solver_frames;

void add_point(structure::system& s, std::uint32_t member, double at, double fx, double fy,
               double mz) {
  structure::load_concentrated l;
  l.set_local_x(at);
  l.set_force_x(fx);
  l.set_force_y(fy);
  l.set_moment_z(mz);
  s.member_at(member).add_load(l);
}

void add_rising(structure::system& s, std::uint32_t member, double fx, double fy) {
  structure::load_linearly_variable l;
  l.set_force_x(fx);
  l.set_force_y(fy);
  s.member_at(member).add_load(l);
}

structure::plane_frame solved(structure::plane_frame f) {
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  f.set_log(nullptr);
  return f;
}

// A pin at 0, a roller at 100, a load rising from 0 at x = 0 to 1 lb/in
// down at x = 100 (50 lb at x = 66.67) and 30 lb down at x = 25: the pin
// carries 50 / 3 + 30 * 75 / 100 = 39.1667 lb, the roller 100 / 3 + 30 *
// 25 / 100 = 40.8333 lb, given left to right or turned.
TEST(MemberReverse, SimpleBeamKeepsItsReactions) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as given");
    structure::plane_frame f = pin_roller_beam();
    add_rising(f, 0, 0, -1);
    add_point(f, 0, 25, 0, -30, 0);
    if (turned) {
      f.member_at(0).reverse();
      EXPECT_EQ(f.member_at(0).from(), 1u);
      EXPECT_EQ(f.member_at(0).to(), 0u);
    }
    const structure::plane_frame s = solved(f);
    EXPECT_TRUE(near_rel(s.node_at(0).reaction_y(), 50.0 / 3 + 30 * 75.0 / 100));
    EXPECT_TRUE(near_rel(s.node_at(1).reaction_y(), 100.0 / 3 + 30 * 25.0 / 100));
  }
}

// A member at a slope, 50 long from a fixed end at (0, 0) to a free end at
// (30, 40), loaded across its axis (its y, 0.8 left and 0.6 up per unit):
// 100 lb at 20 from the fixed end and 2 lb/in over its length, both toward
// its -y, each (80, -60) in the frame's axes. The fixed end holds (-160,
// 120) and the moment 100 x 20 + 100 x 25 = 4500 lb-in, given from the
// fixed end or turned to start at the free one.
TEST(MemberReverse, ASlopingMemberKeepsItsLoadsAcrossIt) {
  for (const bool turned : {false, true}) {
    SCOPED_TRACE(turned ? "turned" : "as given");
    structure::plane_frame f;
    add_material(f, "m", 1.0e8);
    add_section(f, "s", 1.0e4, 1.0);
    add_node(f, 0, 0, fixed);
    add_node(f, 30, 40);
    add_member(f, 0, 1);
    add_point(f, 0, 20, 0, -100, 0);
    add_uniform(f, 0, -2);
    if (turned) f.member_at(0).reverse();
    const structure::plane_frame s = solved(f);
    EXPECT_TRUE(near_rel(s.node_at(0).reaction_x(), -160));
    EXPECT_TRUE(near_rel(s.node_at(0).reaction_y(), 120));
    EXPECT_TRUE(near_rel(s.node_at(0).reaction_moment_z(), 4500));
  }
}

// A frame held fixed at 0 and on a roller at 100, with a free node at 60
// and an overhang to 140, each member loaded with every in-span kind along
// and across it: turning some members changes nothing the structure does.
TEST(MemberReverse, IndeterminateFrameIsTheSameWhicheverWayItsMembersRun) {
  const auto frame = [] {
    structure::plane_frame f;
    add_material(f, "m", 1.0e8);
    add_section(f, "s", 1.0e2, 1.0);
    add_node(f, 0, 0, fixed);
    add_node(f, 60, 0);
    add_node(f, 100, 0, roller);
    add_node(f, 140, 0);
    for (std::uint32_t m = 0; m < 3; ++m) {
      add_member(f, m, m + 1);
      add_uniform(f, m, -2.0 - m, 0.5);
      add_point(f, m, 10.0 + 5 * m, 3, -50, 200);
      add_rising(f, m, 1.5, -4.0 + m);
    }
    return f;
  };
  const structure::plane_frame reference = solved(frame());

  structure::plane_frame turned_frame = frame();
  turned_frame.member_at(0).reverse();
  turned_frame.member_at(2).reverse();
  const structure::plane_frame turned = solved(turned_frame);

  for (std::uint32_t n = 0; n < 4; ++n) {
    SCOPED_TRACE("node " + std::to_string(n));
    const structure::node& a = turned.node_at(n);
    const structure::node& b = reference.node_at(n);
    EXPECT_TRUE(near_rel(a.reaction_x(), b.reaction_x(), 1e-9, 1e-9));
    EXPECT_TRUE(near_rel(a.reaction_y(), b.reaction_y(), 1e-9, 1e-9));
    EXPECT_TRUE(near_rel(a.reaction_moment_z(), b.reaction_moment_z(), 1e-9, 1e-9));
    EXPECT_TRUE(near_rel(a.displacement_x(), b.displacement_x(), 1e-9, 1e-15));
    EXPECT_TRUE(near_rel(a.displacement_y(), b.displacement_y(), 1e-9, 1e-15));
    EXPECT_TRUE(near_rel(a.displacement_theta_z(), b.displacement_theta_z(), 1e-9, 1e-15));
  }
  // The forces the joints exert on each member, in the frame's axes, at
  // each of its nodes.
  using forces = std::map<std::uint32_t, std::array<double, 3>>;
  const auto at_nodes = [](const structure::member& m) {
    const double cx = m.direction_cosine_x(), cy = m.direction_cosine_y();
    forces f;
    f[m.from()] = {cx * m.end_action_i_force_x() - cy * m.end_action_i_force_y(),
                   cy * m.end_action_i_force_x() + cx * m.end_action_i_force_y(),
                   m.end_action_i_moment_z()};
    f[m.to()] = {cx * m.end_action_j_force_x() - cy * m.end_action_j_force_y(),
                 cy * m.end_action_j_force_x() + cx * m.end_action_j_force_y(),
                 m.end_action_j_moment_z()};
    return f;
  };
  for (std::uint32_t m = 0; m < 3; ++m) {
    SCOPED_TRACE("member " + std::to_string(m));
    const forces a = at_nodes(turned.member_at(m));
    const forces b = at_nodes(reference.member_at(m));
    for (const auto& [node, expected] : b)
      for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(near_rel(a.at(node)[k], expected[k], 1e-9, 1e-9))
            << "node " << node << " component " << k;
  }
}

}  // namespace
