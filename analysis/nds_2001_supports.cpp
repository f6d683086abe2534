// Bearing (NDS 3.10) and uplift at the supported end nodes of wood members,
// part of structure::post_processor_nds_2001.

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "analysis/nds_2001_text.h"
#include "analysis/structure_cross_sections.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_system.h"
#include "stdplus/round_to_multiple.h"

namespace structure {

namespace {

struct bearing_values {
  long double reaction;        // R, magnitude of the vertical reaction
  long double width;           // b
  long double allowable;       // Fcp
  long double bearing_length;  // lb; 0 for a node without a usable bearing length
};

// False when the member is not wood (nothing to check); raises for a
// section that is not a rectangle.
bool read_bearing_values(const member& the_member, const node& the_node, bearing_values& values) {
  const auto* material = dynamic_cast<const material_wood*>(&the_member.material());
  if (material == nullptr) return false;
  const auto* section = dynamic_cast<const cross_section_rectangle*>(&the_member.cross_section());
  if (section == nullptr) throw std::runtime_error(nds_text::rectangles_only);
  values.reaction = std::fabs(static_cast<long double>(the_node.reaction_y()));
  values.width = section->width();
  values.allowable = material->allowable_compression_perpendicular_to_grain();
  // A missing or negative bearing length is no bearing at all.
  values.bearing_length = the_node.bearing_length() > 0.0 ? the_node.bearing_length() : 0.0;
  return true;
}

// a / b where a zero numerator gives 0 and a zero divisor otherwise gives
// infinity: a support without bearing length fails by an infinite ratio
// when it carries load, and shows no stress when it does not.
long double ratio_of(long double a, long double b) {
  if (a == 0.0L) return 0.0L;
  if (b == 0.0L) return std::numeric_limits<long double>::infinity();
  return a / b;
}

long double bearing_stress(const bearing_values& v) {
  return ratio_of(v.reaction, v.width * v.bearing_length);
}

}  // namespace

long double post_processor_nds_2001::standard_bearing_length(long double length) {
  if (length < 1.5L) return 1.5L;
  if (length < 3.5L) return 3.5L;
  if (length < 5.5L) return 5.5L;
  if (length < 7.25L) return 7.25L;
  if (length < 9.25L) return 9.25L;
  return length;
}

void post_processor_nds_2001::check_support(const member& the_member, node& the_node) {
  if (!the_node.is_restrained() || the_node.has_been_checked()) return;
  const int index = static_cast<int>(the_node.index());
  if (std::find(m_supported_nodes.begin(), m_supported_nodes.end(), index) ==
      m_supported_nodes.end())
    return;

  if (index == m_supported_nodes.front() || index == m_supported_nodes.back())
    check_exterior_bearing(the_member, the_node);
  else
    check_interior_bearing(the_member, the_node);

  if (the_node.reaction_y() < 0.0) {
    checked_system().add_message(nds_text::fill(nds_text::uplift, the_node.index(), the_node.x()),
                                 system::priority_notes);
  }
  the_node.set_has_been_checked(true);
}

void post_processor_nds_2001::check_exterior_bearing(const member& the_member, node& the_node) {
  bearing_values v;
  if (!read_bearing_values(the_member, the_node, v)) return;

  const long double required = v.reaction / (v.width * v.allowable);
  const long double ratio = ratio_of(required, v.bearing_length);
  if (stdplus::round_to_multiple(ratio, 0.01L) > 1.0L && is_unfactored_pass(m_pass_code)) {
    checked_system().add_bearing_length_message();
    record_bearing_failure(node_failure(
        the_node, ratio, nds_text::fill(nds_text::exterior_bearing, the_node.index(), required)));
  }
  the_node.set_output_fbrg(static_cast<double>(bearing_stress(v)));
}

void post_processor_nds_2001::check_interior_bearing(const member& the_member, node& the_node) {
  bearing_values v;
  if (!read_bearing_values(the_member, the_node, v)) return;

  const long double required = std::max(v.reaction / (v.width * v.allowable) - 0.375L, 0.375L);
  // Past the largest interior bearing the node is judged as an exterior one.
  if (standard_bearing_length(required) > 5.5L) {
    check_exterior_bearing(the_member, the_node);
    return;
  }
  const long double ratio = ratio_of(required, v.bearing_length);
  const long double rounded = stdplus::round_to_multiple(ratio, 0.01L);
  if (rounded > 1.0L && is_unfactored_pass(m_pass_code)) {
    checked_system().add_bearing_length_message();
    record_bearing_failure(node_failure(
        the_node, rounded,
        nds_text::fill(nds_text::interior_bearing, the_node.index(), required, std::string())));
  }
  the_node.set_output_fbrg(static_cast<double>(bearing_stress(v)));
}

}  // namespace structure
