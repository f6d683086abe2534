/*
 * Makes process of each of the three unsupported checks throw std::runtime_error through the
 * noreturn helper refuse. The message is prefixed with the class's tag.
 */
#include "analysis/structure_post_processor_unsupported.h"

#include <stdexcept>
#include <string>

namespace structure {

namespace {

[[noreturn]] void refuse(const char* tag) {
  throw std::runtime_error(std::string(tag) + ": this check is not defined in this program");
}

}  // namespace

void post_processor_glulam::process(structure::system&) { refuse("post_processor_glulam"); }

void post_processor_lvl::process(structure::system&) { refuse("post_processor_lvl"); }

void post_processor_steel_beam::process(structure::system&) { refuse("post_processor_steel_beam"); }

}  // namespace structure
