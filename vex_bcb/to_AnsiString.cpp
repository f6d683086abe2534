/*
 * Wraps std::string and formatted text into AnsiString, and unwraps AnsiString back through its
 * str() accessor.
 */
#include "vex_bcb/to_AnsiString.h"

#include "stdplus/to_string.h"

namespace vex_bcb {

AnsiString to_AnsiString(const std::string& text) { return AnsiString(text); }

// Formatting finishes before any AnsiString is built.
AnsiString to_AnsiString(const stdplus::format& formatted) {
  return AnsiString(stdplus::to_string(formatted));
}

std::string to_std_string(const AnsiString& text) { return text.str(); }

}  // namespace vex_bcb
