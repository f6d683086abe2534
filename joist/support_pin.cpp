/*
 * Names the pin support for display and registers a maker for it with the shared factory.
 */
#include "joist/support_pin.h"

#include <memory>

namespace brindlast {

std::string support_pin::name() const { return "Pin"; }

std::string support_pin::restraint_text() const { return "Horizontal and Vertical"; }

void register_support_pin() {
  SupportSpecFactory().add_creator(support_pin::id, [] { return std::make_unique<support_pin>(); });
}

}  // namespace brindlast
