/*
 * Supplies the space truss's kind-specific solution steps. initialize_rotation_matrix fails the
 * runtime check, and the other solving steps throw std::exception. add_node_restraints is the only
 * step here that does work.
 */
#include "analysis/structure_space_truss.h"

#include <exception>

#include "stdplus/runtime_check.h"

namespace structure {

// Space-truss rotation matrices are not supported.
void space_truss::initialize_rotation_matrix(member&) {
  STDPLUS_RUNTIME_CHECK_AT(false, "analysis/structure_space_truss", 14);
}

void space_truss::initialize_stiffness_matrix(member&) { throw std::exception(); }
void space_truss::superimpose_stiffness(member&) { throw std::exception(); }
double space_truss::total_joint_load(unsigned) const { throw std::exception(); }
void space_truss::calculate_end_actions(member&) { throw std::exception(); }

void space_truss::add_node_restraints(const node& the_node) {
  if (!the_node.is_restrained()) return;
  // A restrained node adds three flags in x, y, z order, matching the truss's three degrees of
  // freedom per node.
  add_restraint(the_node.restrain_x());
  add_restraint(the_node.restrain_y());
  add_restraint(the_node.restrain_z());
}

void space_truss::add_member_reactions(member&) { throw std::exception(); }
void space_truss::set_node_displacements(node&) { throw std::exception(); }

}  // namespace structure
