#include "joist/apply_double.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"

namespace brindlast {

void apply_double::operator()(structure::member& the_member) const {
  if (selects(the_member)) the_member.set_cross_section_id(m_id);
}

bool apply_double::chord_member_within(const structure::member& the_member, chord_type chord,
                                       long double start, long double end) {
  const structure::node& from = the_member.from_node();
  const structure::node& to = the_member.to_node();
  if (from.y() != to.y()) return false;
  if (chord == chord_type::bottom && from.y() != 0) return false;
  if (chord == chord_type::top && from.y() == 0) return false;
  const auto within = [start, end](long double x) { return start <= x && x <= end; };
  return within(from.x()) && within(to.x());
}

}  // namespace brindlast
