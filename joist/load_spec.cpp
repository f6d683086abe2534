/*
 * Defaults of the load base, and the single load factory that the kinds register with.
 */
#include "joist/load_spec.h"

namespace brindlast {

load_spec::~load_spec() = default;

std::string load_spec::name() const { return "load_spec"; }

std::optional<std::pair<long double, long double>> load_spec::place(const brindlast&) const {
  return std::nullopt;
}

}  // namespace brindlast

// A function-local static, so the factory exists at the first registration whatever the order of
// static initialisation.
brindlast::load_spec_factory& LoadSpecFactory() {
  static brindlast::load_spec_factory factory;
  return factory;
}

std::unique_ptr<brindlast::load_spec> CreateLoadSpec(brindlast::load_spec_factory& factory,
                                                     int type_id) {
  return factory.create(type_id);
}
