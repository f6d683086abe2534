#include "joist/frame_fault.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cmath>
#include <cstdint>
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
#include "analysis/tpi_plate_checks.h"
#include "joist/brindlast.h"
#include "joist/place_rule.h"
#include "stdplus/to_string.h"

namespace brindlast {

namespace {

std::string node_text_at(const structure::node& n, const std::string& x, const std::string& y) {
  return "node " + std::to_string(n.index()) + " (x = " + x + ", y = " + y + ")";
}

}  // namespace

std::string exact_text(double value) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

std::string place_text(double value) { return value == 0 ? "0" : stdplus::to_string(value) + "\""; }

std::pair<std::string, std::string> places_apart(double a, double b) {
  std::pair<std::string, std::string> texts{place_text(a), place_text(b)};
  if (texts.first == texts.second && a != b) texts = {exact_text(a) + "\"", exact_text(b) + "\""};
  return texts;
}

std::string node_text(const structure::node& n) { return node_text_at(n, place_text(n.x()), place_text(n.y())); }

namespace {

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
  // then y. Two nodes share an x by the place rule: the lower of an
  // upright member's ends comes first, however its x were rounded.
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    if (n == frame.nodes_begin()) continue;
    const structure::node& before = *(n - 1);
    const bool one_x = same_place(before.x(), n->x());
    if ((!one_x && before.x() < n->x()) || (one_x && before.y() <= n->y())) continue;
    const auto [x, x_before] = places_apart(n->x(), before.x());
    const auto [y, y_before] = places_apart(n->y(), before.y());
    return "lists " + node_text_at(*n, x, y) + " after " + node_text_at(before, x_before, y_before) +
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
      return "has " + node_text_at(*before, x_before, y_before) + " and " + node_text_at(*n, x, y) +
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

// One number of an element kind that the analysis reads, in a table of
// the kind's numbers, with the range it must lie in and how it is read.
// The table is read both ways: the reader marks each number with mark
// (set to NaN) before the file's attributes are read, and the fault below
// names a number still marked as not given and judges every other against
// its range. A number without mark need not be given: its default is none
// (a shear length, a gusset bonus, nails) or a real value (a wood's Kbe).
template <class Element>
struct number_field {
  const char* attribute;
  double (*value)(const Element&);
  void (*mark)(Element&, double);
  frame_number_range range;
  reading kind = reading::plain;
};

// A number that the file must give, and one it may leave out.
#define FRAME_NUMBER(element, name, range, ...)                                       \
  number_field<element> {                                                               \
    #name, [](const element& e) -> double { return e.name(); },                      \
        [](element& e, double v) { e.set_##name(v); }, range __VA_OPT__(, ) __VA_ARGS__ \
  }
#define FRAME_NUMBER_OPTIONAL(element, name, range, kind) \
  number_field<element> { #name, [](const element& e) -> double { return e.name(); }, nullptr, range, kind }

using section_type = structure::basic_cross_section;
using material_type = structure::basic_material;
using wood_type = structure::basic_material_wood;
using steel_type = structure::material_steel;
using truss_plate_type = structure::plate_tpi95;
using member_plate_type = structure::member_plate;
using splice_plate_type = structure::splice_plate_tpi95;

const number_field<section_type> section_numbers[] = {
    FRAME_NUMBER(section_type, area_cross_section, section_area_range),
    FRAME_NUMBER(section_type, moment_of_inertia_z, section_inertia_range),
    FRAME_NUMBER(section_type, sx, section_inertia_range),
    FRAME_NUMBER(section_type, width, section_size_range),
    FRAME_NUMBER(section_type, height, section_size_range),
};

const number_field<material_type> material_numbers[] = {
    FRAME_NUMBER(material_type, elastic_modulus, modulus_range),
    FRAME_NUMBER(material_type, allowable_bending_stress, allowable_stress_range),
    FRAME_NUMBER(material_type, allowable_tensile_stress, allowable_stress_range),
};

// A wood's Kbe defaults to 0.439, that of sawn lumber.
const number_field<wood_type> wood_numbers[] = {
    FRAME_NUMBER(wood_type, allowable_compression_parallel_to_grain, allowable_stress_range),
    FRAME_NUMBER(wood_type, allowable_compression_perpendicular_to_grain, allowable_stress_range),
    FRAME_NUMBER(wood_type, allowable_shear_parallel_to_grain, allowable_stress_range),
    FRAME_NUMBER_OPTIONAL(wood_type, Kbe, stability_coefficient_range, reading::plain),
    FRAME_NUMBER(wood_type, Emin, modulus_range),
};

const number_field<steel_type> steel_numbers[] = {
    FRAME_NUMBER(steel_type, Fv, allowable_stress_range),
};

// The check's results (output_) are not read: a solve resets or writes them.
const number_field<truss_plate_type> truss_plate_numbers[] = {
    FRAME_NUMBER(truss_plate_type, width, plate_size_range),
    FRAME_NUMBER(truss_plate_type, height, plate_size_range),
    FRAME_NUMBER(truss_plate_type, left, plate_offset_range),
    FRAME_NUMBER(truss_plate_type, top, plate_offset_range),
    FRAME_NUMBER(truss_plate_type, V_LRAA, plate_value_range),
    FRAME_NUMBER(truss_plate_type, V_LRAE, plate_value_range),
    FRAME_NUMBER(truss_plate_type, V_LREA, plate_value_range),
    FRAME_NUMBER(truss_plate_type, V_LREE, plate_value_range),
    FRAME_NUMBER(truss_plate_type, chord_embedment_area, plate_area_range),
    FRAME_NUMBER_OPTIONAL(truss_plate_type, shear_length, plate_size_range, reading::zero_is_none),
    FRAME_NUMBER(truss_plate_type, shear_value, plate_value_range),
    FRAME_NUMBER(truss_plate_type, tension_value, plate_value_range),
    FRAME_NUMBER_OPTIONAL(truss_plate_type, gusset_bonus, gusset_bonus_range, reading::plain),
};

// Of a member plate the checks read its embedment area and nails, and
// only where they read the plate at all (structure::plate_checks_read);
// its shear length nowhere.
const number_field<member_plate_type> member_plate_numbers[] = {
    FRAME_NUMBER(member_plate_type, embedment_area, plate_area_range),
    FRAME_NUMBER_OPTIONAL(member_plate_type, nails, nails_range, reading::count),
};

const number_field<splice_plate_type> splice_plate_numbers[] = {
    FRAME_NUMBER(splice_plate_type, length, plate_size_range),
    FRAME_NUMBER(splice_plate_type, width, plate_size_range),
    FRAME_NUMBER(splice_plate_type, allowable_tension, plate_value_range),
    FRAME_NUMBER(splice_plate_type, vlaa, plate_value_range),
};

#undef FRAME_NUMBER
#undef FRAME_NUMBER_OPTIONAL

template <class Element, std::size_t N>
void mark_not_given(const number_field<Element> (&fields)[N], Element& e) {
  constexpr double not_given = std::numeric_limits<double>::quiet_NaN();
  for (const number_field<Element>& f : fields)
    if (f.mark) f.mark(e, not_given);
}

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

// The fault of the element's first number of the table that the file does
// not give or that lies out of its range; name names the element ("the
// cross section \"2x4\""), called only when there is one.
template <class Element, std::size_t N, class Name>
std::string numbers_fault(const number_field<Element> (&fields)[N], const Element& e, Name&& name) {
  for (const number_field<Element>& f : fields) {
    const number n{f.attribute, f.value(e), f.range, f.kind};
    if (std::isnan(n.value))
      return "gives " + name() + " no " + n.attribute + "; it must be a number from " +
             stdplus::to_string(n.range.low) + " to " + stdplus::to_string(n.range.high);
    if (!n.in_range())
      return "gives " + name() + " the " + n.attribute + " " + value_text(n) +
             (n.kind == reading::zero_is_none ? ", which is neither 0 nor a number from "
                                              : ", which is not a number from ") +
             stdplus::to_string(n.range.low) + " to " + stdplus::to_string(n.range.high);
  }
  return "";
}

std::string section_fault(const structure::basic_cross_section& s) {
  return numbers_fault(section_numbers, s, [&] { return "the cross section \"" + s.id() + "\""; });
}

std::string material_fault(const structure::basic_material& m) {
  const auto element = [&] { return "the material \"" + m.id() + "\""; };
  std::string fault = numbers_fault(material_numbers, m, element);
  if (!fault.empty()) return fault;
  if (const auto* wood = dynamic_cast<const structure::basic_material_wood*>(&m))
    return numbers_fault(wood_numbers, *wood, element);
  if (const auto* steel = dynamic_cast<const structure::material_steel*>(&m))
    return numbers_fault(steel_numbers, *steel, element);
  return "";
}

// 1st, 2nd, 3rd, 4th, ..., 11th, 12th, 13th, ..., 21st.
std::string ordinal(std::size_t n) {
  const std::size_t tens = n % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th"
                       : n % 10 == 1            ? "st"
                       : n % 10 == 2            ? "nd"
                       : n % 10 == 3            ? "rd"
                                                : "th";
  return std::to_string(n) + suffix;
}

// The fault of the member that the plate's k-th member plate (from 0)
// names: none given, none of the frame, one that does not end at the
// node, or one that an earlier member plate of the plate grips already.
std::string member_id_fault(const structure::system& frame, const structure::node& n,
                            const structure::plate_tpi95& plate, std::size_t k) {
  const auto member_plate = [&] {
    return "gives the " + ordinal(k + 1) + " member plate of the truss plate at " + node_text(n) + " ";
  };
  const structure::member_plate& given = **(plate.member_plates_begin() + static_cast<std::ptrdiff_t>(k));
  if (!given.member_id_given())
    return member_plate() + "no member_id; a member plate names the member it grips, one that ends at the "
                            "plate's node";
  const std::uint32_t id = given.member_id();
  const std::string named = "the member_id " + std::to_string(id);
  if (id >= frame.members_count())
    return member_plate() + named + ", which names no member: the frame's members are " +
           (frame.members_count() == 0 ? std::string("none")
                                       : "0 to " + std::to_string(frame.members_count() - 1));
  const structure::member& m = frame.member_at(id);
  if (m.from() != n.index() && m.to() != n.index())
    return member_plate() + named + ", member " + std::to_string(id) + " (node " + std::to_string(m.from()) +
           " to node " + std::to_string(m.to()) + "), which does not end at the node";
  for (std::size_t j = 0; j < k; ++j)
    if ((*(plate.member_plates_begin() + static_cast<std::ptrdiff_t>(j)))->member_id() == id)
      return member_plate() + named + ", whose member has its member plate at the node already (the " +
             ordinal(j + 1) + "); a truss plate grips a member with one member plate";
  return "";
}

// The numbers of the node's truss plate, of its member plates and of its
// splice plate.
std::string plate_fault(const structure::system& frame, const structure::node& n) {
  const auto at_node = [&] { return "at " + node_text(n); };
  if (const auto* plate = dynamic_cast<const structure::plate_tpi95*>(n.plate())) {
    std::string fault = numbers_fault(truss_plate_numbers, *plate, [&] { return "the truss plate " + at_node(); });
    if (!fault.empty()) return fault;
    std::size_t k = 0;
    for (auto mp = plate->member_plates_begin(); mp != plate->member_plates_end(); ++mp, ++k) {
      fault = member_id_fault(frame, n, *plate, k);
      if (!fault.empty()) return fault;
      const structure::member_plate& member_plate = **mp;
      // A member plate that the checks skip is read by nothing: whatever
      // numbers it gives, or leaves out, the frame analyses as without it.
      if (!structure::plate_checks_read(frame.member_at(member_plate.member_id()).category())) continue;
      fault = numbers_fault(member_plate_numbers, member_plate, [&] {
        return "the member plate of member " + std::to_string(member_plate.member_id()) + " " + at_node();
      });
      if (!fault.empty()) return fault;
    }
  }
  if (const auto* splice = dynamic_cast<const structure::splice_plate_tpi95*>(n.splice_plate()))
    return numbers_fault(splice_plate_numbers, *splice, [&] { return "the splice plate " + at_node(); });
  return "";
}

}  // namespace

void mark_numbers_to_give(structure::element& element) {
  if (auto* member_plate = dynamic_cast<structure::member_plate*>(&element)) {
    mark_not_given(member_plate_numbers, *member_plate);
    member_plate->mark_member_id_not_given();
  } else if (auto* plate = dynamic_cast<structure::plate_tpi95*>(&element)) {
    mark_not_given(truss_plate_numbers, *plate);
  } else if (auto* splice = dynamic_cast<structure::splice_plate_tpi95*>(&element)) {
    mark_not_given(splice_plate_numbers, *splice);
  } else if (auto* section = dynamic_cast<structure::basic_cross_section*>(&element)) {
    mark_not_given(section_numbers, *section);
  } else if (auto* material = dynamic_cast<structure::basic_material*>(&element)) {
    mark_not_given(material_numbers, *material);
    if (auto* wood = dynamic_cast<structure::basic_material_wood*>(material)) mark_not_given(wood_numbers, *wood);
    if (auto* steel = dynamic_cast<structure::material_steel*>(material)) mark_not_given(steel_numbers, *steel);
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
    if (std::string fault = plate_fault(frame, *n); !fault.empty()) return fault;
  return "";
}

void take_skipped_member_plates(structure::system& frame) {
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (auto* plate = dynamic_cast<structure::plate_tpi95*>(n->plate()))
      for (auto mp = plate->member_plates_begin(); mp != plate->member_plates_end(); ++mp)
        if (std::isnan((*mp)->embedment_area())) (*mp)->set_embedment_area(0);
}

}  // namespace brindlast
