#include "joist/length_field.h"

#include <limits>

#include "joist/number_field.h"

namespace brindlast {
namespace {

// A bearing below 0" would be read as none at all.
void check_bearing(const std::string& text, long double inches) {
  check_limits("Bearing", text, inches, 0, std::numeric_limits<long double>::infinity(), "\"");
}

}  // namespace

not_a_length_error::not_a_length_error(std::string_view field, const std::string& text)
    : stdplus::invalid_length_specification(field_error_text(field, text, "is not a length")),
      field_fault(field, text, "is not a length") {}

not_a_length_error not_a_length(std::string_view field, const std::string& text) {
  return not_a_length_error(field, text);
}

long double length_field(std::string_view field, const std::string& text) {
  try {
    return stdplus::parse_length_specification(text);
  } catch (const stdplus::invalid_length_specification&) {
    throw not_a_length(field, text);
  }
}

long double bearing_field(const std::string& text) {
  const long double inches = length_field("Bearing", text);
  check_bearing(text, inches);
  return inches;
}

void check_bearing_read(const std::string& text) {
  // Only the limit: a text that is no length is the analysis's to name.
  long double inches;
  try {
    inches = stdplus::parse_length_specification(text);
  } catch (const stdplus::invalid_length_specification&) {
    return;
  }
  check_bearing(text, inches);
}

}  // namespace brindlast
