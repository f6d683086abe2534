#ifndef STDPLUS_LINEAR_INTERPOLATE_H
#define STDPLUS_LINEAR_INTERPOLATE_H

// Straight-line interpolation between (x1, y1) and (x2, y2), evaluated at x.
// Two points with the same x give y1, so a degenerate line never divides by
// zero. Shared by the in-span values check and the frame painter.
inline double linear_interpolate(double x1, double y1, double x2, double y2, double x)
{
  if (x2 == x1) return y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

#endif
