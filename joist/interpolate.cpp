/*
 * Linear interpolation; equal x-coordinates return y1 instead of dividing by zero.
 */
#include "joist/interpolate.h"

namespace brindlast {

long double interpolate(long double x1, long double y1, long double x2, long double y2,
                        long double x) {
  if (x2 == x1) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

}  // namespace brindlast
