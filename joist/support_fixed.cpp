/*
 * Names the fixed support for display and registers a maker for it with the shared support
 * factory.
 */
#include "joist/support_fixed.h"

#include <memory>

namespace brindlast {

std::string support_fixed::name() const { return "Fixed"; }

std::string support_fixed::restraint_text() const { return "Translation and Rotation"; }

void register_support_fixed() {
  SupportSpecFactory().add_creator(support_fixed::id,
                                   [] { return std::make_unique<support_fixed>(); });
}

}  // namespace brindlast
