#ifndef JOIST_FRAME_EXTENTS_H
#define JOIST_FRAME_EXTENTS_H

namespace structure {
class system;
}

namespace brindlast {

// A bounding box of nodes.
struct extents {
  double max_x;
  double min_x;
  double max_y;
  double min_y;
};

// The box around every node of the frame. Without nodes max_x and max_y
// are -DBL_MAX, min_x and min_y DBL_MAX.
extents frame_extents(const structure::system& frame);

}  // namespace brindlast

#endif
