#ifndef STDPLUS_PLACE_RULE_H
#define STDPLUS_PLACE_RULE_H

// Places on a joist's frame, in inches. A place reaches the frame through
// binary arithmetic (a decimal position plus the left trim, the span less
// a position, a template's numbers written and read), which may leave it
// a few units in the last place beside the node, the limit or the
// distance it stands for: 12.05" from the left with a 0.7" trim is 12.75"
// + 7e-16 in binary, 12.45" with a 0.3" trim 12.75" - 7e-16. Every
// comparison of a place with a node, a limit or a snap distance, and of
// two nodes' places (one x: upright), goes through these, which take two
// places within place_tolerance of each other as one: far above any
// rounding of a joist's lengths (1e-13" at 30') and far below anything a
// tape measure reads (1/16").

namespace stdplus {

inline constexpr long double place_tolerance = 1e-9L;

// a and b are one place (or one distance).
inline bool same_place(long double a, long double b) {
  return a - b <= place_tolerance && b - a <= place_tolerance;
}

// a lies before b (to its left, or is shorter), not at it.
inline bool place_before(long double a, long double b) { return a < b - place_tolerance; }

// a lies before b or at it.
inline bool place_at_or_before(long double a, long double b) { return a <= b + place_tolerance; }

}  // namespace stdplus

#endif
