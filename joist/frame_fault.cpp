#include "joist/frame_fault.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_system.h"
#include "joist/brindlast.h"
#include "joist/place_rule.h"
#include "stdplus/to_string.h"

namespace brindlast {

namespace {

// The shortest text that reads back as the value.
std::string exact_text(double value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

// A place on the frame: inches to six significant digits, the 0 bare.
std::string place_text(double value) { return value == 0 ? "0" : stdplus::to_string(value) + "\""; }

// Two places that differ, each written so that the texts differ too.
std::pair<std::string, std::string> places_apart(double a, double b) {
  std::pair<std::string, std::string> texts{place_text(a), place_text(b)};
  if (texts.first == texts.second && a != b) texts = {exact_text(a) + "\"", exact_text(b) + "\""};
  return texts;
}

std::string node_text(const structure::node& n, const std::string& x, const std::string& y) {
  return "node " + std::to_string(n.index()) + " (x = " + x + ", y = " + y + ")";
}

std::string node_text(const structure::node& n) { return node_text(n, place_text(n.x()), place_text(n.y())); }

// The member's length as the analysis works it out (structure::member::calculate_length).
double length_of(const structure::member& m) {
  const structure::node& start = m.from_node();
  const structure::node& end = m.to_node();
  const double dx = end.x() - start.x();
  const double dy = end.y() - start.y();
  const double dz = end.z() - start.z();
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

std::string member_fault(const structure::member& m) {
  const double length = length_of(m);
  if (length == 0)
    return "has member " + std::to_string(m.index()) + " (node " + std::to_string(m.from()) + " to node " +
           std::to_string(m.to()) + ") of zero length: its end nodes lie at one point (x = " +
           place_text(m.from_node().x()) + ", y = " + place_text(m.from_node().y()) + ")";
  // The in-span check walks each member from its start in steps of the
  // increment: one of 0 or below never reaches the end, and a fine one
  // would take for ever; it refuses them when the joist is analysed.
  const auto too_fine = [length](double step) {
    return length / step > structure::post_processor_in_span::max_points_per_member;
  };
  const double step = m.in_span_increment();
  const bool none = !(step > 0);
  if (!none && !too_fine(step)) return "";
  const std::string increment = "has member " + std::to_string(m.index()) + " with an in-span increment of ";
  std::string text = stdplus::to_string(step);
  if (none) return increment + text + "; it must be greater than 0";
  // Six digits may read back as an increment that is taken (1.275e-05 for
  // the one a unit finer over 12.75"): the value is then written whole.
  double shown = step;
  std::from_chars(text.data(), text.data() + text.size(), shown);
  if (!too_fine(shown)) text = exact_text(step);
  return increment + text + "; over its length of " + place_text(length) + " it would get more than " +
         std::to_string(static_cast<std::uint32_t>(structure::post_processor_in_span::max_points_per_member)) +
         " points";
}

std::string node_fault(const structure::system& frame) {
  std::vector<bool> used(frame.nodes_count(), false);
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) used[m->from()] = used[m->to()] = true;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (!used[n->index()])
      return "has " + node_text(*n) + " that no member uses; every node of a joist's frame is an end of its members";
  // The end-section check takes the first node for the joist's left end
  // and the last for its right end, and the nodes a pass adds go in by x,
  // then y.
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    if (n == frame.nodes_begin()) continue;
    const structure::node& before = *(n - 1);
    if (before.x() < n->x() || (before.x() == n->x() && before.y() <= n->y())) continue;
    const auto [x, x_before] = places_apart(n->x(), before.x());
    const auto [y, y_before] = places_apart(n->y(), before.y());
    return "lists " + node_text(*n, x, y) + " after " + node_text(before, x_before, y_before) +
           "; a joist's frame lists its nodes from left to right, the lower first where two share an x (the "
           "analysis takes the first for the joist's left end and the last for its right end)";
  }
  // No two nodes lie closer than a pass puts them (node_merge_distance):
  // a chord member shorter than that leaves the frame too ill-conditioned
  // to solve, and two nodes that no member joins cut the joist. With the
  // nodes in their order, each is measured against the nodes before it
  // less than that apart in x: on the two chord lines, at most a few.
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    for (auto before = n; before != frame.nodes_begin();) {
      --before;
      const double dx = n->x() - before->x();
      if (!place_before(dx, node_merge_distance)) break;
      const double dy = n->y() - before->y();
      if (!place_before(std::sqrt(dx * dx + dy * dy), node_merge_distance)) continue;
      const auto [x_before, x] = places_apart(before->x(), n->x());
      const auto [y_before, y] = places_apart(before->y(), n->y());
      return "has " + node_text(*before, x_before, y_before) + " and " + node_text(*n, x, y) +
             " less than 1/16\" apart; no two nodes of a joist's frame lie closer (a member that short leaves the "
             "frame too ill-conditioned to solve, and two nodes that no member joins cut the joist there)";
    }
  return "";
}

// How a number of an element is taken besides its range.
enum class reading {
  plain,
  zero_is_none,  // 0 is taken too: the checks read it as none
  count,         // a whole number, written whole
};

// One number of an element, with the range it must lie in (a NaN, the
// mark of a number the file does not give, lies in no range).
struct number {
  const char* attribute;
  double value;
  frame_number_range range;
  reading kind = reading::plain;
  bool in_range() const {
    return (value >= range.low && value <= range.high) || (kind == reading::zero_is_none && value == 0);
  }
};

// A value out of its range, to six significant digits, or exactly where
// those would round it into the range (1000000001 is no 1e+09); a count
// whole.
std::string value_text(const number& n) {
  if (n.kind == reading::count) return exact_text(n.value);
  const std::string text = stdplus::to_string(n.value);
  number shown = n;
  std::from_chars(text.data(), text.data() + text.size(), shown.value);
  return shown.in_range() ? exact_text(n.value) : text;
}

// The fault of the first number out of its range; element names the
// element ("the cross section \"2x4\""), read only when there is one.
template <class Element>
std::string numbers_fault(std::initializer_list<number> numbers, Element&& element) {
  for (const number& n : numbers)
    if (std::isnan(n.value))
      return "gives " + element() + " no " + n.attribute + "; it must be a number from " +
             stdplus::to_string(n.range.low) + " to " + stdplus::to_string(n.range.high);
    else if (!n.in_range())
      return "gives " + element() + " the " + n.attribute + " " + value_text(n) +
             (n.kind == reading::zero_is_none ? ", which is neither 0 nor a number from "
                                              : ", which is not a number from ") +
             stdplus::to_string(n.range.low) + " to " + stdplus::to_string(n.range.high);
  return "";
}

std::string section_fault(const structure::basic_cross_section& s) {
  return numbers_fault({{"area_cross_section", s.area_cross_section(), section_area_range},
                        {"moment_of_inertia_z", s.moment_of_inertia_z(), section_inertia_range},
                        {"sx", s.sx(), section_inertia_range},
                        {"width", s.width(), section_size_range},
                        {"height", s.height(), section_size_range}},
                       [&] { return "the cross section \"" + s.id() + "\""; });
}

std::string material_fault(const structure::basic_material& m) {
  const auto element = [&] { return "the material \"" + m.id() + "\""; };
  std::string fault =
      numbers_fault({{"elastic_modulus", m.elastic_modulus(), modulus_range},
                     {"allowable_bending_stress", m.allowable_bending_stress(), allowable_stress_range},
                     {"allowable_tensile_stress", m.allowable_tensile_stress(), allowable_stress_range}},
                    element);
  if (!fault.empty()) return fault;
  if (const auto* wood = dynamic_cast<const structure::basic_material_wood*>(&m))
    return numbers_fault(
        {{"allowable_compression_parallel_to_grain", wood->allowable_compression_parallel_to_grain(),
          allowable_stress_range},
         {"allowable_compression_perpendicular_to_grain", wood->allowable_compression_perpendicular_to_grain(),
          allowable_stress_range},
         {"allowable_shear_parallel_to_grain", wood->allowable_shear_parallel_to_grain(), allowable_stress_range},
         {"Kbe", wood->Kbe(), stability_coefficient_range},
         {"Emin", wood->Emin(), modulus_range}},
        element);
  if (const auto* steel = dynamic_cast<const structure::material_steel*>(&m))
    return numbers_fault({{"Fv", steel->Fv(), allowable_stress_range}}, element);
  return "";
}

// The numbers of the node's truss plate, of its member plates and of its
// splice plate. The check's results (output_ and debug_) are not read: a
// solve resets or writes them.
std::string plate_fault(const structure::node& n) {
  const auto at_node = [&] { return "at " + node_text(n); };
  if (const auto* plate = dynamic_cast<const structure::plate_tpi95*>(n.plate())) {
    std::string fault = numbers_fault({{"width", plate->width(), plate_size_range},
                                       {"height", plate->height(), plate_size_range},
                                       {"left", plate->left(), plate_offset_range},
                                       {"top", plate->top(), plate_offset_range},
                                       {"V_LRAA", plate->V_LRAA(), plate_value_range},
                                       {"V_LRAE", plate->V_LRAE(), plate_value_range},
                                       {"V_LREA", plate->V_LREA(), plate_value_range},
                                       {"V_LREE", plate->V_LREE(), plate_value_range},
                                       {"chord_embedment_area", plate->chord_embedment_area(), plate_area_range},
                                       {"shear_length", plate->shear_length(), plate_size_range, reading::zero_is_none},
                                       {"shear_value", plate->shear_value(), plate_value_range},
                                       {"tension_value", plate->tension_value(), plate_value_range},
                                       {"gusset_bonus", plate->gusset_bonus(), gusset_bonus_range}},
                                      [&] { return "the truss plate " + at_node(); });
    if (!fault.empty()) return fault;
    for (auto mp = plate->member_plates_begin(); mp != plate->member_plates_end(); ++mp) {
      const structure::member_plate& member_plate = **mp;
      fault = numbers_fault(
          {{"embedment_area", member_plate.embedment_area(), plate_area_range},
           {"shear_length", member_plate.shear_length(), plate_size_range, reading::zero_is_none},
           {"nails", static_cast<double>(member_plate.nails()), nails_range, reading::count}},
          [&] { return "the member plate of member " + std::to_string(member_plate.member_id()) + " " + at_node(); });
      if (!fault.empty()) return fault;
    }
  }
  if (const auto* splice = dynamic_cast<const structure::splice_plate_tpi95*>(n.splice_plate()))
    return numbers_fault({{"length", splice->length(), plate_size_range},
                          {"width", splice->width(), plate_size_range},
                          {"allowable_tension", splice->allowable_tension(), plate_value_range},
                          {"vlaa", splice->vlaa(), plate_value_range}},
                         [&] { return "the splice plate " + at_node(); });
  return "";
}

}  // namespace

void mark_numbers_to_give(structure::element& element) {
  // The numbers that the faults above read, but those whose 0 is none and
  // those whose default is a real value (a member's in-span increment of
  // 1", a wood's Kbe of 0.439, that of sawn lumber).
  constexpr double not_given = std::numeric_limits<double>::quiet_NaN();
  if (auto* member_plate = dynamic_cast<structure::member_plate*>(&element)) {
    member_plate->set_embedment_area(not_given);
  } else if (auto* plate = dynamic_cast<structure::plate_tpi95*>(&element)) {
    for (const auto set : {&structure::plate::set_width, &structure::plate::set_height, &structure::plate::set_left,
                           &structure::plate::set_top})
      (plate->*set)(not_given);
    for (const auto set : {&structure::plate_tpi95::set_V_LRAA, &structure::plate_tpi95::set_V_LRAE,
                           &structure::plate_tpi95::set_V_LREA, &structure::plate_tpi95::set_V_LREE,
                           &structure::plate_tpi95::set_chord_embedment_area, &structure::plate_tpi95::set_shear_value,
                           &structure::plate_tpi95::set_tension_value})
      (plate->*set)(not_given);
  } else if (auto* splice = dynamic_cast<structure::splice_plate_tpi95*>(&element)) {
    splice->set_length(not_given);
    splice->set_width(not_given);
    splice->set_allowable_tension(not_given);
    splice->set_vlaa(not_given);
  } else if (auto* section = dynamic_cast<structure::basic_cross_section*>(&element)) {
    for (const auto set : {&structure::basic_cross_section::set_area_cross_section,
                           &structure::basic_cross_section::set_moment_of_inertia_z,
                           &structure::basic_cross_section::set_sx, &structure::basic_cross_section::set_width,
                           &structure::basic_cross_section::set_height})
      (section->*set)(not_given);
  } else if (auto* material = dynamic_cast<structure::basic_material*>(&element)) {
    material->set_elastic_modulus(not_given);
    material->set_allowable_bending_stress(not_given);
    material->set_allowable_tensile_stress(not_given);
    if (auto* wood = dynamic_cast<structure::basic_material_wood*>(material))
      for (const auto set : {&structure::basic_material_wood::set_allowable_compression_parallel_to_grain,
                             &structure::basic_material_wood::set_allowable_compression_perpendicular_to_grain,
                             &structure::basic_material_wood::set_allowable_shear_parallel_to_grain,
                             &structure::basic_material_wood::set_Emin})
        (wood->*set)(not_given);
    if (auto* steel = dynamic_cast<structure::material_steel*>(material)) steel->set_Fv(not_given);
  }
}

std::string frame_fault(const structure::system& frame) {
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m)
    if (std::string fault = member_fault(*m); !fault.empty()) return fault;
  if (std::string fault = node_fault(frame); !fault.empty()) return fault;
  for (auto s = frame.cross_sections_begin(); s != frame.cross_sections_end(); ++s)
    if (std::string fault = section_fault(*s->second); !fault.empty()) return fault;
  for (auto m = frame.materials_begin(); m != frame.materials_end(); ++m)
    if (std::string fault = material_fault(*m->second); !fault.empty()) return fault;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (std::string fault = plate_fault(*n); !fault.empty()) return fault;
  return "";
}

}  // namespace brindlast
