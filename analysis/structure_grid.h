#ifndef ANALYSIS_STRUCTURE_GRID_H
#define ANALYSIS_STRUCTURE_GRID_H

// System kind: a grid: rotation about x and y and translation z per node; model only, it is not solved.
// It holds a complete model (nodes, members, materials, checks ...), can be
// copied, read and printed, but its solving operations refuse with
// std::exception.

#include "analysis/structure_system.h"
#include "stdplus/cloneable.h"

namespace structure {

class grid : public system, public stdplus::cloneable<grid> {
 public:
  grid() = default;
  grid(const grid&) = default;
  ~grid() override = default;

  unsigned dof_per_node() const override { return 3; }

  void initialize_rotation_matrix(member& the_member) override;
  void initialize_stiffness_matrix(member& the_member) override;
  void superimpose_stiffness(member& the_member) override;
  double total_joint_load(unsigned dof) const override;
  void calculate_end_actions(member& the_member) override;
  void add_node_restraints(const node& the_node) override;
  void add_member_reactions(member& the_member) override;
  void set_node_displacements(node& the_node) override;

  grid* clone() const override { return new grid(*this); }

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
