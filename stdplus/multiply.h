#ifndef STDPLUS_MULTIPLY_H
#define STDPLUS_MULTIPLY_H

// A 2-D affine transform applied to a point: the 3 x 3 matrix a (row-major,
// nine values) times the point (x, y, 1). The last row must be 0, 0, 1; any
// other is a programming error, reported like a failed assertion, and ends
// the program in every build.

#include <array>

namespace stdplus {

// (a0 x + a1 y + a2, a3 x + a4 y + a5).
std::array<long double, 2> multiply(const std::array<long double, 9>& a,
                                    const std::array<long double, 2>& point);

}  // namespace stdplus

#endif
