#ifndef JOIST_CHORD_CUTS_H
#define JOIST_CHORD_CUTS_H

// The stretches of a chord that missing members took out of a pass frame,
// and how a distributed load over such a stretch reaches the frame. The
// floor over a cut spans it as a simple beam: the load over the cut goes
// to the chord nodes at the cut's two ends as joint loads, by the lever
// rule, so that no load is lost with the members.

#include <vector>

#include "joist/chord_type.h"

namespace structure {
class plane_frame;
class system;
}  // namespace structure

namespace brindlast {

class brindlast;

// One cut: the frame x of the chord nodes at its two ends, start < end.
struct chord_cut {
  long double start;
  long double end;
};

// The intensity of a distributed load at a point of a chord, in pounds per
// inch, along the chord (+x) and across it (+y, upwards), as the load
// would put it on a chord member there.
struct chord_load {
  long double along = 0;
  long double across = 0;
};

// The stretches of the chord, by x, between its first and last node that
// no member of the chord covers: what missing members took out (the
// templates' chords run unbroken from end to end), cuts that overlap or
// meet as one. Their ends are chord nodes. The chord's members are its
// horizontal members on its line (chord_line.h). A pass that is being
// built keeps them (brindlast::pass_uncovered_stretches).
std::vector<chord_cut> uncovered_stretches(const structure::system& frame, chord_type chord);

// The stretches that the joist's missing members cut from the chord of the
// pass frame (its uncovered stretches) over which the distributed loads
// carry their load: none, without a look at the frame, when the joist has
// no missing member on that chord.
std::vector<chord_cut> missing_member_cuts(const structure::plane_frame& frame,
                                           const brindlast& joist, chord_type chord);

// The cut whose stretch holds x, its ends included; null when none does.
const chord_cut* cut_at(const std::vector<chord_cut>& cuts, long double x);

// Adds the joint load (along x, across y, pounds) to the chord's node at
// frame x, which must be a node of the frame; nothing where both are zero.
void load_chord_node(structure::plane_frame& frame, chord_type chord, long double x, long double along,
                     long double across);

// Puts the part of a load from x from to x to (within the cut) that varies
// linearly from at_from to at_to on the chord nodes at the cut's ends: the
// reactions of a simple span over the cut, each node's part as one joint
// load. Nothing is added where both parts are zero.
void carry_over_cut(structure::plane_frame& frame, chord_type chord, const chord_cut& cut,
                    long double from, long double to, chord_load at_from, chord_load at_to);

}  // namespace brindlast

#endif
