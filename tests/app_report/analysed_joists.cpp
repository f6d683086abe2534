/*
 * Builds analysed joists for the report tests: each helper makes a joist with new_joist from a
 * span string, adds at most one advanced spec or one pin support, runs analyse on it and hands
 * ownership back to the caller.
 */
#include <memory>

#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/support_pin.h"
#include "report_fixture.h"

namespace report_fixture {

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
  // Without the pin, the 20' joist is analysed as new_joist leaves it.
  if (pin_at_ten_feet) {
    auto pin = std::make_unique<brindlast::support_pin>();
    pin->set_position("10'");
    joist->add_support(std::move(pin));
  }
  analyse(*joist);
  return joist;
}

}  // namespace report_fixture
