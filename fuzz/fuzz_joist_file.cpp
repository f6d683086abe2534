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
#include <string>

#include "fuzz/joist_input.h"
#include "joist/brindlast.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "stdplus/ini_mem.h"
#include "tests/common/private_home.h"

namespace {

using fuzz_support::read_joist_text;

std::string text_of(const brindlast::brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  brindlast::write_joist(document, joist, with_template);
  return brindlast::joist_file_text(document);
}

void check_round_trip(const brindlast::brindlast& joist, bool with_template) {
  const std::string first = text_of(joist, with_template);
  const auto again = read_joist_text(first, with_template);
  if (!with_template) {
    if (!again || text_of(*again, false) != first) std::abort();
    return;
  }
  if (!again) return;
  const std::string second = text_of(*again, true);
  const auto third = read_joist_text(second, true);
  if (!third || text_of(*third, true) != second) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Nothing a run reads or writes is the user's own: a home of the run's
  // own (removed at exit), as in the analysing target.
  static const test_support::private_home home;
  brindlast::register_spec_types();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool with_template : {false, true}) {
    const auto joist = read_joist_text(text, with_template);
    if (!joist) continue;
    check_round_trip(*joist, with_template);
    try {
      fuzz_support::regenerate_and_validate(*joist);
    } catch (const std::exception&) {
    }
  }
  return 0;
}
