#ifndef JOIST_INTERPOLATE_H
#define JOIST_INTERPOLATE_H

namespace brindlast {

// The value at x of the straight line through (x1, y1) and (x2, y2); y1
// when x2 equals x1. Outside the two points the line is extended.
long double interpolate(long double x1, long double y1, long double x2, long double y2,
                        long double x);

}  // namespace brindlast

#endif
