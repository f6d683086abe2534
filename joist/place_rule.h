#ifndef JOIST_PLACE_RULE_H
#define JOIST_PLACE_RULE_H

// The place rule of the joist's positions: the one rule of the program
// (stdplus/place_rule.h), which the structure library's checks take too,
// named in the joist's namespace for its callers here.

#include "stdplus/place_rule.h"

namespace brindlast {

using stdplus::place_at_or_before;
using stdplus::place_before;
using stdplus::place_tolerance;
using stdplus::same_place;

}  // namespace brindlast

#endif
