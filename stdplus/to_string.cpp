/*
 * Gives the text forms of doubles, long doubles, booleans, calendar times and formatters, and the
 * exception that from_string raises when nothing can be read.
 */
#include "stdplus/to_string.h"

#include <charconv>
#include <iomanip>
#include <system_error>

namespace stdplus {

namespace {

// printf's %g with six significant digits, which is what a default-configured
// stream writes, without building a stream.
template <class F>
std::string general_6(F value) {
  char buffer[64];
  // Six significant digits in general notation take far fewer than 64 characters, even with a long
  // double's exponent; to_chars writes no terminator, so the string ends at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string to_string(double value) { return general_6(value); }

std::string to_string(long double value) { return general_6(value); }

std::string to_string(bool value) { return value ? "1" : "0"; }

// tm counts years from 1900 and months from 0, so both are shifted back before writing.
std::string to_string(const std::tm& time) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.fill('0');
  // setw holds for one insertion only, so each field sets it again; with the '0' fill a tm_mon of
  // 0 comes out as "01".
  text << std::setw(4) << time.tm_year + 1900 << '-' << std::setw(2) << time.tm_mon + 1 << '-'
       << std::setw(2) << time.tm_mday << ':' << std::setw(2) << time.tm_hour << ':'
       << std::setw(2) << time.tm_min << ':' << std::setw(2) << time.tm_sec;
  return text.str();
}

std::string to_string(const format& formatted) { return formatted.str(); }

namespace detail {
void from_string_failed() {
  throw std::runtime_error("stdplus::from_string<> could not extract target");
}
}  // namespace detail

}  // namespace stdplus
