#include "analysis/structure_post_processor_deflection_check.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <utility>

#include "analysis/structure_system.h"
#include "stdplus/round_to_multiple.h"

namespace structure {

namespace {

long double whole(long double value) { return stdplus::round_to_multiple(value, 1.0L); }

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
  // limit) uses the unrounded criterion.
  const long double limit_ratio = whole(m_criterion);
  const long double allowed = m_length / m_criterion;
  // Points that deflect at most this much pass without a division: L / d
  // only grows as d shrinks, so what holds at this d holds below it. Kept
  // as the largest double not above it, since deflections are doubles; not
  // used (negative) when it does not hold there.
  double clearly_passing = -1.0;
  if (m_length > 0.0L && limit_ratio + 1.0L > 0.0L) {
    const long double d = m_length / (limit_ratio + 1.0L);
    const long double q = m_length / d;
    if (d > 0.0L && q >= 0.0L && !(limit_ratio > q + 0.5L)) {
      clearly_passing = static_cast<double>(d);
      if (static_cast<long double>(clearly_passing) > d)
        clearly_passing = std::nextafter(clearly_passing, 0.0);
    }
  }

  for (auto m = the_system.members_begin(); m != the_system.members_end(); ++m) {
    m_member = &*m;
    m_governing = nullptr;
    for (auto p = m->in_spans_begin(); p != m->in_spans_end(); ++p) {
      const double magnitude = std::fabs(p->dy());
      if (magnitude == 0.0 || magnitude <= clearly_passing) continue;
      const long double d = magnitude;
      // For q >= 0, whole(q) is floor(q + 0.5), and with a whole limit
      // "limit > floor(y)" is "limit > y": most points pass without rounding.
      const long double q = m_length / d;
      if (q >= 0.0L && !(limit_ratio > q + 0.5L)) continue;
      const long double actual_ratio = whole(q);
      if (!(limit_ratio > actual_ratio)) continue;

      const long double ratio = d / allowed;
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
