#ifndef JOIST_STRETCH_POSITIONS_H
#define JOIST_STRETCH_POSITIONS_H

// The stretch between two position texts (From, To) measured from one end,
// as the items that act along a chord use it: the double and missing
// members, the distributed loads, the gusset.

#include <string>
#include <string_view>
#include <utility>

#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace structure {
class plane_frame;
class system;
}  // namespace structure

namespace brindlast {

class brindlast;

// Makes sure the chord has nodes at From and then at To (with the snap
// settings given) and answers the frame x range, start <= end. A text that
// does not parse raises stdplus::invalid_length_specification.
std::pair<long double, long double> chord_stretch(structure::plane_frame& frame, brindlast& joist,
                                                  const std::string& from, const std::string& to,
                                                  end_type end, chord_type chord, bool plate_snap,
                                                  const std::string& snap);

// Where a stretch lies on its chord: the frame x of the places its ends
// found, and of its ends as typed.
struct node_stretch {
  // The places, start <= end.
  long double start;
  long double end;
  // From and To as typed, the lower first.
  long double typed_start;
  long double typed_end;
  // The length as typed, |To - From|: what a distributed load's magnitude
  // acts over (the frame x of position 0 at an end trimmed by 12" is the
  // first node that survives the trim, 0.75" in).
  long double typed_length;
  // Both ends found one place: the stretch covers no chord member.
  bool collapsed() const { return !(start < end); }
};

// The stretch of the chord between the nodes that From and To find (or
// make, From first) with the snap settings given: an end within the snap
// distance of a node moves to it. An end that lies where the chord has no
// member (a stretch that a missing member took out) needs no node and keeps
// its x. What a missing member takes out, a double member doubles and a
// distributed load covers. A text that does not parse raises
// stdplus::invalid_length_specification naming the field.
node_stretch chord_node_stretch(structure::plane_frame& frame, brindlast& joist,
                                const std::string& from, const std::string& to, end_type end,
                                chord_type chord, bool plate_snap, const std::string& snap);

// From " to " To " from " end " end on " chord " chord"; raises
// "unrecognized end_type" / "unrecognized chord_type" for values other
// than 0 and 1.
std::string chord_stretch_text(const std::string& from, const std::string& to, end_type end,
                               chord_type chord);

// The validation's line for a double or missing member (what: "double
// member", "missing member") whose ends both found the place x (frame x)
// on its chord of the pass frame, so that it does (does: "doubles",
// "cuts") nothing:
//   \n  The missing member 59" to 61" from left end on btm chord ends at
//   the node at 60" at both ends: it cuts nothing.
// the place measured from the stretch's end, "the node at" where the chord
// has a node there (else only "at").
std::string collapsed_stretch_line(const structure::system& frame, const brindlast& joist,
                                   std::string_view what, const std::string& from,
                                   const std::string& to, end_type end, chord_type chord,
                                   long double x, std::string_view does);

// What lies off the joist of From and To as entered: a value past the
// span, a negative value (before the end it is measured from); and whether
// the two are one place (the stretch has no length). A text that is no
// length raises stdplus::invalid_length_specification naming the field.
struct stretch_faults {
  bool beyond = false;
  bool negative = false;
  bool no_length = false;
};
stretch_faults stretch_off_joist(const brindlast& joist, const std::string& from,
                                 const std::string& to);

}  // namespace brindlast

#endif
