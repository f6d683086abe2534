#ifndef JOIST_CHORD_TYPE_H
#define JOIST_CHORD_TYPE_H

// The chord that a spec acts on. Stored in one byte and written to joist
// files as its decimal value; values other than 0 and 1 may arrive from a
// file and are refused where a text is made.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace brindlast {

enum class chord_type : std::uint8_t { bottom = 0, top = 1 };

// "btm" or "top"; any other value raises std::runtime_error
// "unrecognized chord_type".
std::string chord_type_name(chord_type chord);
std::ostream& operator<<(std::ostream& out, chord_type chord);

}  // namespace brindlast

#endif
