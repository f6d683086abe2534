#ifndef VEX_BCB_TO_ANSISTRING_H
#define VEX_BCB_TO_ANSISTRING_H

// Bridge between the platform's AnsiString and standard strings: the same
// bytes both ways, no character-set conversion.

#include <string>

#include "stdplus/format.h"
#include "vcl/AnsiString.h"

namespace vex_bcb {

AnsiString to_AnsiString(const std::string& text);
// The formatted text; raises the formatter's error when values are missing.
AnsiString to_AnsiString(const stdplus::format& formatted);
std::string to_std_string(const AnsiString& text);

}  // namespace vex_bcb

#endif
