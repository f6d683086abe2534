#ifndef STDPLUS_ROUND_TO_MULTIPLE_H
#define STDPLUS_ROUND_TO_MULTIPLE_H

#include <cmath>

namespace stdplus {

// a rounded to the nearest multiple of b; halves go away from zero, so the
// rounding is symmetric about zero. b must not be 0.
inline long double round_to_multiple(long double a, long double b) {
  const long double q = a / b;
  return q >= 0 ? b * std::floor(q + 0.5L) : b * std::ceil(q - 0.5L);
}

}  // namespace stdplus

#endif
