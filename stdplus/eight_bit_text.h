#ifndef STDPLUS_EIGHT_BIT_TEXT_H
#define STDPLUS_EIGHT_BIT_TEXT_H

// Whether the bytes of a file are 8-bit text, the only text the program's
// INI files are read as: bytes of any other kind would read as no sections
// at all.

#include <string>
#include <string_view>

namespace stdplus {

// Why the bytes are not 8-bit text, as the end of a message about their
// file; empty when they are. A UTF-8 byte order mark at the start is read
// past; what follows it is judged:
//   it is UTF-16 text, not 8-bit text      (a UTF-16 byte order mark, or,
//     without one, zero bytes that stand at one parity of offset, as
//     UTF-16 keeps them beside each 8-bit character)
//   it holds only zero bytes, not 8-bit text   (what a write cut short by a
//     crash may leave)
//   it holds a zero byte, not 8-bit text   (any other text with one)
std::string not_eight_bit_text(std::string_view bytes);

}  // namespace stdplus

#endif
