#include "joist/exception_no_member_available.h"

#include <locale>
#include <sstream>
#include <string>

namespace brindlast {
namespace {

std::string text_for(long double position) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << "A loading, support, or advanced command specifies position " << position
       << "\", which is past the end of the Brindlast";
  return text.str();
}

}  // namespace

exception_no_member_available::exception_no_member_available(long double position)
    : std::runtime_error(text_for(position)) {}

}  // namespace brindlast
