#include "joist/length_field.h"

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

}  // namespace brindlast
