#include "joist/length_field.h"

#include <limits>

#include "joist/number_field.h"

namespace brindlast {

stdplus::invalid_length_specification not_a_length(std::string_view field,
                                                   const std::string& text) {
  return stdplus::invalid_length_specification(field_error_text(field, text, "is not a length"));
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
  check_limits("Bearing", text, inches, 0, std::numeric_limits<long double>::infinity(), "\"");
  return inches;
}

void check_bearing_read(const std::string& text) {
  long double inches;
  try {
    inches = stdplus::parse_length_specification(text);
  } catch (const stdplus::invalid_length_specification&) {
    return;
  }
  check_limits("Bearing", text, inches, 0, std::numeric_limits<long double>::infinity(), "\"");
}

}  // namespace brindlast
