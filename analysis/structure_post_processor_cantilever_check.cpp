/*
 * Scans every node once, tracking the extreme x of all nodes and of the vertically restrained
 * ones, then adds one message at priority_loads_considered saying whether any node lies beyond the
 * outermost vertical supports.
 */
#include "analysis/structure_post_processor_cantilever_check.h"

#include <limits>

#include "analysis/structure_system.h"

namespace structure {

void post_processor_cantilever_check::process(structure::system& the_system) {
  constexpr long double largest = std::numeric_limits<long double>::max();
  long double x_min = largest;
  long double x_max = -largest;
  long double support_min = largest;
  long double support_max = -largest;

  // Only vertical restraint counts as a support here.
  for (auto n = the_system.nodes_begin(); n != the_system.nodes_end(); ++n) {
    const long double x = n->x();
    if (x < x_min) x_min = x;
    if (x > x_max) x_max = x;
    if (n->restrain_y()) {
      if (x < support_min) support_min = x;
      if (x > support_max) support_max = x;
    }
  }

  // With nodes at 0, 12 and 240 and supports at 12 and 240, support_min 12 exceeds x_min 0, so a
  // cantilever is reported; with no vertical support the sentinels stay put and cantilevers are
  // reported, while no nodes at all gives the "No" message.
  if (support_min > x_min || support_max < x_max)
    the_system.add_message("- Cantilever(s) have been considered",
                           structure::system::priority_loads_considered);
  else
    the_system.add_message("- No Cantilevers have been considered",
                           structure::system::priority_loads_considered);
}

}  // namespace structure
