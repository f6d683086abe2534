#ifndef ANALYSIS_STRUCTURE_PLANE_FRAME_H
#define ANALYSIS_STRUCTURE_PLANE_FRAME_H

// The system kind that solves: a plane frame with three degrees of freedom
// per node (x, y, rotation about z), members carrying axial force, shear
// and bending in the x-y plane. Node i owns degrees of freedom 3i, 3i + 1
// and 3i + 2.

#include "analysis/structure_system.h"
#include "stdplus/cloneable.h"

namespace structure {

class plane_frame : public system, public stdplus::cloneable<plane_frame> {
 public:
  plane_frame() = default;
  plane_frame(const plane_frame&) = default;
  // A copy with room for more nodes and members (system's constructor).
  plane_frame(const plane_frame& other, std::size_t spare_nodes, std::size_t spare_members)
      : system(other, spare_nodes, spare_members), stdplus::cloneable<plane_frame>(other) {}
  ~plane_frame() override = default;

  unsigned dof_per_node() const override { return 3; }

  // Rows [cx, cy, 0], [-cy, cx, 0], [0, 0, 1].
  void initialize_rotation_matrix(member& the_member) override;
  // stiffness_local k (member axes), stiffness_local_rotated = k T and
  // stiffness_global = T' k T, T holding the rotation matrix twice on its
  // diagonal.
  void initialize_stiffness_matrix(member& the_member) override;
  // Adds the upper triangle of the member's global stiffness into the band,
  // widening the band as needed. A member may run either way between its
  // nodes: a coupling that would fall left of the diagonal is added as its
  // mirror image.
  void superimpose_stiffness(member& the_member) override;
  double total_joint_load(unsigned dof) const override;
  void calculate_end_actions(member& the_member) override;
  void add_node_restraints(const node& the_node) override;
  void add_member_reactions(member& the_member) override;
  void set_node_displacements(node& the_node) override;

  plane_frame* clone() const override { return new plane_frame(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  template <class Visit>
  void for_each_band_term(const member& the_member, Visit&& visit) const;
  // Widens the band, before the first member is added, to the width that
  // the assembly reaches, logging each widening in order.
  void size_band();
};

}  // namespace structure

#endif
