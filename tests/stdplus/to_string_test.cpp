/*
 * Pins the text that stdplus::to_string gives for numbers, booleans, strings and std::tm, the
 * reading rules of from_string, the stringfmt and format builders, round_to_multiple and pi.
 * Numbers come out with six significant digits in general notation, and the same text results when
 * the global locale uses a comma for the decimal point. from_string reads a value from the start
 * of its text and ignores what follows, raising std::runtime_error with one fixed message when
 * nothing can be read. Format errors are Boost.Format's own and pass through unchanged.
 */
#include "stdplus/format.h"
#include "stdplus/pi.h"
#include "stdplus/round_to_multiple.h"
#include "stdplus/stringfmt.h"
#include "stdplus/to_string.h"

#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

TEST(ToString, DoublesUseSixSignificantDigitsInGeneralNotation) {
  struct Case {
    double value;
    const char* text;
  };
  // Cases straddle the switch to exponent form: 123456 fits in six digits and stays fixed, 1234567
  // needs seven and becomes 1.23457e+06; 0.0001 stays fixed but 0.00001 has exponent -5, below -4,
  // and becomes 1e-05. 0.1 + 0.2 rounds to 0.3 at six digits.
  const Case cases[] = {
      {0.1 + 0.2, "0.3"},        {1.23456789e8, "1.23457e+08"}, {0.00001, "1e-05"},
      {0.0001, "0.0001"},        {2.5, "2.5"},                  {12.0, "12"},
      {1.7e6, "1.7e+06"},        {-0.5, "-0.5"},                {123456.0, "123456"},
      {1234567.0, "1.23457e+06"}, {0.0, "0"},                   {-1.5e-05, "-1.5e-05"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stdplus::to_string(c.value), c.text) << c.text;
    // A long double holding the same value must give exactly the same text.
    EXPECT_EQ(stdplus::to_string(static_cast<long double>(c.value)), c.text) << c.text;
  }
}

TEST(ToString, IntegersBooleansAndTexts) {
  EXPECT_EQ(stdplus::to_string(std::uint32_t{4294967295u}), "4294967295");
  EXPECT_EQ(stdplus::to_string(std::uint32_t{0}), "0");
  // Booleans print as digits, not as "true" and "false".
  EXPECT_EQ(stdplus::to_string(true), "1");
  EXPECT_EQ(stdplus::to_string(false), "0");
  EXPECT_EQ(stdplus::to_string(std::string("  as is ")), "  as is ");
  // A literal is a text, not a pointer that converts to bool.
  EXPECT_EQ(stdplus::to_string("abc"), "abc");
}

TEST(ToString, TimeText) {
  std::tm time{};
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 mean January 2000; date and time are
  // joined with a colon.
  time.tm_year = 100;
  time.tm_mon = 0;
  time.tm_mday = 1;
  EXPECT_EQ(stdplus::to_string(time), "2000-01-01:00:00:00");
  time.tm_year = 117;
  time.tm_mon = 7;
  time.tm_mday = 27;
  time.tm_hour = 14;
  time.tm_min = 5;
  time.tm_sec = 9;
  EXPECT_EQ(stdplus::to_string(time), "2017-08-27:14:05:09");
}

TEST(FromString, ReadsTheValueAtTheStartOfTheText) {
  // Leading blanks are skipped and trailing text such as "in" or "abc" is left unread.
  EXPECT_DOUBLE_EQ(stdplus::from_string<double>("1.5in"), 1.5);
  EXPECT_DOUBLE_EQ(stdplus::from_string<double>("  -2.5e3"), -2500.0);
  EXPECT_EQ(stdplus::from_string<std::uint32_t>("12abc"), 12u);
  EXPECT_EQ(stdplus::from_string<long double>("0.25"), 0.25L);
  EXPECT_TRUE(stdplus::from_string<bool>(" 1"));
  EXPECT_FALSE(stdplus::from_string<bool>("0"));
  // A string is returned whole, spaces kept, and an empty text is not an error here, unlike for
  // numbers.
  EXPECT_EQ(stdplus::from_string<std::string>("  padded text  "), "  padded text  ");
  EXPECT_EQ(stdplus::from_string<std::string>(""), "");

  double value = 0;
  // This overload writes into the variable passed instead of returning the value.
  stdplus::from_string("7", value);
  EXPECT_EQ(value, 7.0);
}

TEST(FromString, FailedExtractionRaises) {
  auto expect_failure = [](auto read, const char* text) {
    try {
      read(text);
      ADD_FAILURE() << "no exception for \"" << text << '"';
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "stdplus::from_string<> could not extract target") << text;
    }
  };
  auto read_double = [](const char* t) { return stdplus::from_string<double>(t); };
  auto read_bool = [](const char* t) { return stdplus::from_string<bool>(t); };
  auto read_unsigned = [](const char* t) { return stdplus::from_string<std::uint32_t>(t); };
  expect_failure(read_double, "abc");
  // Empty and blank texts fail for numbers; for bool only the digits 0 and 1 are read, so "true"
  // and "2" fail.
  expect_failure(read_double, "");
  expect_failure(read_double, "   ");
  expect_failure(read_bool, "true");
  expect_failure(read_bool, "2");
  expect_failure(read_unsigned, "x1");
}

TEST(ToString, RoundTripsThroughFromString) {
  // Each value has at most six significant digits, so the six-digit text reads back to the
  // identical double.
  for (double value : {0.3, 1.23457e+08, 1e-05, -0.5, 144.0}) {
    EXPECT_EQ(stdplus::from_string<double>(stdplus::to_string(value)), value);
  }
}

// A locale whose decimal point is a comma and that groups thousands.
struct comma_numpunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(ToString, NumbersIgnoreTheGlobalLocale) {
  // The previous global locale is returned and restored right after the four conversions, before
  // any expectation runs; under comma_numpunct a locale-aware stream would give "1.234,5".
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new comma_numpunct));
  const std::string text = stdplus::to_string(1234.5);
  const std::string built = stdplus::stringfmt() << 1234.5 << ' ' << 1234567u;
  const std::string formatted = stdplus::to_string(stdplus::format("%0.2f %d") % 1234.5 % 1234567);
  const double read = stdplus::from_string<double>("1234.5");
  std::locale::global(saved);

  EXPECT_EQ(text, "1234.5");
  EXPECT_EQ(built, "1234.5 1234567");
  EXPECT_EQ(formatted, "1234.50 1234567");
  EXPECT_EQ(read, 1234.5);
}

TEST(Stringfmt, ConcatenatesWithDefaultFormatting) {
  const std::string text = stdplus::stringfmt() << "span " << 12.5 << " in, " << 1.23456789e8 << ' '
                                                << std::uint32_t{7} << ' ' << true;
  EXPECT_EQ(text, "span 12.5 in, 1.23457e+08 7 1");
  EXPECT_EQ(std::string(stdplus::stringfmt()), "");
}

TEST(Format, PositionalAndPrintfDirectives) {
  // Positional directives take the arguments in the order they were fed, whatever order they
  // appear in the text.
  EXPECT_EQ(stdplus::to_string(stdplus::format("%2% of %1%") % 3 % "four"), "four of 3");
  EXPECT_EQ(stdplus::to_string(stdplus::format("ratio %0.2f, member %d, %s") % 1.5 % 12 % "web"),
            "ratio 1.50, member 12, web");
  EXPECT_EQ(stdplus::to_string(stdplus::format("%1%") % 0.1), "0.1");
}

TEST(Format, FormatterErrorsPropagate) {
  stdplus::format missing("%1% and %2%");
  missing % 1;
  // Too few arguments is raised only when the text is produced, after one of two values was given.
  EXPECT_THROW(stdplus::to_string(missing), boost::io::too_few_args);
  // A directive without its closing "%" is refused by the constructor itself.
  EXPECT_THROW(stdplus::format("%1"), boost::io::bad_format_string);
}

TEST(RoundToMultiple, NearestMultipleWithHalvesAwayFromZero) {
  struct Case {
    long double a, b, expected;
  };
  // Halves go away from zero (2.5 to 3, -2.5 to -3), and -0.3 by 1 goes to 0.
  const Case cases[] = {
      {1.004L, 0.01L, 1.0L}, {1.006L, 0.01L, 1.01L}, {-0.3L, 1.0L, 0.0L}, {-1.0L, 1.0L, -1.0L},
      {2.5L, 1.0L, 3.0L},    {-2.5L, 1.0L, -3.0L},   {0.0L, 0.01L, 0.0L}, {7.0L, 1.0L, 7.0L},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(stdplus::round_to_multiple(c.a, c.b)),
                static_cast<double>(c.expected), 1e-15)
        << static_cast<double>(c.a) << " by " << static_cast<double>(c.b);
    // Symmetric about zero.
    EXPECT_EQ(stdplus::round_to_multiple(-c.a, c.b), -stdplus::round_to_multiple(c.a, c.b));
  }
  // A positive value that rounds to zero gives +0, not -0.
  EXPECT_FALSE(std::signbit(static_cast<double>(stdplus::round_to_multiple(0.3L, 1.0L))));
}

TEST(Pi, IsTheDoubleNearestToPi) {
  // pi is the double nearest to pi widened to long double, so it differs from the longer literal
  // below.
  EXPECT_EQ(stdplus::pi, static_cast<long double>(3.141592653589793));
  EXPECT_EQ(static_cast<double>(stdplus::pi), 3.141592653589793);
  // Not the closer long double.
  EXPECT_NE(stdplus::pi, 3.14159265358979323846264338327950288L);
}

}  // namespace
