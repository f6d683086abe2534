/*
 * Turns an end value into the name used in descriptions and on streams.
 */
#include "joist/end_type.h"

#include <ostream>
#include <stdexcept>

namespace brindlast {

std::string end_type_name(end_type end) {
  switch (end) {
    case end_type::left:
      return "left";
    case end_type::right:
      return "right";
  }
  // Reached by a byte read from a file other than 0 or 1.
  throw std::runtime_error("unrecognized end_type");
}

std::ostream& operator<<(std::ostream& out, end_type end) { return out << end_type_name(end); }

}  // namespace brindlast
