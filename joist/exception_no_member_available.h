#ifndef JOIST_EXCEPTION_NO_MEMBER_AVAILABLE_H
#define JOIST_EXCEPTION_NO_MEMBER_AVAILABLE_H

#include <stdexcept>

#include "joist/end_type.h"

namespace brindlast {

// A position with no chord member to act on; the text is
//   A loading, support, or advanced command specifies position <p>", which
//   is past the end of the Brindlast
// (one line), p in inches with six significant digits. A position inside
// the joist where its chord has no member (a missing member cuts it there)
// is reported with chord_cut:
//   A loading, support, or advanced command specifies position <p>", where
//   the chord has no member (a missing member cuts it there)
// A position measured from the right end says so after the inch mark:
//   ... specifies position 0" from the right end, where the chord ...
class exception_no_member_available : public std::runtime_error {
 public:
  enum reason { past_end, chord_cut };
  explicit exception_no_member_available(long double position, reason why = past_end,
                                         end_type end = end_type::left);
};

}  // namespace brindlast

#endif
