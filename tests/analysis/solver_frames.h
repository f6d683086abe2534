/*
 * Builds small plane frames in code for the solver tests. Materials and sections are registered by
 * id, and nodes take one of the restraint presets. Members, joint loads and uniform loads then
 * refer back to them by node or member index and by id. Members default to material "m" and
 * section "s", which both ready-made beams register before adding any member. near_rel compares a
 * result with a closed form within a relative tolerance that has an absolute floor.
 */
#ifndef TESTS_ANALYSIS_SOLVER_FRAMES_H
#define TESTS_ANALYSIS_SOLVER_FRAMES_H

// Small plane frames built in code for the solver tests, and a tolerance
// helper for comparing with closed forms.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_plane_frame.h"

namespace solver_frames {

// Relative agreement with a closed form; exact zeros compare absolutely.
inline ::testing::AssertionResult near_rel(double actual, double expected, double rel = 1e-9,
                                           double abs_floor = 1e-12) {
  // The floor keeps an expected zero from demanding exact equality. With the defaults, expected 0
  // allows 1e-12 and expected 500 allows 500 * 1e-9 = 5e-7.
  const double tolerance = std::max(std::fabs(expected) * rel, abs_floor);
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected
                                       << " (tolerance " << tolerance << ")";
}

inline void add_material(structure::system& s, const std::string& id, double E) {
  structure::material_wood m;
  m.set_id(id);
  m.set_elastic_modulus(E);
  s.add_material(m);
}

inline void add_section(structure::system& s, const std::string& id, double A, double Iz) {
  structure::cross_section_rectangle c;
  c.set_id(id);
  c.set_area_cross_section(A);
  c.set_moment_of_inertia_z(Iz);
  s.add_cross_section(c);
}

// Each flag restrains one degree of freedom: translation along x, translation along y, and
// rotation about z. The presets below are the combinations the tests use.
struct restraint {
  bool x = false, y = false, rz = false;
};
inline constexpr restraint free_node{};
inline constexpr restraint pin{true, true, false};
inline constexpr restraint roller{false, true, false};
inline constexpr restraint fixed{true, true, true};
inline constexpr restraint no_rotation{false, false, true};

// The default restraint leaves every degree of freedom free, the same as free_node.
inline structure::node& add_node(structure::system& s, double x, double y, restraint r = {}) {
  structure::node n;
  n.set_x(x);
  n.set_y(y);
  n.set_restrain_x(r.x);
  n.set_restrain_y(r.y);
  n.set_restrain_rotate_z(r.rz);
  return s.add_node(n);
}

// from and to are node indexes. The default material and section ids match the ones
// pin_roller_beam and three_node_beam register.
inline structure::member& add_member(structure::system& s, std::uint32_t from, std::uint32_t to,
                                     double beta = 1.0, const std::string& material = "m",
                                     const std::string& section = "s") {
  structure::member m;
  m.set_from(from);
  m.set_to(to);
  m.set_beta(beta);
  m.set_material_id(material);
  m.set_cross_section_id(section);
  return s.add_member(m);
}

inline void add_joint_load(structure::system& s, std::uint32_t node, double fx, double fy,
                           double mz = 0.0) {
  structure::load_joint l;
  l.set_force_x(fx);
  l.set_force_y(fy);
  l.set_moment_z(mz);
  s.node_at(node).add_load(l);
}

// wy is set as the y force and px as the x force of one uniform load, added to the member at that
// index.
inline void add_uniform(structure::system& s, std::uint32_t member, double wy, double px = 0.0) {
  structure::load_uniform l;
  l.set_force_y(wy);
  l.set_force_x(px);
  s.member_at(member).add_load(l);
}

// The beam of length 100 from a pin (node 0) to a roller (node 1) with
// E*Iz = 1e8 and a large E*A.
inline structure::plane_frame pin_roller_beam() {
  structure::plane_frame f;
  // E 1e8 with area 1e4 gives E*A 1e12, so axial stretching is tiny next to bending. Iz 1 gives
  // the beam's E*Iz of 1e8.
  add_material(f, "m", 1.0e8);
  add_section(f, "s", 1.0e4, 1.0);
  // A pin at one end and a roller at the other restrain x once and y twice, which leaves no
  // rigid-body motion in the plane.
  add_node(f, 0, 0, pin);
  add_node(f, 100, 0, roller);
  add_member(f, 0, 1);
  return f;
}

// The same beam cut at x = 50 (node 1, free) with the roller at node 2.
inline structure::plane_frame three_node_beam(double beta = 1.0) {
  // Both halves get the same beta. Node 1 at x 50 is free in all three degrees of freedom, so the
  // halves join there as one continuous beam.
  structure::plane_frame f;
  add_material(f, "m", 1.0e8);
  add_section(f, "s", 1.0e4, 1.0);
  add_node(f, 0, 0, pin);
  add_node(f, 50, 0);
  add_node(f, 100, 0, roller);
  add_member(f, 0, 1, beta);
  add_member(f, 1, 2, beta);
  return f;
}

}  // namespace solver_frames

#endif
