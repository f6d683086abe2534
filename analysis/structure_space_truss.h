#ifndef ANALYSIS_STRUCTURE_SPACE_TRUSS_H
#define ANALYSIS_STRUCTURE_SPACE_TRUSS_H

// System kind: a space truss: translations x, y and z per node; model only, it is not solved.
// It holds a complete model (nodes, members, materials, checks ...), can be
// copied, read and printed, but its solving operations refuse with
// std::exception.

#include "analysis/structure_system.h"
#include "stdplus/cloneable.h"

namespace structure {

class space_truss : public system, public stdplus::cloneable<space_truss> {
 public:
  space_truss() = default;
  space_truss(const space_truss&) = default;
  ~space_truss() override = default;

  unsigned dof_per_node() const override { return 3; }

  void initialize_rotation_matrix(member& the_member) override;
  void initialize_stiffness_matrix(member& the_member) override;
  void superimpose_stiffness(member& the_member) override;
  double total_joint_load(unsigned dof) const override;
  void calculate_end_actions(member& the_member) override;
  void add_node_restraints(const node& the_node) override;
  void add_member_reactions(member& the_member) override;
  void set_node_displacements(node& the_node) override;

  space_truss* clone() const override { return new space_truss(*this); }

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
