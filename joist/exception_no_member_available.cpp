/*
 * Builds the text of a no-member exception from the position, the end it is measured from and the
 * reason.
 */
#include "joist/exception_no_member_available.h"

#include <locale>
#include <sstream>
#include <string>

namespace brindlast {
namespace {

std::string text_for(long double position, exception_no_member_available::reason why,
                     end_type end) {
  std::ostringstream text;
  // The classic locale keeps the decimal point and leaves digits ungrouped whatever the global
  // locale is, so the message reads the same everywhere.
  text.imbue(std::locale::classic());
  text << "A loading, support, or advanced command specifies position " << position << '"';
  // A position is read as measured from the left end unless it says so.
  if (end == end_type::right) text << " from the right end";
  if (why == exception_no_member_available::chord_cut)
    text << ", where the chord has no member (a missing member cuts it there)";
  else
    text << ", which is past the end of the Brindlast";
  return text.str();
}

}  // namespace

exception_no_member_available::exception_no_member_available(long double position, reason why,
                                                             end_type end)
    : std::runtime_error(text_for(position, why, end)) {}

}  // namespace brindlast
