#ifndef STDPLUS_TO_STRING_H
#define STDPLUS_TO_STRING_H

// The one text form of values: what to_string writes, from_string reads back.
// Numbers use the default stream formatting (six significant digits, general
// notation) in the classic locale, booleans are "1" and "0".

#include <concepts>
#include <ctime>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "stdplus/format.h"

namespace stdplus {

inline std::string to_string(const std::string& text) { return text; }
inline std::string to_string(const char* text) { return text ? std::string(text) : std::string(); }
std::string to_string(double value);
std::string to_string(long double value);
std::string to_string(bool value);
// Time text yyyy-mm-dd:hh:mm:ss of a broken-down calendar time.
std::string to_string(const std::tm& time);
// The formatted text; raises the formatter's error when values are missing.
std::string to_string(const format& formatted);

// Integers in decimal digits.
template <std::integral I>
  requires(!std::same_as<I, bool>)
std::string to_string(I value) {
  return std::to_string(value);
}

namespace detail {
[[noreturn]] void from_string_failed();
}

// Reads a value from the start of the text with the default stream
// extraction (leading blanks skipped, trailing characters not examined; a
// bool is an integer 0 or 1). Raises std::runtime_error "stdplus::from_string<>
// could not extract target" when nothing can be read.
template <class T>
void from_string(const std::string& text, T& value) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  stream >> value;
  if (stream.fail()) detail::from_string_failed();
}

// A text target takes the whole text unchanged.
inline void from_string(const std::string& text, std::string& value) { value = text; }

// As from_string, but the text must be the value alone (white space may
// stand around it), and an unsigned integer takes no minus sign: a text
// read in part would give another value ("1,700,000" as 1, "1.5" as the
// integer 1, "-1" as the largest unsigned). Raises the same error.
template <class T>
void from_whole_string(const std::string& text, T& value) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>) {
    stream >> std::ws;
    if (stream.peek() == '-') detail::from_string_failed();
  }
  stream >> value;
  if (stream.fail()) detail::from_string_failed();
  stream >> std::ws;
  if (!stream.eof()) detail::from_string_failed();
}

inline void from_whole_string(const std::string& text, std::string& value) { value = text; }

template <class T>
T from_string(const std::string& text) {
  T value{};
  from_string(text, value);
  return value;
}

}  // namespace stdplus

#endif
