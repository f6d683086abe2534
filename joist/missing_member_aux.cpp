/*
 * Collects the chord members that apply_double's test chooses into an ordered set, then removes
 * them from the frame.
 */
#include "joist/missing_member_aux.h"

#include "analysis/structure_system.h"
#include "joist/apply_double.h"

namespace brindlast::missing_member_aux {

void missing_set::operator()(const structure::member& the_member) {
  // A member seen twice is stored once.
  if (apply_double::chord_member_within(the_member, m_chord, m_start, m_end))
    m_indexes.insert(the_member.index());
}

void missing_set::remove_from(structure::system& frame) const {
  for (auto it = m_indexes.rbegin(); it != m_indexes.rend(); ++it) frame.remove_member(*it);
}

}  // namespace brindlast::missing_member_aux
