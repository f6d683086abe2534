/*
 * Gives the modification base its do-nothing defaults and provides the single factory, a
 * function-local static built on the first call and shared by every later one.
 */
#include "joist/advanced_spec.h"

namespace brindlast {

advanced_spec::~advanced_spec() = default;

// Kinds that keep these two defaults show as advanced_spec with n/a details.
std::string advanced_spec::name() const { return "advanced_spec"; }

std::string advanced_spec::description() const { return "n/a"; }

void advanced_spec::on_insert(brindlast&, advanced_list::iterator, advanced_list::iterator) {}

void advanced_spec::before_analysis(brindlast&) {}

void advanced_spec::on_regenerate() {}

}  // namespace brindlast

brindlast::advanced_spec_factory& AdvancedSpecFactory() {
  static brindlast::advanced_spec_factory factory;
  return factory;
}

std::unique_ptr<brindlast::advanced_spec> CreateAdvancedSpec(
    brindlast::advanced_spec_factory& factory, int type_id) {
  return factory.create(type_id);
}
