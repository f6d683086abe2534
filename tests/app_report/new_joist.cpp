/*
 * Builds the program's new joist: 12" deep, a chosen span, three at 12" spacing, a simple support
 * pair and standard loads with a chosen top live load. It then analyses the joist with a headless
 * scan host installed and the data home pointed at a temporary folder.
 */
#include <memory>
#include <string>

#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/headless_scan_host.h"
#include "joist/load_standard.h"
#include "joist/scan_host.h"
#include "joist/support_simple.h"
#include "report_fixture.h"

namespace report_fixture {

std::unique_ptr<brindlast::brindlast> new_joist(const std::string& span, long double top_live) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span(span);
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  auto loads = std::make_unique<brindlast::load_standard>();
  loads->set_top_live(top_live);
  joist->add_load(std::move(loads));
  return joist;
}

// regenerate runs before analyze, and the scan host regenerates each joist it is handed the same
// way. The host and the environment setting last only until this function returns.
void analyse(brindlast::brindlast& joist) {
  joist.regenerate("");
  const test_support::temp_folder home("report_data_home");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  brindlast::headless_scan_host host([](brindlast::brindlast& j) { j.regenerate(""); });
  const brindlast::scoped_scan_host install(host);
  joist.analyze();
}

std::unique_ptr<brindlast::brindlast> analysed_new_joist(long double top_live) {
  auto joist = new_joist("12'", top_live);
  analyse(*joist);
  return joist;
}

}  // namespace report_fixture
