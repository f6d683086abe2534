#include "joist/number_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "stdplus/excerpt.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

[[noreturn]] void refuse(std::string_view field, std::string_view text, std::string_view what) {
  throw field_error(field, text, what);
}

// The text without the blanks and tabs around it.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is a decimal number: sign, digits and point (at least
// one digit), then an optional exponent with digits. This is the form
// from_chars takes, less its words (inf, nan) and with a leading "+".
bool decimal_form(std::string_view t) { return !t.empty() && decimal_number_length(t) == t.size(); }

// An exponent below zero: the only way a decimal number falls out of a
// double's range towards zero.
bool negative_exponent(std::string_view t) {
  const auto e = t.find_first_of("eE");
  return e != std::string_view::npos && e + 1 < t.size() && t[e + 1] == '-';
}

// The number in a floating-point type of the given precision.
template <class Real>
long double parse_number(std::string_view field, std::string_view text) {
  std::string_view t = trimmed(text);
  if (!decimal_form(t)) {
    const std::string_view word = !t.empty() && (t[0] == '+' || t[0] == '-') ? t.substr(1) : t;
    Real special = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), special);
    if (error == std::errc() && end == word.data() + word.size() && std::isinf(special))
      refuse(field, text, "is not a finite number");
    refuse(field, text, "is not a number");
  }
  const bool negative = t[0] == '-';
  if (t[0] == '+') t.remove_prefix(1);
  Real value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Rounded to the nearest value of the type: zero for a tiny number,
    // infinity for a huge one.
    if (negative_exponent(t)) return negative ? -0.0L : 0.0L;
    refuse(field, text, "is not a finite number");
  }
  if (error != std::errc() || end != t.data() + t.size()) refuse(field, text, "is not a number");
  return value;
}

// Six significant digits when they read back as the value, else the
// shortest text that does.
template <class Real>
std::string round_trip_text(Real value) {
  const std::string six = stdplus::to_string(value);
  Real read = 0;
  const auto [end, error] = std::from_chars(six.data(), six.data() + six.size(), read);
  if (error == std::errc() && end == six.data() + six.size() && read == value) return six;
  char digits[64];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace

std::size_t decimal_number_length(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  bool digits = false;
  while (i < t.size() && is_digit(t[i])) ++i, digits = true;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && is_digit(t[i])) ++i, digits = true;
  }
  if (!digits) return 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t e = i + 1;
    if (e < t.size() && (t[e] == '+' || t[e] == '-')) ++e;
    if (e < t.size() && is_digit(t[e])) {
      while (e < t.size() && is_digit(t[e])) ++e;
      i = e;
    }
  }
  return i;
}

std::string field_error_text(std::string_view field, std::string_view text, std::string_view what) {
  std::string message(field);
  message.append(" \"").append(stdplus::excerpt(text)).append("\" ").append(what);
  return message;
}

long double number_field(std::string_view field, std::string_view text) {
  return parse_number<double>(field, text);
}

long double extended_number_field(std::string_view field, std::string_view text) {
  return parse_number<long double>(field, text);
}

std::string number_text(long double value) { return round_trip_text(static_cast<double>(value)); }

std::string extended_number_text(long double value) { return round_trip_text(value); }

long long whole_number_field(std::string_view field, std::string_view text, long long low,
                             long long high) {
  std::string_view t = trimmed(text);
  const bool negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  if (t.empty() || !std::all_of(t.begin(), t.end(), is_digit))
    refuse(field, text, "is not a whole number");
  unsigned long long digits = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), digits);
  // A long double holds every 64-bit whole number exactly; more digits than
  // that are beyond every limit.
  long double value = error == std::errc::result_out_of_range
                          ? std::numeric_limits<long double>::infinity()
                          : static_cast<long double>(digits);
  if (negative) value = -value;
  if (value < static_cast<long double>(low))
    refuse(field, text, "is less than " + std::to_string(low));
  if (value > static_cast<long double>(high))
    refuse(field, text, "is more than " + std::to_string(high));
  return negative ? -static_cast<long long>(digits - 1) - 1 : static_cast<long long>(digits);
}

std::string limit_text(long double limit) {
  if (limit == std::trunc(limit) && std::fabs(limit) < 1e18L) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.0Lf", limit);
    return digits;
  }
  return stdplus::to_string(limit);
}

void check_limits(std::string_view field, std::string_view text, long double value,
                  long double low, long double high, std::string_view unit) {
  if (std::isnan(value)) refuse(field, text, "is not a number");
  if (value < low) refuse(field, text, "is less than " + limit_text(low) + std::string(unit));
  if (value > high) refuse(field, text, "is more than " + limit_text(high) + std::string(unit));
}

}  // namespace brindlast
