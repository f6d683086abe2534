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
