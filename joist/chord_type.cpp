/*
 * Turns a chord value into the short name used in descriptions and on streams.
 */
#include "joist/chord_type.h"

#include <ostream>
#include <stdexcept>

namespace brindlast {

std::string chord_type_name(chord_type chord) {
  switch (chord) {
    case chord_type::bottom:
      return "btm";
    case chord_type::top:
      return "top";
  }
  // Reached by a byte read from a file other than 0 or 1.
  throw std::runtime_error("unrecognized chord_type");
}

std::ostream& operator<<(std::ostream& out, chord_type chord) { return out << chord_type_name(chord); }

}  // namespace brindlast
