#include "joist/support_spec.h"

#include <limits>

namespace brindlast {

std::string support_spec::name() const { return "support_spec"; }

support_spec::~support_spec() = default;

void support_spec::places(const brindlast&, std::vector<support_place>& out) {
  out.push_back({std::numeric_limits<long double>::lowest(), this, nullptr});
}

}  // namespace brindlast

brindlast::support_spec_factory& SupportSpecFactory() {
  static brindlast::support_spec_factory factory;
  return factory;
}

std::unique_ptr<brindlast::support_spec> CreateSupportSpec(brindlast::support_spec_factory& factory,
                                                           int type_id) {
  return factory.create(type_id);
}
