// The load kinds' texts (names, locations, magnitudes), their duration
// factor rules, their length checks and their keys in a joist file, the
// older keys included.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/error_text.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/register_spec_types.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"
#include "stdplus/length.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;
using joist_fixture::make_joist;
using test_support::error_text;

// The exact message expected from set_cd_text and from read for a factor above 1.6. The table
// compares error_text against it word for word, so changing the wording breaks every such row.
const std::string too_high = "Cd values higher than 1.6 are not supported.";
// The message for a factor of zero or below. It also covers "-1e5000", which still reads as a
// number, a negative one.
const std::string not_positive = "Cd values must be greater than zero.";

TEST(LoadTexts, FactoryMakesEveryKindWithItsNameAndDefaults) {
  // The factory is filled here, before CreateLoadSpec is asked for ids 0 to 3.
  brindlast::register_spec_types();
  struct kind {
    int id;
    const char* name;
    const char* location;
    const char* magnitude;
  };
  // The defaults show in the texts. Uniform and linear loads with no magnitudes still print their
  // unit, the linear one also its zero ranges, both after a leading space. A concentrated load
  // prints nothing. Locations start at 0' from the left on the top chord, and the concentrated
  // kind's name is lower case.
  const kind table[] = {
      {0, "Standard Loads", "Entire Span", "Live:40 psf top,0 btm Dead:10 psf top,5 btm"},
      {1, "Uniform", "0' to 0' from left (top)", " psf"},
      {2, "Linearly Variable", "0' to 0' from left (top)", " Live:0 to 0 Dead:0 to 0 psf"},
      {3, "concentrated", "0' from left on top", ""},
  };
  for (const kind& k : table) {
    auto load = CreateLoadSpec(LoadSpecFactory(), k.id);
    EXPECT_EQ(load->type_id(), k.id);
    EXPECT_EQ(load->name(), k.name);
    EXPECT_EQ(load->location_text(), k.location);
    EXPECT_EQ(load->magnitude_text(), k.magnitude);
    // No kind made fresh by the factory counts as temporary.
    EXPECT_FALSE(load->temporary());
    // clone returns a raw pointer that the unique_ptr takes over. Comparing its magnitude text
    // checks that the copy keeps the defaults of its kind.
    std::unique_ptr<brindlast::load_spec> copy(load->clone());
    EXPECT_EQ(copy->magnitude_text(), k.magnitude);
  }
}

TEST(LoadTexts, MagnitudeTexts) {
  brindlast::load_standard standard;
  standard.set_top_live(12.5);
  // 999999.7 rounded to six significant digits is 1e+06, so the text switches to exponent form.
  // Magnitudes are printed at six digits, not with their full value.
  standard.set_bottom_dead(999999.7L);  // six significant digits: 1e+06
  EXPECT_EQ(standard.magnitude_text(), "Live:12.5 psf top,0 btm Dead:10 psf top,1e+06 btm");

  brindlast::load_uniform uniform;
  uniform.set_live_magnitude(40);
  uniform.set_dead_magnitude(10);
  // In psf with no horizontal part, only vertical live and dead appear. A nonzero horizontal part
  // adds the Vert and Horz sections, here in plf.
  EXPECT_EQ(uniform.magnitude_text(), "Live:40 Dead:10 psf");
  uniform.set_pounds_per_linear_foot(true);
  uniform.set_horizontal_live_magnitude(5);
  EXPECT_EQ(uniform.magnitude_text(), "Vert - Live:40 Dead:10, Horz - Live:5 Dead:0 plf");
  brindlast::load_uniform snow;
  snow.set_live_magnitude(30);
  snow.set_pounds_per_linear_foot(true);
  snow.set_cd_text("1.15 Snow Load");
  // With a Cd, only the live value is printed, and the Cd text follows the unit after a comma. A
  // horizontal part then shows as a single Horz value.
  EXPECT_EQ(snow.magnitude_text(), "30 plf, Cd:1.15 Snow Load");
  snow.set_horizontal_live_magnitude(4);
  EXPECT_EQ(snow.magnitude_text(), "Vert - 30, Horz:4 plf, Cd:1.15 Snow Load");

  brindlast::load_linearly_variable linear;
  linear.set_start_live_magnitude(40);
  linear.set_start_dead_magnitude(10);
  linear.set_end_dead_magnitude(10);
  // An end live magnitude that is never set prints as 0. The leading space of the default text
  // stays.
  EXPECT_EQ(linear.magnitude_text(), " Live:40 to 0 Dead:10 to 10 psf");

  brindlast::load_concentrated point;
  point.set_point(true);
  point.set_live_magnitude(300);
  point.set_dead_magnitude(100);
  EXPECT_EQ(point.magnitude_text(), "Live:300 Dead:100 lbs");
  brindlast::load_concentrated spread = point;
  // Turning off point makes the unit lbs/ft. A couple adds its own ft*lbs section, and any
  // horizontal part turns the vertical part into a labelled Vert section.
  spread.set_point(false);
  spread.set_couple_live_magnitude(50);
  EXPECT_EQ(spread.magnitude_text(), "Live:300 Dead:100 lbs/ft, Couple:: Live:50 Dead:0 ft*lbs");
  spread.set_horizontal_dead_magnitude(7);
  EXPECT_EQ(
      spread.magnitude_text(),
      "Vert:: Live:300 Dead:100, Horz:: Live:0 Dead:7 lbs/ft, Couple:: Live:50 Dead:0 ft*lbs");
  brindlast::load_concentrated couple;
  couple.set_couple_live_magnitude(50);
  // With only a couple set, the vertical section is left out entirely.
  EXPECT_EQ(couple.magnitude_text(), "Couple:: Live:50 Dead:0 ft*lbs");
  brindlast::load_concentrated snow_point;
  snow_point.set_point(true);
  snow_point.set_live_magnitude(300);
  snow_point.set_cd_text("1.15 Snow Load");
  // A concentrated load puts its Cd text in braces after every section, unlike the uniform load's
  // comma form.
  EXPECT_EQ(snow_point.magnitude_text(), "300 lbs{Cd:1.15 Snow Load}");
  snow_point.set_couple_live_magnitude(20);
  snow_point.set_horizontal_live_magnitude(3);
  EXPECT_EQ(snow_point.magnitude_text(),
            "Vert:: 300, Horz:: 3 lbs, Couple:: 20 ft*lbs{Cd:1.15 Snow Load}");
}

TEST(LoadTexts, LocationTextsAndBadEnumerations) {
  brindlast::load_concentrated point;
  point.set_position("2'6\"");
  // The position text is echoed as given, followed by the end word (left or right) and the chord
  // word (top or btm).
  EXPECT_EQ(point.location_text(), "2'6\" from left on top");
  point.set_end(end_type::right);
  point.set_chord(chord_type::bottom);
  EXPECT_EQ(point.location_text(), "2'6\" from right on btm");

  brindlast::load_uniform uniform;
  uniform.set_from("2'");
  uniform.set_to("6'");
  uniform.set_chord(chord_type::bottom);
  EXPECT_EQ(uniform.location_text(), "2' to 6' from left (btm)");

  // Both loads are used through the base pointer. Each pass makes both enumerations out of range
  // again, so the virtual location_text throws. The end is checked before the chord: with both bad
  // the end message wins, and once the end is valid the chord message shows.
  for (brindlast::load_spec* load :
       {static_cast<brindlast::load_spec*>(&point), static_cast<brindlast::load_spec*>(&uniform)}) {
    point.set_end(static_cast<end_type>(2));
    uniform.set_end(static_cast<end_type>(2));
    point.set_chord(static_cast<chord_type>(7));
    uniform.set_chord(static_cast<chord_type>(7));
    EXPECT_EQ(error_text([&] { load->location_text(); }), "unrecognized end_type");
    point.set_end(end_type::left);
    uniform.set_end(end_type::left);
    EXPECT_EQ(error_text([&] { load->location_text(); }), "unrecognized chord_type");
  }
}

TEST(LoadTexts, DurationFactorTextsAreCheckedBeforeTheyAreStored) {
  struct row {
    const char* text;
    long double cd;  // 0: refused
    std::string error;
  };
  // Each accepted text is stored verbatim, and its leading number becomes Cd. Each refused text
  // must leave the earlier Cd untouched.
  const row table[] = {
      {"1.0", 1.0L, ""},
      {"1.15 Snow Load", 1.15L, ""},
      {"1.6 Wind/Seismic Load - NDS 2015, IBC 2012", 1.6L, ""},
      {" 0.9 Dead", 0.9L, ""},
      {"1.61", 0, too_high},
      {"2.0 - Impact Load", 0, too_high},
      // A factor of 0 or below, or no number at all, would divide the loads
      // of the Cd passes by zero or turn them round.
      {"0", 0, not_positive},
      {"0.0 Nothing", 0, not_positive},
      {"-1.15", 0, not_positive},
      {"-1e5000", 0, not_positive},
      // A text without a leading number reads as 0, and is named.
      {"Snow Load", 0, "Cd \"Snow Load\" is not a number"},
      {"x", 0, "Cd \"x\" is not a number"},
      {"", 0, "Cd \"\" is not a number"},
      {"- 1.15", 0, "Cd \"- 1.15\" is not a number"},
      // Beyond a long double it is still a number, and far too high.
      {"1e5000", 0, too_high},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.text);
    brindlast::load_uniform uniform;
    brindlast::load_concentrated point;
    // Starting from a known valid factor of 1.25 lets the refused rows show that set_cd_text
    // checks a text before it stores it.
    uniform.set_cd_text("1.25 Construction Load");
    point.set_cd_text("1.25 Construction Load");
    if (r.error.empty()) {
      uniform.set_cd_text(r.text);
      point.set_cd_text(r.text);
      EXPECT_EQ(uniform.cd(), r.cd);
      EXPECT_EQ(point.cd(), r.cd);
      EXPECT_EQ(uniform.cd_text(), r.text);
      EXPECT_EQ(point.cd_text(), r.text);
      // Being temporary follows the parsed factor alone. Of the accepted rows, only 1.0 is not
      // temporary; 0.9 is temporary too.
      EXPECT_EQ(uniform.temporary(), r.cd != 1);
      continue;
    }
    EXPECT_EQ(error_text([&] { uniform.set_cd_text(r.text); }), r.error);
    EXPECT_EQ(error_text([&] { point.set_cd_text(r.text); }), r.error);
    EXPECT_EQ(uniform.cd(), 1.25L);
    EXPECT_EQ(point.cd(), 1.25L);
    EXPECT_EQ(uniform.cd_text(), "1.25 Construction Load");
    EXPECT_EQ(point.cd_text(), "1.25 Construction Load");

    // The same from a file, under the new key and under the older one.
    for (const char* key : {"Cd_Text", "Cd"}) {
      stdplus::ini_mem document;
      document.set("Loads/0", key, r.text);
      brindlast::load_uniform read_uniform;
      brindlast::load_concentrated read_point;
      EXPECT_EQ(error_text([&] { read_uniform.read(document, "Loads/0"); }), r.error);
      EXPECT_EQ(error_text([&] { read_point.read(document, "Loads/0"); }), r.error);
    }
  }
}

TEST(LoadTexts, LengthChecksNameLoadsBeyondTheSpan) {
  const std::string distributed =
      "\n  One or more distributed loads extends beyond the length of the joist.";
  const std::string concentrated =
      "\n  One or more concentrated loads is beyond the length of the joist.";
  // The span is 19'6", or 234 in. Every row below is measured from the right end. A load reaching
  // exactly 19'6" fits; one reaching 20' does not, whichever of From and To holds it.
  auto joist = make_joist("12\"", "19'6\"");
  struct row {
    const char* from;
    const char* to;
    bool beyond;
  };
  for (const row& r : {row{"0'", "19'6\"", false}, row{"0'", "20'", true}, row{"21'", "20'", true},
                       row{"20'", "0", true}}) {
    for (bool linear : {false, true}) {
      std::unique_ptr<brindlast::load_continuous> load;
      if (linear)
        load = std::make_unique<brindlast::load_linearly_variable>();
      else
        load = std::make_unique<brindlast::load_uniform>();
      load->set_from(r.from);
      load->set_to(r.to);
      load->set_end(end_type::right);
      std::string message;
      // check_length appends to message rather than replacing it. The concentrated cases below
      // depend on that.
      load->check_length(*joist, message);
      EXPECT_EQ(message, r.beyond ? distributed : "") << r.from << " " << r.to;
    }
  }

  std::string message;
  brindlast::load_concentrated at_span;
  at_span.set_position("19'6\"");
  at_span.check_length(*joist, message);
  EXPECT_EQ(message, "");
  brindlast::load_concentrated beyond;
  beyond.set_position("20'");
  beyond.check_length(*joist, message);
  // The second call adds the text again: repeats are not merged, so message holds it twice.
  beyond.check_length(*joist, message);
  EXPECT_EQ(message, concentrated + concentrated);

  // The standard load covers the entire span and appends nothing.
  brindlast::load_standard().check_length(*joist, message);
  EXPECT_EQ(message, concentrated + concentrated);

  // A position that is not a length makes check_length throw instead of appending. An empty To on
  // a uniform load throws the same way.
  beyond.set_position("twenty");
  EXPECT_THROW(beyond.check_length(*joist, message), stdplus::invalid_length_specification);
  brindlast::load_uniform bad;
  bad.set_to("");
  EXPECT_THROW(bad.check_length(*joist, message), stdplus::invalid_length_specification);
}

TEST(LoadTexts, KeysAreWrittenAndReadBack) {
  stdplus::ini_mem document;

  brindlast::load_standard standard;
  // This value keeps all its digits when written, not the six-digit rounding of the magnitude
  // texts.
  standard.set_top_live(12.3456789);
  standard.write(document, "Loads/0");
  const stdplus::ini_mem::key_map standard_keys{
      {"BottomDead", "5"}, {"BottomLive", "0"}, {"TopDead", "10"}, {"TopLive", "12.3456789"}};
  EXPECT_EQ(document.section("Loads/0"), standard_keys);

  brindlast::load_uniform uniform;
  uniform.set_from("2'");
  uniform.set_to("6'");
  uniform.set_end(end_type::right);
  uniform.set_live_magnitude(0.1234567);
  uniform.set_horizontal_dead_magnitude(-3);
  uniform.set_cd_text("1.15 Snow Load");
  uniform.set_pounds_per_linear_foot(true);
  uniform.write(document, "Loads/1");
  // Enumerations and flags are written as numbers: End 1 is right, Chord 1 is top (the uniform
  // default), and booleans are 0 or 1. Cd_Text holds the text as set, and HorizontalXLoad is
  // written as 0.
  const stdplus::ini_mem::key_map uniform_keys{{"Cd_Text", "1.15 Snow Load"},
                                               {"Chord", "1"},
                                               {"DeadMagnitude", "0"},
                                               {"End", "1"},
                                               {"From", "2'"},
                                               {"HorizontalDeadMagnitude", "-3"},
                                               {"HorizontalLiveMagnitude", "0"},
                                               {"HorizontalXLoad", "0"},
                                               {"LiveMagnitude", "0.1234567"},
                                               {"PoundsPerLinearFoot", "1"},
                                               {"To", "6'"}};
  EXPECT_EQ(document.section("Loads/1"), uniform_keys);
  brindlast::load_uniform uniform_back;
  uniform_back.read(document, "Loads/1");
  EXPECT_EQ(uniform_back.location_text(), uniform.location_text());
  EXPECT_EQ(uniform_back.cd(), 1.15L);
  // Read as a double, as the files have always been read.
  EXPECT_EQ(uniform_back.live_magnitude(), static_cast<long double>(0.1234567));
  EXPECT_EQ(uniform_back.magnitude_text(), uniform.magnitude_text());

  brindlast::load_linearly_variable linear;
  linear.set_from("1'");
  linear.set_to("3'");
  linear.set_chord(chord_type::bottom);
  linear.set_start_live_magnitude(40);
  linear.set_end_dead_magnitude(10);
  linear.write(document, "Loads/2");
  // A linear load writes start and end magnitudes for live and dead, with no Cd_Text and no
  // horizontal magnitudes. Chord 0 is the bottom chord.
  const stdplus::ini_mem::key_map linear_keys{{"Chord", "0"},
                                              {"End", "0"},
                                              {"EndDeadMagnitude", "10"},
                                              {"EndLiveMagnitude", "0"},
                                              {"From", "1'"},
                                              {"HorizontalXLoad", "0"},
                                              {"PoundsPerLinearFoot", "0"},
                                              {"StartDeadMagnitude", "0"},
                                              {"StartLiveMagnitude", "40"},
                                              {"To", "3'"}};
  EXPECT_EQ(document.section("Loads/2"), linear_keys);
  brindlast::load_linearly_variable linear_back;
  linear_back.read(document, "Loads/2");
  EXPECT_EQ(linear_back.location_text(), linear.location_text());
  EXPECT_EQ(linear_back.magnitude_text(), linear.magnitude_text());

  brindlast::load_concentrated point;
  point.set_position("4'");
  point.set_chord(chord_type::bottom);
  point.set_point(true);
  point.set_live_magnitude(300);
  point.set_couple_dead_magnitude(2.5);
  point.write(document, "Loads/3");
  // A concentrated load writes Cd_Text even at the default 1.0. Point is written as 1.
  const stdplus::ini_mem::key_map point_keys{{"Cd_Text", "1.0"},
                                             {"Chord", "0"},
                                             {"CoupleDeadMagnitude", "2.5"},
                                             {"CoupleLiveMagnitude", "0"},
                                             {"DeadMagnitude", "0"},
                                             {"End", "0"},
                                             {"HorizontalDeadMagnitude", "0"},
                                             {"HorizontalLiveMagnitude", "0"},
                                             {"HorizontalXLoad", "0"},
                                             {"LiveMagnitude", "300"},
                                             {"Point", "1"},
                                             {"Position", "4'"}};
  EXPECT_EQ(document.section("Loads/3"), point_keys);
  brindlast::load_concentrated point_back;
  point_back.read(document, "Loads/3");
  EXPECT_EQ(point_back.location_text(), point.location_text());
  EXPECT_EQ(point_back.magnitude_text(), point.magnitude_text());
}

TEST(LoadTexts, OlderKeysAndMissingKeysReadAsTheirDefaults) {
  stdplus::ini_mem document;
  // Only TopLive is present. The other three read as 0, not the 10, 0 and 5 that a fresh standard
  // load holds.
  document.set("Standard", "TopLive", "30");
  brindlast::load_standard standard;
  standard.read(document, "Standard");
  EXPECT_EQ(standard.top_live(), 30);
  EXPECT_EQ(standard.top_dead(), 0);
  EXPECT_EQ(standard.bottom_live(), 0);
  EXPECT_EQ(standard.bottom_dead(), 0);

  // Older uniform loads: one magnitude and the Cd as a number; no Chord key
  // reads the bottom chord.
  document.set("Uniform", "From", "0'");
  document.set("Uniform", "To", "4'");
  // The older single Magnitude key becomes the live magnitude, and dead stays 0.
  document.set("Uniform", "Magnitude", "25");
  document.set("Uniform", "Cd", "1.15");
  document.set("Uniform", "PoundsPerLinearFoot", "0");
  brindlast::load_uniform uniform;
  uniform.read(document, "Uniform");
  EXPECT_EQ(uniform.live_magnitude(), 25);
  EXPECT_EQ(uniform.dead_magnitude(), 0);
  EXPECT_EQ(uniform.cd(), 1.15L);
  EXPECT_EQ(uniform.cd_text(), "1.15");
  // With no Chord key, a uniform load reads as bottom chord, unlike the concentrated load further
  // down.
  EXPECT_EQ(uniform.chord(), chord_type::bottom);
  EXPECT_FALSE(uniform.pounds_per_linear_foot());
  stdplus::ini_mem written;
  // Writing back uses only the new keys. Cd_Text carries the old number as text, and neither Cd
  // nor Magnitude is written.
  uniform.write(written, "Uniform");
  EXPECT_EQ(written.get("Uniform", "Cd_Text", "none"), "1.15");
  EXPECT_FALSE(written.has_key("Uniform", "Cd"));
  EXPECT_FALSE(written.has_key("Uniform", "Magnitude"));
  // Once LiveMagnitude is present it wins over the older Magnitude, which still holds 25 here.
  document.set("Uniform", "LiveMagnitude", "30");
  uniform.read(document, "Uniform");
  EXPECT_EQ(uniform.live_magnitude(), 30);
  EXPECT_EQ(uniform.dead_magnitude(), 0);
  // A key that is present holds a number, wholly.
  document.set("Uniform", "DeadMagnitude", "ten");
  // The message names the key and quotes its text. A present key must hold a number with nothing
  // else after it.
  EXPECT_EQ(error_text([&] { uniform.read(document, "Uniform"); }), "DeadMagnitude \"ten\" is not a number");
  document.set("Uniform", "DeadMagnitude", "0");
  // A flag key accepts only 0 or 1.
  document.set("Uniform", "PoundsPerLinearFoot", "yes");
  EXPECT_EQ(error_text([&] { uniform.read(document, "Uniform"); }),
            "PoundsPerLinearFoot \"yes\" is not 0 or 1");

  brindlast::load_uniform empty;
  // Reading a section that does not exist leaves From and To empty, with Cd text "1.0" and Cd 1.
  empty.read(stdplus::ini_mem(), "Nothing");
  EXPECT_EQ(empty.from(), "");
  EXPECT_EQ(empty.to(), "");
  EXPECT_EQ(empty.cd_text(), "1.0");
  EXPECT_EQ(empty.cd(), 1);

  // The older StartMagnitude and EndMagnitude keys fill the live start and end. They are not
  // written back.
  document.set("Linear", "StartMagnitude", "20");
  document.set("Linear", "EndMagnitude", "5");
  brindlast::load_linearly_variable linear;
  linear.read(document, "Linear");
  EXPECT_EQ(linear.start_live_magnitude(), 20);
  EXPECT_EQ(linear.end_live_magnitude(), 5);
  stdplus::ini_mem linear_written;
  linear.write(linear_written, "Linear");
  EXPECT_FALSE(linear_written.has_key("Linear", "StartMagnitude"));

  // A horizontal load of an older file stood in the vertical magnitudes.
  document.set("Point", "HorizontalXLoad", "1");
  document.set("Point", "LiveMagnitude", "200");
  document.set("Point", "DeadMagnitude", "50");
  document.set("Point", "CoupleLiveMagnitude", "7");
  brindlast::load_concentrated point;
  point.read(document, "Point");
  EXPECT_EQ(point.horizontal_live_magnitude(), 200);
  EXPECT_EQ(point.horizontal_dead_magnitude(), 50);
  EXPECT_EQ(point.live_magnitude(), 0);
  EXPECT_EQ(point.dead_magnitude(), 0);
  EXPECT_EQ(point.couple_live_magnitude(), 7);
  EXPECT_TRUE(point.distributed());
  EXPECT_EQ(point.position(), "");
  // Without End and Chord keys the load keeps its own (left, top).
  EXPECT_EQ(point.end(), end_type::left);
  EXPECT_EQ(point.chord(), chord_type::top);
  stdplus::ini_mem point_written;
  point.write(point_written, "Point");
  // When written back, HorizontalXLoad is 0 and the values sit under the horizontal keys, so
  // reading the file again does not move them a second time.
  EXPECT_EQ(point_written.get("Point", "HorizontalXLoad", ""), "0");
  EXPECT_EQ(point_written.get("Point", "HorizontalLiveMagnitude", ""), "200");
  EXPECT_EQ(point_written.get("Point", "LiveMagnitude", ""), "0");

  document.set("Older", "Magnitude", "25");
  brindlast::load_concentrated older;
  // A concentrated load also takes the older Magnitude key as its live magnitude.
  older.read(document, "Older");
  EXPECT_EQ(older.live_magnitude(), 25);
}

}  // namespace
