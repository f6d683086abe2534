// The numbers of a joist file are read whole: a key whose text is not
// wholly a number of its kind is refused with its key and text (and its
// section), never read as another number; what the program writes, also at
// the limits of its inputs, reads back unchanged.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "common/error_text.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/number_field.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"

namespace {

using brindlast::number_field;
using brindlast::read_joist;
using brindlast::whole_number_field;
using document_text::document_of;
using document_text::text_of;
using test_support::error_text;

TEST(NumberFields, ANumberIsReadWhole) {
  struct row {
    const char* text;
    long double value;
    const char* error;  // nullptr: the text reads as value
  };
  const row rows[] = {
      {"5000", 5000, nullptr},
      {"5e3", 5000, nullptr},
      {"5E+3", 5000, nullptr},
      {" 12.5\t", 12.5L, nullptr},
      {"+7", 7, nullptr},
      {"-.5", -0.5L, nullptr},
      {"5.", 5, nullptr},
      // The nearest double to a number too small for one is zero.
      {"1e-400", 0, nullptr},
      {"5,000", 0, "is not a number"},
      {"5000 lb", 0, "is not a number"},
      {"abc", 0, "is not a number"},
      {"", 0, "is not a number"},
      {" ", 0, "is not a number"},
      {".", 0, "is not a number"},
      {"1e", 0, "is not a number"},
      {"--1", 0, "is not a number"},
      {"0x10", 0, "is not a number"},
      {"NaN", 0, "is not a number"},
      {"inf", 0, "is not a finite number"},
      {"-Infinity", 0, "is not a finite number"},
      {"1e309", 0, "is not a finite number"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string("\"") + r.text + "\"");
    if (r.error)
      EXPECT_EQ(error_text([&] { number_field("Key", r.text); }),
                std::string("Key \"") + r.text + "\" " + r.error);
    else
      EXPECT_EQ(number_field("Key", r.text), r.value);
  }
  // A text of megabytes is quoted by its start.
  const std::string digits = std::string(5'000'000, '5') + ",";
  EXPECT_EQ(error_text([&] { number_field("Key", digits); }),
            "Key \"" + std::string(40, '5') + "...\" is not a number");
}

TEST(NumberFields, AWholeNumberIsReadWholeWithinItsLimits) {
  struct row {
    const char* text;
    long long low;
    long long high;
    long long value;
    const char* error;
  };
  const row rows[] = {
      {"7", 0, 10, 7, nullptr},
      {" +3 ", 0, 10, 3, nullptr},
      {"-0", 0, 10, 0, nullptr},
      {"-2147483648", INT_MIN, INT_MAX, INT_MIN, nullptr},
      {"9223372036854775807", 0, LLONG_MAX, LLONG_MAX, nullptr},
      {"-9223372036854775808", LLONG_MIN, 0, LLONG_MIN, nullptr},
      {"7.0", 0, 10, 0, "is not a whole number"},
      {"7 joists", 0, 10, 0, "is not a whole number"},
      {"", 0, 10, 0, "is not a whole number"},
      {"-", 0, 10, 0, "is not a whole number"},
      {"1e3", 0, 10000, 0, "is not a whole number"},
      {"-1", 0, 10, 0, "is less than 0"},
      {"11", 0, 10, 0, "is more than 10"},
      {"-2147483649", INT_MIN, INT_MAX, 0, "is less than -2147483648"},
      {"99999999999999999999999", 0, 10, 0, "is more than 10"},
      {"-99999999999999999999999", -5, 10, 0, "is less than -5"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string("\"") + r.text + "\"");
    if (r.error)
      EXPECT_EQ(error_text([&] { whole_number_field("Key", r.text, r.low, r.high); }),
                std::string("Key \"") + r.text + "\" " + r.error);
    else
      EXPECT_EQ(whole_number_field("Key", r.text, r.low, r.high), r.value);
  }
}

// A magnitude of the standard load, one row per text and its neighbours:
// the refused ones end the read with the section, the key and the text.
TEST(NumberFields, ALoadMagnitudeReadsWholeAndWithinItsLimits) {
  brindlast::register_spec_types();
  struct row {
    const char* text;
    long double value;
    const char* error;
  };
  const row rows[] = {
      {"5000", 5000, nullptr},
      {"5e3", 5000, nullptr},
      {"1000000", 1e6L, nullptr},
      {"-1e6", -1e6L, nullptr},
      {"5,000", 0, "is not a number"},
      {"abc", 0, "is not a number"},
      {"NaN", 0, "is not a number"},
      {"inf", 0, "is not a finite number"},
      {"1e309", 0, "is not a finite number"},
      {"1e308", 0, "is more than 1000000"},
      {"-1e308", 0, "is less than -1000000"},
      {"1000001", 0, "is more than 1000000"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto document = document_of(std::string("[Loads]\n0=0\n[Loads/0]\nTopLive=") + r.text + "\n");
    if (r.error) {
      EXPECT_EQ(error_text([&] { read_joist(document, false); }),
                std::string("[Loads/0] TopLive \"") + r.text + "\" " + r.error);
      continue;
    }
    const auto joist = read_joist(document, false);
    ASSERT_EQ(joist->loads_count(), 1);
    EXPECT_EQ(dynamic_cast<const brindlast::load_standard&>(*joist->load(0)).top_live(), r.value);
  }
}

// Every number key of every kind: a text that no number begins ("x") and
// one that a number only begins ("1x") are refused alike, each with its
// section, key and text and the kind of value the key holds.
TEST(NumberFields, EveryNumberKeyOfEveryKindIsReadWhole) {
  brindlast::register_spec_types();
  const char* const number = "is not a number";
  const char* const whole = "is not a whole number";
  const char* const flag = "is not 0 or 1";
  struct row {
    const char* list;
    int id;
    const char* key;
    const char* what;
  };
  const row rows[] = {
      {"Supports", 0, "SquashLeft", flag},
      {"Supports", 0, "SquashRight", flag},
      {"Supports", 1, "End", flag},
      {"Supports", 2, "Chord", flag},
      {"Supports", 3, "Squash", flag},
      {"Supports", 4, "FixHorizontal", flag},
      {"Supports", 4, "FixVertical", flag},
      {"Supports", 4, "FixRotation", flag},
      {"Loads", 0, "TopLive", number},
      {"Loads", 0, "TopDead", number},
      {"Loads", 0, "BottomLive", number},
      {"Loads", 0, "BottomDead", number},
      {"Loads", 1, "Magnitude", number},
      {"Loads", 1, "LiveMagnitude", number},
      {"Loads", 1, "DeadMagnitude", number},
      {"Loads", 1, "HorizontalLiveMagnitude", number},
      {"Loads", 1, "HorizontalDeadMagnitude", number},
      {"Loads", 1, "End", flag},
      {"Loads", 1, "Chord", flag},
      {"Loads", 1, "HorizontalXLoad", flag},
      {"Loads", 1, "PoundsPerLinearFoot", flag},
      {"Loads", 2, "StartMagnitude", number},
      {"Loads", 2, "StartLiveMagnitude", number},
      {"Loads", 2, "EndMagnitude", number},
      {"Loads", 2, "EndLiveMagnitude", number},
      {"Loads", 2, "StartDeadMagnitude", number},
      {"Loads", 2, "EndDeadMagnitude", number},
      {"Loads", 2, "PoundsPerLinearFoot", flag},
      {"Loads", 3, "Magnitude", number},
      {"Loads", 3, "LiveMagnitude", number},
      {"Loads", 3, "DeadMagnitude", number},
      {"Loads", 3, "HorizontalLiveMagnitude", number},
      {"Loads", 3, "HorizontalDeadMagnitude", number},
      {"Loads", 3, "CoupleLiveMagnitude", number},
      {"Loads", 3, "CoupleDeadMagnitude", number},
      {"Loads", 3, "Point", flag},
      {"Loads", 3, "End", flag},
      {"Loads", 3, "Chord", flag},
      {"Loads", 3, "HorizontalXLoad", flag},
      {"Advanced", 0, "End", flag},
      {"Advanced", 1, "Plies", whole},
      {"Advanced", 3, "End", flag},
      {"Advanced", 3, "Chord", flag},
      {"Advanced", 4, "Chord", flag},
      {"Advanced", 6, "End", flag},
      {"Advanced", 9, "Cd", number},
      {"Advanced", 10, "dl_denominator", number},
      {"Advanced", 10, "t_denominator", number},
      {"Advanced", 10, "l_denominator", number},
      {"Advanced", 10, "application", whole},
      {"Advanced", 11, "magnitude", number},
      {"Advanced", 11, "only_snapshot_position", flag},
  };
  for (const row& r : rows) {
    for (const char* text : {"x", "1x"}) {
      SCOPED_TRACE(std::string(r.list) + " " + r.key + "=" + text);
      const std::string section = std::string(r.list) + "/0";
      const auto document = document_of("[" + std::string(r.list) + "]\n0=" + std::to_string(r.id) + "\n[" +
                                        section + "]\n" + r.key + "=" + text + "\n");
      EXPECT_EQ(error_text([&] { read_joist(document, false); }),
                "[" + section + "] " + r.key + " \"" + text + "\" " + r.what);
    }
  }

  // The list's own keys (the kinds' type ids), and the archive's.
  EXPECT_EQ(error_text([&] { read_joist(document_of("[Supports]\n0=0x\n"), false); }),
            "[Supports] 0 \"0x\" is not a whole number");
  struct template_row {
    const char* key;
    const char* text;
    const char* what;
  };
  for (const template_row& r : {template_row{"LinesCount", "2 lines", whole},
                                template_row{"LinesCount", "-1", "is less than 0"},
                                template_row{"joist/length_flag", "256", "is more than 255"},
                                template_row{"glue/perimeter_of_adhesion", "1,0",
                                             "is not a number in inches (only the unit in, inch, inches or \" may "
                                             "follow the number)"},
                                template_row{"glue/shear_stress_allowable", "175 kPa",
                                             "is not a number in psi (only the unit psi may follow the number)"},
                                template_row{"glue/shear_flow_constant", "nan", number},
                                template_row{"glue/osb_depth", "-inf", "is not a finite number"},
                                template_row{"glue/web_depth", "x", number},
                                template_row{"glue/node_depth", "", number}}) {
    SCOPED_TRACE(r.key);
    const auto document = document_of(std::string("[Template]\n0=<plane_frame/>\n") + r.key + "=" + r.text + "\n");
    EXPECT_EQ(error_text([&] { read_joist(document, true); }),
              std::string("[Template] ") + r.key + " \"" + r.text + "\" " + r.what);
  }
  // With two bad constants the first in the file's order is named.
  EXPECT_EQ(error_text([&] {
              read_joist(document_of("[Template]\n0=<plane_frame/>\nglue/perimeter_of_adhesion=a\n"
                                     "glue/node_depth=b\njoist/length_flag=256\n"),
                         true);
            }),
            std::string("[Template] glue/perimeter_of_adhesion \"a\" ") + number);
}

// A template constant of infinity ("inf", as the program once wrote a
// per-depth constant that a template folder's general settings lacked) is
// refused: the glue check would not run on it.
TEST(NumberFields, AnArchivedConstantOfInfinityIsRefused) {
  EXPECT_EQ(error_text([&] {
              read_joist(document_of("[Template]\n0=<plane_frame/>\nLinesCount=1\nglue/web_depth=inf\n"
                                     "glue/osb_depth=9.875\n"),
                         true);
            }),
            "[Template] glue/web_depth \"inf\" is not a finite number");
}

// The values at the limits of the inputs, as the window and the dialogs can
// give them, are written and read back to the same text.
TEST(NumberFields, FilesWrittenAtTheLimitsReadBackUnchanged) {
  brindlast::register_spec_types();
  auto joist = joist_fixture::make_new_joist("16\"", "20'");
  joist->set_quantity(UINT_MAX);
  joist->set_orientation(INT_MIN);
  joist->set_spacing("120\"");
  auto standard = std::make_unique<brindlast::load_standard>();
  standard->set_top_live(1e6L);
  standard->set_top_dead(-1e6L);
  standard->set_bottom_live(999999.7L);  // six digits would make it 1e+06
  joist->add_load(std::move(standard));
  auto point = std::make_unique<brindlast::load_concentrated>();
  point->set_position("5'");
  point->set_couple_live_magnitude(-1e6L);
  point->set_horizontal_dead_magnitude(1e-300L);
  joist->add_load(std::move(point));
  auto variable = std::make_unique<brindlast::load_linearly_variable>();
  variable->set_from("1'");
  variable->set_to("2'");
  variable->set_end_dead_magnitude(1e6L);
  joist->add_load(std::move(variable));

  const std::string text = text_of(*joist, false);
  EXPECT_NE(text.find("\r\nQuantity=4294967295\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nOrientation=-2147483648\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nBottomLive=999999.7\r\n"), std::string::npos);
  const auto reopened = read_joist(document_of(text), false);
  EXPECT_EQ(text_of(*reopened, false), text);
}

}  // namespace
