#ifndef ANALYSIS_DEFLECTION_SPANS_H
#define ANALYSIS_DEFLECTION_SPANS_H

// The length L that a deflection is measured against, by the point's x on
// the frame. The vertical supports are the nodes restrained in y.
// Neighbouring supports closer together than three times the frame's depth
// (the distance between its highest and lowest nodes, the chords' centre
// lines) are one bearing: a truss carries the load over so short a gap
// straight into the supports through its webs, as a deep beam does (a beam
// spanning less than three times its depth counts as a deep beam), so the
// gap has no bending span that L/n could measure; its points move with the
// bearing's squeeze and the rotation of the span beside it. Between two
// neighbouring bearings L is the distance between their near supports; a
// span whose ends are single supports at the frame's two ends (nothing
// overhangs them) takes the whole span given instead, so the joist's span
// value stands for the distance between its end supports. A bearing of
// close supports at an end holds the span at its inner support, so the
// span runs from there, not over the span value. Beyond the outermost
// support L is the whole span given: an overhang's tip moves with the end
// slope of the span it leaves, so its own short length is no measure of
// it. A point on a bearing (within a millionth of an inch of its supports
// or between them) takes the longer of the spans ending there; on the
// frame's only bearing, the whole span. A frame without vertical supports
// takes the whole span everywhere. Inches, frame x (not shifted by the
// pass's x offset).

#include <cstddef>
#include <vector>

namespace structure {

class member;
class system;

class deflection_spans {
 public:
  deflection_spans(const system& frame, long double whole_span);

  // Zones in ascending x: the left overhang, then each bearing and the span
  // after it, the last bearing and the right overhang; one zone without
  // supports.
  std::size_t zone_count() const noexcept { return m_lengths.size(); }
  std::size_t zone_of(long double x) const noexcept;
  long double zone_length(std::size_t zone) const { return m_lengths[zone]; }
  long double length_at(long double x) const { return m_lengths[zone_of(x)]; }

  // The frame x of the point at local_x on the member.
  static long double point_x(const member& the_member, long double local_x);

  // How close to a support a point counts as at it.
  static constexpr long double at_support = 1e-6L;
  // Supports closer together than this many depths of the frame are one
  // bearing.
  static constexpr long double close_gap_depths = 3.0L;

 private:
  // Lower bounds of the zones after the first, ascending.
  std::vector<long double> m_bounds;
  std::vector<long double> m_lengths;
};

}  // namespace structure

#endif
