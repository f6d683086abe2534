#include <memory>

#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/headless_scan_host.h"
#include "joist/load_standard.h"
#include "joist/scan_host.h"
#include "joist/support_pin.h"
#include "joist/support_simple.h"
#include "report_fixture.h"

namespace report_fixture {

namespace {

std::unique_ptr<brindlast::brindlast> new_joist(const std::string& span) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span(span);
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  return joist;
}

// Regenerates with the built-in templates and analyses, the pass log
// under a data home of its own; a scan rebuilds the joist the same way.
void analyse(brindlast::brindlast& joist) {
  joist.regenerate("");
  const test_support::temp_folder home("report_data_home");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  brindlast::headless_scan_host host([](brindlast::brindlast& j) { j.regenerate(""); });
  const brindlast::scoped_scan_host install(host);
  joist.analyze();
}

}  // namespace

std::unique_ptr<brindlast::brindlast> analysed_new_joist_with(
    std::unique_ptr<brindlast::advanced_spec> modification) {
  auto joist = new_joist("12'");
  joist->add_advanced(std::move(modification));
  analyse(*joist);
  return joist;
}

std::unique_ptr<brindlast::brindlast> analysed_new_joist_with_scan() {
  return analysed_new_joist_with(std::make_unique<brindlast::advanced_concentrated_live_load>());
}

std::unique_ptr<brindlast::brindlast> analysed_twenty_foot_joist(bool pin_at_ten_feet) {
  auto joist = new_joist("20'");
  if (pin_at_ten_feet) {
    auto pin = std::make_unique<brindlast::support_pin>();
    pin->set_position("10'");
    joist->add_support(std::move(pin));
  }
  analyse(*joist);
  return joist;
}

}  // namespace report_fixture
