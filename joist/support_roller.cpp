/*
 * Names the roller support and its vertical-only restraint, and registers a maker for it with the
 * shared support factory.
 */
#include "joist/support_roller.h"

#include <memory>

namespace brindlast {

std::string support_roller::name() const { return "Roller"; }

std::string support_roller::restraint_text() const { return "Vertical"; }

void register_support_roller() {
  SupportSpecFactory().add_creator(support_roller::id,
                                   [] { return std::make_unique<support_roller>(); });
}

}  // namespace brindlast
