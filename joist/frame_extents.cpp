/*
 * Scans the frame's nodes once, widening the box at each.
 */
#include "joist/frame_extents.h"

#include <algorithm>
#include <cfloat>

#include "analysis/structure_system.h"

namespace brindlast {

extents frame_extents(const structure::system& frame) {
  // Starts inverted, so the first node sets all four bounds; a single node gives a box of zero
  // size.
  extents box{-DBL_MAX, DBL_MAX, -DBL_MAX, DBL_MAX};
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    box.max_x = std::max(box.max_x, n->x());
    box.min_x = std::min(box.min_x, n->x());
    box.max_y = std::max(box.max_y, n->y());
    box.min_y = std::min(box.min_y, n->y());
  }
  return box;
}

}  // namespace brindlast
