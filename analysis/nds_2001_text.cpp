#include "analysis/nds_2001_text.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "stdplus/round_to_multiple.h"

namespace structure::nds_text {

directive copy_to_next_directive(std::string_view& pattern, std::string& out) {
  const std::size_t percent = pattern.find('%');
  if (percent == std::string_view::npos) {
    out.append(pattern);
    pattern = {};
    return {};
  }
  out.append(pattern.substr(0, percent));
  directive d;
  std::size_t i = percent + 1;
  for (; i < pattern.size() && (pattern[i] == '-' || pattern[i] == '0'); ++i)
    (pattern[i] == '-' ? d.left : d.zero_padded) = true;
  for (; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
    d.width = d.width * 10 + (pattern[i] - '0');
  if (i < pattern.size() && pattern[i] == '.') {
    d.precision = 0;
    for (++i; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
      d.precision = d.precision * 10 + (pattern[i] - '0');
  }
  if (i >= pattern.size() || (pattern[i] != 'd' && pattern[i] != 'f' && pattern[i] != 's'))
    throw std::logic_error("text without conversion");
  d.conversion = pattern[i];
  pattern.remove_prefix(i + 1);
  return d;
}

namespace {

void append_integer(std::string& out, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Pads what was appended from start on to the directive's width.
void pad(std::string& out, std::size_t start, const directive& d, bool numeric) {
  const std::size_t length = out.size() - start;
  if (d.width <= 0 || length >= static_cast<std::size_t>(d.width)) return;
  const std::size_t missing = static_cast<std::size_t>(d.width) - length;
  if (d.left) {
    out.append(missing, ' ');
    return;
  }
  std::size_t at = start;
  char fill = ' ';
  if (d.zero_padded && numeric) {
    fill = '0';
    // Zeros go after the sign, and never into "inf" or "nan".
    if (at < out.size() && (out[at] == '-' || out[at] == '+')) ++at;
    if (at < out.size() && (out[at] < '0' || out[at] > '9')) fill = ' ', at = start;
  }
  out.insert(at, missing, fill);
}

// Writes value with std::to_chars in the given format, which gives the
// C library's text in the classic locale whatever the global locales are.
template <class... Format>
void append_to_chars(std::string& out, long double value, Format... format) {
  char buffer[128];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
  if (result.ec == std::errc()) {
    out.append(buffer, result.ptr);
    return;
  }
  // Fixed notation of a very large value: the largest long double has
  // 4933 digits before the point.
  std::string wide(5000 + 64 + sizeof buffer, '\0');
  result = std::to_chars(wide.data(), wide.data() + wide.size(), value, format...);
  if (result.ec != std::errc()) throw std::logic_error("value not formatted");
  out.append(wide.data(), result.ptr);
}

// The value in fixed notation with the given number of decimals, as
// printf's "%.*Lf" writes it: the decimal rounding of the exact binary
// value. Done in integers where that is safe: below a billion after
// scaling, the scaling in double precision is off by far less than the
// 1e-6 kept clear of a rounding tie, so it rounds the same way. Values
// near a tie, large values and non-finite ones are left to std::to_chars.
void append_fixed(std::string& out, long double value, int precision) {
  constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
  if (precision <= 9) {
    // In double precision (the conversion keeps the sign, of a zero too).
    const double rounded = static_cast<double>(value);
    const double magnitude = std::fabs(rounded);
    const double scaled = magnitude * powers[precision];
    if (scaled < 1.0e9) {
      const double whole = std::floor(scaled);
      const double fraction = scaled - whole;
      if (std::fabs(fraction - 0.5) > 1.0e-6) {
        // The digits of the scaled value, with the point set in before the
        // last precision of them (leading zeros added as needed).
        const long long n = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
        char digits[32];
        char* start = digits + 10;
        const char* const last = std::to_chars(start, digits + sizeof digits, n).ptr;
        while (last - start <= precision) *--start = '0';
        if (std::signbit(rounded)) out += '-';
        const std::size_t whole_digits = static_cast<std::size_t>(last - start - precision);
        out.append(start, whole_digits);
        if (precision == 0) return;
        out += '.';
        out.append(start + whole_digits, static_cast<std::size_t>(precision));
        return;
      }
    }
  }
  append_to_chars(out, value, std::chars_format::fixed, precision);
}

}  // namespace

void append_value(std::string& out, const directive& d, long double value) {
  const std::size_t start = out.size();
  if (d.conversion == 'd') {
    const long double rounded = stdplus::round_to_multiple(value, 1.0L);
    if (std::isfinite(rounded) && std::fabs(rounded) < 9.0e18L)
      append_integer(out, static_cast<long long>(rounded));
    else
      append_to_chars(out, value, std::chars_format::general, 6);
  } else {
    append_fixed(out, value, d.precision < 0 ? 6 : d.precision);
  }
  pad(out, start, d, true);
}

void append_value(std::string& out, const directive& d, std::uint32_t value) {
  const std::size_t start = out.size();
  append_integer(out, static_cast<long long>(value));
  pad(out, start, d, true);
}

void append_value(std::string& out, const directive& d, const std::string& value) {
  const std::size_t start = out.size();
  out += value;
  pad(out, start, d, false);
}

}  // namespace structure::nds_text
