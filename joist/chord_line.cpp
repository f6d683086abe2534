/*
 * Decides which chord a height or member belongs to by exact y: the bottom chord is y = 0 and the
 * top chord is every other y. It also reports a frame whose nodes or horizontal members break that
 * layout. chord_lines_fault returns the text of the first fault it finds, or an empty string when
 * there is none.
 */
#include "joist/chord_line.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"
#include "joist/frame_extents.h"
#include "joist/frame_fault.h"
#include "stdplus/to_string.h"

namespace brindlast {

namespace {

std::string height_text(double y) { return stdplus::to_string(y) + "\""; }

bool horizontal(const structure::node& from, const structure::node& to) { return from.y() == to.y(); }

}  // namespace

bool on_chord_line(double y, chord_type chord) {
  if (chord == chord_type::bottom) return y == 0;
  // Any nonzero y counts as the top chord, so a height between the chords is caught only by
  // chord_lines_fault.
  if (chord == chord_type::top) return y != 0;
  // Any other chord_type accepts every height.
  return true;
}

bool is_chord_member(const structure::node& from, const structure::node& to, chord_type chord) {
  return horizontal(from, to) && on_chord_line(from.y(), chord);
}

bool is_chord_member(const structure::member& the_member, chord_type chord) {
  return is_chord_member(the_member.from_node(), the_member.to_node(), chord);
}

std::string chord_lines_fault(const structure::system& frame) {
  if (frame.nodes_count() == 0) return "";
  const extents box = frame_extents(frame);
  // A lowest y other than 0 is reported before any member or node is checked.
  if (box.min_y != 0)
    return "has its bottom chord at y = " + height_text(box.min_y) +
           "; a joist's bottom chord lies at y = 0";
  // The chord lines are exact: every question of which chord a node or
  // member is on (here, in the checks and in the painter) asks by equal y.
  const double top = box.max_y;
  const auto between = [top](double y) { return y != 0 && y != top; };
  // A height and the top's, written so that they differ.
  const auto at_between = [top](double y) {
    const auto [y_text, top_text] = places_apart(y, top);
    return " at y = " + y_text + " between its chords (y = 0 and y = " + top_text + "): ";
  };
  // Members are checked before nodes, so a horizontal member between the chords is the fault
  // reported even where its nodes lie between the chords too.
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const double y = m->from_node().y();
    if (horizontal(m->from_node(), m->to_node()) && between(y))
      return "has member " + std::to_string(m->index()) + at_between(y) +
             "a horizontal member lies along the bottom chord or the top chord";
  }
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (between(n->y()))
      return "has node " + std::to_string(n->index()) + at_between(n->y()) +
             "every node of a joist lies on its bottom chord or its top chord";
  return "";
}

}  // namespace brindlast
