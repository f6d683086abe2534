/*
 * Implements the grid system kind: a 3×3 rotation for each member, three restraints for each
 * restrained node, and std::exception for the solving steps.
 */
#include "analysis/structure_grid.h"

#include <exception>

#include "stdplus/runtime_check.h"

namespace structure {

// The plane frame's rotation matrix: rows [cx, cy, 0], [-cy, cx, 0], [0, 0, 1].
void grid::initialize_rotation_matrix(member& the_member) {
  const double cx = the_member.direction_cosine_x();
  const double cy = the_member.direction_cosine_y();
  stdplus::array2d& R = the_member.rotation_matrix();
  // For a member along y (cx 0, cy 1), the rows become [0,1,0], [-1,0,0] and [0,0,1]; the third
  // degree of freedom passes through unrotated.
  R.resize(3, 3);
  R(0, 0) = cx;  R(0, 1) = cy;  R(0, 2) = 0.0;
  R(1, 0) = -cy; R(1, 1) = cx;  R(1, 2) = 0.0;
  R(2, 0) = 0.0; R(2, 1) = 0.0; R(2, 2) = 1.0;
}

// Grid member stiffness is not supported.
void grid::initialize_stiffness_matrix(member&) {
  // The check fails on every call, so no grid stiffness is ever built.
  STDPLUS_RUNTIME_CHECK_AT(false, "analysis/structure_grid", 34);
}

void grid::superimpose_stiffness(member&) { throw std::exception(); }
double grid::total_joint_load(unsigned) const { throw std::exception(); }
void grid::calculate_end_actions(member&) { throw std::exception(); }

void grid::add_node_restraints(const node& the_node) {
  // Unrestrained nodes add nothing.
  if (!the_node.is_restrained()) return;
  add_restraint(the_node.restrain_rotate_x());
  add_restraint(the_node.restrain_rotate_y());
  add_restraint(the_node.restrain_z());
}

void grid::add_member_reactions(member&) { throw std::exception(); }
void grid::set_node_displacements(node&) { throw std::exception(); }

}  // namespace structure
