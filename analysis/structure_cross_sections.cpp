/*
 * Gives cross sections their edit operation, which refuses with std::runtime_error.
 */
#include "analysis/structure_cross_sections.h"

#include <stdexcept>

namespace structure {

void basic_cross_section::edit() { throw std::runtime_error("cross sections are not editable."); }

}  // namespace structure
