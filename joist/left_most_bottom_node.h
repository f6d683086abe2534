#ifndef JOIST_LEFT_MOST_BOTTOM_NODE_H
#define JOIST_LEFT_MOST_BOTTOM_NODE_H

namespace structure {
class system;
}

namespace brindlast {

// The index of the left-most node of the bottom chord (nodes with y = 0),
// -1 when there is none; the first of equal nodes wins.
int left_most_bottom_node(const structure::system& frame);

}  // namespace brindlast

#endif
