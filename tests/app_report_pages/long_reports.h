#ifndef TESTS_APP_REPORT_PAGES_LONG_REPORTS_H
#define TESTS_APP_REPORT_PAGES_LONG_REPORTS_H

// Analysed joists whose reports run long: a 20 ft, 12 in joist on a simple
// support pair with the standard loads and a concentrated-live-load scan of
// its defaults (the scan's table of maxima is one line of many rows),
// with a pin at 10 ft when asked (more reactions and failures), and a
// heavier top chord live load when asked (failures in every pass).

#include <memory>

#include "app_report/report_fixture.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/support_pin.h"

namespace long_reports {

inline std::unique_ptr<brindlast::brindlast> twenty_foot_joist_with_scan(bool pin_at_ten = false,
                                                                         long double top_live = 40) {
  auto joist = report_fixture::new_joist("20'", top_live);
  if (pin_at_ten) {
    auto pin = std::make_unique<brindlast::support_pin>();
    pin->set_position("10'");
    joist->add_support(std::move(pin));
  }
  joist->add_advanced(std::make_unique<brindlast::advanced_concentrated_live_load>());
  report_fixture::analyse(*joist);
  return joist;
}

}  // namespace long_reports

#endif
