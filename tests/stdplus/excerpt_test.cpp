#include "stdplus/excerpt.h"

#include <gtest/gtest.h>

#include <string>

TEST(Excerpt, CutsALongTextAndKeepsAShortOne) {
  struct row {
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  const row rows[] = {
      {"", 4, ""},
      {"abcd", 4, "abcd"},
      {"abcde", 4, "abcd..."},
      {std::string(5'000'000, '9'), 40, std::string(40, '9') + "..."},
      // "\xC3\xA9" is one character (e acute): the cut goes before it, never
      // through it.
      {"abc\xC3\xA9z", 4, "abc..."},
      {"abc\xC3\xA9z", 5, "abc\xC3\xA9..."},
      // A run of continuation bytes without a start byte backs off to zero.
      {"\x80\x80\x80\x80", 2, "..."},
  };
  for (const row& r : rows) EXPECT_EQ(stdplus::excerpt(r.text, r.limit), r.expected) << r.text.substr(0, 10);
  EXPECT_EQ(stdplus::excerpt(std::string(41, 'x')), std::string(40, 'x') + "...");
}

// A character that shows nothing is written so that it shows: a zero byte
// as \0 (a message would end there), the other control characters as ^
// and the letter (Ctrl-Z as ^Z, a form feed as ^L, DEL as ^?). A tab is a
// blank and stays one; the cut counts the text's own bytes.
TEST(Excerpt, ShowsTheCharactersThatShowNothing) {
  struct row {
    std::string text;
    std::size_t limit;
    std::string expected;
  };
  const row rows[] = {
      {std::string("3.5\0x\"", 6), 40, "3.5\\0x\""},
      {"\x1A", 40, "^Z"},
      {"[Loads]\f", 40, "[Loads]^L"},
      {"a\x01\x1B\x1F\x7F", 40, "a^A^[^_^?"},
      {"a\tb", 40, "a\tb"},
      {"caf\xC3\xA9", 40, "caf\xC3\xA9"},
      {std::string("ab\0cdef", 7), 3, "ab\\0..."},
  };
  for (const row& r : rows) EXPECT_EQ(stdplus::excerpt(r.text, r.limit), r.expected);
}
