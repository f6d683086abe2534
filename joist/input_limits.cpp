#include "joist/input_limits.h"

#include "joist/number_field.h"
#include "stdplus/to_string.h"

namespace brindlast {

long double checked_magnitude(std::string_view field, std::string_view text, long double value) {
  check_limits(field, text, value, -largest_load_magnitude, largest_load_magnitude);
  return value;
}

long double checked_magnitude(std::string_view field, long double value) {
  // The value's text is made only for the message.
  if (-largest_load_magnitude <= value && value <= largest_load_magnitude) return value;
  return checked_magnitude(field, stdplus::to_string(value), value);
}

}  // namespace brindlast
