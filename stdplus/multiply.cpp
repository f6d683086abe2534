#include "stdplus/multiply.h"

#include "stdplus/array2d.h"

// Reported like every failed assertion of the library: the condition, this
// source and the line on the standard error, then the program ends.
#define STDPLUS_MULTIPLY_ASSERT(cond) \
  ((cond) ? static_cast<void>(0)      \
          : ::stdplus::array2d_assertion_failed(#cond, __FILE__, __LINE__, __PRETTY_FUNCTION__))

namespace stdplus {

std::array<long double, 2> multiply(const std::array<long double, 9>& a,
                                    const std::array<long double, 2>& point) {
  STDPLUS_MULTIPLY_ASSERT(a[6] == 0);
  STDPLUS_MULTIPLY_ASSERT(a[7] == 0);
  STDPLUS_MULTIPLY_ASSERT(a[8] == 1);
  const long double x = point[0];
  const long double y = point[1];
  return {a[0] * x + a[1] * y + a[2], a[3] * x + a[4] * y + a[5]};
}

}  // namespace stdplus
