#ifndef JOIST_CHORD_MEMBER_AT_H
#define JOIST_CHORD_MEMBER_AT_H

#include "joist/chord_type.h"
#include "joist/end_type.h"

namespace structure {
class system;
}

namespace brindlast {

// The index of the horizontal chord member at frame x, -1 when there is
// none. The candidates are the horizontal members of the chord (bottom: at
// y = 0; top: at any other y; any other chord value: all of them). A member
// whose x range holds the point wins, the last one in member order; failing
// that, the nearest member beyond the point as seen from the end (to the
// right for left, to the left for right). On a 12 in trim the point is moved
// 0.75 in inwards from the cut end, so that it falls on the surviving node.
int chord_member_at(const structure::system& frame, long double x, chord_type chord, end_type end,
                    long double left_trim, long double right_trim, long double span);

// The horizontal chord members (the candidates above) nearest to x on
// either side of it: the one ending last at or before x and the one
// starting first at or after x, the first in member order among equals; -1
// where there is none. Asked where no member holds x, whichever end the
// position was measured from.
struct chord_neighbours {
  int before = -1;
  int after = -1;
};
chord_neighbours chord_members_beside(const structure::system& frame, long double x,
                                      chord_type chord);

}  // namespace brindlast

#endif
