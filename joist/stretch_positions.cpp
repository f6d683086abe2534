#include "joist/stretch_positions.h"

#include <utility>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/chord_cuts.h"
#include "joist/length_field.h"

namespace brindlast {

std::pair<long double, long double> chord_stretch(structure::plane_frame& frame, brindlast& joist,
                                                  const std::string& from, const std::string& to,
                                                  end_type end, chord_type chord, bool plate_snap,
                                                  const std::string& snap) {
  const long double first = length_field("From", from);
  const long double second = length_field("To", to);
  joist.chord_node_at(frame, first, end, chord, plate_snap, snap, nullptr);
  joist.chord_node_at(frame, second, end, chord, plate_snap, snap, nullptr);
  long double start = joist.position_x_value(first, end);
  long double finish = joist.position_x_value(second, end);
  if (start > finish) std::swap(start, finish);
  return {start, finish};
}

std::pair<long double, long double> chord_node_stretch(structure::plane_frame& frame,
                                                       brindlast& joist, const std::string& from,
                                                       const std::string& to, end_type end,
                                                       chord_type chord, bool plate_snap,
                                                       const std::string& snap) {
  const long double first = length_field("From", from);
  const long double second = length_field("To", to);
  const std::vector<chord_cut> gaps = chord_gaps(frame, chord);
  // A node's x is read at once: the next split may move the node.
  const auto end_x = [&](long double position) -> long double {
    const long double x = joist.position_x_value(position, end);
    if (cut_at(gaps, x)) return x;
    return joist.chord_node_at(frame, position, end, chord, plate_snap, snap, nullptr).x();
  };
  long double start = end_x(first);
  long double finish = end_x(second);
  if (start > finish) std::swap(start, finish);
  return {start, finish};
}

std::string chord_stretch_text(const std::string& from, const std::string& to, end_type end,
                               chord_type chord) {
  // The end is named first, so that a bad end is the error reported.
  const std::string end_text = end_type_name(end);
  return from + " to " + to + " from " + end_text + " end on " + chord_type_name(chord) + " chord";
}

stretch_faults stretch_off_joist(const brindlast& joist, const std::string& from,
                                 const std::string& to) {
  const long double first = length_field("From", from);
  const long double second = length_field("To", to);
  return {joist.beyond_span(first) || joist.beyond_span(second), first < 0 || second < 0};
}

}  // namespace brindlast
