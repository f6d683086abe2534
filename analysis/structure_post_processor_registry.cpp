/*
 * Fills a process-wide factory that maps a display name to a creator of an optional check.
 * post_processor_registry keeps the factory as a function-local static, so it is built on its
 * first call. register_post_processors adds six creators. Each creator is a lambda that returns a
 * new check through make.
 */
#include "analysis/structure_post_processor_registry.h"

#include <memory>

#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/tpi_2002_post_processor.h"
#include "analysis/tpi_2007_post_processor.h"

namespace {

// Takes the arguments by value and passes them to the check's constructor. The result is returned
// as a unique_ptr to the post_processor base, so every creator lambda has the same return type.
template <class Check, class... Args>
std::unique_ptr<structure::post_processor> make(Args... args) {
  return std::make_unique<Check>(args...);
}

}  // namespace

post_processor_factory& post_processor_registry() {
  static post_processor_factory registry;
  return registry;
}

void register_post_processors() {
  post_processor_factory& registry = post_processor_registry();
  registry.add_creator("ANSI/TPI 2007", [] { return make<structure::tpi_2007_post_processor>(true); });
  registry.add_creator("Cantilever Checks",
                       [] { return make<structure::post_processor_cantilever_check>(); });
  registry.add_creator("ANSI/TPI 2002", [] { return make<structure::tpi_2002_post_processor>(true); });
  registry.add_creator("concentrated_load Checks",
                       [] { return make<structure::post_processor_concentrated_load_check>(); });
  registry.add_creator("In Span Deflections, Shears, Moments, Etc.",
                       [] { return make<structure::post_processor_in_span>(); });
  // No length is given: such a check is for display and never runs.
  registry.add_creator("Deflection Checks", [] {
    return make<structure::post_processor_deflection_check>(std::string(), 360.0L);
  });
}
