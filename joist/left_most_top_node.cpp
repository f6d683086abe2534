/*
 * Walks every node of the frame once and keeps the left-most node lying on the top chord line.
 */
#include "joist/left_most_top_node.h"

#include "analysis/structure_system.h"
#include "joist/chord_line.h"

namespace brindlast {

int left_most_top_node(const structure::system& frame) {
  const structure::node* found = nullptr;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    if (!on_chord_line(n->y(), chord_type::top)) continue;
    // For example, with (10, 5) kept, a node at (4, 3) is passed over as lower, and one at (4, 6)
    // replaces it.
    if (!found || (n->y() >= found->y() && n->x() < found->x())) found = &*n;
  }
  return found ? static_cast<int>(found->index()) : -1;
}

}  // namespace brindlast
