#include "joist/load_continuous.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/chord_line.h"
#include "joist/length_field.h"
#include "joist/pass_codes.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"

namespace brindlast {
load_continuous::load_continuous()
    : m_snap(config::instance().snap_loads()),
      m_snap_plate(config::instance().snap_plate_loads()) {}

std::string load_continuous::location_text() const {
  // The end is named first, so that a bad end is the error reported.
  const std::string end = end_type_name(m_end);
  return m_from + " to " + m_to + " from " + end + " (" + chord_type_name(m_chord) + ")";
}

void load_continuous::apply(structure::plane_frame& frame, brindlast& joist,
                            structure::pass_code_type pass_code, long double& largest_cd) {
  if (pass_code & pass_concentrated_round) return;
  const std::vector<chord_cut> cuts = chord_cuts(frame, joist, m_chord);
  // The load runs between the chord nodes that its ends find (or make): an
  // end moves only by the snap distance, to a node, so no member beyond
  // the extent is loaded and the total does not hang on the other loads'
  // nodes. An end over a cut needs no node: the cut's end nodes take that
  // part. A node's x is read at once, as the next split may move the node.
  const auto end_x = [&](const char* field, const std::string& text) -> long double {
    const long double position = length_field(field, text);
    const long double x = joist.position_x_value(position, m_end);
    if (!cuts.empty() && cut_at(cuts, x)) return x;
    return joist.chord_node_at(frame, position, m_end, m_chord, m_snap_plate, m_snap, nullptr).x();
  };
  const long double x_from = end_x("From", m_from);
  const long double x_to = end_x("To", m_to);
  const long double lo = std::min(x_from, x_to);
  const long double hi = std::max(x_from, x_to);

  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& start = m->from_node();
    const structure::node& finish = m->to_node();
    if (!is_chord_member(start, finish, m_chord)) continue;
    if (std::min(start.x(), finish.x()) < lo || std::max(start.x(), finish.x()) > hi) continue;
    apply_to_member(*m, joist, pass_code, largest_cd);
  }

  for (const chord_cut& cut : cuts) {
    const long double from = std::max(cut.start, lo);
    const long double to = std::min(cut.end, hi);
    if (!(from < to)) continue;
    const std::optional<chord_load> at_from = load_at(joist, pass_code, largest_cd, from);
    const std::optional<chord_load> at_to = load_at(joist, pass_code, largest_cd, to);
    if (!at_from || !at_to) return;
    carry_over_cut(frame, m_chord, cut, from, to, *at_from, *at_to);
  }
}

std::optional<std::pair<long double, long double>> load_continuous::place(
    const brindlast& joist) const {
  const long double from = joist.position_x_value(length_field("From", m_from), m_end);
  const long double to = joist.position_x_value(length_field("To", m_to), m_end);
  return std::minmax(from, to);
}

void load_continuous::read(const stdplus::ini_mem& document, const std::string& section) {
  m_from = stdplus::ini_read(document, section, "From", "");
  m_to = stdplus::ini_read(document, section, "To", "");
  m_end = read_end_key(document, section, end_type::left);
  m_chord = read_chord_key(document, section, chord_type::bottom);
  m_horizontal_x_load = read_flag_key(document, section, "HorizontalXLoad");
}

void load_continuous::write(stdplus::ini_mem& document, const std::string& section) const {
  document.set(section, "From", m_from);
  document.set(section, "To", m_to);
  write_end_key(document, section, m_end);
  write_chord_key(document, section, m_chord);
  write_flag_key(document, section, "HorizontalXLoad", m_horizontal_x_load);
}

void load_continuous::check_length(const brindlast& joist, std::string& message) const {
  const long double from = length_field("From", m_from);
  const long double to = length_field("To", m_to);
  if (joist.beyond_span(from) || joist.beyond_span(to))
    message += "\n  One or more distributed loads extends beyond the length of the joist.";
  if (from < 0 || to < 0) message += "\n  One or more distributed loads has a negative position.";
}

}  // namespace brindlast
