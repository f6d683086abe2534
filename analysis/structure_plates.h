#ifndef ANALYSIS_STRUCTURE_PLATES_H
#define ANALYSIS_STRUCTURE_PLATES_H

// Metal connector plates at the nodes: a truss plate that joins the members
// meeting at a node (with one member plate per gripped member) and a splice
// plate that joins two chord pieces end to end. Inches, square inches,
// pounds.

#include <cstdint>

#include "analysis/structure_component.h"
#include "analysis/structure_property.h"
#include "stdplus/cloneable.h"
#include "stdplus/ptr_vector.h"

namespace structure {

// A truss plate's share in one member: embedment, shear length and the
// result of the check for that member. Every live member plate is listed in
// a process-wide registry, so that a pointer can be verified to designate
// one that still exists.
class member_plate : public component, public stdplus::cloneable<member_plate> {
 public:
  member_plate();
  member_plate(const member_plate& other);
  member_plate& operator=(const member_plate&) = default;
  ~member_plate() override;

  // Index of the gripped member in the system.
  std::uint32_t member_id() const noexcept { return m_member_id; }
  std::uint32_t& member_id() noexcept { return m_member_id; }
  void set_member_id(std::uint32_t value) noexcept {
    m_member_id = value;
    m_member_id_given = true;
  }
  // Whether the member_id was given: a reader that must know whether a
  // document names the member marks a new member plate as naming none
  // (every number is one a document may give, so none can stand for it);
  // set_member_id gives it. A member plate made otherwise names its member.
  bool member_id_given() const noexcept { return m_member_id_given; }
  void mark_member_id_not_given() noexcept { m_member_id_given = false; }
  STRUCTURE_PROPERTY_REF(double, embedment_area)
  STRUCTURE_PROPERTY(double, shear_length)
  STRUCTURE_PROPERTY_REF(double, output_force_ratio)
  STRUCTURE_PROPERTY_REF(std::uint32_t, nails)
  STRUCTURE_PROPERTY(double, debug_vlra_theta)
  STRUCTURE_PROPERTY(double, debug_vlre_theta)
  STRUCTURE_PROPERTY(double, debug_vlr_theta)
  STRUCTURE_PROPERTY(double, debug_f_allowable)

  void clear_output_force_ratio() noexcept { m_output_force_ratio = 0.0; }

  member_plate* clone() const override { return new member_plate(*this); }

  // True when the pointer designates a member plate that exists now.
  static bool is_instance(const member_plate* the_member_plate);

 protected:
  STDPLUS_VISITABLE()

 private:
  std::uint32_t m_member_id = 0;
  bool m_member_id_given = true;
  double m_embedment_area = 0.0;
  double m_shear_length = 0.0;
  double m_output_force_ratio = 0.0;
  std::uint32_t m_nails = 0;
  double m_debug_vlra_theta = 0.0;
  double m_debug_vlre_theta = 0.0;
  double m_debug_vlr_theta = 0.0;
  double m_debug_f_allowable = 0.0;
};

// A truss plate. left is the x of its left edge relative to the node; its
// top edge lies at the node's y minus top.
class plate : public component, public stdplus::cloneable<plate> {
 public:
  using member_plate_list = stdplus::ptr_vector<member_plate>;
  using iterator = member_plate_list::iterator;
  using const_iterator = member_plate_list::const_iterator;

  ~plate() override = default;

  STRUCTURE_PROPERTY_REF(double, width)
  STRUCTURE_PROPERTY_REF(double, height)
  STRUCTURE_PROPERTY_REF(double, left)
  STRUCTURE_PROPERTY_REF(double, top)

  // Member plates in insertion order; each entry is owned by the plate.
  iterator member_plates_begin() noexcept { return m_member_plates.begin(); }
  iterator member_plates_end() noexcept { return m_member_plates.end(); }
  const_iterator member_plates_begin() const noexcept { return m_member_plates.begin(); }
  const_iterator member_plates_end() const noexcept { return m_member_plates.end(); }
  std::size_t member_plates_count() const noexcept { return m_member_plates.size(); }

  // Appends a clone; the caller keeps its object.
  void add_member_plate(const member_plate& the_member_plate);
  // The first entry gripping that member, else member_plates_end().
  iterator find_member_plate(std::uint32_t member_index);
  const_iterator find_member_plate(std::uint32_t member_index) const;
  // Destroys the first entry gripping that member (none: nothing happens).
  void remove_member_plate(std::uint32_t member_index);

  // Clears the computed results before a solve: here the force ratio of
  // every member plate.
  virtual void reset_outputs();

  plate* clone() const override = 0;

 protected:
  plate() = default;
  plate(const plate&) = default;
  plate& operator=(const plate&) = default;

 private:
  double m_width = 0.0;
  double m_height = 0.0;
  double m_left = 0.0;
  double m_top = 0.0;
  member_plate_list m_member_plates;
};

// The truss plate of the model files, with the design values and results of
// the truss-plate checks.
class plate_tpi95 : public plate, public stdplus::cloneable<plate_tpi95> {
 public:
  plate_tpi95() = default;
  plate_tpi95(const plate_tpi95&) = default;
  plate_tpi95& operator=(const plate_tpi95&) = default;

  STRUCTURE_PROPERTY_REF(double, V_LRAA)
  STRUCTURE_PROPERTY(double, V_LRAE)
  STRUCTURE_PROPERTY_REF(double, V_LREA)
  STRUCTURE_PROPERTY_REF(double, V_LREE)
  STRUCTURE_PROPERTY_REF(double, chord_embedment_area)
  STRUCTURE_PROPERTY_REF(double, shear_length)
  STRUCTURE_PROPERTY_REF(double, shear_value)
  STRUCTURE_PROPERTY_REF(double, tension_value)
  STRUCTURE_PROPERTY_REF(double, output_shear_ratio)
  STRUCTURE_PROPERTY_REF(double, output_tension_ratio)
  STRUCTURE_PROPERTY_REF(double, output_chord_embedment_ratio)
  STRUCTURE_PROPERTY_REF(double, gusset_bonus)

  // Clears the three plate ratios; the member plates keep their values (the
  // checks rewrite the force ratio of every member plate they examine).
  void reset_outputs() override;

  plate_tpi95* clone() const override { return new plate_tpi95(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_V_LRAA = 0.0;
  double m_V_LRAE = 0.0;
  double m_V_LREA = 0.0;
  double m_V_LREE = 0.0;
  double m_chord_embedment_area = 0.0;
  double m_shear_length = 0.0;
  double m_shear_value = 0.0;
  double m_tension_value = 0.0;
  double m_output_shear_ratio = 0.0;
  double m_output_tension_ratio = 0.0;
  double m_output_chord_embedment_ratio = 0.0;
  double m_gusset_bonus = 0.0;
};

class splice_plate : public component, public stdplus::cloneable<splice_plate> {
 public:
  ~splice_plate() override = default;

  STRUCTURE_PROPERTY_REF(double, length)
  STRUCTURE_PROPERTY_REF(double, width)

  // Clears the computed results before a solve; nothing to clear here.
  virtual void reset_outputs() {}

  splice_plate* clone() const override = 0;

 protected:
  splice_plate() = default;
  splice_plate(const splice_plate&) = default;
  splice_plate& operator=(const splice_plate&) = default;

 private:
  double m_length = 0.0;
  double m_width = 0.0;
};

class splice_plate_tpi95 : public splice_plate, public stdplus::cloneable<splice_plate_tpi95> {
 public:
  splice_plate_tpi95() = default;
  splice_plate_tpi95(const splice_plate_tpi95&) = default;
  splice_plate_tpi95& operator=(const splice_plate_tpi95&) = default;

  STRUCTURE_PROPERTY_REF(double, allowable_tension)
  STRUCTURE_PROPERTY_REF(double, vlaa)
  STRUCTURE_PROPERTY(double, output_gripping_ratio_left)
  STRUCTURE_PROPERTY(double, output_tension_ratio_left)
  STRUCTURE_PROPERTY(double, output_gripping_ratio_right)
  STRUCTURE_PROPERTY(double, output_tension_ratio_right)
  STRUCTURE_PROPERTY(double, output_plate_ratio_left)
  STRUCTURE_PROPERTY(double, output_plate_ratio_right)
  STRUCTURE_PROPERTY(double, debug_pallowable_left)
  STRUCTURE_PROPERTY(double, debug_pallowable_right)
  STRUCTURE_PROPERTY(double, debug_pactual_left)
  STRUCTURE_PROPERTY(double, debug_pactual_right)
  STRUCTURE_PROPERTY(double, debug_M_left)
  STRUCTURE_PROPERTY(double, debug_M_right)

  // Clears the six output ratios; design and debug values stay.
  void reset_outputs() override;

  splice_plate_tpi95* clone() const override { return new splice_plate_tpi95(*this); }

 protected:
  STDPLUS_VISITABLE()

 private:
  double m_allowable_tension = 0.0;
  double m_vlaa = 0.0;
  double m_output_gripping_ratio_left = 0.0;
  double m_output_tension_ratio_left = 0.0;
  double m_output_gripping_ratio_right = 0.0;
  double m_output_tension_ratio_right = 0.0;
  double m_output_plate_ratio_left = 0.0;
  double m_output_plate_ratio_right = 0.0;
  double m_debug_pallowable_left = 0.0;
  double m_debug_pallowable_right = 0.0;
  double m_debug_pactual_left = 0.0;
  double m_debug_pactual_right = 0.0;
  double m_debug_M_left = 0.0;
  double m_debug_M_right = 0.0;
};

}  // namespace structure

#endif
