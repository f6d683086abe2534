#include "joist/length_field.h"

#include "stdplus/excerpt.h"

namespace brindlast {

stdplus::invalid_length_specification not_a_length(std::string_view field,
                                                   const std::string& text) {
  std::string message(field);
  message.append(" \"").append(stdplus::excerpt(text)).append("\" is not a length");
  return stdplus::invalid_length_specification(message);
}

long double length_field(std::string_view field, const std::string& text) {
  try {
    return stdplus::parse_length_specification(text);
  } catch (const stdplus::invalid_length_specification&) {
    throw not_a_length(field, text);
  }
}

}  // namespace brindlast
