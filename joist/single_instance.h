#ifndef JOIST_SINGLE_INSTANCE_H
#define JOIST_SINGLE_INSTANCE_H

// The insertion check of the advanced kinds that a joist holds at most once.

#include "joist/brindlast.h"

namespace brindlast {

// Erases the first spec of class Kind in [first, last) from the joist
// (which fires its advanced callback) and answers whether there was one.
// The range is invalid afterwards.
template <class Kind>
bool erase_first_of_kind(brindlast& joist, advanced_list::iterator first,
                         advanced_list::iterator last) {
  for (auto it = first; it != last; ++it) {
    if (dynamic_cast<const Kind*>(*it) == nullptr) continue;
    joist.erase_advanced(it);
    return true;
  }
  return false;
}

// The toggle: a second instance removes the first and is itself refused
// with the kind's quiet exception, so adding the kind again takes it away.
template <class Kind, class Exception>
void toggle_single_instance(brindlast& joist, advanced_list::iterator first,
                            advanced_list::iterator last) {
  if (erase_first_of_kind<Kind>(joist, first, last)) throw Exception();
}

}  // namespace brindlast

#endif
