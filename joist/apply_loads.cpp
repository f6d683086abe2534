/*
 * Gives each chord member of a pass frame a copy of its chord's uniform load; the top test runs
 * first, and members on neither chord get nothing.
 */
#include "joist/apply_loads.h"

#include "analysis/structure_member.h"
#include "joist/chord_line.h"

namespace brindlast {

void apply_loads::operator()(structure::member& the_member) const {
  if (is_chord_member(the_member, chord_type::top))
    the_member.add_load(m_top);
  else if (is_chord_member(the_member, chord_type::bottom))
    the_member.add_load(m_bottom);
}

}  // namespace brindlast
