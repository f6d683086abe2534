#ifndef TESTS_COMMON_UTF16_TEXT_H
#define TESTS_COMMON_UTF16_TEXT_H

// A text of 8-bit characters as an editor saves it in UTF-16: little endian
// with the byte order mark first, or in the byte order and with or without
// the mark asked for.

#include <string>

namespace test_support {

enum class byte_order { little_endian, big_endian };

inline std::string utf16_text(const std::string& text, byte_order order = byte_order::little_endian,
                              bool mark = true) {
  const bool big = order == byte_order::big_endian;
  std::string bytes = mark ? (big ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (const char c : text) {
    if (big) bytes += '\0';
    bytes += c;
    if (!big) bytes += '\0';
  }
  return bytes;
}

}  // namespace test_support

#endif
