#include "analysis/deflection_spans.h"

#include <algorithm>
#include <limits>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"

namespace structure {

deflection_spans::deflection_spans(const system& frame, long double whole_span) {
  constexpr long double largest = std::numeric_limits<long double>::max();
  long double x_min = largest;
  long double x_max = -largest;
  std::vector<long double> supports;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    const long double x = n->x();
    x_min = std::min(x_min, x);
    x_max = std::max(x_max, x);
    if (n->restrain_y()) supports.push_back(x);
  }
  if (supports.empty()) {
    m_lengths.push_back(whole_span);
    return;
  }
  // Supports closer together than the at-support zones are one support.
  std::sort(supports.begin(), supports.end());
  supports.erase(std::unique(supports.begin(), supports.end(),
                             [](long double a, long double b) { return b - a <= 2 * at_support; }),
                 supports.end());

  const std::size_t k = supports.size();
  std::vector<long double> spans;
  for (std::size_t i = 0; i + 1 < k; ++i) {
    const bool whole = supports[i] <= x_min + at_support && supports[i + 1] >= x_max - at_support;
    spans.push_back(whole ? whole_span : supports[i + 1] - supports[i]);
  }
  // Beyond the outermost support the joist's span value: a point there is
  // carried by the span it overhangs, so its movement is measured against
  // the span, not against the overhang's own length.
  const bool left_cantilever = supports.front() - x_min > at_support;
  const bool right_cantilever = x_max - supports.back() > at_support;

  // A point at a support: the shortest span between supports that ends
  // there; at a lone support the span value.
  auto at = [&](std::size_t j) {
    long double length = largest;
    if (j > 0) length = std::min(length, spans[j - 1]);
    if (j + 1 < k) length = std::min(length, spans[j]);
    return length == largest ? whole_span : length;
  };

  // Without an overhang only rounding puts a point beyond the outermost
  // support: it is taken as at that support.
  m_lengths.push_back(left_cantilever ? whole_span : at(0));
  for (std::size_t j = 0; j < k; ++j) {
    m_bounds.push_back(supports[j] - at_support);
    m_lengths.push_back(at(j));
    m_bounds.push_back(supports[j] + at_support);
    m_lengths.push_back(j + 1 < k ? spans[j] : right_cantilever ? whole_span : at(j));
  }
}

std::size_t deflection_spans::zone_of(long double x) const noexcept {
  // The bounds of the at-support zones are inclusive.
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
