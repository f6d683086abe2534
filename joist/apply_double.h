#ifndef JOIST_APPLY_DOUBLE_H
#define JOIST_APPLY_DOUBLE_H

// The chord members of one stretch, and the functor that gives them the
// doubled section. A member is chosen when its two nodes lie at exactly
// the same y, on the chord's line (y 0 for the bottom chord, any other y
// for the top; another chord value skips this test), and the x of both
// lie in [start, end], bounds included, without tolerance.

#include <string>
#include <utility>

#include "joist/chord_type.h"

namespace structure {
class member;
}

namespace brindlast {

class apply_double {
 public:
  apply_double(std::string id, chord_type chord, long double start, long double end)
      : m_id(std::move(id)), m_chord(chord), m_start(start), m_end(end) {}

  // Gives a chosen member the section id; material and all else stay.
  void operator()(structure::member& the_member) const;
  // Whether the member is chosen.
  bool selects(const structure::member& the_member) const {
    return chord_member_within(the_member, m_chord, m_start, m_end);
  }

  // The selection, shared with the missing chord members.
  static bool chord_member_within(const structure::member& the_member, chord_type chord,
                                  long double start, long double end);

 private:
  std::string m_id;
  chord_type m_chord;
  long double m_start;
  long double m_end;
};

}  // namespace brindlast

#endif
