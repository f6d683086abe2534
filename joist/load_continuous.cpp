#include "joist/load_continuous.h"

#include <algorithm>
#include <cmath>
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
#include "joist/place_rule.h"
#include "joist/spec_keys.h"
#include "joist/stretch_positions.h"
#include "stdplus/ini_mem.h"
#include "stdplus/state_manager.h"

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
  // The load runs between the chord nodes that its ends find (or make): an
  // end moves only by the snap distance, to a node, so no member beyond
  // the extent is loaded and the total does not hang on the other loads'
  // nodes. An end over a cut needs no node: the cut's end nodes take that
  // part.
  const node_stretch stretch =
      chord_node_stretch(frame, joist, m_from, m_to, m_end, m_chord, m_snap_plate, m_snap);
  if (stretch.collapsed()) {
    load_node(frame, joist, pass_code, largest_cd, stretch);
    return;
  }
  const stdplus::state_manager<stretch_fit> fitted(m_fit, fit_of(stretch));

  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& start = m->from_node();
    const structure::node& finish = m->to_node();
    if (!is_chord_member(start, finish, m_chord)) continue;
    if (std::min(start.x(), finish.x()) < stretch.start ||
        std::max(start.x(), finish.x()) > stretch.end)
      continue;
    apply_to_member(*m, joist, pass_code, largest_cd);
  }

  for (const chord_cut& cut : missing_member_cuts(frame, joist, m_chord)) {
    const long double from = std::max(cut.start, stretch.start);
    const long double to = std::min(cut.end, stretch.end);
    if (!(from < to)) continue;
    const std::optional<chord_load> at_from = load_at(joist, pass_code, largest_cd, from);
    const std::optional<chord_load> at_to = load_at(joist, pass_code, largest_cd, to);
    if (!at_from || !at_to) return;
    carry_over_cut(frame, m_chord, cut, from, to, *at_from, *at_to);
  }
}

void load_continuous::load_node(structure::plane_frame& frame, brindlast& joist,
                                structure::pass_code_type pass_code, long double& largest_cd,
                                const node_stretch& stretch) {
  // Both ends found one node: the load covers no member there, and its
  // total over the extent as typed, (w_a + w_b) / 2 over its length, acts
  // at that node.
  const long double length = stretch.typed_length;
  if (!(length > 0)) return;
  const std::optional<chord_load> at_start =
      load_at(joist, pass_code, largest_cd, stretch.typed_start);
  const std::optional<chord_load> at_end = load_at(joist, pass_code, largest_cd, stretch.typed_end);
  if (!at_start || !at_end) return;
  // An extent with a length whose ends met found a node there: one end
  // snapped to it (an end inside a cut keeps its own x).
  load_chord_node(frame, m_chord, stretch.start, (at_start->along + at_end->along) / 2 * length,
                  (at_start->across + at_end->across) / 2 * length);
}

load_continuous::stretch_fit load_continuous::fit_of(const node_stretch& stretch) {
  // An end that found its typed place is where the node made there (or,
  // over a cut, its x itself) lies, as typed (place_rule.h): the node's
  // double holds the typed x only to rounding.
  const auto met = [](long double found, long double typed) { return same_place(found, typed); };
  stretch_fit fit;
  const long double found = stretch.end - stretch.start;
  const long double typed = stretch.typed_end - stretch.typed_start;
  fit.moved = !met(stretch.start, stretch.typed_start) || !met(stretch.end, stretch.typed_end);
  if (fit.moved) {
    fit.found_start = stretch.start;
    fit.typed_start = stretch.typed_start;
    fit.ratio = typed / found;
  }
  // The same length as the places typed (to rounding): the load is laid as
  // typed. Otherwise the length as typed over the stretch's: an end that
  // moved, or the end of a 12" trim, whose position 0 lies 0.75" in.
  const long double over = fit.moved ? found : typed;
  const long double scale = stretch.typed_length / over;
  if (!(std::fabs(scale - 1) <= 1e-12L)) fit.scale = scale;
  return fit;
}

long double load_continuous::typed_x(long double x) const {
  if (!m_fit.moved) return x;
  return m_fit.typed_start + (x - m_fit.found_start) * m_fit.ratio;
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
  const stretch_faults off = stretch_off_joist(joist, m_from, m_to);
  if (off.beyond)
    message += "\n  One or more distributed loads extends beyond the length of the joist.";
  if (off.negative) message += "\n  One or more distributed loads has a negative position.";
  if (off.no_length && has_magnitude())
    message += "\n  The " + name() + " load " + location_text() +
               " has no length: it carries nothing.";
}

}  // namespace brindlast
