/*
 * Tests that to_AnsiString and to_std_string copy bytes unchanged both ways, a high byte and an
 * embedded NUL included, that empty text stays empty, and that a stdplus::format result converts
 * to its formatted text.
 */
#include "vex_bcb/to_AnsiString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ToAnsiString, SameBytesBothWays) {
  const std::string bytes("a\xE9 b\0c", 6);  // no character-set conversion, embedded NUL kept
  const AnsiString text = vex_bcb::to_AnsiString(bytes);
  EXPECT_EQ(text.Length(), 6);
  EXPECT_EQ(vex_bcb::to_std_string(text), bytes);

  EXPECT_TRUE(vex_bcb::to_AnsiString(std::string()).IsEmpty());
  EXPECT_EQ(vex_bcb::to_std_string(AnsiString()), "");
}

TEST(ToAnsiString, FromFormat) {
  EXPECT_EQ(vex_bcb::to_AnsiString(stdplus::format("%1% plf") % 40), "40 plf");
}

}  // namespace
