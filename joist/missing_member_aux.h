#ifndef JOIST_MISSING_MEMBER_AUX_H
#define JOIST_MISSING_MEMBER_AUX_H

// The chord members that a missing member takes out: filled by one pass
// over the members of a frame (a functor for std::for_each), holding their
// indexes in ascending order without duplicates. The selection is that of
// the double member (apply_double.h).

#include <cstdint>
#include <set>

#include "joist/chord_type.h"

namespace structure {
class member;
class system;
}  // namespace structure

namespace brindlast::missing_member_aux {

class missing_set {
 public:
  missing_set(chord_type chord, long double start, long double end)
      : m_chord(chord), m_start(start), m_end(end) {}

  // Takes the member's index when it is chosen.
  void operator()(const structure::member& the_member);
  const std::set<std::uint32_t>& indexes() const { return m_indexes; }
  // Removes the members of the set from the frame, the highest index
  // first, so that no removal moves a member still to be removed.
  void remove_from(structure::system& frame) const;

 private:
  chord_type m_chord;
  long double m_start;
  long double m_end;
  std::set<std::uint32_t> m_indexes;
};

}  // namespace brindlast::missing_member_aux

#endif
