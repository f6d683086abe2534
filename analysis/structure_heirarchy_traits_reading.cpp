// Reading side of the XML binding: property setting and child attachment.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_beam.h"
#include "analysis/structure_cross_sections.h"
#include "analysis/structure_grid.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plane_truss.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_post_processor.h"
#include "analysis/structure_results.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "analysis/structure_system.h"
#include "stdplus/demangle.h"
#include "stdplus/excerpt.h"
#include "stdplus/runtime_check.h"
#include "stdplus/to_string.h"

namespace structure {
namespace heirarchy_traits {

// ---------------------------------------------------------------------------
// property_setting_visitor

property_setting_visitor::property_setting_visitor(std::string name, std::string value)
    : m_name(std::move(name)), m_value(std::move(value)) {}

// Tries one attribute. When the visitor's name equals name, it reads the stored text as a T, hands
// it to e's setter and returns true. Otherwise it returns false and touches nothing, so each visit
// below can test candidate names one after another and stop at the first match.
template <class T, class E, class Setter>
bool property_setting_visitor::set_property(const char* name, E& e, Setter setter) {
  // Names match exactly, case included: "X" does not match "x" and falls through to the next
  // candidate.
  if (m_name != name) return false;
  // A text is the value itself: handed on, not copied (the visitor sets
  // one property).
  if constexpr (std::is_same_v<T, std::string>) {
    (e.*setter)(std::move(m_value));
    // Once a text has been moved out, m_value is valid but unspecified, so the visitor serves
    // exactly one property and its value must not be read again.
    return true;
  }
  // Starts from a value-initialised zero (false for bool), so the variable is defined before
  // parsing writes to it.
  T value{};
  // Only std::runtime_error and types derived from it are caught and turned into the refusal; any
  // other exception from parsing passes up unchanged.
  try {
    stdplus::from_whole_string(m_value, value);
  } catch (const std::runtime_error&) {
    // A value that cannot be read is refused rather than set to something
    // the document never said.
    refuse(e, "Invalid value - ");
  }
  (e.*setter)(std::move(value));
  // The setter is reached only after a successful parse, because refuse always throws. A value
  // such as "abc" for x therefore leaves the element's x as it was.
  return true;
}

// Always throws. Name and value both pass through excerpt before entering the message. The host's
// class name comes from typeid, so the message says which kind of element refused. reason fills
// the middle part and is empty when the name itself is unknown.
void property_setting_visitor::refuse(const stdplus::has_rtti& host, const char* reason) const {
  // A document is untrusted: a name or value may be megabytes long.
  throw std::runtime_error("Error setting property \"" + stdplus::excerpt(m_name) +
                           "\" to value \"" + stdplus::excerpt(m_value) + "\" - " + reason +
                           "Class Name:" + stdplus::type_name(typeid(host)));
}

// Reached when no candidate name matched on the element; the whole property is refused with no
// extra reason.
void property_setting_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  refuse(host, "");
}

// Gives const elements the same refusal.
void property_setting_visitor::do_visit_unrecognized(const stdplus::has_rtti& host) {
  refuse(host, "");
}

// Tries one attribute of the visited element e; ends the visit on a match.
#define STRUCTURE_SET(type, name)                                                     \
  if (set_property<type>(#name, e, &std::remove_reference_t<decltype(e)>::set_##name)) \
    return

// Names accepted and ignored.
#define STRUCTURE_IGNORE(name) \
  if (m_name == name) return

using text = std::string;
using count = std::uint32_t;

// Each line tests one attribute name and returns on a match; the names are all distinct, so their
// order does not change the outcome. For example, name "x" with value "12.5" stops at the second
// line and calls set_x(12.5). A name none of them accepts, such as "w", ends in
// do_visit_unrecognized and the read throws.
void property_setting_visitor::visit(node& e) {
  STRUCTURE_SET(count, index);
  STRUCTURE_SET(double, x);
  STRUCTURE_SET(double, y);
  STRUCTURE_SET(double, z);
  STRUCTURE_SET(bool, restrain_x);
  STRUCTURE_SET(bool, restrain_y);
  STRUCTURE_SET(bool, restrain_z);
  STRUCTURE_SET(bool, restrain_rotate_x);
  STRUCTURE_SET(bool, restrain_rotate_y);
  STRUCTURE_SET(bool, restrain_rotate_z);
  STRUCTURE_SET(double, equivalent_load_x);
  STRUCTURE_SET(double, equivalent_load_y);
  STRUCTURE_SET(double, equivalent_load_z);
  STRUCTURE_SET(double, equivalent_load_moment_x);
  STRUCTURE_SET(double, equivalent_load_moment_y);
  STRUCTURE_SET(double, equivalent_load_moment_z);
  STRUCTURE_SET(double, total_load_x);
  STRUCTURE_SET(double, total_load_y);
  STRUCTURE_SET(double, total_load_z);
  STRUCTURE_SET(double, total_load_moment_x);
  STRUCTURE_SET(double, total_load_moment_y);
  STRUCTURE_SET(double, total_load_moment_z);
  STRUCTURE_SET(double, reaction_x);
  STRUCTURE_SET(double, reaction_y);
  STRUCTURE_SET(double, reaction_z);
  STRUCTURE_SET(double, reaction_moment_x);
  STRUCTURE_SET(double, reaction_moment_y);
  STRUCTURE_SET(double, reaction_moment_z);
  STRUCTURE_SET(double, displacement_x);
  STRUCTURE_SET(double, displacement_y);
  STRUCTURE_SET(double, displacement_z);
  STRUCTURE_SET(double, displacement_theta_x);
  STRUCTURE_SET(double, displacement_theta_y);
  STRUCTURE_SET(double, displacement_theta_z);
  STRUCTURE_SET(double, bearing_length);
  STRUCTURE_SET(double, output_fbrg);
  STRUCTURE_SET(double, surcharge_y);
  STRUCTURE_SET(bool, squash_block);
  STRUCTURE_SET(double, squash_idx);
  STRUCTURE_SET(bool, has_been_checked);
  do_visit_unrecognized(e);
}

// The node references from and to, and index, are read as unsigned 32-bit counts. category,
// material_id and cross_section_id are texts, moved in whole without parsing.
void property_setting_visitor::visit(member& e) {
  STRUCTURE_SET(count, from);
  STRUCTURE_SET(count, to);
  STRUCTURE_SET(count, index);
  STRUCTURE_SET(text, category);
  STRUCTURE_SET(double, direction_cosine_x);
  STRUCTURE_SET(double, direction_cosine_y);
  STRUCTURE_SET(double, direction_cosine_z);
  STRUCTURE_SET(double, length);
  STRUCTURE_SET(double, effective_length);
  STRUCTURE_SET(double, stiff_buckle_length);
  STRUCTURE_SET(double, length_component_x);
  STRUCTURE_SET(double, length_component_y);
  STRUCTURE_SET(double, length_component_z);
  STRUCTURE_SET(double, end_action_i_force_x);
  STRUCTURE_SET(double, end_action_i_force_y);
  STRUCTURE_SET(double, end_action_i_force_z);
  STRUCTURE_SET(double, end_action_i_moment_x);
  STRUCTURE_SET(double, end_action_i_moment_y);
  STRUCTURE_SET(double, end_action_i_moment_z);
  STRUCTURE_SET(double, end_action_j_force_x);
  STRUCTURE_SET(double, end_action_j_force_y);
  STRUCTURE_SET(double, end_action_j_force_z);
  STRUCTURE_SET(double, end_action_j_moment_x);
  STRUCTURE_SET(double, end_action_j_moment_y);
  STRUCTURE_SET(double, end_action_j_moment_z);
  STRUCTURE_SET(double, stiffness_constant_axial);
  STRUCTURE_SET(double, stiffness_constant_torsional);
  STRUCTURE_SET(double, stiffness_constant_flexural_Z2);
  STRUCTURE_SET(double, stiffness_constant_flexural_Z3);
  STRUCTURE_SET(double, stiffness_constant_flexural_Z4);
  STRUCTURE_SET(double, stiffness_constant_flexural_Y2);
  STRUCTURE_SET(double, stiffness_constant_flexural_Y3);
  STRUCTURE_SET(double, stiffness_constant_flexural_Y4);
  STRUCTURE_SET(double, in_span_increment);
  STRUCTURE_SET(double, restrained_end_action_i_force_x);
  STRUCTURE_SET(double, restrained_end_action_i_force_y);
  STRUCTURE_SET(double, restrained_end_action_i_moment_z);
  STRUCTURE_SET(double, restrained_end_action_j_force_x);
  STRUCTURE_SET(double, restrained_end_action_j_force_y);
  STRUCTURE_SET(double, restrained_end_action_j_moment_z);
  STRUCTURE_SET(text, material_id);
  STRUCTURE_SET(text, cross_section_id);
  STRUCTURE_SET(double, beta);
  STRUCTURE_SET(bool, laterally_supported);
  STRUCTURE_SET(double, total_load);
  STRUCTURE_SET(double, fv_prime);
  STRUCTURE_SET(double, fb_prime);
  STRUCTURE_SET(double, fbrg_prime);
  STRUCTURE_SET(double, lu);
  STRUCTURE_SET(double, cl);
  STRUCTURE_SET(double, rb);
  STRUCTURE_SET(bool, is_in_cant_left);
  STRUCTURE_SET(bool, is_in_cant_right);
  // Older documents carry these; the values are computed by the checks now.
  STRUCTURE_IGNORE("repetitive_member_factor");
  STRUCTURE_IGNORE("beam_stability_factor");
  STRUCTURE_IGNORE("stress_duration_factor");
  // Any other name, including a misspelt factor name, is refused.
  do_visit_unrecognized(e);
}

// Unlike the other elements, an in-span point never refuses: an unknown name falls off the end and
// is silently dropped. fb and the adjustment factors route to set_carried. So "0" on a point with
// no carried block leaves it without one, while "1.15" for Fb_CD creates the 23-slot block filled
// with zeros and stores 1.15 in slot 1.
void property_setting_visitor::visit(in_span& e) {
  STRUCTURE_SET(double, local_x);
  STRUCTURE_SET(double, csia);
  STRUCTURE_SET(double, csib);
  STRUCTURE_SET(double, csi);
  STRUCTURE_SET(double, dy);
  STRUCTURE_SET(double, moment);
  STRUCTURE_SET(double, axial_load);
  STRUCTURE_SET(double, shear);
  STRUCTURE_SET(double, fv);
  STRUCTURE_SET(double, fb);
  STRUCTURE_SET(double, column_stability_factor);
  STRUCTURE_SET(double, Fb_CD);
  STRUCTURE_SET(double, Fb_CM);
  STRUCTURE_SET(double, Fb_Ct);
  STRUCTURE_SET(double, Fb_CF);
  STRUCTURE_SET(double, Fb_Cfu);
  STRUCTURE_SET(double, Fb_Ci);
  STRUCTURE_SET(double, Fb_CL);
  STRUCTURE_SET(double, Fb_CLCL);
  STRUCTURE_SET(double, Fb_CLCR);
  STRUCTURE_SET(double, Fb_Cv);
  STRUCTURE_SET(double, Fb_Cr);
  STRUCTURE_SET(double, Fv_CD);
  STRUCTURE_SET(double, Fv_CM);
  STRUCTURE_SET(double, Fv_Ct);
  STRUCTURE_SET(double, Fv_Ci);
  STRUCTURE_SET(double, Fbrg_CM);
  STRUCTURE_SET(double, Fbrg_Ct);
  STRUCTURE_SET(double, Fbrg_Ci);
  STRUCTURE_SET(double, Fbrg_Cb);
  STRUCTURE_SET(double, E_CM);
  STRUCTURE_SET(double, E_Ct);
  STRUCTURE_SET(double, E_Ci);
  // Any other name on an in-span point is ignored.
}

// material_wood adds no names of its own and goes straight to the wood base. Names are tried at
// the wood level first, then at basic_material. Only that last stage refuses, so a name unknown at
// every level throws once.
void property_setting_visitor::visit(material_wood& e) {
  visit(static_cast<basic_material_wood&>(e));
}

// Kbe and Emin are accepted here; the spelling e_min is accepted and dropped at the basic_material
// stage.
void property_setting_visitor::visit(basic_material_wood& e) {
  STRUCTURE_SET(double, allowable_compression_parallel_to_grain);
  STRUCTURE_SET(double, allowable_compression_perpendicular_to_grain);
  STRUCTURE_SET(double, allowable_shear_parallel_to_grain);
  STRUCTURE_SET(double, Kbe);
  STRUCTURE_SET(double, Emin);
  visit(static_cast<basic_material&>(e));
}

// Steel's Fy and Fv are tried before the common material names.
void property_setting_visitor::visit(material_steel& e) {
  STRUCTURE_SET(double, Fy);
  STRUCTURE_SET(double, Fv);
  visit(static_cast<basic_material&>(e));
}

// The terminal stage for every material kind. id and name are texts, e_min is accepted and
// dropped, and any other name throws.
void property_setting_visitor::visit(basic_material& e) {
  STRUCTURE_SET(text, name);
  STRUCTURE_SET(text, id);
  STRUCTURE_SET(double, elastic_modulus);
  STRUCTURE_SET(double, shear_modulus);
  STRUCTURE_SET(double, allowable_bending_stress);
  STRUCTURE_SET(double, allowable_tensile_stress);
  STRUCTURE_IGNORE("e_min");
  do_visit_unrecognized(e);
}

// nominal_width is read as an unsigned count, unlike the double sizes of the base.
void property_setting_visitor::visit(cross_section_rectangle& e) {
  STRUCTURE_SET(count, nominal_width);
  visit(static_cast<basic_cross_section&>(e));
}

// The W-shape dimensions are parsed as long double; common names then fall through to
// basic_cross_section.
void property_setting_visitor::visit(cross_section_w& e) {
  STRUCTURE_SET(long double, web_thickness);
  STRUCTURE_SET(long double, flange_thickness);
  STRUCTURE_SET(long double, flange_width);
  STRUCTURE_SET(long double, weight_per_foot);
  STRUCTURE_SET(long double, T);
  STRUCTURE_SET(long double, k);
  STRUCTURE_SET(long double, k1);
  STRUCTURE_SET(long double, r_T);
  STRUCTURE_SET(long double, flange_area);
  STRUCTURE_SET(long double, Lc);
  STRUCTURE_SET(long double, Lu);
  STRUCTURE_SET(long double, d_over_Af);
  visit(static_cast<basic_cross_section&>(e));
}

// Ends both cross-section chains: shape is accepted and dropped, and any other name throws.
void property_setting_visitor::visit(basic_cross_section& e) {
  STRUCTURE_SET(text, id);
  STRUCTURE_SET(text, name);
  STRUCTURE_SET(double, area_cross_section);
  STRUCTURE_SET(double, moment_of_inertia_x);
  STRUCTURE_SET(double, moment_of_inertia_y);
  STRUCTURE_SET(double, moment_of_inertia_z);
  STRUCTURE_SET(double, sx);
  STRUCTURE_SET(double, height);
  STRUCTURE_SET(double, nominal_height);
  STRUCTURE_SET(double, width);
  STRUCTURE_IGNORE("shape");
  do_visit_unrecognized(e);
}

// The tpi95 plate's own values are tried first, then the placement names of plate.
void property_setting_visitor::visit(plate_tpi95& e) {
  STRUCTURE_SET(double, V_LRAA);
  STRUCTURE_SET(double, V_LRAE);
  STRUCTURE_SET(double, V_LREA);
  STRUCTURE_SET(double, V_LREE);
  STRUCTURE_SET(double, chord_embedment_area);
  STRUCTURE_SET(double, shear_length);
  STRUCTURE_SET(double, shear_value);
  STRUCTURE_SET(double, tension_value);
  STRUCTURE_SET(double, output_shear_ratio);
  STRUCTURE_SET(double, output_tension_ratio);
  STRUCTURE_SET(double, output_chord_embedment_ratio);
  STRUCTURE_SET(double, gusset_bonus);
  visit(static_cast<plate&>(e));
}

// Ends the plate chain: width, height, left and top are the only plate names, and the rest throw.
void property_setting_visitor::visit(plate& e) {
  STRUCTURE_SET(double, width);
  STRUCTURE_SET(double, height);
  STRUCTURE_SET(double, left);
  STRUCTURE_SET(double, top);
  do_visit_unrecognized(e);
}

// Splice plate outputs and debug values are tried first, then the base's length and width.
void property_setting_visitor::visit(splice_plate_tpi95& e) {
  STRUCTURE_SET(double, allowable_tension);
  STRUCTURE_SET(double, vlaa);
  STRUCTURE_SET(double, output_gripping_ratio_left);
  STRUCTURE_SET(double, output_tension_ratio_left);
  STRUCTURE_SET(double, output_gripping_ratio_right);
  STRUCTURE_SET(double, output_tension_ratio_right);
  STRUCTURE_SET(double, output_plate_ratio_left);
  STRUCTURE_SET(double, output_plate_ratio_right);
  STRUCTURE_SET(double, debug_pallowable_left);
  STRUCTURE_SET(double, debug_pallowable_right);
  STRUCTURE_SET(double, debug_pactual_left);
  STRUCTURE_SET(double, debug_pactual_right);
  STRUCTURE_SET(double, debug_M_left);
  STRUCTURE_SET(double, debug_M_right);
  visit(static_cast<splice_plate&>(e));
}

void property_setting_visitor::visit(splice_plate& e) {
  STRUCTURE_SET(double, length);
  STRUCTURE_SET(double, width);
  do_visit_unrecognized(e);
}

// member_id and nails are unsigned counts and the rest are doubles. Nothing is forwarded to a base
// stage, so an unknown name throws here.
void property_setting_visitor::visit(member_plate& e) {
  STRUCTURE_SET(count, member_id);
  STRUCTURE_SET(double, embedment_area);
  STRUCTURE_SET(double, shear_length);
  STRUCTURE_SET(double, output_force_ratio);
  STRUCTURE_SET(count, nails);
  STRUCTURE_SET(double, debug_vlra_theta);
  STRUCTURE_SET(double, debug_vlre_theta);
  STRUCTURE_SET(double, debug_vlr_theta);
  STRUCTURE_SET(double, debug_f_allowable);
  do_visit_unrecognized(e);
}

// A joint load takes all six components; the in-span loads below take fewer.
void property_setting_visitor::visit(load_joint& e) {
  STRUCTURE_SET(double, force_x);
  STRUCTURE_SET(double, force_y);
  STRUCTURE_SET(double, force_z);
  STRUCTURE_SET(double, moment_x);
  STRUCTURE_SET(double, moment_y);
  STRUCTURE_SET(double, moment_z);
  do_visit_unrecognized(e);
}

// A concentrated load accepts local_x plus three components; force_z and the x and y moments are
// refused.
void property_setting_visitor::visit(load_concentrated& e) {
  STRUCTURE_SET(double, local_x);
  STRUCTURE_SET(double, force_x);
  STRUCTURE_SET(double, force_y);
  STRUCTURE_SET(double, moment_z);
  do_visit_unrecognized(e);
}

// A uniform load takes no moment, so every moment name throws.
void property_setting_visitor::visit(load_uniform& e) {
  STRUCTURE_SET(double, force_x);
  STRUCTURE_SET(double, force_y);
  STRUCTURE_SET(double, force_z);
  do_visit_unrecognized(e);
}

// Only force_x and force_y are accepted: force_z on a linearly variable load is refused, though a
// uniform load takes it.
void property_setting_visitor::visit(load_linearly_variable& e) {
  STRUCTURE_SET(double, force_x);
  STRUCTURE_SET(double, force_y);
  do_visit_unrecognized(e);
}

#undef STRUCTURE_SET
#undef STRUCTURE_IGNORE

// ---------------------------------------------------------------------------
// child_adding_visitor and the parent-specific visitors

namespace {

// The tag that names the element in a document.
std::string tag_of(const stdplus::has_rtti& host) {
  // Elements report their document tag through traits_extracting_visitor. A host that is not an
  // element falls back to its type name, so the message still names something.
  const auto* e = dynamic_cast<const element*>(&host);
  if (e == nullptr) return stdplus::type_name(typeid(host));
  traits_extracting_visitor names;
  e->accept(names);
  return names.name();
}

}  // namespace

// Always throws, with a message of the form "<parent> cannot hold <child>" built from both tags.
void refuse_child(const stdplus::has_rtti& parent, const stdplus::has_rtti& child) {
  throw std::runtime_error("<" + tag_of(parent) + "> cannot hold <" + tag_of(child) + ">");
}

// Takes sole ownership of the child element. Visiting a parent picks the adder for that parent's
// kind, and the child then accepts that adder, which dispatches on the child's kind.
child_adding_visitor::child_adding_visitor(std::unique_ptr<element> child)
    : m_child(std::move(child)) {
  // Every visit dereferences m_child, so a null child is stopped here rather than at first use.
  STDPLUS_RUNTIME_CHECK(m_child);
}

child_adding_visitor::~child_adding_visitor() = default;

// This is the second dispatch: the child accepts a system adder, which calls the matching add_
// method on parent or refuses. The child goes to the adder by reference, and m_child's unique_ptr
// is not released here.
void child_adding_visitor::add_to_system(structure::system& parent) {
  system_child_adding_visitor adder(&parent);
  m_child->accept(adder);
}

// In this file, plane_frame and beam are the system kinds that take children, and both share the
// system adder, so they accept the same child kinds.
void child_adding_visitor::visit(plane_frame& parent) { add_to_system(parent); }
void child_adding_visitor::visit(beam& parent) { add_to_system(parent); }

// Nodes, members, results and plates each get their own adder, which decides which child kinds
// they accept.
void child_adding_visitor::visit(node& parent) {
  node_child_adding_visitor adder(&parent);
  m_child->accept(adder);
}

void child_adding_visitor::visit(member& parent) {
  member_child_adding_visitor adder(&parent);
  m_child->accept(adder);
}

void child_adding_visitor::visit(results& parent) {
  results_child_adding_visitor adder(&parent);
  m_child->accept(adder);
}

void child_adding_visitor::visit(plate& parent) {
  plate_child_adding_visitor adder(&parent);
  m_child->accept(adder);
}

// A tpi95 plate takes children exactly as a plain plate does, that is, member_plate children.
void child_adding_visitor::visit(plate_tpi95& parent) { visit(static_cast<plate&>(parent)); }

// A parent kind with no visit here refuses any child, and the message names the parent and the
// owned child.
void child_adding_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  refuse_child(host, *m_child);
}
void child_adding_visitor::do_visit_unrecognized(const stdplus::has_rtti& host) {
  refuse_child(host, *m_child);
}

// A system accepts nodes, members, steel and wood materials, rectangle and W cross-sections, and
// post processors; each goes to its own add_ method.
void system_child_adding_visitor::visit(node& child) { m_parent->add_node(child); }
void system_child_adding_visitor::visit(member& child) { m_parent->add_member(child); }
void system_child_adding_visitor::visit(material_steel& child) { m_parent->add_material(child); }
void system_child_adding_visitor::visit(material_wood& child) { m_parent->add_material(child); }
void system_child_adding_visitor::visit(cross_section_rectangle& child) {
  m_parent->add_cross_section(child);
}
void system_child_adding_visitor::visit(cross_section_w& child) {
  m_parent->add_cross_section(child);
}
void system_child_adding_visitor::visit(post_processor& child) {
  m_parent->add_post_processor(child);
}

// A child derived from post_processor that has no visit of its own lands here, and dynamic_cast
// routes it to add_post_processor.
void system_child_adding_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  if (auto* check = dynamic_cast<post_processor*>(&host)) {
    visit(*check);
    return;
  }
  // Any other child is refused, with the system named as parent.
  refuse_child(*m_parent, host);
}

// A node refuses everything but a joint load, a tpi95 plate and a tpi95 splice plate.
void node_child_adding_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  refuse_child(*m_parent, host);
}

void node_child_adding_visitor::visit(load_joint& child) { m_parent->add_load(child); }
void node_child_adding_visitor::visit(plate_tpi95& child) { m_parent->set_plate(child); }
void node_child_adding_visitor::visit(splice_plate_tpi95& child) {
  m_parent->set_splice_plate(child);
}

// A member accepts only the three in-span load kinds and in-span points.
void member_child_adding_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  refuse_child(*m_parent, host);
}

void member_child_adding_visitor::visit(load_concentrated& child) { m_parent->add_load(child); }
void member_child_adding_visitor::visit(load_linearly_variable& child) {
  m_parent->add_load(child);
}
void member_child_adding_visitor::visit(load_uniform& child) { m_parent->add_load(child); }
// In-span points go to add_in_span, kept apart from the member's loads.
void member_child_adding_visitor::visit(in_span& child) { m_parent->add_in_span(child); }

// A plate accepts only member_plate children.
void plate_child_adding_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  refuse_child(*m_parent, host);
}

void plate_child_adding_visitor::visit(member_plate& child) { m_parent->add_member_plate(child); }

// A results element accepts any of the six system kinds as its system, and nothing else.
void results_child_adding_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  refuse_child(*m_parent, host);
}

void results_child_adding_visitor::visit(beam& child) { m_parent->set_system(child); }
void results_child_adding_visitor::visit(plane_truss& child) { m_parent->set_system(child); }
void results_child_adding_visitor::visit(plane_frame& child) { m_parent->set_system(child); }
void results_child_adding_visitor::visit(grid& child) { m_parent->set_system(child); }
void results_child_adding_visitor::visit(space_truss& child) { m_parent->set_system(child); }
void results_child_adding_visitor::visit(space_frame& child) { m_parent->set_system(child); }

}  // namespace heirarchy_traits
}  // namespace structure
