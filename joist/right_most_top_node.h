#ifndef JOIST_RIGHT_MOST_TOP_NODE_H
#define JOIST_RIGHT_MOST_TOP_NODE_H

namespace structure {
class system;
}

namespace brindlast {

// The index of the right-most node of the top chord (every node with y not
// 0), -1 when there is none. A node replaces the one found so far when it
// lies no lower and no further left, so the last of equal nodes wins.
int right_most_top_node(const structure::system& frame);

}  // namespace brindlast

#endif
