/*
 * Rounded integer scaling, used to convert a font's pixel Height to points and back at its
 * PixelsPerInch.
 */
#include "vcl/Graphics.h"

#include <cstdlib>

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long n = static_cast<long long>(a) * b;
  const long long q = (std::llabs(n) + std::llabs(c) / 2) / std::llabs(c);
  return static_cast<int>(((n < 0) != (c < 0)) ? -q : q);
}

// Example: Height -11 at 96 gives n = -792, q = (792 + 48) / 96 = 8, negated to -8, so Size is 8.
int TFont::Size() const { return -MulDiv(Height, 72, PixelsPerInch); }

void TFont::SetSize(int points) { Height = -MulDiv(points, PixelsPerInch, 72); }
