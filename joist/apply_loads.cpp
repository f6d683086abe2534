#include "joist/apply_loads.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"

namespace brindlast {

void apply_loads::operator()(structure::member& the_member) const {
  const double from_y = the_member.from_node().y();
  const double to_y = the_member.to_node().y();
  if (from_y != to_y) return;
  if (from_y >= 3.0)
    the_member.add_load(m_top);
  else if (from_y == 0.0)
    the_member.add_load(m_bottom);
}

}  // namespace brindlast
