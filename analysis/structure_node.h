#ifndef ANALYSIS_STRUCTURE_NODE_H
#define ANALYSIS_STRUCTURE_NODE_H

// A joint of the frame: coordinates, supports, joint loads, the results the
// solver writes back, bearing and squash-block data, and the truss plate
// and splice plate that join the members meeting there. A system holds its
// nodes by value; a node's index is its position there.

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/structure_component.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_property.h"
#include "stdplus/clone_ptr.h"

namespace structure {

class node : public component {
 public:
  using load_list = std::vector<load_joint>;

  node() = default;
  node(const node&) = default;
  node(node&&) noexcept = default;
  node& operator=(const node&) = default;
  node& operator=(node&&) noexcept = default;
  ~node() override = default;

  STRUCTURE_PROPERTY_REF(std::uint32_t, index)
  STRUCTURE_PROPERTY_REF(double, x)
  STRUCTURE_PROPERTY_REF(double, y)
  STRUCTURE_PROPERTY_REF(double, z)
  STRUCTURE_PROPERTY_REF(bool, restrain_x)
  STRUCTURE_PROPERTY_REF(bool, restrain_y)
  STRUCTURE_PROPERTY(bool, restrain_z)
  STRUCTURE_PROPERTY(bool, restrain_rotate_x)
  STRUCTURE_PROPERTY(bool, restrain_rotate_y)
  STRUCTURE_PROPERTY_REF(bool, restrain_rotate_z)
  STRUCTURE_PROPERTY_REF(double, equivalent_load_x)
  STRUCTURE_PROPERTY_REF(double, equivalent_load_y)
  STRUCTURE_PROPERTY(double, equivalent_load_z)
  STRUCTURE_PROPERTY(double, equivalent_load_moment_x)
  STRUCTURE_PROPERTY(double, equivalent_load_moment_y)
  STRUCTURE_PROPERTY_REF(double, equivalent_load_moment_z)
  STRUCTURE_PROPERTY_REF(double, total_load_x)
  STRUCTURE_PROPERTY_REF(double, total_load_y)
  STRUCTURE_PROPERTY(double, total_load_z)
  STRUCTURE_PROPERTY(double, total_load_moment_x)
  STRUCTURE_PROPERTY(double, total_load_moment_y)
  STRUCTURE_PROPERTY_REF(double, total_load_moment_z)
  STRUCTURE_PROPERTY_REF(double, reaction_x)
  STRUCTURE_PROPERTY_REF(double, reaction_y)
  STRUCTURE_PROPERTY(double, reaction_z)
  STRUCTURE_PROPERTY(double, reaction_moment_x)
  STRUCTURE_PROPERTY(double, reaction_moment_y)
  STRUCTURE_PROPERTY_REF(double, reaction_moment_z)
  STRUCTURE_PROPERTY_REF(double, displacement_x)
  STRUCTURE_PROPERTY_REF(double, displacement_y)
  STRUCTURE_PROPERTY(double, displacement_z)
  STRUCTURE_PROPERTY(double, displacement_theta_x)
  STRUCTURE_PROPERTY(double, displacement_theta_y)
  STRUCTURE_PROPERTY_REF(double, displacement_theta_z)
  STRUCTURE_PROPERTY_REF(double, bearing_length)
  STRUCTURE_PROPERTY_REF(double, output_fbrg)
  STRUCTURE_PROPERTY_REF(double, surcharge_y)
  STRUCTURE_PROPERTY_REF(bool, squash_block)
  STRUCTURE_PROPERTY_REF(double, squash_idx)
  STRUCTURE_PROPERTY_REF(bool, has_been_checked)

  // True when any of the six restraint flags is set.
  bool is_restrained() const noexcept;

  // Whether member::split put the node in (a node the program adds on a
  // chord, for a load, a support or the end of a cut), not a node of the
  // frame as given. Copies keep it; it is no XML property: a frame read
  // from a document never has it.
  bool made_by_split() const noexcept { return m_made_by_split; }
  void set_made_by_split(bool value) noexcept { m_made_by_split = value; }

  // How squash_idx is read, by the solver and by the node inserts and
  // removals alike. has_squash_link: squash_idx is not -1.0 (the value
  // for none). squash_link: the node position it names, squash_idx
  // truncated toward zero, for a value from 0 to below 2^32; nullopt for
  // any other value (-1.0, another negative value, NaN, too large), which
  // names no node: a link that has one of those values is broken.
  bool has_squash_link() const noexcept { return m_squash_idx != -1.0; }
  std::optional<std::uint32_t> squash_link() const noexcept;

  // Joint loads, in the order they were added; add_load stores a copy.
  void add_load(const load_joint& the_load) { m_loads.push_back(the_load); }
  load_list::iterator loads_begin() noexcept { return m_loads.begin(); }
  load_list::iterator loads_end() noexcept { return m_loads.end(); }
  load_list::const_iterator loads_begin() const noexcept { return m_loads.begin(); }
  load_list::const_iterator loads_end() const noexcept { return m_loads.end(); }

  // The truss plate, null when none. A plate always sees the system of the
  // node that currently holds it, also after the node was copied elsewhere.
  structure::plate* plate();
  const structure::plate* plate() const;
  // Stores a clone, destroying the plate held before.
  void set_plate(const structure::plate& the_plate);
  structure::splice_plate* splice_plate();
  const structure::splice_plate* splice_plate() const;
  void set_splice_plate(const structure::splice_plate& the_splice_plate);

  // x plus the owning system's x offset.
  long double absolute_x() const;

  // Clears the results of a solve (loads, reactions, displacements, bearing
  // stress and the plates' results); inputs stay.
  void reset_outputs();
  // Adds the joint loads (forces and moment z) and the equivalent loads
  // onto the total loads.
  void calculate_total_loads();
  // Takes each joint load component off the reaction of every restrained
  // direction.
  void subtract_joint_loads_from_reactions();

 protected:
  STDPLUS_VISITABLE()

 private:
  std::uint32_t m_index = static_cast<std::uint32_t>(-1);
  double m_x = 0.0;
  double m_y = 0.0;
  double m_z = 0.0;
  bool m_restrain_x = false;
  bool m_restrain_y = false;
  bool m_restrain_z = false;
  bool m_restrain_rotate_x = false;
  bool m_restrain_rotate_y = false;
  bool m_restrain_rotate_z = false;
  double m_equivalent_load_x = 0.0;
  double m_equivalent_load_y = 0.0;
  double m_equivalent_load_z = 0.0;
  double m_equivalent_load_moment_x = 0.0;
  double m_equivalent_load_moment_y = 0.0;
  double m_equivalent_load_moment_z = 0.0;
  double m_total_load_x = 0.0;
  double m_total_load_y = 0.0;
  double m_total_load_z = 0.0;
  double m_total_load_moment_x = 0.0;
  double m_total_load_moment_y = 0.0;
  double m_total_load_moment_z = 0.0;
  double m_reaction_x = 0.0;
  double m_reaction_y = 0.0;
  double m_reaction_z = 0.0;
  double m_reaction_moment_x = 0.0;
  double m_reaction_moment_y = 0.0;
  double m_reaction_moment_z = 0.0;
  double m_displacement_x = 0.0;
  double m_displacement_y = 0.0;
  double m_displacement_z = 0.0;
  double m_displacement_theta_x = 0.0;
  double m_displacement_theta_y = 0.0;
  double m_displacement_theta_z = 0.0;
  double m_bearing_length = 0.0;
  double m_output_fbrg = 0.0;
  double m_surcharge_y = 0.0;
  bool m_squash_block = false;
  double m_squash_idx = -1.0;
  bool m_has_been_checked = false;
  bool m_made_by_split = false;

  load_list m_loads;
  stdplus::clone_ptr<structure::plate> m_plate;
  stdplus::clone_ptr<structure::splice_plate> m_splice_plate;
};

}  // namespace structure

#endif
