/*
 * Uses the classic locale, so the digits are never grouped.
 */
#include "joist/int_to_string.h"

#include <locale>
#include <sstream>

std::string int_to_string(unsigned value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << value;
  return text.str();
}
