#include "joist/duration_factor.h"

#include <stdexcept>

#include "joist/number_field.h"
#include "joist/read_leading_number.h"

namespace brindlast {

long double duration_factor_of(const std::string& cd_text) {
  const long double value = read_leading_number(cd_text);
  // Compared with the double nearest to 1.6, so that a text "1.6" passes.
  if (value > 1.6) throw std::runtime_error("Cd values higher than 1.6 are not supported.");
  if (!(value > 0)) {
    // A text that does not begin with a number reads as 0: the text is
    // what is wrong, and is named.
    if (!has_leading_number(cd_text))
      throw field_error("Cd", cd_text, "is not a number");
    throw std::runtime_error("Cd values must be greater than zero.");
  }
  // The passes that apply Cd divide the loads by it: a tiny one would make
  // them endless.
  if (value < smallest_duration_factor)
    throw std::runtime_error("Cd values lower than 0.5 are not supported.");
  return value;
}

}  // namespace brindlast
