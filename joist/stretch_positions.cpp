/*
 * Turns a From and To position pair, measured from one end, into frame x on one chord and builds
 * the validation texts for such stretches. The node-making functions parse both texts before
 * touching the frame, so a bad text raises before any node is added. chord_stretch makes nodes at
 * both places but answers the x of the typed positions, while chord_node_stretch answers the x of
 * the nodes found and leaves an end inside a cut-out stretch where it is.
 */
#include "joist/stretch_positions.h"

#include <utility>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/chord_cuts.h"
#include "joist/chord_line.h"
#include "joist/length_field.h"
#include "joist/place_rule.h"
#include "stdplus/to_string.h"

namespace brindlast {

std::pair<long double, long double> chord_stretch(structure::plane_frame& frame, brindlast& joist,
                                                  const std::string& from, const std::string& to,
                                                  end_type end, chord_type chord, bool plate_snap,
                                                  const std::string& snap) {
  const long double first = length_field("From", from);
  const long double second = length_field("To", to);
  // The nodes are made only for their effect on the frame; the range returned comes from the typed
  // positions, so a snap that moves a node does not change it.
  joist.chord_node_at(frame, first, end, chord, plate_snap, snap, nullptr);
  joist.chord_node_at(frame, second, end, chord, plate_snap, snap, nullptr);
  long double start = joist.position_x_value(first, end);
  long double finish = joist.position_x_value(second, end);
  if (start > finish) std::swap(start, finish);
  return {start, finish};
}

node_stretch chord_node_stretch(structure::plane_frame& frame, brindlast& joist,
                                const std::string& from, const std::string& to, end_type end,
                                chord_type chord, bool plate_snap, const std::string& snap) {
  const long double first = length_field("From", from);
  const long double second = length_field("To", to);
  // The uncovered stretches are taken once, before either node is made, so both ends are checked
  // against the same gaps.
  const std::vector<chord_cut> gaps = joist.pass_uncovered_stretches(frame, chord);
  // A node's x is read at once: the next split may move the node.
  const auto place = [&](long double position) -> long double {
    const long double x = joist.position_x_value(position, end);
    if (const chord_cut* cut = cut_at(gaps, x)) {
      // A place typed at a cut's end is the node there.
      if (same_place(x, cut->start)) return cut->start;
      if (same_place(x, cut->end)) return cut->end;
      return x;
    }
    // Outside every gap the end snaps to or makes a chord node, and that node's x is the place.
    return joist.chord_node_at(frame, position, end, chord, plate_snap, snap, nullptr).x();
  };
  node_stretch stretch;
  stretch.start = place(first);
  stretch.end = place(second);
  stretch.typed_start = joist.position_x_value(first, end);
  stretch.typed_end = joist.position_x_value(second, end);
  // From the positions as typed, before conversion to frame x: From 10, To 4 gives 6.
  stretch.typed_length = first < second ? second - first : first - second;
  if (stretch.start > stretch.end) std::swap(stretch.start, stretch.end);
  if (stretch.typed_start > stretch.typed_end) std::swap(stretch.typed_start, stretch.typed_end);
  return stretch;
}

std::string chord_stretch_text(const std::string& from, const std::string& to, end_type end,
                               chord_type chord) {
  // The end is named first, so that a bad end is the error reported.
  const std::string end_text = end_type_name(end);
  return from + " to " + to + " from " + end_text + " end on " + chord_type_name(chord) + " chord";
}

std::string collapsed_stretch_line(const structure::system& frame, const brindlast& joist,
                                   std::string_view what, const std::string& from,
                                   const std::string& to, end_type end, chord_type chord,
                                   long double x, std::string_view does) {
  bool node = false;
  // Exact equality, not a tolerance: only a chord node whose x is x itself counts; the loop stops
  // at the first match.
  for (auto n = frame.nodes_begin(); n != frame.nodes_end() && !node; ++n)
    node = n->x() == x && on_chord_line(n->y(), chord);
  return "\n  The " + std::string(what) + " " + chord_stretch_text(from, to, end, chord) +
         " ends at " + (node ? "the node at " : "") +
         stdplus::to_string(joist.position_at(x, end)) + "\" at both ends: it " +
         std::string(does) + " nothing.";
}

stretch_faults stretch_off_joist(const brindlast& joist, const std::string& from,
                                 const std::string& to) {
  const long double first = length_field("From", from);
  const long double second = length_field("To", to);
  // All three tests use the positions as entered; no_length goes through same_place, so nearly
  // equal positions count as one place, and From -1 gives negative true whatever To is.
  return {joist.beyond_span(first) || joist.beyond_span(second), first < 0 || second < 0,
          same_place(first, second)};
}

}  // namespace brindlast
