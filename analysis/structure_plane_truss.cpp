/*
 * Builds the rotation matrix and adds the node restraints for members and nodes of a plane truss,
 * whose joints have two translational degrees of freedom. The stiffness, load, end-action,
 * reaction and displacement hooks each throw std::exception.
 */
#include "analysis/structure_plane_truss.h"

#include <exception>
#include <limits>

#include "stdplus/runtime_check.h"

namespace structure {

// Direction cosines in the upper-left 2 x 2 block, positive infinity in
// every other entry.
void plane_truss::initialize_rotation_matrix(member& the_member) {
  // Both end nodes must lie in the z = 0 plane. The checks run before the matrix is touched.
  STDPLUS_RUNTIME_CHECK_AT(the_member.from_node().z() == 0, "analysis/structure_plane_truss", 32);
  STDPLUS_RUNTIME_CHECK_AT(the_member.to_node().z() == 0, "analysis/structure_plane_truss", 33);
  const double inf = std::numeric_limits<double>::infinity();
  const double cx = the_member.direction_cosine_x();
  const double cy = the_member.direction_cosine_y();
  stdplus::array2d& R = the_member.rotation_matrix();
  R.resize(3, 3);
  R(0, 0) = cx;  R(0, 1) = cy;  R(0, 2) = inf;
  R(1, 0) = -cy; R(1, 1) = cx;  R(1, 2) = inf;
  R(2, 0) = inf; R(2, 1) = inf; R(2, 2) = inf;
}

void plane_truss::initialize_stiffness_matrix(member&) { throw std::exception(); }
void plane_truss::superimpose_stiffness(member&) { throw std::exception(); }
double plane_truss::total_joint_load(unsigned) const { throw std::exception(); }
void plane_truss::calculate_end_actions(member&) { throw std::exception(); }

void plane_truss::add_node_restraints(const node& the_node) {
  // An unrestrained node adds no restraint entries at all. A restrained one adds exactly two, x
  // then y, and its rotation flags are not read.
  if (!the_node.is_restrained()) return;
  add_restraint(the_node.restrain_x());
  add_restraint(the_node.restrain_y());
}

void plane_truss::add_member_reactions(member&) { throw std::exception(); }
void plane_truss::set_node_displacements(node&) { throw std::exception(); }

}  // namespace structure
