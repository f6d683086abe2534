#ifndef TESTS_COMMON_UTF16_TEXT_H
#define TESTS_COMMON_UTF16_TEXT_H

// A text of 8-bit characters as an editor saves it in UTF-16 (little
// endian), with the byte order mark first.

#include <string>

namespace test_support {

inline std::string utf16_text(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char c : text) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

}  // namespace test_support

#endif
