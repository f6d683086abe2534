/*
 * Parses a glue-check constant's text into a value and a fault. read_constant_text trims blanks,
 * measures the leading number with decimal_number_length, checks that the rest is empty or the
 * unit that unit_of_constant gives, then converts the number with from_chars at float or double
 * precision. Overflow, infinities and trailing words each get their own fault.
 */
#include "joist/template_constant.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "joist/number_field.h"

namespace brindlast {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only a is folded to lower case, so b must already be lower case: "PSI" matches "psi", but
    // not the other way round.
    const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (c != b[i]) return false;
  }
  return true;
}

bool is_unit(std::string_view word, constant_unit unit) {
  if (word.empty()) return true;
  switch (unit) {
    case constant_unit::none:
      return false;
    case constant_unit::psi:
      return same_letters(word, "psi");
    case constant_unit::inches:
      return word == "\"" || same_letters(word, "in") || same_letters(word, "inch") || same_letters(word, "inches");
  }
  return false;
}

// Whether the text is an infinity as the number readers write one.
bool is_infinity(std::string_view t) {
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  return same_letters(t, "inf") || same_letters(t, "infinity");
}

template <class Real>
constant_text read_number(std::string_view number) {
  // The sign is removed by hand because from_chars rejects a leading plus; number is never empty,
  // as the caller only passes a length above 0.
  const bool negative = number[0] == '-';
  if (number[0] == '+' || negative) number.remove_prefix(1);
  Real value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Rounded to the nearest value of the type: zero for a tiny number,
    // no finite number for a huge one.
    const auto e = number.find_first_of("eE");
    // A minus right after the exponent means underflow, as "1e-50" as a float, which reads as
    // zero; otherwise, as "1e50" as a float, it overflowed.
    if (e != std::string_view::npos && number.substr(e + 1, 1) == "-") return {0, constant_fault::none};
    return {0, constant_fault::not_finite};
  }
  // A number that from_chars does not consume whole is refused as no_number.
  if (error != std::errc() || end != number.data() + number.size()) return {0, constant_fault::no_number};
  if (!std::isfinite(value)) return {0, constant_fault::not_finite};
  return {negative ? -static_cast<long double>(value) : static_cast<long double>(value), constant_fault::none};
}

}  // namespace

constant_unit unit_of_constant(std::string_view section, std::string_view key) {
  // An archive names each constant with its section: "glue/osb_depth".
  if (const auto slash = key.rfind('/'); slash != std::string_view::npos) {
    section = key.substr(slash + 1);
    key = {};
  }
  // In [glue] the key names the constant, so shear_stress_allowable there gives psi.
  if (section == "glue") section = key;
  if (section == "shear_stress_allowable") return constant_unit::psi;
  if (section == "osb_depth" || section == "web_depth" || section == "node_depth" ||
      section == "perimeter_of_adhesion")
    return constant_unit::inches;
  return constant_unit::none;
}

constant_text read_constant_text(std::string_view text, constant_unit unit, bool single_precision) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  std::size_t end = text.size();
  while (end > start && is_blank(text[end - 1])) --end;
  const std::string_view t = text.substr(start, end - start);
  const std::size_t length = decimal_number_length(t);
  // Text with no leading number is still told apart when it is an infinity such as "-inf".
  if (length == 0) return {0, is_infinity(t) ? constant_fault::not_finite : constant_fault::no_number};
  std::size_t word = length;
  while (word < t.size() && is_blank(t[word])) ++word;
  if (!is_unit(t.substr(word), unit)) return {0, constant_fault::not_the_unit};
  const std::string_view number = t.substr(0, length);
  return single_precision ? read_number<float>(number) : read_number<double>(number);
}

std::string not_in_unit_text(constant_unit unit) {
  switch (unit) {
    case constant_unit::psi:
      return "is not a number in psi (only the unit psi may follow the number)";
    case constant_unit::inches:
      return "is not a number in inches (only the unit in, inch, inches or \" may follow the number)";
    case constant_unit::none:
      break;
  }
  return "is not a number (nothing may follow the number)";
}

}  // namespace brindlast
