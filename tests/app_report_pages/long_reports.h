#ifndef TESTS_APP_REPORT_PAGES_LONG_REPORTS_H
#define TESTS_APP_REPORT_PAGES_LONG_REPORTS_H

// Analysed joists whose reports run long: a 20 ft, 12 in joist on a simple
// support pair with the standard loads and a concentrated-live-load scan of
// its defaults (the scan's table of maxima is one line of many rows),
// with a pin at 10 ft when asked (more reactions and failures), and a
// heavier top chord live load when asked (failures in every pass).

#include <memory>

#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/support_pin.h"
#include "joist/support_simple.h"

namespace long_reports {

inline std::unique_ptr<brindlast::brindlast> twenty_foot_joist_with_scan(bool pin_at_ten = false,
                                                                         long double top_live = 40) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("20'");
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  if (pin_at_ten) {
    auto pin = std::make_unique<brindlast::support_pin>();
    pin->set_position("10'");
    joist->add_support(std::move(pin));
  }
  auto loads = std::make_unique<brindlast::load_standard>();
  loads->set_top_live(top_live);
  joist->add_load(std::move(loads));
  joist->add_advanced(std::make_unique<brindlast::advanced_concentrated_live_load>());
  joist->regenerate("");
  // The analysis writes its pass log under the data home.
  const test_support::temp_folder home("report_data_home");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  joist->analyze();
  return joist;
}

}  // namespace long_reports

#endif
