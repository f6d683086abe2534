#include "joist/missing_member.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/missing_member_aux.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"
#include "stdplus/length.h"

namespace brindlast {

std::string missing_member::name() const { return "Missing Member"; }

std::string missing_member::description() const {
  const std::string end = end_type_name(m_end);
  return m_from + " to " + m_to + " from " + end + " end on " + chord_type_name(m_chord) +
         " chord";
}

bool missing_member::edit() { return run_edit_hook(*this); }

void missing_member::apply(structure::plane_frame& frame, brindlast& joist,
                           structure::pass_code_type pass_code, int stage) {
  if (stage != 2) return;
  const long double from = stdplus::parse_length_specification(m_from);
  const long double to = stdplus::parse_length_specification(m_to);
  const config& settings = config::instance();
  const bool plate_snap = settings.snap_plate_missing_member();
  const std::string snap = settings.snap_missing_member();
  joist.chord_node_at(frame, from, m_end, m_chord, plate_snap, snap, nullptr);
  joist.chord_node_at(frame, to, m_end, m_chord, plate_snap, snap, nullptr);

  long double start = joist.position_x_value(from, m_end);
  long double end = joist.position_x_value(to, m_end);
  if (start > end) std::swap(start, end);

  std::for_each(frame.members_begin(), frame.members_end(),
                missing_member_aux::missing_set(m_chord, start, end))
      .remove_from(frame);

  if (structure::is_dl_pass(pass_code))
    frame.add_message(
        "- Cut chord(s) have been considered.  Cutting chords is not endorsed by Brindlast "
        "Corporation.",
        structure::system::priority_modifications);
}

void missing_member::read(const stdplus::ini_mem& document, const std::string& section) {
  m_from = stdplus::ini_read(document, section, "From", "");
  m_to = stdplus::ini_read(document, section, "To", "");
  m_end = read_end_key(document, section, end_type::left);
  m_chord = read_chord_key(document, section, chord_type::bottom);
}

void missing_member::write(stdplus::ini_mem& document, const std::string& section) const {
  document.set(section, "From", m_from);
  document.set(section, "To", m_to);
  write_end_key(document, section, m_end);
  write_chord_key(document, section, m_chord);
}

void missing_member::check_length(const brindlast& joist, std::string& message) const {
  const long double from = stdplus::parse_length_specification(m_from);
  const long double to = stdplus::parse_length_specification(m_to);
  if (from > joist.span() || to > joist.span())
    message += "\n  One or more missing members extends beyond the length of the joist.";
}

void register_missing_member() {
  AdvancedSpecFactory().add_creator(missing_member::id,
                                    [] { return std::make_unique<missing_member>(); });
}

}  // namespace brindlast
