/*
 * Checks that stdplus::multiply treats the nine values as a row-major 3x3 matrix applied to the
 * point (x, y, 1) and returns the first two results, and that a last row other than 0, 0, 1 ends
 * the process with the failing condition in its message.
 */
#include <gtest/gtest.h>

#include <array>

#include "stdplus/multiply.h"

namespace {

using matrix = std::array<long double, 9>;
using point = std::array<long double, 2>;

TEST(Multiply, AffineTransformOfAPoint) {
  struct transform_case {
    matrix a;
    point p;
    point expected;
  };
  // The last case shows the order of the terms: x' = 2*1 + 3*10 + 5 = 37 and y' = 7*1 + 11*10 + 13
  // = 130.
  const transform_case cases[] = {
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {3, -4}, {3, -4}},                  // identity
      {{1, 0, 7.5L, 0, 1, -2, 0, 0, 1}, {3, -4}, {10.5L, -6}},          // translation
      {{-96, 0, 0, 0, 96, 0, 0, 0, 1}, {0.25L, 0.5L}, {-24, 48}},       // mirrored scale
      {{0, -1, 0, 1, 0, 0, 0, 0, 1}, {2, 1}, {-1, 2}},                  // quarter turn
      {{2, 3, 5, 7, 11, 13, 0, 0, 1}, {1, 10}, {2 + 30 + 5, 7 + 110 + 13}},
  };
  for (const transform_case& c : cases) {
    const point q = stdplus::multiply(c.a, c.p);
    EXPECT_EQ(q[0], c.expected[0]);
    EXPECT_EQ(q[1], c.expected[1]);
  }
}

TEST(MultiplyDeathTest, LastRowMustBeZeroZeroOne) {
  const point p = {1, 1};
  EXPECT_DEATH(stdplus::multiply({1, 0, 0, 0, 1, 0, 0.5L, 0, 1}, p), "a\\[6\\] == 0");
  EXPECT_DEATH(stdplus::multiply({1, 0, 0, 0, 1, 0, 0, -1, 1}, p), "a\\[7\\] == 0");
  EXPECT_DEATH(stdplus::multiply({1, 0, 0, 0, 1, 0, 0, 0, 2}, p), "a\\[8\\] == 1");
  EXPECT_DEATH(stdplus::multiply({1, 0, 0, 0, 1, 0, 0, 0, 0}, p), "stdplus/multiply");
}

}  // namespace
