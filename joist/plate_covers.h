#ifndef JOIST_PLATE_COVERS_H
#define JOIST_PLATE_COVERS_H

namespace structure {
class node;
}

namespace brindlast {

// Whether the node's truss plate covers x: node x + left <= x <= node x +
// left + width. False for a node without a plate.
bool plate_covers(long double x, const structure::node& the_node);

}  // namespace brindlast

#endif
