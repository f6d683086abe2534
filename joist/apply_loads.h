#ifndef JOIST_APPLY_LOADS_H
#define JOIST_APPLY_LOADS_H

// Puts the standard loads on the chords of a pass frame, one member at a
// time: a copy of the top load on every top chord member, a copy of the
// bottom load on every bottom chord member (chord_line.h), nothing on any
// other member.

#include "analysis/structure_loads.h"

namespace structure {
class member;
}

namespace brindlast {

class apply_loads {
 public:
  apply_loads(const structure::load_uniform& top, const structure::load_uniform& bottom)
      : m_top(top), m_bottom(bottom) {}

  void operator()(structure::member& the_member) const;

 private:
  structure::load_uniform m_top;
  structure::load_uniform m_bottom;
};

}  // namespace brindlast

#endif
