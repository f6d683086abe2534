// Writing side of the XML binding: tags, attributes and the child walk, and
// the read and print entry points for model documents.

#include <cmath>
#include <istream>
#include <ostream>
#include <string>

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
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_results.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "analysis/structure_system.h"
#include "stdplus/demangle.h"
#include "stdplus/to_string.h"
#include "stdplus/xml/printer.h"
#include "stdplus/xml/reader.h"

namespace structure {
namespace heirarchy_traits {

// ---------------------------------------------------------------------------
// traits_extracting_visitor

void traits_extracting_visitor::do_visit_unrecognized(const stdplus::has_rtti& host) {
  // Fallback for any element type that has no visit overload of its own. It takes the demangled
  // dynamic type name through typeid on the polymorphic reference, then turns every ':' into '-',
  // so a qualified name a::b is stored as a--b. Colons in XML names denote namespace prefixes.
  m_name = stdplus::type_name(typeid(host));
  for (char& c : m_name)
    if (c == ':') c = '-';
}

// The non-const overload only adds const and forwards, so both paths produce the same name for the
// same dynamic type.
void traits_extracting_visitor::do_visit_unrecognized(stdplus::has_rtti& host) {
  do_visit_unrecognized(static_cast<const stdplus::has_rtti&>(host));
}

// ---------------------------------------------------------------------------
// property_extracting_visitor

template <class T>
void property_extracting_visitor::add(const char* name, const T& value) {
  // Each call formats the value with stdplus::to_string and appends one (name, text) pair. Call
  // order becomes attribute order. Names are not checked, so adding the same name twice appends
  // two pairs.
  m_properties.emplace_back(name, stdplus::to_string(value));
}

// Appends one attribute of the visited element e through its getter.
#define STRUCTURE_GET(name) add(#name, e.name())

// Base attribute list for cross sections. Derived sections call this first, so the shared
// attributes always come before their own.
void property_extracting_visitor::visit(const basic_cross_section& e) {
  STRUCTURE_GET(id);
  STRUCTURE_GET(name);
  STRUCTURE_GET(area_cross_section);
  STRUCTURE_GET(moment_of_inertia_x);
  STRUCTURE_GET(moment_of_inertia_y);
  STRUCTURE_GET(moment_of_inertia_z);
  STRUCTURE_GET(sx);
  STRUCTURE_GET(height);
  STRUCTURE_GET(nominal_height);
  STRUCTURE_GET(width);
}

// Rectangles write the base list, then their one extra attribute.
void property_extracting_visitor::visit(const cross_section_rectangle& e) {
  visit(static_cast<const basic_cross_section&>(e));
  STRUCTURE_GET(nominal_width);
}

// W sections write the base list, then their section-specific dimensions and derived values in
// this fixed order.
void property_extracting_visitor::visit(const cross_section_w& e) {
  visit(static_cast<const basic_cross_section&>(e));
  STRUCTURE_GET(web_thickness);
  STRUCTURE_GET(flange_thickness);
  STRUCTURE_GET(flange_width);
  STRUCTURE_GET(weight_per_foot);
  STRUCTURE_GET(T);
  STRUCTURE_GET(k);
  STRUCTURE_GET(k1);
  STRUCTURE_GET(r_T);
  STRUCTURE_GET(flange_area);
  STRUCTURE_GET(Lc);
  STRUCTURE_GET(Lu);
  STRUCTURE_GET(d_over_Af);
}

// The two timestamps go through the generic formatter. The analysis duration is handled separately
// below.
void property_extracting_visitor::visit(const results& e) {
  STRUCTURE_GET(start_time);
  STRUCTURE_GET(end_time);
  // Whole seconds, the fraction dropped. A duration that is not a number of
  // any sensible size is written as the stream writes it.
  const double seconds = std::trunc(e.analysis_time());
  // Whole seconds are kept by truncating toward zero, so 12.9 becomes 12 and -3.7 becomes -3, then
  // written as an integer. The 1e15 bound keeps the value well inside the range of long long
  // (about 9.2e18), so the cast is defined. NaN, infinity or anything of larger magnitude fails
  // the test and goes to the double branch instead.
  if (std::isfinite(seconds) && std::fabs(seconds) < 1e15)
    add("analysis_time", static_cast<long long>(seconds));
  else
    add("analysis_time", seconds);
}

// Plain plates write only their geometry: size and position.
void property_extracting_visitor::visit(const plate& e) {
  STRUCTURE_GET(width);
  STRUCTURE_GET(height);
  STRUCTURE_GET(left);
  STRUCTURE_GET(top);
}

// TPI-95 plates write the plain plate geometry first, then their capacity values, output ratios
// and the gusset bonus.
void property_extracting_visitor::visit(const plate_tpi95& e) {
  visit(static_cast<const plate&>(e));
  STRUCTURE_GET(V_LRAA);
  STRUCTURE_GET(V_LRAE);
  STRUCTURE_GET(V_LREA);
  STRUCTURE_GET(V_LREE);
  STRUCTURE_GET(chord_embedment_area);
  STRUCTURE_GET(shear_length);
  STRUCTURE_GET(shear_value);
  STRUCTURE_GET(tension_value);
  STRUCTURE_GET(output_shear_ratio);
  STRUCTURE_GET(output_tension_ratio);
  STRUCTURE_GET(output_chord_embedment_ratio);
  STRUCTURE_GET(gusset_bonus);
}

// Plain splice plates write only length and width.
void property_extracting_visitor::visit(const splice_plate& e) {
  STRUCTURE_GET(length);
  STRUCTURE_GET(width);
}

// The base splice attributes come first, then the allowable values, the left/right output ratios
// and the debug values. Each left value is followed by its right partner.
void property_extracting_visitor::visit(const splice_plate_tpi95& e) {
  visit(static_cast<const splice_plate&>(e));
  STRUCTURE_GET(allowable_tension);
  STRUCTURE_GET(vlaa);
  STRUCTURE_GET(output_gripping_ratio_left);
  STRUCTURE_GET(output_tension_ratio_left);
  STRUCTURE_GET(output_gripping_ratio_right);
  STRUCTURE_GET(output_tension_ratio_right);
  STRUCTURE_GET(output_plate_ratio_left);
  STRUCTURE_GET(output_plate_ratio_right);
  STRUCTURE_GET(debug_pallowable_left);
  STRUCTURE_GET(debug_pallowable_right);
  STRUCTURE_GET(debug_pactual_left);
  STRUCTURE_GET(debug_pactual_right);
  STRUCTURE_GET(debug_M_left);
  STRUCTURE_GET(debug_M_right);
}

// Member plates have no base call. Every attribute, including the nail count and the debug angles,
// is listed here directly.
void property_extracting_visitor::visit(const member_plate& e) {
  STRUCTURE_GET(member_id);
  STRUCTURE_GET(embedment_area);
  STRUCTURE_GET(shear_length);
  STRUCTURE_GET(output_force_ratio);
  STRUCTURE_GET(nails);
  STRUCTURE_GET(debug_vlra_theta);
  STRUCTURE_GET(debug_vlre_theta);
  STRUCTURE_GET(debug_vlr_theta);
  STRUCTURE_GET(debug_f_allowable);
}

// In-span points write their position, forces, stresses and then every adjustment factor, grouped
// by the stress each one modifies. The order here is the order in the output.
void property_extracting_visitor::visit(const in_span& e) {
  STRUCTURE_GET(local_x);
  STRUCTURE_GET(csia);
  STRUCTURE_GET(csib);
  STRUCTURE_GET(csi);
  STRUCTURE_GET(dy);
  STRUCTURE_GET(moment);
  STRUCTURE_GET(axial_load);
  STRUCTURE_GET(shear);
  STRUCTURE_GET(fv);
  STRUCTURE_GET(fb);
  STRUCTURE_GET(column_stability_factor);
  STRUCTURE_GET(Fb_CD);
  STRUCTURE_GET(Fb_CM);
  STRUCTURE_GET(Fb_Ct);
  STRUCTURE_GET(Fb_CF);
  STRUCTURE_GET(Fb_Cfu);
  STRUCTURE_GET(Fb_Ci);
  STRUCTURE_GET(Fb_CL);
  STRUCTURE_GET(Fb_CLCL);
  STRUCTURE_GET(Fb_CLCR);
  STRUCTURE_GET(Fb_Cv);
  STRUCTURE_GET(Fb_Cr);
  STRUCTURE_GET(Fv_CD);
  STRUCTURE_GET(Fv_CM);
  STRUCTURE_GET(Fv_Ct);
  STRUCTURE_GET(Fv_Ci);
  STRUCTURE_GET(Fbrg_CM);
  STRUCTURE_GET(Fbrg_Ct);
  STRUCTURE_GET(Fbrg_Ci);
  STRUCTURE_GET(Fbrg_Cb);
  STRUCTURE_GET(E_CM);
  STRUCTURE_GET(E_Ct);
  STRUCTURE_GET(E_Ci);
}

// Nodes write their coordinates and restraint flags, then their equivalent loads, total loads,
// reactions and displacements, then the bearing and squash values. Within each group the order is
// x, y, z, then the three rotations.
void property_extracting_visitor::visit(const node& e) {
  STRUCTURE_GET(index);
  STRUCTURE_GET(x);
  STRUCTURE_GET(y);
  STRUCTURE_GET(z);
  STRUCTURE_GET(restrain_x);
  STRUCTURE_GET(restrain_y);
  STRUCTURE_GET(restrain_z);
  STRUCTURE_GET(restrain_rotate_x);
  STRUCTURE_GET(restrain_rotate_y);
  STRUCTURE_GET(restrain_rotate_z);
  STRUCTURE_GET(equivalent_load_x);
  STRUCTURE_GET(equivalent_load_y);
  STRUCTURE_GET(equivalent_load_z);
  STRUCTURE_GET(equivalent_load_moment_x);
  STRUCTURE_GET(equivalent_load_moment_y);
  STRUCTURE_GET(equivalent_load_moment_z);
  STRUCTURE_GET(total_load_x);
  STRUCTURE_GET(total_load_y);
  STRUCTURE_GET(total_load_z);
  STRUCTURE_GET(total_load_moment_x);
  STRUCTURE_GET(total_load_moment_y);
  STRUCTURE_GET(total_load_moment_z);
  STRUCTURE_GET(reaction_x);
  STRUCTURE_GET(reaction_y);
  STRUCTURE_GET(reaction_z);
  STRUCTURE_GET(reaction_moment_x);
  STRUCTURE_GET(reaction_moment_y);
  STRUCTURE_GET(reaction_moment_z);
  STRUCTURE_GET(displacement_x);
  STRUCTURE_GET(displacement_y);
  STRUCTURE_GET(displacement_z);
  STRUCTURE_GET(displacement_theta_x);
  STRUCTURE_GET(displacement_theta_y);
  STRUCTURE_GET(displacement_theta_z);
  STRUCTURE_GET(bearing_length);
  STRUCTURE_GET(output_fbrg);
  STRUCTURE_GET(surcharge_y);
  STRUCTURE_GET(squash_block);
  STRUCTURE_GET(squash_idx);
  STRUCTURE_GET(has_been_checked);
}

// Base material list. Wood and steel call it first.
void property_extracting_visitor::visit(const basic_material& e) {
  STRUCTURE_GET(name);
  STRUCTURE_GET(id);
  STRUCTURE_GET(elastic_modulus);
  STRUCTURE_GET(shear_modulus);
  STRUCTURE_GET(allowable_bending_stress);
  STRUCTURE_GET(allowable_tensile_stress);
}

// Wood materials chain through basic_material, then add the grain-direction allowables, Kbe and
// Emin.
void property_extracting_visitor::visit(const basic_material_wood& e) {
  visit(static_cast<const basic_material&>(e));
  STRUCTURE_GET(allowable_compression_parallel_to_grain);
  STRUCTURE_GET(allowable_compression_perpendicular_to_grain);
  STRUCTURE_GET(allowable_shear_parallel_to_grain);
  STRUCTURE_GET(Kbe);
  STRUCTURE_GET(Emin);
}

// material_wood adds nothing beyond the basic_material_wood list.
void property_extracting_visitor::visit(const material_wood& e) {
  visit(static_cast<const basic_material_wood&>(e));
}

// Steel writes the base material list plus Fy and Fv.
void property_extracting_visitor::visit(const material_steel& e) {
  visit(static_cast<const basic_material&>(e));
  STRUCTURE_GET(Fy);
  STRUCTURE_GET(Fv);
}

// LVL writes only the basic_material attributes.
void property_extracting_visitor::visit(const material_lvl& e) { visit(static_cast<const basic_material&>(e)); }

// Glulam likewise writes only the basic_material attributes.
void property_extracting_visitor::visit(const material_glulam& e) { visit(static_cast<const basic_material&>(e)); }

// Members write their connectivity and geometry, then i-end and j-end actions, stiffness
// constants, restrained end actions, the referenced material and section ids, and the design
// values, all in this fixed order.
void property_extracting_visitor::visit(const member& e) {
  STRUCTURE_GET(from);
  STRUCTURE_GET(to);
  STRUCTURE_GET(index);
  STRUCTURE_GET(category);
  STRUCTURE_GET(direction_cosine_x);
  STRUCTURE_GET(direction_cosine_y);
  STRUCTURE_GET(direction_cosine_z);
  STRUCTURE_GET(length);
  STRUCTURE_GET(effective_length);
  STRUCTURE_GET(stiff_buckle_length);
  STRUCTURE_GET(length_component_x);
  STRUCTURE_GET(length_component_y);
  STRUCTURE_GET(length_component_z);
  STRUCTURE_GET(end_action_i_force_x);
  STRUCTURE_GET(end_action_i_force_y);
  STRUCTURE_GET(end_action_i_force_z);
  STRUCTURE_GET(end_action_i_moment_x);
  STRUCTURE_GET(end_action_i_moment_y);
  STRUCTURE_GET(end_action_i_moment_z);
  STRUCTURE_GET(end_action_j_force_x);
  STRUCTURE_GET(end_action_j_force_y);
  STRUCTURE_GET(end_action_j_force_z);
  STRUCTURE_GET(end_action_j_moment_x);
  STRUCTURE_GET(end_action_j_moment_y);
  STRUCTURE_GET(end_action_j_moment_z);
  STRUCTURE_GET(stiffness_constant_axial);
  STRUCTURE_GET(stiffness_constant_torsional);
  STRUCTURE_GET(stiffness_constant_flexural_Z2);
  STRUCTURE_GET(stiffness_constant_flexural_Z3);
  STRUCTURE_GET(stiffness_constant_flexural_Z4);
  STRUCTURE_GET(stiffness_constant_flexural_Y2);
  STRUCTURE_GET(stiffness_constant_flexural_Y3);
  STRUCTURE_GET(stiffness_constant_flexural_Y4);
  STRUCTURE_GET(in_span_increment);
  STRUCTURE_GET(restrained_end_action_i_force_x);
  STRUCTURE_GET(restrained_end_action_i_force_y);
  STRUCTURE_GET(restrained_end_action_i_moment_z);
  STRUCTURE_GET(restrained_end_action_j_force_x);
  STRUCTURE_GET(restrained_end_action_j_force_y);
  STRUCTURE_GET(restrained_end_action_j_moment_z);
  STRUCTURE_GET(material_id);
  STRUCTURE_GET(cross_section_id);
  STRUCTURE_GET(beta);
  STRUCTURE_GET(laterally_supported);
  STRUCTURE_GET(total_load);
  STRUCTURE_GET(fv_prime);
  STRUCTURE_GET(fb_prime);
  STRUCTURE_GET(fbrg_prime);
  STRUCTURE_GET(lu);
  STRUCTURE_GET(cl);
  STRUCTURE_GET(rb);
  STRUCTURE_GET(is_in_cant_left);
  STRUCTURE_GET(is_in_cant_right);
}

// Uniform loads carry three force components.
void property_extracting_visitor::visit(const load_uniform& e) {
  STRUCTURE_GET(force_x);
  STRUCTURE_GET(force_y);
  STRUCTURE_GET(force_z);
}

// Linearly variable loads write only x and y force.
void property_extracting_visitor::visit(const load_linearly_variable& e) {
  STRUCTURE_GET(force_x);
  STRUCTURE_GET(force_y);
}

// Concentrated loads also record where along the member they act (local_x) and an in-plane moment.
void property_extracting_visitor::visit(const load_concentrated& e) {
  STRUCTURE_GET(local_x);
  STRUCTURE_GET(force_x);
  STRUCTURE_GET(force_y);
  STRUCTURE_GET(moment_z);
}

// Joint loads carry all six components, forces before moments.
void property_extracting_visitor::visit(const load_joint& e) {
  STRUCTURE_GET(force_x);
  STRUCTURE_GET(force_y);
  STRUCTURE_GET(force_z);
  STRUCTURE_GET(moment_x);
  STRUCTURE_GET(moment_y);
  STRUCTURE_GET(moment_z);
}

// End-section post-processor values come as left/right pairs. Each left value is written directly
// before its right value.
void property_extracting_visitor::visit(const post_processor_end_section& e) {
  STRUCTURE_GET(perimeter_of_adhesion_left);
  STRUCTURE_GET(perimeter_of_adhesion_right);
  STRUCTURE_GET(allowable_shear_in_glue_left);
  STRUCTURE_GET(allowable_shear_in_glue_right);
  STRUCTURE_GET(end_section_left);
  STRUCTURE_GET(end_section_right);
  STRUCTURE_GET(left_glue_ratio);
  STRUCTURE_GET(right_glue_ratio);
  STRUCTURE_GET(left_q);
  STRUCTURE_GET(right_q);
  STRUCTURE_GET(left_fv);
  STRUCTURE_GET(right_fv);
  STRUCTURE_GET(left_v);
  STRUCTURE_GET(right_v);
  STRUCTURE_GET(left_I);
  STRUCTURE_GET(right_I);
}

#undef STRUCTURE_GET

// ---------------------------------------------------------------------------
// child_visiting_visitor

template <class Printer>
void child_visiting_visitor<Printer>::visit_system(const structure::system& e) {
  // Const system walk. Children are printed as materials, cross sections, post-processors, nodes,
  // then members. Materials and cross sections are key/value pairs, and only the mapped element is
  // printed. Post-processors are reached through a pointer, while nodes and members are visited
  // directly.
  for (auto i = e.materials_begin(); i != e.materials_end(); ++i) i->second->accept(*m_printer);
  for (auto i = e.cross_sections_begin(); i != e.cross_sections_end(); ++i)
    i->second->accept(*m_printer);
  for (auto i = e.post_processors_begin(); i != e.post_processors_end(); ++i)
    (*i)->accept(*m_printer);
  for (auto i = e.nodes_begin(); i != e.nodes_end(); ++i) i->accept(*m_printer);
  for (auto i = e.members_begin(); i != e.members_end(); ++i) i->accept(*m_printer);
}

template <class Printer>
void child_visiting_visitor<Printer>::visit_system(structure::system& e) {
  // Mutable system walk: materials, cross sections, nodes, then members, each through the shared
  // printer.
  for (auto i = e.materials_begin(); i != e.materials_end(); ++i) i->second->accept(*m_printer);
  for (auto i = e.cross_sections_begin(); i != e.cross_sections_end(); ++i)
    i->second->accept(*m_printer);
  for (auto i = e.nodes_begin(); i != e.nodes_end(); ++i) i->accept(*m_printer);
  for (auto i = e.members_begin(); i != e.members_end(); ++i) i->accept(*m_printer);
}

// Beams have no children of their own; they reuse the generic system walk.
template <class Printer>
void child_visiting_visitor<Printer>::visit(beam& e) {
  visit_system(static_cast<structure::system&>(e));
}
// Same forwarding for const beams.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const beam& e) {
  visit_system(static_cast<const structure::system&>(e));
}
// Plane frames forward to the mutable system walk.
template <class Printer>
void child_visiting_visitor<Printer>::visit(plane_frame& e) {
  visit_system(static_cast<structure::system&>(e));
}
// Const plane frames forward to the const system walk.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const plane_frame& e) {
  visit_system(static_cast<const structure::system&>(e));
}

// A node's loads are printed first, then its plate and splice plate. Either pointer being null
// just skips that child.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const node& e) {
  for (auto i = e.loads_begin(); i != e.loads_end(); ++i) i->accept(*m_printer);
  if (const auto* p = e.plate()) p->accept(*m_printer);
  if (const auto* p = e.splice_plate()) p->accept(*m_printer);
}

// Member loads are held by pointer and dereferenced, in-span points are visited in place, and
// loads print before in-spans.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const member& e) {
  for (auto i = e.loads_begin(); i != e.loads_end(); ++i) (*i)->accept(*m_printer);
  for (auto i = e.in_spans_begin(); i != e.in_spans_end(); ++i) i->accept(*m_printer);
}

// A plate's children are its member plates, reached through pointers, in container order.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const plate& e) {
  for (auto i = e.member_plates_begin(); i != e.member_plates_end(); ++i) (*i)->accept(*m_printer);
}

// TPI-95 plates have the same children as plain plates.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const plate_tpi95& e) {
  visit(static_cast<const plate&>(e));
}

// A results element prints the system it refers to, whose own walk then prints everything below
// it. With no system, nothing is printed.
template <class Printer>
void child_visiting_visitor<Printer>::visit(results& e) {
  if (structure::system* s = e.system()) s->accept(*m_printer);
}

// Const counterpart: a null system is likewise skipped.
template <class Printer>
void child_visiting_visitor<Printer>::visit(const results& e) {
  if (const structure::system* s = e.system()) s->accept(*m_printer);
}

}  // namespace heirarchy_traits
}  // namespace structure

using model_printer = stdplus::xml::printer<structure::element>;
// The member templates are defined only in this source file, so this explicit instantiation for
// model_printer emits them for other translation units to link against.
template class structure::heirarchy_traits::child_visiting_visitor<model_printer>;

namespace stdplus {
namespace xml {

// Reads text into an element tree. It fixes the element type and hierarchy traits, and the
// caller's factory creates the elements.
std::unique_ptr<structure::element> read(std::string_view text, structure::element_factory_type& factory) {
  return read<structure::element_factory_type, structure::element,
              stdplus::heirarchy_traits<structure::element>>(text, factory);
}

// Prints an element and its subtree through the generic printer. one_attribute_per_line is passed
// through unchanged.
void print(const structure::element& element, std::ostream& stream, bool one_attribute_per_line) {
  print<structure::element>(element, stream, one_attribute_per_line);
}

}  // namespace xml
}  // namespace stdplus
