#ifndef VEX_BCB_STRINGAPPENDDELIMITER_H
#define VEX_BCB_STRINGAPPENDDELIMITER_H

#include "vcl/AnsiString.h"

namespace vex_bcb {

// text followed by delimiter, unless its last character is one of
// delimiters; an empty text gives delimiter alone. With "/\\" and '\\' a
// folder path ends in exactly one separator.
AnsiString StringAppendDelimiter(const AnsiString& text, const AnsiString& delimiters, char delimiter);

}  // namespace vex_bcb

#endif
