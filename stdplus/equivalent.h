#ifndef STDPLUS_EQUIVALENT_H
#define STDPLUS_EQUIVALENT_H

#include <cmath>

namespace stdplus {

// True when a and b differ by less than the tolerance (strictly).
inline bool equivalent(long double a, long double b, long double tolerance) {
  return std::fabs(a - b) < tolerance;
}

}  // namespace stdplus

#endif
