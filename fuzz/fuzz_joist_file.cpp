// Joist files come from users who exchange them. Every input, read as a
// description file and as an archive, ends in a joist or an exception,
// never in a crash, a hang or undefined behaviour. A joist that comes back
// is written again, regenerated with the built-in templates and validated:
// 1. a description file's text, read back, writes the same text;
// 2. an archive's text, once read back, is stable from then on (a frame
//    may hold elements that are written but not read, as in the XML
//    reader's target).
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <sstream>
#include <string>

#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "stdplus/ini_mem.h"

namespace {

stdplus::ini_mem document_of(const std::string& text) {
  std::istringstream in(text);
  stdplus::ini_mem document;
  document.read(in);
  return document;
}

std::string text_of(const brindlast::brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  brindlast::write_joist(document, joist, with_template);
  return brindlast::joist_file_text(document);
}

// The joist the text reads into, or null when the read raises.
std::unique_ptr<brindlast::brindlast> read(const std::string& text, bool with_template) {
  try {
    return brindlast::read_joist(document_of(text), with_template);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void check_round_trip(const brindlast::brindlast& joist, bool with_template) {
  const std::string first = text_of(joist, with_template);
  const auto again = read(first, with_template);
  if (!with_template) {
    if (!again || text_of(*again, false) != first) std::abort();
    return;
  }
  if (!again) return;
  const std::string second = text_of(*again, true);
  const auto third = read(second, true);
  if (!third || text_of(*third, true) != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  brindlast::register_spec_types();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool with_template : {false, true}) {
    const auto joist = read(text, with_template);
    if (!joist) continue;
    check_round_trip(*joist, with_template);
    try {
      joist->regenerate("");
      std::string message;
      joist->validate(message);
    } catch (const std::exception&) {
    }
  }
  return 0;
}
