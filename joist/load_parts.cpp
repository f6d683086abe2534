/*
 * Shared rules for the live and dead parts of a magnitude in a pass, and for duration factors.
 */
#include "joist/load_parts.h"

#include "joist/pass_codes.h"
#include "stdplus/equivalent.h"
#include "stdplus/to_string.h"

namespace brindlast {

long double pass_magnitude(structure::pass_code_type code, long double live, long double dead) {
  long double total = 0;
  if (code & (structure::pass_live | pass_live_distributed)) total += live;
  if (code & structure::pass_dead) total += dead;
  return total;
}

std::optional<long double> duration_divisor(structure::pass_code_type code, long double cd,
                                            long double& largest_cd) {
  // This test comes before the pass bits, so a Cd within 0.001 of 1.0 acts even in a pass without
  // the temporary bit.
  if (stdplus::equivalent(cd, 1.0L, 0.001)) return 1.0L;
  if (!(code & structure::pass_temporary)) return std::nullopt;
  if (!(code & structure::pass_cd_applied)) return 1.0L;
  if (cd > largest_cd) largest_cd = cd;
  return cd;
}

// The tolerance here is wider than in duration_divisor, so a Cd close to 1.0 may act as a duration
// load while its text does not show it.
bool cd_shown(long double cd) { return !stdplus::equivalent(cd, 1.0L, 0.01); }

std::string live_dead_text(long double live, long double dead, bool cd_is_shown) {
  if (cd_is_shown) return stdplus::to_string(live);
  return "Live:" + stdplus::to_string(live) + " Dead:" + stdplus::to_string(dead);
}

}  // namespace brindlast
