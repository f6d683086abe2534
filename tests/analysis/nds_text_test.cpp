// The NDS check fills its texts without streams: the result must be the
// Boost formatter's, byte for byte, except for whole-number fields.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "analysis/nds_2001_text.h"
#include "common/decimal_comma_locale.h"
#include "stdplus/format.h"

namespace text = structure::nds_text;

// Each pattern is filled with every value, including a third, the tie-prone 0.605 and infinity.
// The result must equal the formatter's text for the same value. The shear text is checked against
// a literal, and the five-field note against the formatter.
TEST(NdsText, TwoDecimalFieldsMatchTheFormatter) {
  const long double values[] = {0.0L,     1.1L,      1.006L,  0.605L,  0.375L, 1.2137L, 1e-9L,
                                -2.345L,  39028.36L, 1.15L,   6.0683L, 1e12L,  1.0L / 3.0L,
                                std::numeric_limits<long double>::infinity()};
  for (const char* pattern : {text::tension, text::compression, text::equation_3_9_1,
                              text::equation_3_9_2, text::equation_3_9_3,
                              text::repetitive_factor_Fb, text::repetitive_factor_Fc}) {
    for (long double v : values)
      EXPECT_EQ(text::fill(pattern, v), (stdplus::format(pattern) % v).str()) << pattern;
  }
  EXPECT_EQ(text::fill(text::shear, 200.0L, 175.0L), "fv exceeds Fv : 200.00 > 175.00");
  EXPECT_EQ(text::fill(text::equation_3_9_3_note, 1.0L, 2.0L, 3.0L, 4.0L, 5.0L),
            (stdplus::format(text::equation_3_9_3_note) % 1.0L % 2.0L % 3.0L % 4.0L % 5.0L).str());
}

// The fixed values come first, then 20000 random magnitudes, then 20000 values near decimal ties.
// ASSERT_EQ ends the test at the first mismatch, so a broken rounding reports one value instead of
// thousands.
TEST(NdsText, TwoDecimalsRoundTheExactValueAsTheFormatterDoes) {
  // Decimal ties (1.005, 2.675), exact binary ties (0.125, 0.375), small
  // negatives ("-0.00"), and a spread of magnitudes.
  std::vector<long double> values = {1.005L, 2.675L, 0.125L,  0.375L, -0.001L, -0.0L,
                                     0.995L, 9.995L, 99.995L, 1e9L,   1e9L + 0.005L};
  // A fixed seed gives the same random values on every run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-6.0, 10.0);
  for (int i = 0; i < 20000; ++i) {
    // Ten raised to an exponent drawn from -6 to 10 spreads the values evenly over magnitudes; for
    // example, exponent 2.5 gives about 316.2. Odd i keep the sign and even i negate it, so i 0 is
    // negative.
    const long double v = std::pow(10.0L, static_cast<long double>(spread(random)));
    values.push_back(i % 2 ? v : -v);
  }
  // For k a multiple of 10 the value is a decimal tie at two decimals; for example, k 1000 gives
  // 1.005. The exact binary value then decides which way it rounds.
  for (int k = 0; k < 20000; ++k) values.push_back(k / 1000.0L + 0.005L);
  for (long double v : values) {
    const std::string expected = (stdplus::format("%0.2f") % v).str();
    ASSERT_EQ(text::fill("%0.2f", v), expected) << static_cast<double>(v);
  }
}

// Covers unsigned indexes, a text field and a pattern with no fields at all. Filling the interior
// bearing text's last field with an empty string keeps the space the pattern has before it.
TEST(NdsText, IndexAndTextFields) {
  EXPECT_EQ(text::fill(text::uplift, std::uint32_t{12}, 240.0),
            "NDS 2015, 3.10: - WARNING: Uplift At Node 12 [240.00\"]");
  EXPECT_EQ(text::fill(text::interior_bearing, std::uint32_t{3}, 1.1421L, std::string()),
            (stdplus::format(text::interior_bearing) % 3u % 1.1421L % std::string()).str());
  EXPECT_EQ(text::fill(text::interior_bearing, std::uint32_t{3}, 1.1421L, std::string()).back(),
            ' ');
  EXPECT_EQ(text::fill(text::exterior_bearing, std::uint32_t{0}, 0.6068L),
            "NDS 2015, 3.10: Bearing Length at exterior node 0 less than minimum required by NDS "
            "(0.61\")");
  EXPECT_EQ(text::fill(text::conforms_nds), "- Product application conforms to NDS 2015");
}

// The first check pins the formatter's own output for a floating value in a whole-number field.
// fill differs there on purpose: it rounds halves away from zero, e.g. 50.5 to 51 and -2.5 to -3,
// and shows infinity as inf.
TEST(NdsText, WholeNumberFieldsShowTheNearestWholeNumber) {
  // Boost shows a floating value in a "%1.0d" field with one significant
  // digit; the texts mean the whole number.
  EXPECT_EQ((stdplus::format("Rb=%1.0d,") % 51.2L).str(), "Rb=5e+01,");
  struct row {
    long double value;
    const char* shown;
  };
  const row rows[] = {{51.2L, "51"},       {50.5L, "51"},   {50.4L, "50"}, {0.0L, "0"},
                      {18351.3L, "18351"}, {-2.5L, "-3"},   {75.49L, "75"},
                      {std::numeric_limits<long double>::infinity(), "inf"}};
  for (const row& r : rows)
    EXPECT_EQ(text::fill(text::beam_slenderness, r.value),
              std::string("The beam slenderness ratio for bending members, Rb=") + r.shown +
                  ", exceeds 50, see NDS 2015 paragraph 3.3.3.7")
        << static_cast<double>(r.value);
  // Each field of a text rounds on its own: 18351.3 shows 18351 and 2174.6 shows 2175.
  EXPECT_EQ(text::fill(text::euler_buckling, 18352.0L, 18351.3L),
            "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold: 18352 vs 18351");
  EXPECT_EQ(text::fill(text::fb1_exceeds_FbE, 2174.6L, 2172.4L),
            "(fb1=2175) > (FbE=2172), see NDS 2015 Section 3.9.2 - Bending and Axial Compression");
}

// Width, left alignment and zero padding are kept too. Each row is checked against both a literal
// text and the formatter.
TEST(NdsText, ADirectiveKeepsItsPrecisionAndWidth) {
  struct row {
    const char* pattern;
    long double value;
    const char* shown;
  };
  // Binary ties (5.875 is exact, and so is 0.25) round to even digits.
  const row rows[] = {
      {"%0.1f", 5.875L, "5.9"},         {"%0.1f", 0.25L, "0.2"},
      {"%0.3f", 2.0L, "2.000"},         {"%f", 1.5L, "1.500000"},
      {"%0.0f", 2.5L, "2"},             {"%0.0f", 3.5L, "4"},
      {"%0.4f", 1.0L / 3.0L, "0.3333"}, {"%0.2f", -0.001L, "-0.00"},
      {"%6.2f", 1.5L, "  1.50"},        {"%-6.2f|", 1.5L, "1.50  |"},
      {"%06.2f", -1.5L, "-01.50"},      {"%0.12f", 0.5L, "0.500000000000"},
  };
  for (const row& r : rows) {
    EXPECT_EQ(text::fill(r.pattern, r.value), r.shown) << r.pattern;
    EXPECT_EQ(text::fill(r.pattern, r.value), (stdplus::format(r.pattern) % r.value).str())
        << r.pattern;
  }
  // Width and alignment also apply to integer and text fields. A text longer than its width, such
  // as long in %3s, is not cut.
  EXPECT_EQ(text::fill("[%5d] [%-5s] [%3s]", std::uint32_t{42}, std::string("ab"),
                       std::string("long")),
            "[   42] [ab   ] [long]");
}

// The desktop program runs under the user's locale. Values that the
// formatter hands to the general number conversion (exact rounding ties,
// large values, infinities) are written as under the classic locale too.
TEST(NdsText, NumbersIgnoreADecimalCommaLocale) {
  // While this object is active, the C library writes 5.875 with two decimals as 5,88, as the
  // assertion confirms. Every check below still expects a decimal point.
  const test_support::decimal_comma_locale locale;
  ASSERT_TRUE(locale.active());
  char c_library[16];
  std::snprintf(c_library, sizeof c_library, "%.2f", 5.875);
  ASSERT_STREQ(c_library, "5,88");

  EXPECT_EQ(text::fill("%0.2f", 5.875L), "5.88");
  EXPECT_EQ(text::fill(text::uplift, std::uint32_t{12}, 240.125),
            "NDS 2015, 3.10: - WARNING: Uplift At Node 12 [240.12\"]");
  EXPECT_EQ(text::fill(text::shear, 12345678.5L, 1234567.25L),
            "fv exceeds Fv : 12345678.50 > 1234567.25");
  // 2^70, exactly.
  EXPECT_EQ(text::fill("%0.2f", std::ldexp(1.0L, 70)), "1180591620717411303424.00");
  // 0.25 to one decimal gives 0.2, the same as under the classic locale.
  EXPECT_EQ(text::fill("%0.1f", 0.25L), "0.2");
  const long double infinity = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(text::fill(text::tension, infinity),
            "ft/Ft=inf exceeds 1.0, see NDS 2015 paragraph 3.8.1");
  EXPECT_EQ(text::fill("%0.2f", -infinity), "-inf");
  // A value this large is shown in exponent form, 1.5e+20, not as a rounded whole number.
  EXPECT_EQ(text::fill(text::beam_slenderness, 1.5e20L),
            "The beam slenderness ratio for bending members, Rb=1.5e+20, exceeds 50, see NDS "
            "2015 paragraph 3.3.3.7");
  // A seven-digit node index is written without grouping separators.
  EXPECT_EQ(text::fill(text::interior_bearing, std::uint32_t{1234567}, 5.5L, std::string()),
            "NDS 2015, 3.10: Bearing Length at interior node 1234567 less than minimum required "
            "by NDS (5.50\") ");
}
