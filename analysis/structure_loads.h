#ifndef ANALYSIS_STRUCTURE_LOADS_H
#define ANALYSIS_STRUCTURE_LOADS_H

// Loads: joint loads act on a node in structure axes; in-span loads act
// along a member in member axes (x from the start node to the end node, y
// across it in the frame's plane) and know their fixed-end actions.
// Pounds, pound-inches; distributed loads in pounds per inch.

#include "analysis/structure_component.h"
#include "analysis/structure_property.h"
#include "stdplus/cloneable.h"

namespace structure {

class load : public component {
 public:
  ~load() override = default;

 protected:
  load() = default;
  load(const load&) = default;
  load& operator=(const load&) = default;
};

// Forces and moments applied directly to a node. Copied by value.
class load_joint : public load {
 public:
  load_joint() = default;
  load_joint(const load_joint&) = default;
  load_joint& operator=(const load_joint&) = default;

  STRUCTURE_PROPERTY_REF(double, force_x)
  STRUCTURE_PROPERTY_REF(double, force_y)
  STRUCTURE_PROPERTY(double, force_z)
  STRUCTURE_PROPERTY(double, moment_x)
  STRUCTURE_PROPERTY(double, moment_y)
  STRUCTURE_PROPERTY_REF(double, moment_z)

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_force_x = 0.0;
  double m_force_y = 0.0;
  double m_force_z = 0.0;
  double m_moment_x = 0.0;
  double m_moment_y = 0.0;
  double m_moment_z = 0.0;
};

// A load along a whole member. Members store their in-span loads as clones.
class load_in_span : public load, public stdplus::cloneable<load_in_span> {
 public:
  ~load_in_span() override = default;

  // Adds the load's fixed-end actions (the actions that fully fixed ends
  // exert on the member, member axes) to the member's restrained end actions.
  virtual void add_fixed_end_actions(member& the_member) const = 0;
  // Adds the load's transverse resultant to the member's total_load.
  virtual void add_to_total_load(member& the_member) const = 0;

  load_in_span* clone() const override = 0;

 protected:
  load_in_span() = default;
  load_in_span(const load_in_span&) = default;
  load_in_span& operator=(const load_in_span&) = default;
};

// Constant intensity over the whole member. force_z is only carried.
class load_uniform : public load_in_span, public stdplus::cloneable<load_uniform> {
 public:
  load_uniform() = default;
  load_uniform(const load_uniform&) = default;
  load_uniform& operator=(const load_uniform&) = default;

  STRUCTURE_PROPERTY_REF(double, force_x)
  STRUCTURE_PROPERTY_REF(double, force_y)
  STRUCTURE_PROPERTY(double, force_z)

  void add_fixed_end_actions(member& the_member) const override;
  void add_to_total_load(member& the_member) const override;

  load_uniform* clone() const override { return new load_uniform(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_force_x = 0.0;
  double m_force_y = 0.0;
  double m_force_z = 0.0;
};

// A force and a couple at local_x from the start node.
class load_concentrated : public load_in_span, public stdplus::cloneable<load_concentrated> {
 public:
  load_concentrated() = default;
  load_concentrated(const load_concentrated&) = default;
  load_concentrated& operator=(const load_concentrated&) = default;

  STRUCTURE_PROPERTY_REF(double, local_x)
  STRUCTURE_PROPERTY_REF(double, force_x)
  STRUCTURE_PROPERTY_REF(double, force_y)
  STRUCTURE_PROPERTY_REF(double, moment_z)

  void add_fixed_end_actions(member& the_member) const override;
  void add_to_total_load(member& the_member) const override;

  load_concentrated* clone() const override { return new load_concentrated(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_local_x = 0.0;
  double m_force_x = 0.0;
  double m_force_y = 0.0;
  double m_moment_z = 0.0;
};

// Intensity rising linearly from 0 at the start node to force_x / force_y
// at the end node.
class load_linearly_variable : public load_in_span,
                               public stdplus::cloneable<load_linearly_variable> {
 public:
  load_linearly_variable() = default;
  load_linearly_variable(const load_linearly_variable&) = default;
  load_linearly_variable& operator=(const load_linearly_variable&) = default;

  STRUCTURE_PROPERTY_REF(double, force_x)
  STRUCTURE_PROPERTY_REF(double, force_y)

  void add_fixed_end_actions(member& the_member) const override;
  void add_to_total_load(member& the_member) const override;

  load_linearly_variable* clone() const override { return new load_linearly_variable(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_force_x = 0.0;
  double m_force_y = 0.0;
};

}  // namespace structure

#endif
