#ifndef TESTS_COMMON_FRAME_EDITS_H
#define TESTS_COMMON_FRAME_EDITS_H

// Changes made to a template's frame by the tests of templates that are
// refused: a member added between new nodes, every node moved up, a chord
// member split.

#include <gtest/gtest.h>

#include <cstdint>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"

namespace test_support {

// Adds a horizontal member from (x0, y) to (x1, y) between two new nodes,
// of the material, section and kind of the member like; its index.
inline std::uint32_t add_horizontal_member(structure::plane_frame& frame, std::uint32_t like, double x0,
                                           double x1, double y) {
  structure::node start, end;
  start.set_x(x0);
  start.set_y(y);
  end.set_x(x1);
  end.set_y(y);
  structure::member added(frame.member_at(like));
  added.set_from(frame.add_node(start).index());
  added.set_to(frame.add_node(end).index());
  return frame.add_member(added).index();
}

// Moves every node of the frame up by dy.
inline void raise_nodes(structure::plane_frame& frame, double dy) {
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) n->set_y(n->y() + dy);
}

// Splits the frame's chord member at height y that spans x; the node it
// adds lies at x exactly. Fails the test where no such member is.
inline void split_chord_at(structure::plane_frame& frame, double x, double y) {
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m)
    if (m->from_node().y() == y && m->to_node().y() == y && m->from_node().x() < x && x < m->to_node().x()) {
      m->split(x - m->from_node().x()).set_x(x);
      return;
    }
  FAIL() << "no chord member at " << x;
}

}  // namespace test_support

#endif
