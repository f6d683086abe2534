#ifndef JOIST_RIGHT_MOST_BOTTOM_NODE_H
#define JOIST_RIGHT_MOST_BOTTOM_NODE_H

namespace structure {
class system;
}

namespace brindlast {

// The index of the right-most node of the bottom chord (nodes with y = 0),
// -1 when there is none; the last of equal nodes wins.
int right_most_bottom_node(const structure::system& frame);

}  // namespace brindlast

#endif
