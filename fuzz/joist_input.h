#ifndef FUZZ_JOIST_INPUT_H
#define FUZZ_JOIST_INPUT_H

// What the joist-file targets do alike with an input: read its bytes as a
// joist file, and regenerate and validate the joist it gives.

#include <exception>
#include <memory>
#include <string>

#include "joist/brindlast.h"
#include "joist/open_joist.h"

namespace fuzz_support {

// The name the inputs are read under, as a file's name.
inline const std::string input_name = "fuzz input";

// The joist the bytes read into as a joist file's bytes, the way the
// program opens a file (every line read, or the input refused naming the
// line), as a description file or as an archive, or null when the read
// raises.
inline std::unique_ptr<brindlast::brindlast> read_joist_text(const std::string& text, bool with_template) {
  try {
    return brindlast::read_joist_bytes(text, input_name, with_template);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Regenerates the joist with the built-in templates (an archive keeps its
// own) and answers what its validation finds, empty when nothing; raises
// what the regeneration raises.
inline std::string regenerate_and_validate(brindlast::brindlast& joist) {
  joist.regenerate("");
  std::string message;
  joist.validate(message);
  return message;
}

}  // namespace fuzz_support

#endif
