/*
 * Defines basic_material::edit, which rejects every edit by throwing runtime_error.
 */
#include "analysis/structure_materials.h"

#include <stdexcept>

namespace structure {

void basic_material::edit() { throw std::runtime_error("materials are not editable."); }

}  // namespace structure
