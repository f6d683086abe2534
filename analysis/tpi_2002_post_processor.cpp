/*
 * Judges the plates of a solved system by passing the shared plate checks one constant edition
 * record: its path, the flag off, and the 2002 conformance lines.
 */
#include "analysis/tpi_2002_post_processor.h"

#include "analysis/conformance_lines.h"

namespace structure {

namespace {

const tpi_plate_checks::edition tpi_2002 = {
    "analysis/tpi_2002_post_processor",
    false,
    conformance_lines::tpi_2002_conforms,
    conformance_lines::tpi_2002_does_not_conform,
};

}  // namespace

void tpi_2002_post_processor::process(structure::system& the_system) { run(the_system, tpi_2002); }

}  // namespace structure
