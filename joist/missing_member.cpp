/*
 * Carries out the missing member for chord_stretch_spec. act receives the node stretch, gathers
 * the chord's members inside it in one scan and then removes them. snap_settings and note supply
 * the snapping choice and the printed note.
 */
#include "joist/missing_member.h"

#include <algorithm>
#include <memory>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/edit_hooks.h"
#include "joist/missing_member_aux.h"
#include "joist/stretch_positions.h"

namespace brindlast {

std::string missing_member::name() const { return "Missing Member"; }

bool missing_member::edit() { return run_edit_hook(*this); }

// Both values come from the configuration on every call: first the plate snap flag, then the snap
// text for missing members.
std::pair<bool, std::string> missing_member::snap_settings() const {
  const config& settings = config::instance();
  return {settings.snap_plate_missing_member(), settings.snap_missing_member()};
}

void missing_member::act(structure::plane_frame& frame, const node_stretch& stretch) {
  // std::for_each returns its functor by value after visiting every member, so remove_from runs on
  // the filled set. Removing only after the scan leaves the frame's member range unchanged while
  // it is walked.
  std::for_each(frame.members_begin(), frame.members_end(),
                missing_member_aux::missing_set(chord(), stretch.start, stretch.end))
      .remove_from(frame);
}

std::string missing_member::note() const {
  return "- Cut chord(s) have been considered.  Cutting chords is not endorsed by Brindlast "
         "Corporation.";
}

void register_missing_member() {
  AdvancedSpecFactory().add_creator(missing_member::id,
                                    [] { return std::make_unique<missing_member>(); });
}

}  // namespace brindlast
