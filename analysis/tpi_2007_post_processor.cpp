/*
 * Judges the plates of a solved system by passing the shared plate checks one constant edition
 * record, which sets the flag and uses the 2014 conformance lines.
 */
#include "analysis/tpi_2007_post_processor.h"

#include "analysis/conformance_lines.h"

namespace structure {

namespace {

const tpi_plate_checks::edition tpi_2007 = {
    "analysis/tpi_2007_post_processor",
    true,
    conformance_lines::tpi_2014_conforms,
    conformance_lines::tpi_2014_does_not_conform,
};

}  // namespace

void tpi_2007_post_processor::process(structure::system& the_system) { run(the_system, tpi_2007); }

}  // namespace structure
