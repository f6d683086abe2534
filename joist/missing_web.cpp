/*
 * Carries out the missing web. At stage 2 it turns From and To into x positions from the chosen
 * end, gathers the webs that touch that stretch in one scan and removes them, then adds the
 * cut-web note on dl passes. read, write and check_length work with the same two texts and end.
 */
#include "joist/missing_web.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/missing_web_aux.h"
#include "joist/spec_keys.h"
#include "joist/stretch_positions.h"

namespace brindlast {

std::string missing_web::name() const { return "Missing Member"; }

std::string missing_web::description() const { return m_from + " to " + m_to; }

bool missing_web::edit() { return run_edit_hook(*this); }

void missing_web::apply(structure::plane_frame& frame, brindlast& joist,
                        structure::pass_code_type pass_code, int stage) {
  // Every other stage leaves the frame untouched, so each pass removes its webs once.
  if (stage != 2) return;
  long double start = joist.position_x(m_from, m_end, "From");
  long double end = joist.position_x(m_to, m_end, "To");
  // The two positions may come out in either order, for example From 10 and To 4. Swapping gives
  // the stretch [4, 10] that the selection expects, with start at or before end.
  if (start > end) std::swap(start, end);

  // The functor returned by std::for_each holds the collected indexes. Removal waits until the
  // scan has ended.
  std::for_each(frame.members_begin(), frame.members_end(),
                missing_web_aux::missing_set(start, end))
      .remove_from(frame);

  if (structure::is_dl_pass(pass_code))
    frame.add_message(
        "- Cut webs have been considered.  Cutting Webs is not endorsed by Brindlast "
        "Corporation.",
        structure::system::priority_modifications);
}

void missing_web::read(const stdplus::ini_mem& document, const std::string& section) {
  read_from_to_keys(document, section, m_from, m_to);
  // A missing End key reads as the left end.
  m_end = read_end_key(document, section, end_type::left);
}

void missing_web::write(stdplus::ini_mem& document, const std::string& section) const {
  write_from_to_keys(document, section, m_from, m_to);
  write_end_key(document, section, m_end);
}

void missing_web::check_length(const brindlast& joist, std::string& message) const {
  const stretch_faults off = stretch_off_joist(joist, m_from, m_to);
  if (off.beyond) message += "\n  One or more missing webs extends beyond the length of the joist.";
  if (off.negative) message += "\n  One or more missing webs has a negative position.";
}

void register_missing_web() {
  AdvancedSpecFactory().add_creator(missing_web::id,
                                    [] { return std::make_unique<missing_web>(); });
}

}  // namespace brindlast
