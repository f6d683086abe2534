#include "joist/chord_line.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"

namespace brindlast {

bool on_chord_line(double y, chord_type chord) {
  if (chord == chord_type::bottom) return y == 0;
  if (chord == chord_type::top) return y != 0;
  return true;
}

bool is_chord_member(const structure::node& from, const structure::node& to, chord_type chord) {
  return from.y() == to.y() && on_chord_line(from.y(), chord);
}

bool is_chord_member(const structure::member& the_member, chord_type chord) {
  return is_chord_member(the_member.from_node(), the_member.to_node(), chord);
}

}  // namespace brindlast
