#include <memory>

#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/support_simple.h"
#include "report_fixture.h"

namespace report_fixture {

std::unique_ptr<brindlast::brindlast> analysed_new_joist(long double top_live) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("12'");
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  auto loads = std::make_unique<brindlast::load_standard>();
  loads->set_top_live(top_live);
  joist->add_load(std::move(loads));
  joist->regenerate("");
  // The analysis writes its pass log under the data home.
  const test_support::temp_folder home("report_data_home");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  joist->analyze();
  return joist;
}

}  // namespace report_fixture
