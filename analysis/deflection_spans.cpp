#include "analysis/deflection_spans.h"

#include <algorithm>
#include <limits>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"

namespace structure {

namespace {

// A stretch of the frame that bears on one or more supports.
struct bearing {
  long double low;
  long double high;
};

}  // namespace

deflection_spans::deflection_spans(const system& frame, long double whole_span) {
  constexpr long double largest = std::numeric_limits<long double>::max();
  long double x_min = largest;
  long double x_max = -largest;
  long double y_min = largest;
  long double y_max = -largest;
  std::vector<long double> supports;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    const long double x = n->x();
    const long double y = n->y();
    x_min = std::min(x_min, x);
    x_max = std::max(x_max, x);
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
    if (n->restrain_y()) supports.push_back(x);
  }
  if (supports.empty()) {
    m_lengths.push_back(whole_span);
    return;
  }
  std::sort(supports.begin(), supports.end());

  // Neighbouring supports closer together than close_gap (or than the
  // at-support zones) are one bearing.
  const long double close_gap = close_gap_depths * (y_max - y_min);
  std::vector<bearing> bearings;
  for (const long double x : supports) {
    if (!bearings.empty()) {
      const long double gap = x - bearings.back().high;
      if (gap <= 2 * at_support || gap < close_gap) {
        bearings.back().high = x;
        continue;
      }
    }
    bearings.push_back({x, x});
  }

  // A span runs between the near supports of two neighbouring bearings;
  // one whose ends are single supports at the frame's two ends takes the
  // whole span given. A bearing of close supports holds its span at its
  // inner support, so the span value, which reaches past it, does not stand
  // there.
  const auto single = [](const bearing& b) { return b.high - b.low <= 2 * at_support; };
  const std::size_t k = bearings.size();
  std::vector<long double> spans;
  spans.reserve(k);
  for (std::size_t i = 0; i + 1 < k; ++i) {
    const bool whole = single(bearings[i]) && single(bearings[i + 1]) &&
                       bearings[i].low <= x_min + at_support &&
                       bearings[i + 1].high >= x_max - at_support;
    spans.push_back(whole ? whole_span : bearings[i + 1].low - bearings[i].high);
  }
  // Beyond the outermost support the joist's span value: a point there is
  // carried by the span it overhangs, so its movement is measured against
  // the span, not against the overhang's own length.
  const bool left_cantilever = bearings.front().low - x_min > at_support;
  const bool right_cantilever = x_max - bearings.back().high > at_support;

  // A point on a bearing: the longer span that ends there, since what
  // moves it there is the bending of that span (and the bearing's own
  // squeeze), not the bending of a shorter one; on the frame's only
  // bearing the span value.
  auto at = [&](std::size_t j) {
    if (k == 1) return whole_span;
    long double length = 0;
    if (j > 0) length = std::max(length, spans[j - 1]);
    if (j + 1 < k) length = std::max(length, spans[j]);
    return length;
  };

  // Without an overhang only rounding puts a point beyond the outermost
  // support: it is taken as on that bearing.
  m_lengths.push_back(left_cantilever ? whole_span : at(0));
  for (std::size_t j = 0; j < k; ++j) {
    m_bounds.push_back(bearings[j].low - at_support);
    m_lengths.push_back(at(j));
    m_bounds.push_back(bearings[j].high + at_support);
    m_lengths.push_back(j + 1 < k ? spans[j] : right_cantilever ? whole_span : at(j));
  }
}

std::size_t deflection_spans::zone_of(long double x) const noexcept {
  // The bounds of the bearing zones are inclusive.
  std::size_t zone = 0;
  for (; zone < m_bounds.size(); ++zone) {
    const bool past = zone % 2 == 0 ? x >= m_bounds[zone] : x > m_bounds[zone];
    if (!past) break;
  }
  return zone;
}

long double deflection_spans::point_x(const member& the_member, long double local_x) {
  return the_member.from_node().x() + the_member.direction_cosine_x() * local_x;
}

}  // namespace structure
