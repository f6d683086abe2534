#ifndef STDPLUS_EXCERPT_H
#define STDPLUS_EXCERPT_H

// A text quoted in a message, cut to a readable length, with what shows
// nothing shown: a value read from a file may be megabytes long, and a
// message shows only its start.

#include <cstddef>
#include <string>
#include <string_view>

namespace stdplus {

// The longest excerpt, in bytes, before the "..." that marks a cut.
inline constexpr std::size_t excerpt_length = 40;

// The text itself when it holds at most limit bytes; otherwise its first
// limit bytes (fewer, so as not to split a UTF-8 character) followed by
// "...". A character that would show nothing is written so that it shows:
// a zero byte (which would end the message there) as \0, any other control
// character but the tab as ^ and its letter (^Z, ^L; DEL as ^?).
std::string excerpt(std::string_view text, std::size_t limit = excerpt_length);

}  // namespace stdplus

#endif
