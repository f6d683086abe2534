/*
 * Adds one message at priority_loads_considered saying whether a concentrated load acts on the
 * frame: any node load counts, whatever its values, while a member load counts only if its dynamic
 * type is load_concentrated.
 */
#include "analysis/structure_post_processor_concentrated_load_check.h"

#include "analysis/structure_system.h"

namespace structure {

namespace {

bool has_concentrated_loads(const structure::system& s) {
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n)
    if (n->loads_begin() != n->loads_end()) return true;
  for (auto m = s.members_begin(); m != s.members_end(); ++m)
    for (auto l = m->loads_begin(); l != m->loads_end(); ++l)
      if (dynamic_cast<const load_concentrated*>(*l) != nullptr) return true;
  // Each loop returns at its first match, so a system with no nodes or members reports no
  // concentrated loads.
  return false;
}

}  // namespace

void post_processor_concentrated_load_check::process(structure::system& the_system) {
  if (has_concentrated_loads(the_system))
    the_system.add_message("- Concentrated Load(s) have been considered",
                           structure::system::priority_loads_considered);
  else
    the_system.add_message("- No Concentrated Loads have been considered",
                           structure::system::priority_loads_considered);
}

}  // namespace structure
