#include "stdplus/length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using stdplus::invalid_length_specification;
using stdplus::parse_length_specification;

struct length_case {
  std::string text;
  long double inches;
};

void PrintTo(const length_case& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class length_valid : public testing::TestWithParam<length_case> {};

TEST_P(length_valid, gives_inches) {
  const length_case& c = GetParam();
  EXPECT_EQ(parse_length_specification(c.text), c.inches) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    feet_and_inches, length_valid,
    testing::Values(
        length_case{"12'", 144}, length_case{"12ft", 144}, length_case{"2'6in", 30},
        length_case{"2' 6in", 30}, length_case{"2'  6in", 30}, length_case{"2'6", 30},
        length_case{"2ft6in", 30}, length_case{"2 ft 6 in", 30}, length_case{"2 ft6 in", 30},
        length_case{"5 ft", 60}, length_case{"2'6\"", 30}, length_case{"2' 6\"", 30},
        length_case{"2'\t6in", 30}, length_case{"2 ft 6\"", 30}));

INSTANTIATE_TEST_SUITE_P(
    inches_only, length_valid,
    testing::Values(length_case{"6in", 6}, length_case{"6", 6}, length_case{"6 in", 6},
                    length_case{"6\"", 6}, length_case{"1.5in", 1.5}, length_case{".5", 0.5},
                    length_case{"5.", 5}, length_case{"1e1", 10}, length_case{" 6", 6},
                    length_case{"\t6", 6}, length_case{"  6in", 6}));

INSTANTIATE_TEST_SUITE_P(
    fractions, length_valid,
    testing::Values(length_case{"1/2in", 0.5}, length_case{"6 1/2in", 6.5},
                    length_case{"6-1/2in", 6.5}, length_case{"6 1/2\"", 6.5},
                    length_case{"2' 6 1/2in", 30.5}, length_case{"3/4", 0.75}));

// A hyphen after the feet mark joins feet and inches: the inches count by
// their magnitude.
INSTANTIATE_TEST_SUITE_P(
    hyphen_after_feet, length_valid,
    testing::Values(length_case{"3'-6in", 42}, length_case{"3'-6 1/2in", 42.5},
                    length_case{"3'-1/2in", 36.5}, length_case{"3'-6\"", 42}));

INSTANTIATE_TEST_SUITE_P(
    signs, length_valid,
    testing::Values(length_case{"-6in", -6}, length_case{"-2'6in", -30},
                    length_case{"+2'", 24}, length_case{"+6", 6}, length_case{"-1/2", -0.5},
                    length_case{"-6 1/2in", -6.5}, length_case{"- 6", -6},
                    length_case{"-3'-6\"", -42}, length_case{"+3'+6\"", 42},
                    length_case{"1e-1", 0.1}, length_case{"-5e-1'", -6}));

// Blanks or tabs between the sign and the number: one rule for feet and
// inches, and for a length of both.
INSTANTIATE_TEST_SUITE_P(
    blank_after_sign, length_valid,
    testing::Values(length_case{"- 6\"", -6}, length_case{"- 6'", -72}, length_case{"+ 6'", 72},
                    length_case{"-  6 ft", -72}, length_case{"-\t6in", -6},
                    length_case{"- 3'6\"", -42}, length_case{"- 3' 6\"", -42},
                    length_case{"- 3'-6 1/2\"", -42.5}, length_case{"- 1/2", -0.5},
                    length_case{"- 6 1/2'", -78}));

// Integers of a fraction are signed 32-bit; a bare number is a real number
// and has no such bound.
INSTANTIATE_TEST_SUITE_P(
    integer_range, length_valid,
    testing::Values(length_case{"2147483647/1", 2147483647.0L},
                    length_case{"0'-2147483648/1", 2147483648.0L},
                    length_case{"99999999999", 99999999999.0L},
                    length_case{"1/2147483647", 1.0L / 2147483647.0L}));

class length_invalid : public testing::TestWithParam<std::string> {};

TEST_P(length_invalid, raises) {
  EXPECT_THROW(parse_length_specification(GetParam()), invalid_length_specification)
      << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    not_lengths, length_invalid,
    testing::Values("", "6 ", "2 FT", "6 6", "1/", "2' - 6in", " 6'", "6 \"", "12 '", "2'6in ",
                    "2 IN", "abc", "'", "ft", "6in6", "1,5", "2e", "inf", "nan", "6 1/2 3",
                    std::string("6\0", 2)));

// Integers that do not fit 32 bits make the fraction fail to match.
INSTANTIATE_TEST_SUITE_P(
    integer_overflow, length_invalid,
    testing::Values("2147483648/1", "1/2147483648", "99999999999999999999/2",
                    "6 99999999999/2in", "1/99999999999999999999999999999999",
                    "0'-2147483649/1"));

// A zero denominator is no length (never an infinite or undefined value).
INSTANTIATE_TEST_SUITE_P(
    zero_denominator, length_invalid,
    testing::Values("1/0", "0/0", "-1/0", "6 1/0in", "6-1/0", "2'1/0", "2'-6 1/0\"", "1/0'",
                    "1/0 ft", "1/-0"));

// A length takes one sign: a number after the length's own sign, a
// fraction's denominator and the numerator after a whole number carry
// none (read, they would give another value: --5' as +60, +-5 as 5). Only
// the inches after a feet part take the hyphen that joins them.
INSTANTIATE_TEST_SUITE_P(
    doubled_sign, length_invalid,
    testing::Values("--5'", "+-5", "-+5", "- -5", "---5", "++5", "-+2'6\"", "+-10'", "--1/2",
                    " -5", "1/-2", "-1/-2", "6 -1/2", "6--1/2", "2'-6 -1/2\"", "3'--6\"",
                    "- -5'", "- +6\"", " - 6'", "-", "- ", "- '", "- ft"));

// A number beyond the range of a double (infinite, or 0 times infinite)
// gives no length either.
INSTANTIATE_TEST_SUITE_P(huge, length_invalid, testing::Values("1e400", "1e400'", "0e400", "-1e400in"));

TEST(length_error, is_a_runtime_error_with_its_text) {
  try {
    parse_length_specification("2 FT");
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(dynamic_cast<const invalid_length_specification*>(&e), nullptr);
    EXPECT_STREQ(e.what(), "invalid length specification");
  }
}

// Nothing of one parse carries over into the next, also after a parse that
// raised in the middle.
TEST(length_state, starts_afresh_for_each_text) {
  EXPECT_EQ(parse_length_specification("-2'6in"), -30);
  EXPECT_EQ(parse_length_specification("6"), 6);
  EXPECT_EQ(parse_length_specification("12'"), 144);
  EXPECT_EQ(parse_length_specification("1/2"), 0.5);
  EXPECT_THROW(parse_length_specification("-3'1/0"), invalid_length_specification);
  EXPECT_EQ(parse_length_specification("7 1/2"), 7.5);
  EXPECT_THROW(parse_length_specification("6 6"), invalid_length_specification);
  EXPECT_EQ(parse_length_specification("6 1/4"), 6.25);
}

// The text is taken by its bounds, not up to a terminating character.
TEST(length_text, is_read_within_its_bounds) {
  const std::string text = "2'6in plus more";
  EXPECT_EQ(parse_length_specification(std::string_view(text).substr(0, 5)), 30);
  EXPECT_THROW(parse_length_specification(std::string_view(text).substr(0, 6)),
               invalid_length_specification);
}

// A length written back as feet and inches: whole feet alone, inches alone
// below a foot, a hundredth of an inch at most, and the parser reads the
// text back as the length to that hundredth.
TEST(length_text, writes_feet_and_inches) {
  struct row {
    long double inches;
    const char* text;
  };
  const row rows[] = {{45, "3'9\""},   {72, "6'"},        {6.5L, "6.5\""},
                      {0, "0'"},       {47, "3'11\""},    {148.75L, "12'4.75\""},
                      {11.999L, "1'"}, {0.004L, "0'"},    {-30, "-2'6\""},
                      {0.126L, "0.13\""}, {1e16L, "1e+16\""}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    const std::string text = stdplus::length_text(r.inches);
    EXPECT_EQ(text, r.text);
    if (std::fabs(r.inches) < 1e15L) {
      EXPECT_NEAR(static_cast<double>(parse_length_specification(text)),
                  static_cast<double>(r.inches), 0.005);
    }
  }
}

}  // namespace
