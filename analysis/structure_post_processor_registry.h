#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_REGISTRY_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_REGISTRY_H

// The process-wide registry of optional checks, keyed by display name. The
// program fills it once at start-up; each creator makes a new check.

#include <string>

#include "analysis/structure_post_processor.h"
#include "stdplus/factory.h"

using post_processor_factory = stdplus::factory<std::string, structure::post_processor>;

// The registry, created on first use.
post_processor_factory& post_processor_registry();

// Registers the six checks under their display names: "ANSI/TPI 2007",
// "Cantilever Checks", "ANSI/TPI 2002", "concentrated_load Checks",
// "In Span Deflections, Shears, Moments, Etc." and "Deflection Checks". A name
// already present keeps its first creator.
void register_post_processors();

#endif
