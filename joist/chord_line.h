#ifndef JOIST_CHORD_LINE_H
#define JOIST_CHORD_LINE_H

// Which chord a node or a member of a pass frame belongs to: the bottom
// chord runs at y 0, the top chord at any other y (its height follows the
// joist's depth, and a flipped frame has it where the bottom chord was). A
// chord member is a horizontal member (both nodes at one y) on a chord's
// line. Every part of the model that asks which chord a place or a member
// is on asks here.

#include "joist/chord_type.h"

namespace structure {
class member;
class node;
}  // namespace structure

namespace brindlast {

// Whether a point at height y lies on the chord's line; a chord value
// other than bottom and top takes any y.
bool on_chord_line(double y, chord_type chord);

// Whether the member between the two nodes is a member of the chord: both
// nodes at one y, on the chord's line.
bool is_chord_member(const structure::node& from, const structure::node& to, chord_type chord);
bool is_chord_member(const structure::member& the_member, chord_type chord);

}  // namespace brindlast

#endif
