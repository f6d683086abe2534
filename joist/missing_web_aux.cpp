/*
 * Selects webs by the overlap of their x range with the stretch. Removal then runs from the
 * highest index down.
 */
#include "joist/missing_web_aux.h"

#include <algorithm>

#include "analysis/structure_system.h"
#include "joist/place_rule.h"

namespace brindlast::missing_web_aux {

void missing_set::operator()(const structure::member& the_member) {
  const structure::node& from = the_member.from_node();
  const structure::node& to = the_member.to_node();
  // Equal y means a horizontal member, such as a chord.
  if (from.y() == to.y()) return;
  const std::string category = the_member.category();
  if (category == "osb" || category == "post") return;
  const long double low = std::min(from.x(), to.x());
  const long double high = std::max(from.x(), to.x());
  // The ranges meet when low is at or before end and start is at or before high. For example, a
  // web spanning x 3 to 5 against a stretch of 5 to 8 is taken, since 3 ≤ 8 and 5 ≤ 5.
  if (place_at_or_before(low, m_end) && place_at_or_before(m_start, high)) m_indexes.insert(the_member.index());
}

void missing_set::remove_from(structure::system& frame) const {
  for (auto it = m_indexes.rbegin(); it != m_indexes.rend(); ++it) frame.remove_member(*it);
}

}  // namespace brindlast::missing_web_aux
