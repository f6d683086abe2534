/*
 * Implements the beam system kind. It checks that the model lies on the x axis and forms a chain
 * of nodes, adds two restraints for each restrained node, and refuses every solving step with
 * std::exception.
 */
#include "analysis/structure_beam.h"

#include <exception>

#include "stdplus/runtime_check.h"

namespace structure {

unsigned beam::nodes_count() const {
  const unsigned result = system::nodes_count();
  // A chain of n members needs n+1 nodes; for example, 3 members need 4 nodes, and any other count
  // fails the check.
  STDPLUS_RUNTIME_CHECK_AT(result == members_count() + 1, "analysis/structure_beam", 17);
  return result;
}

// A beam lies on the x axis; it keeps no rotation matrix.
void beam::initialize_rotation_matrix(member& the_member) {
  STDPLUS_RUNTIME_CHECK_AT(the_member.from_node().y() == 0, "analysis/structure_beam", 27);
  STDPLUS_RUNTIME_CHECK_AT(the_member.from_node().z() == 0, "analysis/structure_beam", 28);
  STDPLUS_RUNTIME_CHECK_AT(the_member.to_node().y() == 0, "analysis/structure_beam", 29);
  STDPLUS_RUNTIME_CHECK_AT(the_member.to_node().z() == 0, "analysis/structure_beam", 30);
  // An empty 0×0 matrix marks that no rotation applies.
  the_member.rotation_matrix().resize(0, 0);
}

void beam::initialize_stiffness_matrix(member&) { throw std::exception(); }
void beam::superimpose_stiffness(member&) { throw std::exception(); }
double beam::total_joint_load(unsigned) const { throw std::exception(); }
void beam::calculate_end_actions(member&) { throw std::exception(); }

void beam::add_node_restraints(const node& the_node) {
  if (!the_node.is_restrained()) return;
  // The order, y and then rotation about z, follows the node's two degrees of freedom.
  add_restraint(the_node.restrain_y());
  add_restraint(the_node.restrain_rotate_z());
}

void beam::add_member_reactions(member&) { throw std::exception(); }
void beam::set_node_displacements(node&) { throw std::exception(); }

}  // namespace structure
