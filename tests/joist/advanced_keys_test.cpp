// The advanced kinds as the factory makes them and as they read and write
// their keys in a section of a joist file: the registrations by type id,
// the keys of every kind, the defaults of missing keys, and the values
// that do not read.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/error_text.h"
#include "joist/CD.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/custom_design_consideration.h"
#include "joist/double_member.h"
#include "joist/filename_design_consideration.h"
#include "joist/flip.h"
#include "joist/full_trim.h"
#include "joist/gusset.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "joist/register_spec_types.h"
#include "stdplus/ini_mem.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;
using test_support::error_text;
using keys = std::vector<std::pair<std::string, std::string>>;

// Every write and read in these tests uses this one section name, so keys_of looks for the keys in
// the same place write put them.
const char* const section = "Advanced/3";

// Returns the section's key/value pairs in the order the document gives them back, or an empty
// list when the section is absent. A kind that writes nothing (flip, full trim, file name note)
// therefore compares equal to an empty list. The expected lists in the tables are in key order, so
// every comparison relies on that order.
keys keys_of(const stdplus::ini_mem& document) {
  if (!document.has_section(section)) return {};
  keys found;
  for (const auto& [key, value] : document.section(section)) found.emplace_back(key, value);
  return found;
}

// Writes the modification into a fresh document and returns its keys. This lets a test compare a
// kind's whole stored state with one comparison instead of calling each getter.
keys written(const brindlast::advanced_spec& modification) {
  stdplus::ini_mem document;
  modification.write(document, section);
  return keys_of(document);
}

// For each type id from 0 to 11, the factory must make a kind that reports the same id, the name
// and the order value in the table. Its clone must keep the kind and the description.
TEST(AdvancedKinds, EveryKindIsMadeByItsTypeId) {
  // The factory knows no ids until the kinds are registered, so this call has to come before the
  // first CreateAdvancedSpec.
  brindlast::register_spec_types();
  struct row {
    int id;
    const char* name;
    double order;
  };
  // Ids 4 and 6 share the name "Missing Member" and the order 3.0, so only the type id tells them
  // apart.
  const row table[] = {
      {0, "Plywood Gusset", 4.0},
      {1, "Multiple Ply", 0.0},
      {2, "Flip Joist", 1.0},
      {3, "Double Member", 2.0},
      {4, "Missing Member", 3.0},
      {5, "Full Trim", 0.9},
      {6, "Missing Member", 3.0},
      {7, "Custom Design Consideration", 5.0},
      {8, "File Name Design Consideration", 5.0},
      {9, "Duration Factor (Cd)", 1.0},
      {10, "Change Deflection Criteria", 0.9},
      {11, "Concentrated Live Load", 0.9},
  };
  for (const row& r : table) {
    const auto modification = CreateAdvancedSpec(AdvancedSpecFactory(), r.id);
    EXPECT_EQ(modification->type_id(), r.id);
    EXPECT_EQ(modification->name(), r.name) << r.id;
    EXPECT_EQ(modification->order(), r.order) << r.id;
    // A copy is of the same kind.
    const std::unique_ptr<brindlast::advanced_spec> copy(modification->clone());
    EXPECT_EQ(copy->type_id(), r.id);
    EXPECT_EQ(copy->description(), modification->description());
  }
  // Id 12 is one past the last registered id. The factory throws, and error_text turns the throw
  // into its message so it can be compared.
  EXPECT_EQ(error_text([] { CreateAdvancedSpec(AdvancedSpecFactory(), 12); }),
            "Unknown object type id (12) passed to factory");
}

TEST(AdvancedKinds, NewSpecsStartWithTheDialogsFirstItems) {
  // A new gusset starts with 0" to 2', while a new double member and missing member have empty
  // from and to texts. That is why their descriptions hold two blanks in a row.
  EXPECT_EQ(brindlast::gusset().description(), "0\" to 2' from left end");
  EXPECT_EQ(brindlast::double_member().description(), " to  from left end on btm chord");
  EXPECT_EQ(brindlast::missing_member().description(), " to  from left end on btm chord");
  EXPECT_EQ(brindlast::missing_web().description(), " to ");
  // The missing web's description does not show its end, so the default end is checked directly.
  EXPECT_EQ(brindlast::missing_web().end(), end_type::left);
  EXPECT_EQ(brindlast::flip().description(), "n/a");
  EXPECT_EQ(brindlast::filename_design_consideration().description(),
            "Include File Name In Design Considerations");
  EXPECT_EQ(brindlast::advanced_deflection_criteria().description(), "Floor: L: L/360 DL: L/240");
  EXPECT_EQ(brindlast::CD().cd(), 1.0);
  EXPECT_EQ(brindlast::advanced_concentrated_live_load().description(),
            "Magnitude: 2000.0 lbs Application Length: 2.5' Scan Increment: 1.0\"");
}

// Each row builds a kind with some values set and checks the keys it writes. A fresh kind of the
// same type id then reads those keys, and it must write the same keys and give the same
// description.
TEST(AdvancedKinds, KeysWrittenAndReadBack) {
  struct row {
    std::function<std::unique_ptr<brindlast::advanced_spec>()> make;
    keys expected;
  };
  const row table[] = {
      {[] {
         auto modification = std::make_unique<brindlast::gusset>();
         // "1'6" has no inch mark and is written back as typed, so positions are stored as text
         // and not turned into numbers.
         modification->set_from("1'6");
         modification->set_to("4'");
         modification->set_end(end_type::right);
         return modification;
       },
       {{"End", "1"}, {"From", "1'6"}, {"To", "4'"}}},
      {[] {
         auto modification = std::make_unique<brindlast::multiple_ply>();
         modification->set_plies(3);
         return modification;
       },
       {{"Plies", "3"}}},
      {[] { return std::make_unique<brindlast::flip>(); }, {}},
      {[] {
         auto modification = std::make_unique<brindlast::double_member>();
         modification->set_from("0");
         modification->set_to("4'");
         modification->set_end(end_type::right);
         modification->set_chord(chord_type::top);
         return modification;
       },
       {{"Chord", "1"}, {"End", "1"}, {"From", "0"}, {"To", "4'"}}},
      {[] {
         auto modification = std::make_unique<brindlast::missing_member>();
         modification->set_from("2'");
         modification->set_to("3'");
         modification->set_chord(chord_type::top);
         return modification;
       },
       {{"Chord", "1"}, {"End", "0"}, {"From", "2'"}, {"To", "3'"}}},
      {[] { return std::make_unique<brindlast::full_trim>(); }, {}},
      {[] {
         auto modification = std::make_unique<brindlast::missing_web>();
         // The blanks around " 2' " survive both the write and the read.
         modification->set_from(" 2' ");
         modification->set_to("3'");
         modification->set_end(end_type::right);
         return modification;
       },
       {{"End", "1"}, {"From", " 2' "}, {"To", "3'"}}},
      {[] {
         auto modification = std::make_unique<brindlast::custom_design_consideration>();
         modification->set_message("Bearing = 3.5\"; see detail");
         return modification;
       },
       {{"message", "Bearing = 3.5\"; see detail"}}},
      {[] { return std::make_unique<brindlast::filename_design_consideration>(); }, {}},
      {[] {
         auto modification = std::make_unique<brindlast::CD>();
         modification->set_cd(1.15);
         return modification;
       },
       {{"Cd", "1.15"}}},
      {[] {
         auto modification = std::make_unique<brindlast::advanced_deflection_criteria>();
         // The setters run in a different order from the expected keys, which come out in key
         // order.
         modification->set_application(2);
         modification->set_dl_denominator(180);
         // A long double of 240.5 is written as "240.5", with no trailing zeros.
         modification->set_t_denominator(240.5L);
         modification->set_l_denominator(240);
         return modification;
       },
       {{"application", "2"},
        {"dl_denominator", "180"},
        {"l_denominator", "240"},
        {"t_denominator", "240.5"}}},
      {[] {
         auto modification = std::make_unique<brindlast::advanced_concentrated_live_load>();
         modification->set_magnitude(2500.5L);
         modification->set_scan_increment("6\"");
         // The text as typed, its blank kept.
         modification->set_application_length("2' 6\"");
         modification->set_snapshot_position("5'");
         modification->set_only_snapshot_position(true);
         // Not stored.
         modification->set_scan_start("1'");
         modification->set_scan_stop("9'");
         return modification;
       },
       {{"application_length", "2' 6\""},
        {"magnitude", "2500.5"},
        {"only_snapshot_position", "1"},
        {"scan_increment", "6\""},
        {"snapshot_position", "5'"}}},
  };
  brindlast::register_spec_types();
  for (const row& r : table) {
    const auto modification = r.make();
    SCOPED_TRACE(modification->name());
    stdplus::ini_mem document;
    modification->write(document, section);
    EXPECT_EQ(keys_of(document), r.expected);
    // A new modification of the kind reads them back whole.
    auto read = CreateAdvancedSpec(AdvancedSpecFactory(), modification->type_id());
    read->read(document, section);
    EXPECT_EQ(written(*read), r.expected);
    EXPECT_EQ(read->description(), modification->description());
  }
}

// For these kinds, a key the section lacks resets its value to the default, even if it was set
// before the read. For example, plies set to 3 read back as 2, and a Cd of 1.6 reads back as 1.0.
TEST(AdvancedKinds, MissingKeysGiveTheDefaults) {
  const stdplus::ini_mem empty;
  brindlast::gusset gusset;
  gusset.read(empty, section);
  EXPECT_EQ(written(gusset), (keys{{"End", "0"}, {"From", ""}, {"To", ""}}));
  // The end and chord are set to right and top first, so written zeros show that the read reset
  // them.
  brindlast::double_member doubled;
  doubled.set_end(end_type::right);
  doubled.set_chord(chord_type::top);
  doubled.read(empty, section);
  EXPECT_EQ(written(doubled), (keys{{"Chord", "0"}, {"End", "0"}, {"From", ""}, {"To", ""}}));
  brindlast::multiple_ply plies;
  plies.set_plies(3);
  plies.read(empty, section);
  EXPECT_EQ(plies.plies(), 2u);
  brindlast::CD cd;
  cd.set_cd(1.6);
  cd.read(empty, section);
  EXPECT_EQ(cd.cd(), 1.0);
  brindlast::custom_design_consideration custom;
  custom.set_message("x");
  custom.read(empty, section);
  EXPECT_EQ(custom.message(), "");

  // The deflection criteria keep their values for a missing key.
  brindlast::advanced_deflection_criteria criteria;
  // The criteria take only the keys that are present. The application 3 and the T denominator 180
  // stay, DL becomes 300 from the file, and L keeps the constructor's 360.
  criteria.set_application(3);
  criteria.set_t_denominator(180);
  stdplus::ini_mem partial;
  partial.set(section, "dl_denominator", "300");
  criteria.read(partial, section);
  EXPECT_EQ(criteria.application(), 3);
  EXPECT_EQ(criteria.dl_denominator(), 300);
  EXPECT_EQ(criteria.t_denominator(), 180);
  EXPECT_EQ(criteria.l_denominator(), 360);

  // The scan keeps its magnitude and texts; the snapshot settings fall
  // back to their file defaults.
  brindlast::advanced_concentrated_live_load scan;
  // The magnitude and the three texts are kept across an empty read. Only snapshot_position and
  // only_snapshot_position return to their file defaults "-1" and 0, and the scan start and stop
  // go to "-1.0".
  scan.set_magnitude(300);
  scan.set_scan_increment("2\"");
  scan.set_application_length("3'");
  scan.set_snapshot_position("4'");
  scan.set_only_snapshot_position(true);
  scan.read(empty, section);
  EXPECT_EQ(written(scan), (keys{{"application_length", "3'"},
                                 {"magnitude", "300"},
                                 {"only_snapshot_position", "0"},
                                 {"scan_increment", "2\""},
                                 {"snapshot_position", "-1"}}));
  EXPECT_EQ(scan.scan_start(), "-1.0");
  EXPECT_EQ(scan.scan_stop(), "-1.0");
}

// A key that is present must hold what the kind writes there, wholly; any
// other text is refused with the key and the text, never read as another
// value.
TEST(AdvancedKinds, ValuesThatDoNotRead) {
  // Each row puts a single key into an otherwise empty section and reads it into a factory-made
  // default of the kind.
  brindlast::register_spec_types();
  struct row {
    int id;
    const char* key;
    const char* text;
    const char* error;  // nullptr: the text reads
  };
  // An error names the key and quotes the text. The bounds shown are plies 1 to 100, End and Chord
  // 0 or 1, a magnitude up to 1000000, and denominators from 0 to 2147483647.
  const row table[] = {
      // Plies: 1 reads as one ply (nothing is widened).
      {1, "Plies", "1", nullptr},
      {1, "Plies", "3", nullptr},
      {1, "Plies", "100", nullptr},
      {1, "Plies", "3 plies", "Plies \"3 plies\" is not a whole number"},
      {1, "Plies", "2.9", "Plies \"2.9\" is not a whole number"},
      {1, "Plies", "0", "Plies \"0\" is less than 1"},
      {1, "Plies", "-3", "Plies \"-3\" is less than 1"},
      {1, "Plies", "", "Plies \"\" is not a whole number"},
      {1, "Plies", "99999999999", "Plies \"99999999999\" is more than 100"},
      {0, "End", "1", nullptr},
      {0, "End", "x", "End \"x\" is not 0 or 1"},
      {0, "End", "2", "End \"2\" is not 0 or 1"},
      {0, "End", "", "End \"\" is not 0 or 1"},
      {4, "Chord", "1", nullptr},
      {4, "Chord", "-1", "Chord \"-1\" is not 0 or 1"},
      {9, "Cd", "1.15", nullptr},
      {9, "Cd", "1.25 Construction", "Cd \"1.25 Construction\" is not a number"},
      {9, "Cd", "abc", "Cd \"abc\" is not a number"},
      {10, "dl_denominator", "300 ft", "dl_denominator \"300 ft\" is not a number"},
      // The dialog's boxes hold an int: a denominator beyond one is refused
      // before the dialog would convert it.
      {10, "dl_denominator", "2147483647", nullptr},
      {10, "t_denominator", "1e308", "t_denominator \"1e308\" is more than 2147483647"},
      {10, "l_denominator", "-360", "l_denominator \"-360\" is less than 0"},
      {10, "l_denominator", "abc", "l_denominator \"abc\" is not a number"},
      {10, "application", "x", "application \"x\" is not a whole number"},
      {11, "magnitude", "1e3", nullptr},
      {11, "magnitude", "300 lbs", "magnitude \"300 lbs\" is not a number"},
      {11, "magnitude", "", "magnitude \"\" is not a number"},
      {11, "magnitude", "1e308", "magnitude \"1e308\" is more than 1000000"},
      {11, "only_snapshot_position", "1 yes", "only_snapshot_position \"1 yes\" is not 0 or 1"},
      {11, "only_snapshot_position", "2", "only_snapshot_position \"2\" is not 0 or 1"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.text);
    stdplus::ini_mem document;
    document.set(section, r.key, r.text);
    auto modification = CreateAdvancedSpec(AdvancedSpecFactory(), r.id);
    // The keys are taken before the read so that an accepted value can be checked to have changed
    // them. This means each accepted row's text must differ from the kind's default, for example
    // Plies 1 or 3 against the default 2, and magnitude 1e3 against 2000.
    const keys before = written(*modification);
    const std::string error = error_text([&] { modification->read(document, section); });
    if (r.error) {
      EXPECT_EQ(error, r.error);
      // A refused row checks only the message. What the kind holds after a failed read is checked
      // for the deflection criteria further down.
      continue;
    }
    EXPECT_EQ(error, "no exception");
    // What reads is written back as the kind writes it.
    const keys after = written(*modification);
    // The check asks for inequality, not a match with the text, because a value like "1e3" is
    // written back in the kind's own form.
    EXPECT_NE(after, before);
  }

  // The values that read, as the kinds hold them.
  stdplus::ini_mem document;
  // Plies "1" reads as exactly one ply, and "1e3" reads as a magnitude of 1000.
  document.set(section, "Plies", "1");
  brindlast::multiple_ply plies;
  plies.read(document, section);
  EXPECT_EQ(plies.plies(), 1u);
  document.set(section, "magnitude", "1e3");
  brindlast::advanced_concentrated_live_load scan;
  scan.read(document, section);
  EXPECT_EQ(scan.magnitude(), 1000);
}

// A file's deflection denominators are held to the minimums of their
// application, as the dialog holds them: below one the check would be
// switched off or loosened (L/0 fails nowhere) without a word.
TEST(AdvancedKinds, DeflectionDenominatorsKeepTheApplicationsMinimums) {
  // Each row sets an application and one denominator text. The error, if any, is the minimum that
  // application puts on that key.
  struct row {
    const char* application;
    const char* key;
    const char* text;
    const char* error;  // nullptr: the text reads
  };
  const row table[] = {
      {"0", "dl_denominator", "240", nullptr},
      {"0", "dl_denominator", "0", "dl_denominator \"0\" is less than 240"},
      {"0", "dl_denominator", "1e-300", "dl_denominator \"1e-300\" is less than 240"},
      {"0", "dl_denominator", "0.5", "dl_denominator \"0.5\" is less than 240"},
      {"0", "l_denominator", "359.9", "l_denominator \"359.9\" is less than 360"},
      {"0", "t_denominator", "0", nullptr},
      {"1", "t_denominator", "0", "t_denominator \"0\" is less than 360"},
      {"1", "dl_denominator", "240", nullptr},
      {"2", "dl_denominator", "179", "dl_denominator \"179\" is less than 180"},
      {"2", "l_denominator", "240", nullptr},
      {"3", "dl_denominator", "120", nullptr},
      {"3", "t_denominator", "179", "t_denominator \"179\" is less than 180"},
      {"4", "l_denominator", "100", nullptr},
      {"4", "l_denominator", "99", "l_denominator \"99\" is less than 100"},
      // An application is one of the dialog's list, by name of its key.
      {"7", "dl_denominator", "100", "application \"7\" is more than 4"},
      {"5", "dl_denominator", "360", "application \"5\" is more than 4"},
      {"-1", "dl_denominator", "360", "application \"-1\" is less than 0"},
      {"1.5", "dl_denominator", "360", "application \"1.5\" is not a whole number"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::string("application ") + r.application + ", " + r.key + "=" + r.text);
    // Every other denominator at the highest minimum, so that only the row's
    // value can be refused.
    stdplus::ini_mem document;
    // The other two denominators are set to 360, the highest minimum in the table, so only the
    // row's own key can be refused. Application 0 accepts a T denominator of 0, which shows that
    // its T minimum is 0.
    for (const char* key : {"dl_denominator", "t_denominator", "l_denominator"})
      document.set(section, key, "360");
    // An application outside 0 to 4, or one that is not a whole number, is refused by the
    // application key itself, even though the row's text is for another key.
    document.set(section, "application", r.application);
    document.set(section, r.key, r.text);
    brindlast::advanced_deflection_criteria criteria;
    const std::string error = error_text([&] { criteria.read(document, section); });
    EXPECT_EQ(error, r.error ? r.error : "no exception");
    if (r.error) {
      // After a refused read, the criteria write the same keys as a new default instance. So a
      // failed read leaves no value half taken from the file.
      EXPECT_EQ(written(criteria), written(brindlast::advanced_deflection_criteria()));
    }
  }

  // A missing key keeps its value, which is held to the minimum too: the
  // custom application has a T limit, the default's 0 is below it.
  stdplus::ini_mem custom;
  // Application 4 with no denominator keys keeps the default T denominator of 0. That is below the
  // custom minimum of 100, so a kept value is held to the minimum as well.
  custom.set(section, "application", "4");
  brindlast::advanced_deflection_criteria criteria;
  EXPECT_EQ(error_text([&] { criteria.read(custom, section); }),
            "t_denominator \"0\" is less than 100");
}

}  // namespace
