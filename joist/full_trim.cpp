/*
 * Gives the full trim marker its name and its placeholder description, routes its insertion
 * through the shared single-instance toggle, and registers a creator for it under full_trim::id.
 */
#include "joist/full_trim.h"

#include <memory>

#include "joist/single_instance.h"

namespace brindlast {

std::string full_trim::name() const { return "Full Trim"; }

std::string full_trim::description() const { return "N/A"; }

void full_trim::on_insert(brindlast& joist, advanced_list::iterator first,
                          advanced_list::iterator last) {
  // single_full_trim is the quiet end that the header names for adding a second full trim.
  toggle_single_instance<full_trim, single_full_trim>(joist, first, last);
}

void register_full_trim() {
  AdvancedSpecFactory().add_creator(full_trim::id, [] { return std::make_unique<full_trim>(); });
}

}  // namespace brindlast
