/*
 * Changes the section id of the chord members that lie wholly within a stretch, leaving every
 * other member as it was.
 */
#include "joist/apply_double.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "joist/chord_line.h"

namespace brindlast {

void apply_double::operator()(structure::member& the_member) const {
  if (selects(the_member)) the_member.set_cross_section_id(m_id);
}

bool apply_double::chord_member_within(const structure::member& the_member, chord_type chord,
                                       long double start, long double end) {
  if (!is_chord_member(the_member, chord)) return false;
  const auto within = [start, end](long double x) { return start <= x && x <= end; };
  // Both ends are tested, so with start 24 and end 48 a member from 20 to 30 is not chosen.
  return within(the_member.from_node().x()) && within(the_member.to_node().x());
}

}  // namespace brindlast
