#ifndef ANALYSIS_STRUCTURE_MEMBER_H
#define ANALYSIS_STRUCTURE_MEMBER_H

// A bar of the frame between two nodes of its system (named by index), with
// its material and cross section (named by id), its geometry and stiffness
// as the analysis computes them, its in-span loads, its end actions, its
// in-span result points and the inputs that only the checks read. A system
// holds its members by value; a member's index is its position there.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_component.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_property.h"
#include "stdplus/array2d.h"
#include "stdplus/ptr_vector.h"

namespace structure {

namespace detail {

// A pointer looked up once and kept; a copy or move starts empty, so a
// member never carries a lookup made in another system.
template <class T>
class lookup_cache {
 public:
  lookup_cache() noexcept = default;
  lookup_cache(const lookup_cache&) noexcept {}
  lookup_cache& operator=(const lookup_cache&) noexcept {
    m_ptr = nullptr;
    return *this;
  }

  T* get() const noexcept { return m_ptr; }
  void set(T* p) const noexcept { m_ptr = p; }
  void drop() const noexcept { m_ptr = nullptr; }

 private:
  mutable T* m_ptr = nullptr;
};

}  // namespace detail

class member : public component {
 public:
  using load_list = stdplus::ptr_vector<load_in_span>;
  using in_span_list = std::vector<in_span>;

  member() = default;
  member(const member&) = default;
  member(member&&) noexcept = default;
  member& operator=(const member&) = default;
  member& operator=(member&&) noexcept = default;
  ~member() override = default;

  // Stores the system and drops the cached material and cross section.
  void set_system(structure::system* the_system) override;

  STRUCTURE_PROPERTY_REF(std::uint32_t, from)
  STRUCTURE_PROPERTY_REF(std::uint32_t, to)
  STRUCTURE_PROPERTY_REF(std::uint32_t, index)
  STRUCTURE_TEXT_PROPERTY_REF(category)
  STRUCTURE_PROPERTY_REF(double, direction_cosine_x)
  STRUCTURE_PROPERTY_REF(double, direction_cosine_y)
  STRUCTURE_PROPERTY_REF(double, direction_cosine_z)
  STRUCTURE_PROPERTY_REF(double, length)
  STRUCTURE_PROPERTY_REF(double, effective_length)
  STRUCTURE_PROPERTY_REF(double, stiff_buckle_length)
  STRUCTURE_PROPERTY_REF(double, length_component_x)
  STRUCTURE_PROPERTY_REF(double, length_component_y)
  STRUCTURE_PROPERTY_REF(double, length_component_z)
  STRUCTURE_PROPERTY_REF(double, end_action_i_force_x)
  STRUCTURE_PROPERTY_REF(double, end_action_i_force_y)
  STRUCTURE_PROPERTY(double, end_action_i_force_z)
  STRUCTURE_PROPERTY(double, end_action_i_moment_x)
  STRUCTURE_PROPERTY(double, end_action_i_moment_y)
  STRUCTURE_PROPERTY_REF(double, end_action_i_moment_z)
  STRUCTURE_PROPERTY_REF(double, end_action_j_force_x)
  STRUCTURE_PROPERTY_REF(double, end_action_j_force_y)
  STRUCTURE_PROPERTY(double, end_action_j_force_z)
  STRUCTURE_PROPERTY(double, end_action_j_moment_x)
  STRUCTURE_PROPERTY(double, end_action_j_moment_y)
  STRUCTURE_PROPERTY_REF(double, end_action_j_moment_z)
  STRUCTURE_PROPERTY_REF(double, stiffness_constant_axial)
  STRUCTURE_PROPERTY(double, stiffness_constant_torsional)
  STRUCTURE_PROPERTY_REF(double, stiffness_constant_flexural_Z2)
  STRUCTURE_PROPERTY_REF(double, stiffness_constant_flexural_Z3)
  STRUCTURE_PROPERTY_REF(double, stiffness_constant_flexural_Z4)
  STRUCTURE_PROPERTY(double, stiffness_constant_flexural_Y2)
  STRUCTURE_PROPERTY(double, stiffness_constant_flexural_Y3)
  STRUCTURE_PROPERTY(double, stiffness_constant_flexural_Y4)
  STRUCTURE_PROPERTY_REF(double, in_span_increment)
  STRUCTURE_PROPERTY_REF(double, restrained_end_action_i_force_x)
  STRUCTURE_PROPERTY_REF(double, restrained_end_action_i_force_y)
  STRUCTURE_PROPERTY_REF(double, restrained_end_action_i_moment_z)
  STRUCTURE_PROPERTY_REF(double, restrained_end_action_j_force_x)
  STRUCTURE_PROPERTY_REF(double, restrained_end_action_j_force_y)
  STRUCTURE_PROPERTY_REF(double, restrained_end_action_j_moment_z)

  // Changing an id drops the cached lookup, so the member never uses the
  // material or section of its old id. The reference forms drop it too,
  // since the caller may write through them.
  const std::string& material_id() const noexcept { return m_material_id; }
  std::string& material_id() noexcept {
    m_material.drop();
    return m_material_id;
  }
  void set_material_id(std::string id) {
    m_material_id = std::move(id);
    m_material.drop();
  }
  const std::string& cross_section_id() const noexcept { return m_cross_section_id; }
  std::string& cross_section_id() noexcept {
    m_cross_section.drop();
    return m_cross_section_id;
  }
  void set_cross_section_id(std::string id) {
    m_cross_section_id = std::move(id);
    m_cross_section.drop();
  }

  STRUCTURE_PROPERTY_REF(double, beta)
  STRUCTURE_PROPERTY(bool, laterally_supported)
  STRUCTURE_PROPERTY_REF(double, total_load)
  STRUCTURE_PROPERTY(double, fv_prime)
  STRUCTURE_PROPERTY(double, fb_prime)
  STRUCTURE_PROPERTY(double, fbrg_prime)
  STRUCTURE_PROPERTY(double, lu)
  STRUCTURE_PROPERTY(double, cl)
  STRUCTURE_PROPERTY(double, rb)
  STRUCTURE_PROPERTY(bool, is_in_cant_left)
  STRUCTURE_PROPERTY(bool, is_in_cant_right)

  // The end nodes in the member's system (index checked by the system).
  node& from_node();
  const node& from_node() const;
  node& to_node();
  const node& to_node() const;

  // The material and cross section named by the ids, looked up in the
  // system once and cached; an id the system lacks raises an error.
  basic_material& material();
  const basic_material& material() const;
  basic_cross_section& cross_section();
  const basic_cross_section& cross_section() const;

  double elastic_modulus() const;
  double shear_modulus() const;
  double area_cross_section() const;
  double moment_of_inertia_x() const;
  double moment_of_inertia_y() const;
  double moment_of_inertia_z() const;

  // The member's steps of the analysis.
  void calculate_length();
  void calculate_stiffness_constants();
  void calculate_restrained_end_actions();
  void add_equivalent_joint_loads();
  void reset_outputs();
  void reset_effective_length() noexcept { m_effective_length = 0.0; }

  // Adds force x, force y and moment z of each end to the restrained end
  // actions; the out-of-plane values are ignored.
  void add_restrained_end_actions(double i_force_x, double i_force_y, double i_force_z,
                                  double i_moment_x, double i_moment_y, double i_moment_z,
                                  double j_force_x, double j_force_y, double j_force_z,
                                  double j_moment_x, double j_moment_y, double j_moment_z) noexcept;
  // Sets all twelve end actions.
  void set_end_actions(double i_force_x, double i_force_y, double i_force_z, double i_moment_x,
                       double i_moment_y, double i_moment_z, double j_force_x, double j_force_y,
                       double j_force_z, double j_moment_x, double j_moment_y,
                       double j_moment_z) noexcept;

  stdplus::array2d& rotation_matrix() noexcept { return m_rotation_matrix; }
  const stdplus::array2d& rotation_matrix() const noexcept { return m_rotation_matrix; }
  stdplus::array2d& stiffness_local() noexcept { return m_stiffness_local; }
  const stdplus::array2d& stiffness_local() const noexcept { return m_stiffness_local; }
  stdplus::array2d& stiffness_local_rotated() noexcept { return m_stiffness_local_rotated; }
  const stdplus::array2d& stiffness_local_rotated() const noexcept {
    return m_stiffness_local_rotated;
  }
  stdplus::array2d& stiffness_global() noexcept { return m_stiffness_global; }
  const stdplus::array2d& stiffness_global() const noexcept { return m_stiffness_global; }

  // In-span loads, in the order added; add_load stores a clone.
  void add_load(const load_in_span& the_load);
  load_list::iterator loads_begin() noexcept { return m_loads.begin(); }
  load_list::iterator loads_end() noexcept { return m_loads.end(); }
  load_list::const_iterator loads_begin() const noexcept { return m_loads.begin(); }
  load_list::const_iterator loads_end() const noexcept { return m_loads.end(); }

  // In-span result points, in the order added; add_in_span stores a copy.
  void add_in_span(const in_span& the_point) { m_in_spans.push_back(the_point); }
  void add_in_span(in_span&& the_point) { m_in_spans.push_back(std::move(the_point)); }
  in_span_list::iterator in_spans_begin() noexcept { return m_in_spans.begin(); }
  in_span_list::iterator in_spans_end() noexcept { return m_in_spans.end(); }
  in_span_list::const_iterator in_spans_begin() const noexcept { return m_in_spans.begin(); }
  in_span_list::const_iterator in_spans_end() const noexcept { return m_in_spans.end(); }
  void clear_in_spans() noexcept { m_in_spans.clear(); }
  // Makes room for count points, so filling the list does not move it.
  void reserve_in_spans(std::size_t count) { m_in_spans.reserve(count); }
  // Cuts the list to count points, or appends points with every value 0 up
  // to count.
  void resize_in_spans(std::size_t count) { m_in_spans.resize(count); }

  // Turns the member end for end: its from and to nodes swap, and its
  // in-span loads are given in the turned member axes, whose x and y both
  // point the other way, so that they act on the structure as before: their
  // forces change sign, a concentrated load moves to the length less its
  // distance, and a load rising from 0 at the old start to w at the old end
  // becomes one rising from 0 to w from the new start over a uniform -w.
  // The outputs are reset: they were in the old axes.
  void reverse();

  // Cuts a horizontal member at the distance from its start node: inserts a
  // node there, makes this member end at it and adds a second member from
  // it to the old end, sharing the linearly variable loads by length.
  // Returns the inserted node, marked as made by a split
  // (node::made_by_split). A refused split changes nothing. The
  // reference to this member is invalid afterwards (the system's member
  // list grows).
  node& split(long double distance);

 protected:
  STDPLUS_VISITABLE()

 private:
  const structure::system& attached_system() const;
  structure::system& attached_system();

  std::uint32_t m_from = static_cast<std::uint32_t>(-1);
  std::uint32_t m_to = static_cast<std::uint32_t>(-1);
  std::uint32_t m_index = static_cast<std::uint32_t>(-1);
  std::string m_category;
  double m_direction_cosine_x = 0.0;
  double m_direction_cosine_y = 0.0;
  double m_direction_cosine_z = 0.0;
  double m_length = 0.0;
  double m_effective_length = 0.0;
  double m_stiff_buckle_length = 0.0;
  double m_length_component_x = 0.0;
  double m_length_component_y = 0.0;
  double m_length_component_z = 0.0;
  double m_end_action_i_force_x = 0.0;
  double m_end_action_i_force_y = 0.0;
  double m_end_action_i_force_z = 0.0;
  double m_end_action_i_moment_x = 0.0;
  double m_end_action_i_moment_y = 0.0;
  double m_end_action_i_moment_z = 0.0;
  double m_end_action_j_force_x = 0.0;
  double m_end_action_j_force_y = 0.0;
  double m_end_action_j_force_z = 0.0;
  double m_end_action_j_moment_x = 0.0;
  double m_end_action_j_moment_y = 0.0;
  double m_end_action_j_moment_z = 0.0;
  double m_stiffness_constant_axial = 0.0;
  double m_stiffness_constant_torsional = 0.0;
  double m_stiffness_constant_flexural_Z2 = 0.0;
  double m_stiffness_constant_flexural_Z3 = 0.0;
  double m_stiffness_constant_flexural_Z4 = 0.0;
  double m_stiffness_constant_flexural_Y2 = 0.0;
  double m_stiffness_constant_flexural_Y3 = 0.0;
  double m_stiffness_constant_flexural_Y4 = 0.0;
  double m_in_span_increment = 1.0;
  double m_restrained_end_action_i_force_x = 0.0;
  double m_restrained_end_action_i_force_y = 0.0;
  double m_restrained_end_action_i_moment_z = 0.0;
  double m_restrained_end_action_j_force_x = 0.0;
  double m_restrained_end_action_j_force_y = 0.0;
  double m_restrained_end_action_j_moment_z = 0.0;
  std::string m_material_id;
  std::string m_cross_section_id;
  double m_beta = 1.0;
  bool m_laterally_supported = false;
  double m_total_load = 0.0;
  double m_fv_prime = 0.0;
  double m_fb_prime = 0.0;
  double m_fbrg_prime = 0.0;
  double m_lu = 0.0;
  double m_cl = 0.0;
  double m_rb = 0.0;
  bool m_is_in_cant_left = false;
  bool m_is_in_cant_right = false;

  stdplus::array2d m_rotation_matrix;
  stdplus::array2d m_stiffness_local;
  stdplus::array2d m_stiffness_local_rotated;
  stdplus::array2d m_stiffness_global;
  load_list m_loads;
  in_span_list m_in_spans;
  detail::lookup_cache<basic_material> m_material;
  detail::lookup_cache<basic_cross_section> m_cross_section;
};

}  // namespace structure

#endif
