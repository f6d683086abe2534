#ifndef ANALYSIS_DEFLECTION_SPANS_H
#define ANALYSIS_DEFLECTION_SPANS_H

// The length L that a deflection is measured against, by the point's x on
// the frame. The vertical supports are the nodes restrained in y. Between
// two neighbouring supports L is their distance; a span whose supports are
// the frame's two ends (nothing overhangs them) takes the whole span given
// instead, so the joist's span value stands for the distance between its
// end bearings. Beyond the outermost support on either side L is the whole
// span given: an overhang's tip moves with the end slope of the span it
// leaves, so its own short length is no measure of it. A point at a support
// (within a millionth of an inch) lies in every span that ends there and
// takes the shortest of them; at a lone support, the whole span. A frame
// without vertical supports takes the whole span everywhere. Inches, frame
// x (not shifted by the pass's x offset).

#include <cstddef>
#include <vector>

namespace structure {

class member;
class system;

class deflection_spans {
 public:
  deflection_spans(const system& frame, long double whole_span);

  // Zones in ascending x: the left overhang, then each support and the span
  // after it, the last support and the right overhang; one zone without
  // supports.
  std::size_t zone_count() const noexcept { return m_lengths.size(); }
  std::size_t zone_of(long double x) const noexcept;
  long double zone_length(std::size_t zone) const { return m_lengths[zone]; }
  long double length_at(long double x) const { return m_lengths[zone_of(x)]; }

  // The frame x of the point at local_x on the member.
  static long double point_x(const member& the_member, long double local_x);

  // How close to a support a point counts as at it.
  static constexpr long double at_support = 1e-6L;

 private:
  // Lower bounds of the zones after the first, ascending.
  std::vector<long double> m_bounds;
  std::vector<long double> m_lengths;
};

}  // namespace structure

#endif
