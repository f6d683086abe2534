#include "analysis/tpi_2007_post_processor.h"

namespace structure {

namespace {

const tpi_plate_checks::edition tpi_2007 = {
    "analysis/tpi_2007_post_processor",
    true,
    "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)",
    "- Product application does not conform to ANSI/TPI 1-2014 (Truss Plate Institute)",
};

}  // namespace

void tpi_2007_post_processor::process(structure::system& the_system) { run(the_system, tpi_2007); }

}  // namespace structure
