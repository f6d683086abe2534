/*
 * Supplies the base's fallback name, its out-of-line destructor, and the single factory where
 * kinds register and from which CreateSupportSpec makes supports.
 */
#include "joist/support_spec.h"

namespace brindlast {

std::string support_spec::name() const { return "support_spec"; }

support_spec::~support_spec() = default;

}  // namespace brindlast

brindlast::support_spec_factory& SupportSpecFactory() {
  static brindlast::support_spec_factory factory;
  return factory;
}

std::unique_ptr<brindlast::support_spec> CreateSupportSpec(brindlast::support_spec_factory& factory,
                                                           int type_id) {
  return factory.create(type_id);
}
