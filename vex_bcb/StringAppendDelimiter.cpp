/*
 * Ensures text ends in one of delimiters, appending delimiter if not.
 */
#include "vex_bcb/StringAppendDelimiter.h"

namespace vex_bcb {

AnsiString StringAppendDelimiter(const AnsiString& text, const AnsiString& delimiters, char delimiter) {
  if (text.IsEmpty()) return AnsiString(delimiter);
  // AnsiString indexes from 1, so text[Length()] is the last character.
  if (delimiters.str().find(text[text.Length()]) != std::string::npos) return text;
  return text + AnsiString(delimiter);
}

}  // namespace vex_bcb
