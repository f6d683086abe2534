/*
 * Checks load magnitudes, the patch side and the patch's pressure against the header's limits,
 * returning the value when it lies within them and raising the field's error when it does not.
 */
#include "joist/input_limits.h"

#include <stdexcept>

#include "joist/length_field.h"
#include "joist/number_field.h"
#include "stdplus/format.h"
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

long double checked_application_length(std::string_view field, const std::string& text) {
  const long double side = length_field(field, text);
  check_limits(field, text, side, smallest_application_length, largest_application_length, "\"");
  return side;
}

void check_patch_pressure(std::string_view field, const std::string& text, long double side,
                          long double weight) {
  // The side is in inches and the pressure is in psf: a 1" side is 1/12 ft, an area of 1/144 sq
  // ft, so 7000 lbs gives 1,008,000 psf, beyond 1e6.
  const long double feet = side / 12;
  const long double pressure = weight / (feet * feet);
  if (-largest_load_magnitude <= pressure && pressure <= largest_load_magnitude) return;
  // A NaN pressure fails both bounds above and, not being below zero, is reported against the
  // upper limit.
  const bool above = !(pressure < 0);
  throw field_error(field, text,
                    (stdplus::format("puts %s lbs at %.0f psf, %s %s") % stdplus::to_string(weight) % pressure %
                     (above ? "more than" : "less than") %
                     limit_text(above ? largest_load_magnitude : -largest_load_magnitude))
                        .str());
}

}  // namespace brindlast
