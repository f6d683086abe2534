/*
 * Both functions scan every member of the frame once and change nothing. They keep only the
 * horizontal members on the asked chord's line (is_chord_member) and compare each member's x range
 * with a position using the rules of place_rule.h. chord_member_at picks the member to act on at a
 * point; chord_members_beside finds the nearest members on either side of a point.
 */
#include "joist/chord_member_at.h"

#include <algorithm>

#include "analysis/structure_system.h"
#include "joist/chord_line.h"
#include "joist/place_rule.h"

namespace brindlast {

int chord_member_at(const structure::system& frame, long double x, chord_type chord, end_type end,
                    long double left_trim, long double right_trim, long double span) {
  // A 12 trim cuts the end node, so a point at a cut end is nudged inwards: x = 12 with left_trim
  // 12 is looked up at 12.75.
  long double point = x;
  if (same_place(x, 12) && left_trim == 12)
    point = x + 0.75L;
  else if (same_place(x, left_trim + span) && right_trim == 12)
    point = x - 0.75L;

  const structure::member* found = nullptr;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& from = frame.node_at(m->from());
    const structure::node& to = frame.node_at(m->to());
    if (!is_chord_member(from, to, chord)) continue;
    const long double low = std::min(from.x(), to.x());
    const long double high = std::max(from.x(), to.x());
    if (place_at_or_before(low, point) && place_at_or_before(point, high)) {
      found = &*m;
      continue;
    }
    // Beyond the point, a member replaces the one found only when neither of its nodes lies right
    // of the matching node (from with from, to with to) of the one found, so the nearest one to
    // the right stays.
    if (end == end_type::left && place_at_or_before(point, low)) {
      if (!found || (frame.node_at(found->to()).x() >= to.x() &&
                     frame.node_at(found->from()).x() >= from.x()))
        found = &*m;
    } else if (end == end_type::right && place_at_or_before(high, point)) {
      if (!found || (frame.node_at(found->to()).x() <= to.x() &&
                     frame.node_at(found->from()).x() <= from.x()))
        found = &*m;
    }
  }
  return found ? static_cast<int>(found->index()) : -1;
}

chord_neighbours chord_members_beside(const structure::system& frame, long double x,
                                      chord_type chord) {
  chord_neighbours beside;
  long double before_x = 0;
  long double after_x = 0;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& from = frame.node_at(m->from());
    const structure::node& to = frame.node_at(m->to());
    if (!is_chord_member(from, to, chord)) continue;
    const long double low = std::min(from.x(), to.x());
    const long double high = std::max(from.x(), to.x());
    // Strict comparisons keep the first in member order among equal ends; before_x and after_x are
    // read only once their index has been set.
    if (place_at_or_before(high, x) && (beside.before < 0 || high > before_x)) {
      beside.before = static_cast<int>(m->index());
      before_x = high;
    }
    if (place_at_or_before(x, low) && (beside.after < 0 || low < after_x)) {
      beside.after = static_cast<int>(m->index());
      after_x = low;
    }
  }
  return beside;
}

}  // namespace brindlast
