// Length texts as users type them: every input either gives a finite number
// of inches or raises invalid_length_specification, and the same text always
// gives the same result (no state survives a parse).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "stdplus/length.h"

namespace {

bool parse(std::string_view text, long double& inches) {
  try {
    inches = stdplus::parse_length_specification(text);
    return true;
  } catch (const stdplus::invalid_length_specification&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  long double first = 0;
  const bool ok = parse(text, first);
  if (ok && !std::isfinite(first)) std::abort();

  // A parse of another text in between must not change the outcome.
  long double other = 0;
  parse(text.substr(0, size / 2), other);
  long double second = 0;
  if (parse(text, second) != ok) std::abort();
  if (ok && second != first) std::abort();
  return 0;
}
