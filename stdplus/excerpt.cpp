#include "stdplus/excerpt.h"

namespace stdplus {

namespace {

// The text with every character that shows nothing written so that it
// shows: a zero byte as \0 (a message ends at one), any other control
// character as ^ and its letter (Ctrl-Z as ^Z, DEL as ^?). A tab is a blank
// and stays one.
std::string shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      out += "\\0";
    } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
      out += '^';
      out += static_cast<char>(byte ^ 0x40);
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string excerpt(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return shown(text);
  std::size_t end = limit;
  // Back to the first byte of a character: continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return shown(text.substr(0, end)) + "...";
}

}  // namespace stdplus
