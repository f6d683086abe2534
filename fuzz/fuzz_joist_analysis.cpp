// Joist files reach the solver and the checks: every input, read as a
// description file and as an archive, that gives a joist is regenerated
// with the built-in templates (an archive keeps its own), validated and,
// when the validation finds nothing, analysed. Each step ends normally or
// with an exception, never in a crash, a hang or undefined behaviour, and
// no exception is the bare text of an internal check ("Runtime failure:").
// The seeds are those of the joist-file target (see tools/fuzz.sh).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "fuzz/joist_input.h"
#include "joist/brindlast.h"
#include "joist/register_spec_types.h"
#include "tests/common/private_home.h"

namespace {

void analyse(brindlast::brindlast& joist) {
  try {
    if (fuzz_support::regenerate_and_validate(joist).empty()) joist.analyze();
  } catch (const std::exception& e) {
    // An internal check of the model that a file reaches is reported as
    // what is wrong with the joist or the file, never as the bare check.
    if (std::string_view(e.what()).starts_with("Runtime failure: (")) {
      std::fprintf(stderr, "internal check reached: %s\n", e.what());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The analysis writes its logs into the local data folder: a home of the
  // run's own (removed at exit), never the user's.
  static const test_support::private_home home;
  brindlast::register_spec_types();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool with_template : {false, true})
    if (const auto joist = fuzz_support::read_joist_text(text, with_template)) analyse(*joist);
  return 0;
}
