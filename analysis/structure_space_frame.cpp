#include "analysis/structure_space_frame.h"

#include <exception>

#include "stdplus/runtime_check.h"

namespace structure {

// Space-frame rotation matrices are not supported.
void space_frame::initialize_rotation_matrix(member&) {
  STDPLUS_RUNTIME_CHECK_AT(false, "analysis/structure_space_frame", 17);
}

void space_frame::initialize_stiffness_matrix(member&) { throw std::exception(); }
void space_frame::superimpose_stiffness(member&) { throw std::exception(); }
double space_frame::total_joint_load(unsigned) const { throw std::exception(); }
void space_frame::calculate_end_actions(member&) { throw std::exception(); }

// Supports of a space frame are not supported: a restrained node refuses.
void space_frame::add_node_restraints(const node& the_node) {
  if (!the_node.is_restrained()) return;
  STDPLUS_RUNTIME_CHECK_AT(false, "analysis/structure_space_frame", 26);
}

void space_frame::add_member_reactions(member&) { throw std::exception(); }
void space_frame::set_node_displacements(node&) { throw std::exception(); }

}  // namespace structure
