#ifndef JOIST_CHORD_LINE_H
#define JOIST_CHORD_LINE_H

// Which chord a node or a member of a pass frame belongs to: the bottom
// chord runs at y 0, the top chord along the frame's top (the largest y of
// its nodes; its height follows the joist's depth, and a flipped frame has
// it where the bottom chord was). Every node of a frame lies on one of the
// two lines: a template with a node anywhere else is refused as it is read
// (chord_lines_fault), and a pass only adds nodes on a chord; so a node at
// any y other than 0 is on the top chord. A chord member is a horizontal
// member (both nodes at one y) on a chord's line. Every part of the model
// that asks which chord a place or a member is on asks here.

#include <string>

#include "joist/chord_type.h"

namespace structure {
class member;
class node;
class system;
}  // namespace structure

namespace brindlast {

// Whether a point at height y lies on the chord's line; a chord value
// other than bottom and top takes any y.
bool on_chord_line(double y, chord_type chord);

// Whether the member between the two nodes is a member of the chord: both
// nodes at one y, on the chord's line.
bool is_chord_member(const structure::node& from, const structure::node& to, chord_type chord);
bool is_chord_member(const structure::member& the_member, chord_type chord);

// What keeps a frame from being a joist's between its two chord lines, as
// the end of a sentence that names the frame; empty when its lowest nodes
// lie at y 0 and every node lies either there or at its top:
//   has its bottom chord at y = 1"; a joist's bottom chord lies at y = 0
//   has member 35 at y = 2" between its chords (y = 0 and y = 14.5"):
//   a horizontal member lies along the bottom chord or the top chord
//   has node 7 at y = 7.25" between its chords (y = 0 and y = 14.5"):
//   every node of a joist lies on its bottom chord or its top chord
// The first member found between the chords is named before any node. The
// lines are exact (every question of which chord asks by equal y): a node
// 1e-10" above the top's line is between them, its height and the top's
// written so that they differ (y = 14.5" ... y = 14.5000000001").
std::string chord_lines_fault(const structure::system& frame);

}  // namespace brindlast

#endif
