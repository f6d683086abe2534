#ifndef JOIST_LEFT_MOST_TOP_NODE_H
#define JOIST_LEFT_MOST_TOP_NODE_H

namespace structure {
class system;
}

namespace brindlast {

// The index of the left-most node of the top chord (every node with y not
// 0), -1 when there is none. A node replaces the one found so far when it
// lies no lower and strictly further left, so the first of equal nodes wins.
int left_most_top_node(const structure::system& frame);

}  // namespace brindlast

#endif
