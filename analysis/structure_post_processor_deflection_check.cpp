#include "analysis/structure_post_processor_deflection_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "analysis/deflection_spans.h"
#include "analysis/structure_system.h"
#include "stdplus/round_to_multiple.h"

namespace structure {

namespace {

long double whole(long double value) { return stdplus::round_to_multiple(value, 1.0L); }

// The limit of one zone of the frame: its L, the allowed deflection L/n,
// and the deflection at or below which a point passes without a division.
struct zone_limit {
  long double length;
  long double allowed;
  double clearly_passing;
};

zone_limit limit_of(long double length, long double criterion, long double limit_ratio) {
  zone_limit limit{length, length / criterion, -1.0};
  // L / d only grows as d shrinks, so what holds at this d holds below it.
  // Kept as the largest double not above it, since deflections are
  // doubles; not used (negative) when it does not hold there.
  if (length > 0.0L && limit_ratio + 1.0L > 0.0L) {
    const long double d = length / (limit_ratio + 1.0L);
    const long double q = length / d;
    if (d > 0.0L && q >= 0.0L && !(limit_ratio > q + 0.5L)) {
      limit.clearly_passing = static_cast<double>(d);
      if (static_cast<long double>(limit.clearly_passing) > d)
        limit.clearly_passing = std::nextafter(limit.clearly_passing, 0.0);
    }
  }
  return limit;
}

}  // namespace

post_processor_deflection_check::post_processor_deflection_check(std::string name,
                                                                 long double criterion)
    : m_criterion(criterion), m_name(std::move(name)) {}

void post_processor_deflection_check::process(structure::system& the_system) {
  m_system = &the_system;
  {
    std::ostringstream note;
    note.imbue(std::locale::classic());
    note << "Deflection Criteria: L/" << m_criterion;
    the_system.add_message(note.str(), structure::system::priority_notes);
  }

  // The limit is judged on whole L/ ratios; the failure's ratio (demand over
  // limit) uses the unrounded criterion. L is the span of the point.
  const long double limit_ratio = whole(m_criterion);
  const deflection_spans spans(the_system, m_length);
  std::vector<zone_limit> limits;
  limits.reserve(spans.zone_count());
  double clearly_passing_everywhere = std::numeric_limits<double>::infinity();
  for (std::size_t z = 0; z < spans.zone_count(); ++z) {
    limits.push_back(limit_of(spans.zone_length(z), m_criterion, limit_ratio));
    clearly_passing_everywhere =
        std::min(clearly_passing_everywhere, limits.back().clearly_passing);
  }

  for (auto m = the_system.members_begin(); m != the_system.members_end(); ++m) {
    m_member = &*m;
    m_governing = nullptr;
    for (auto p = m->in_spans_begin(); p != m->in_spans_end(); ++p) {
      const double magnitude = std::fabs(p->dy());
      if (magnitude == 0.0 || magnitude <= clearly_passing_everywhere) continue;
      const zone_limit& limit = limits[spans.zone_of(deflection_spans::point_x(*m, p->local_x()))];
      if (magnitude <= limit.clearly_passing) continue;
      const long double d = magnitude;
      // For q >= 0, whole(q) is floor(q + 0.5), and with a whole limit
      // "limit > floor(y)" is "limit > y": most points pass without rounding.
      const long double q = limit.length / d;
      if (q >= 0.0L && !(limit_ratio > q + 0.5L)) continue;
      const long double actual_ratio = whole(q);
      if (!(limit_ratio > actual_ratio)) continue;

      const long double ratio = d / limit.allowed;
      std::ostringstream text;
      text.imbue(std::locale::classic());
      text << m_name << " deflection exceeds L/" << limit_ratio << " (Actual: L/" << actual_ratio
           << ")";
      auto* stored = static_cast<member_failure*>(
          the_system.add_failure(member_failure(*m, p->local_x(), ratio, text.str(), false)));
      if (m_governing == nullptr || m_governing->ratio() < stored->ratio()) m_governing = stored;
    }
    if (m_governing != nullptr) m_governing->set_reported(true);
  }
  m_member = nullptr;
  m_governing = nullptr;
  m_system = nullptr;
}

}  // namespace structure
