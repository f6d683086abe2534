/*
 * Tests x against the span of a node's plate, node x plus left through that plus width, both ends
 * taken with the shared place tolerance.
 */
#include "joist/plate_covers.h"

#include "analysis/structure_node.h"
#include "joist/place_rule.h"

namespace brindlast {

bool plate_covers(long double x, const structure::node& the_node) {
  const structure::plate* plate = the_node.plate();
  if (!plate) return false;
  const long double left = static_cast<long double>(the_node.x()) + plate->left();
  return place_at_or_before(left, x) && place_at_or_before(x, left + plate->width());
}

}  // namespace brindlast
