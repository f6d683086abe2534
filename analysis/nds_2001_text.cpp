#include "analysis/nds_2001_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "stdplus/round_to_multiple.h"

namespace structure::nds_text {

char copy_to_next_directive(std::string_view& pattern, std::string& out) {
  const std::size_t percent = pattern.find('%');
  if (percent == std::string_view::npos) {
    out.append(pattern);
    pattern = {};
    return 0;
  }
  out.append(pattern.substr(0, percent));
  // Flags, width and precision, then the conversion character.
  const std::size_t conversion = pattern.find_first_of("dfs", percent + 1);
  if (conversion == std::string_view::npos) throw std::logic_error("text without conversion");
  const std::string_view spec = pattern.substr(percent + 1, conversion - percent - 1);
  const char kind = pattern[conversion];
  pattern.remove_prefix(conversion + 1);
  if (kind == 'd' && spec.size() >= 2 && spec.substr(spec.size() - 2) == ".0") return 'w';
  return kind;
}

namespace {

void append_integer(std::string& out, long long value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// The value with two decimals as printf's "%.2Lf" writes it: the decimal
// rounding of the exact binary value. Done in integers where that is safe:
// below a million, the scaling by 100 in double precision is off by far
// less than the 1e-6 kept clear of a rounding tie, so it rounds the same
// way. Values near a tie, large values and non-finite ones are left to
// printf.
void append_fixed2(std::string& out, long double value) {
  const double magnitude = static_cast<double>(std::fabs(value));
  if (magnitude < 1.0e6) {
    const double scaled = magnitude * 100.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) > 1.0e-6) {
      const long long hundredths = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
      if (std::signbit(value)) out += '-';
      append_integer(out, hundredths / 100);
      const int cents = static_cast<int>(hundredths % 100);
      out += '.';
      out += static_cast<char>('0' + cents / 10);
      out += static_cast<char>('0' + cents % 10);
      return;
    }
  }
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
  if (length < 0) throw std::logic_error("value not formatted");
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    out.append(buffer, static_cast<std::size_t>(length));
    return;
  }
  std::string wide(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(wide.data(), wide.size(), "%.2Lf", value);
  wide.pop_back();
  out += wide;
}

}  // namespace

void append_value(std::string& out, char conversion, long double value) {
  if (conversion != 'w') {
    append_fixed2(out, value);
    return;
  }
  const long double rounded = stdplus::round_to_multiple(value, 1.0L);
  if (std::isfinite(rounded) && std::fabs(rounded) < 9.0e18L) {
    append_integer(out, static_cast<long long>(rounded));
    return;
  }
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%Lg", value);
  out.append(buffer, static_cast<std::size_t>(std::max(length, 0)));
}

void append_value(std::string& out, char, std::uint32_t value) {
  append_integer(out, static_cast<long long>(value));
}

void append_value(std::string& out, char, const std::string& value) { out += value; }

}  // namespace structure::nds_text
