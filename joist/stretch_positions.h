#ifndef JOIST_STRETCH_POSITIONS_H
#define JOIST_STRETCH_POSITIONS_H

// The stretch between two position texts (From, To) measured from one end,
// as the modifications that act along the joist use it.

#include <string>
#include <utility>

#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace structure {
class plane_frame;
}

namespace brindlast {

class brindlast;

// Makes sure the chord has nodes at From and then at To (with the snap
// settings given) and answers the frame x range, start <= end. A text that
// does not parse raises stdplus::invalid_length_specification.
std::pair<long double, long double> chord_stretch(structure::plane_frame& frame, brindlast& joist,
                                                  const std::string& from, const std::string& to,
                                                  end_type end, chord_type chord, bool plate_snap,
                                                  const std::string& snap);

// The stretch of the chord between the nodes that From and To find (or
// make) with the snap settings given, in frame x, start <= end: an end
// within the snap distance of a node moves to it. An end that lies where
// the chord has no member (a stretch that a missing member took out)
// needs no node and keeps its x. What a missing member takes out and a
// double member doubles. A text that does not parse raises
// stdplus::invalid_length_specification.
std::pair<long double, long double> chord_node_stretch(structure::plane_frame& frame,
                                                       brindlast& joist, const std::string& from,
                                                       const std::string& to, end_type end,
                                                       chord_type chord, bool plate_snap,
                                                       const std::string& snap);

// From " to " To " from " end " end on " chord " chord"; raises
// "unrecognized end_type" / "unrecognized chord_type" for values other
// than 0 and 1.
std::string chord_stretch_text(const std::string& from, const std::string& to, end_type end,
                               chord_type chord);

// What lies off the joist of From and To as entered: a value past the
// span, a negative value (before the end it is measured from).
struct stretch_faults {
  bool beyond = false;
  bool negative = false;
};
stretch_faults stretch_off_joist(const brindlast& joist, const std::string& from,
                                 const std::string& to);

}  // namespace brindlast

#endif
