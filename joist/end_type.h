#ifndef JOIST_END_TYPE_H
#define JOIST_END_TYPE_H

// The joist end that a position is measured from. Stored in one byte and
// written to joist files as its decimal value; values other than 0 and 1
// may arrive from a file and are refused where a text or an x is made.

#include <cstdint>
#include <iosfwd>
#include <string>

namespace brindlast {

enum class end_type : std::uint8_t { left = 0, right = 1 };

// "left" or "right"; any other value raises std::runtime_error
// "unrecognized end_type".
std::string end_type_name(end_type end);
std::ostream& operator<<(std::ostream& out, end_type end);

}  // namespace brindlast

#endif
