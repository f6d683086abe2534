#ifndef JOIST_MISSING_WEB_AUX_H
#define JOIST_MISSING_WEB_AUX_H

// The web members that a missing web takes out: filled by one pass over
// the members of a frame (a functor for std::for_each), holding their
// indexes in ascending order without duplicates. A member is taken when
// its two nodes lie at different y (chords and other horizontal members
// never go), its category is neither "osb" nor "post" (exact comparison),
// and the x range of its two nodes touches [start, end], bounds included
// (a node at a bound as typed touches it).

#include <cstdint>
#include <set>

namespace structure {
class member;
class system;
}  // namespace structure

namespace brindlast::missing_web_aux {

class missing_set {
 public:
  missing_set(long double start, long double end) : m_start(start), m_end(end) {}

  // Takes the member's index when it is chosen.
  void operator()(const structure::member& the_member);
  const std::set<std::uint32_t>& indexes() const { return m_indexes; }
  // Removes the members of the set from the frame, the highest index
  // first, so that no removal moves a member still to be removed.
  void remove_from(structure::system& frame) const;

 private:
  long double m_start;
  long double m_end;
  std::set<std::uint32_t> m_indexes;
};

}  // namespace brindlast::missing_web_aux

#endif
