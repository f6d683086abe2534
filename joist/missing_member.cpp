#include "joist/missing_member.h"

#include <algorithm>
#include <memory>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/missing_member_aux.h"
#include "joist/spec_keys.h"
#include "joist/stretch_positions.h"

namespace brindlast {

std::string missing_member::name() const { return "Missing Member"; }

std::string missing_member::description() const {
  return chord_stretch_text(m_from, m_to, m_end, m_chord);
}

bool missing_member::edit() { return run_edit_hook(*this); }

void missing_member::apply(structure::plane_frame& frame, brindlast& joist,
                           structure::pass_code_type pass_code, int stage) {
  if (stage != 2) return;
  const config& settings = config::instance();
  const node_stretch stretch =
      chord_node_stretch(frame, joist, m_from, m_to, m_end, m_chord,
                         settings.snap_plate_missing_member(), settings.snap_missing_member());
  // A stretch of no length takes out nothing; the validation names it.
  m_collapsed = stretch.collapsed() ? collapsed_stretch_line(frame, joist, "missing member", m_from,
                                                             m_to, m_end, m_chord, stretch.start,
                                                             "cuts")
                                    : std::string();

  std::for_each(frame.members_begin(), frame.members_end(),
                missing_member_aux::missing_set(m_chord, stretch.start, stretch.end))
      .remove_from(frame);
  joist.forget_uncovered_stretches();

  if (structure::is_dl_pass(pass_code))
    frame.add_message(
        "- Cut chord(s) have been considered.  Cutting chords is not endorsed by Brindlast "
        "Corporation.",
        structure::system::priority_modifications);
}

void missing_member::read(const stdplus::ini_mem& document, const std::string& section) {
  read_from_to_keys(document, section, m_from, m_to);
  m_end = read_end_key(document, section, end_type::left);
  m_chord = read_chord_key(document, section, chord_type::bottom);
}

void missing_member::write(stdplus::ini_mem& document, const std::string& section) const {
  write_from_to_keys(document, section, m_from, m_to);
  write_end_key(document, section, m_end);
  write_chord_key(document, section, m_chord);
}

void missing_member::check_length(const brindlast& joist, std::string& message) const {
  const stretch_faults off = stretch_off_joist(joist, m_from, m_to);
  if (off.beyond)
    message += "\n  One or more missing members extends beyond the length of the joist.";
  if (off.negative) message += "\n  One or more missing members has a negative position.";
  message += m_collapsed;
}

void register_missing_member() {
  AdvancedSpecFactory().add_creator(missing_member::id,
                                    [] { return std::make_unique<missing_member>(); });
}

}  // namespace brindlast
