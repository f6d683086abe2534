#include "joist/duration_factor.h"

#include <stdexcept>

#include "joist/number_field.h"
#include "joist/read_leading_number.h"

namespace brindlast {

long double duration_factor_of(const std::string& cd_text) {
  const long double value = read_leading_number(cd_text);
  const auto refuse = [&](const char* sentence, const char* what) {
    throw field_rule_error(sentence, "Cd", cd_text, what);
  };
  // Compared with the double nearest to 1.6, so that a text "1.6" passes.
  if (value > 1.6) refuse("Cd values higher than 1.6 are not supported.", "is more than 1.6");
  if (!(value > 0)) {
    // A text that does not begin with a number reads as 0: the text is
    // what is wrong, and is named.
    if (!has_leading_number(cd_text))
      throw field_error("Cd", cd_text, "is not a number");
    refuse("Cd values must be greater than zero.", "is not above zero");
  }
  // The passes that apply Cd divide the loads by it: a tiny one would make
  // them endless.
  if (value < smallest_duration_factor) refuse("Cd values lower than 0.5 are not supported.", "is less than 0.5");
  return value;
}

}  // namespace brindlast
