#include "analysis/tpi_2002_post_processor.h"

namespace structure {

namespace {

const tpi_plate_checks::edition tpi_2002 = {
    "analysis/tpi_2002_post_processor",
    false,
    "- Product application conforms to ANSI/TPI 1-2002 (Truss Plate Institute)",
    "- Product application does not conform to ANSI/TPI 1-2002 (Truss Plate Institute)",
};

}  // namespace

void tpi_2002_post_processor::process(structure::system& the_system) { run(the_system, tpi_2002); }

}  // namespace structure
