#ifndef ANALYSIS_STRUCTURE_BEAM_H
#define ANALYSIS_STRUCTURE_BEAM_H

// System kind: a beam along the x axis: translation y and rotation about z per node; model only, it is not solved.
// It holds a complete model (nodes, members, materials, checks ...), can be
// copied, read and printed, but its solving operations refuse with
// std::exception.

#include "analysis/structure_system.h"
#include "stdplus/cloneable.h"

namespace structure {

class beam : public system, public stdplus::cloneable<beam> {
 public:
  beam() = default;
  beam(const beam&) = default;
  ~beam() override = default;

  unsigned dof_per_node() const override { return 2; }
  // The node count; a beam has one node more than members.
  unsigned nodes_count() const override;

  void initialize_rotation_matrix(member& the_member) override;
  void initialize_stiffness_matrix(member& the_member) override;
  void superimpose_stiffness(member& the_member) override;
  double total_joint_load(unsigned dof) const override;
  void calculate_end_actions(member& the_member) override;
  void add_node_restraints(const node& the_node) override;
  void add_member_reactions(member& the_member) override;
  void set_node_displacements(node& the_node) override;

  beam* clone() const override { return new beam(*this); }

 protected:
  STDPLUS_VISITABLE()
};

}  // namespace structure

#endif
