#include <memory>
#include <ostream>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_results.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/support_simple.h"
#include "report_fixture.h"

namespace report_fixture {

std::unique_ptr<brindlast::brindlast> analysed_new_joist() {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("12'");
  joist->set_spacing("12\"");
  joist->set_quantity(3);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  joist->regenerate("");
  static std::ostream nowhere(nullptr);
  for (auto& pass : joist->passes()) {
    structure::results run(*pass);
    run.system()->set_log(&nowhere);
    run.run();
    pass = std::make_shared<structure::plane_frame>(
        dynamic_cast<const structure::plane_frame&>(*run.system()));
  }
  return joist;
}

}  // namespace report_fixture
