/*
 * Carries the part shared by the chord-stretch modifications: the From, To, End and Chord keys,
 * the stage 2 step that turns them into a node stretch, and the validation lines. Each kind adds
 * its snap settings, what it does to the stretch and its note. apply runs once per pass, and
 * check_length reports what the last pass found.
 */
#include "joist/chord_stretch_spec.h"

#include "analysis/structure_plane_frame.h"
#include "joist/spec_keys.h"
#include "joist/stretch_positions.h"

namespace brindlast {

std::string chord_stretch_spec::description() const {
  return chord_stretch_text(m_from, m_to, m_end, m_chord);
}

void chord_stretch_spec::apply(structure::plane_frame& frame, brindlast& joist,
                               structure::pass_code_type pass_code, int stage) {
  if (stage != 2) return;
  const auto [plate_snap, snap] = snap_settings();
  // chord_node_stretch finds or makes the chord's nodes at both positions. Each pass then
  // overwrites m_collapsed, so after a regeneration it holds what the last pass built found.
  const node_stretch stretch =
      chord_node_stretch(frame, joist, m_from, m_to, m_end, m_chord, plate_snap, snap);
  // A stretch of no length does nothing; the validation names it.
  m_collapsed = stretch.collapsed() ? collapsed_stretch_line(frame, joist, m_what, m_from, m_to,
                                                             m_end, m_chord, stretch.start, m_does)
                                    : std::string();
  act(frame, stretch);
  if (structure::is_dl_pass(pass_code))
    frame.add_message(note(), structure::system::priority_modifications);
}

void chord_stretch_spec::read(const stdplus::ini_mem& document, const std::string& section) {
  read_from_to_keys(document, section, m_from, m_to);
  // A file without End or Chord reads as the left end and the bottom chord, the same as a new
  // spec.
  m_end = read_end_key(document, section, end_type::left);
  m_chord = read_chord_key(document, section, chord_type::bottom);
}

void chord_stretch_spec::write(stdplus::ini_mem& document, const std::string& section) const {
  write_from_to_keys(document, section, m_from, m_to);
  write_end_key(document, section, m_end);
  write_chord_key(document, section, m_chord);
}

void chord_stretch_spec::check_length(const brindlast& joist, std::string& message) const {
  const stretch_faults off = stretch_off_joist(joist, m_from, m_to);
  // For a double member this reads "One or more double members ", followed by the fault.
  const std::string kinds = std::string("One or more ") + m_what + "s ";
  if (off.beyond) message += "\n  " + kinds + "extends beyond the length of the joist.";
  if (off.negative) message += "\n  " + kinds + "has a negative position.";
  message += m_collapsed;
}

}  // namespace brindlast
