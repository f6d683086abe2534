// The constants of the glue check come from a template folder's general.ini
// or from an archive's [Template] section: one that is missing, not a
// number, or not a finite number above zero would switch the check off
// without a word (an infinite depth makes the section's inertia infinite
// and the shear flow zero; infinity over infinity makes the ratio NaN,
// which never exceeds 1.0). The README's sample at 160 psf, whose end
// sections fail in glue shear, through the test's copy of the program:
// with the constants whole its glue failures are reported, and a file
// that does not give them is refused by name (standard error, status 0, no
// failure log).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "common/utf16_text.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "analysis_run.h"
#include "glue_sample.h"
#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;
using test_program::glue_sample::glue_failure_lines;
using test_program::glue_sample::glue_ratio;
using test_program::glue_sample::sample_with_live_load;

// What a refused file of the template folder tells the user to do.
const std::string remedy =
    "\nChoose another template folder, or the built-in templates, under Options > Change Template Folder.";

std::string sample_at_160_psf() { return sample_with_live_load("160"); }

// The glue failures of the sample at 160 psf with the 16" constants (osb
// depth 14", allowable 175 psi). DL: w = (160 + 10 + 5) psf x 16" / 144 =
// 19.44 lb/in, v = 2085.4 lb; L: w = 160 psf x 16" / 144, v = 1906.7 lb.
// Each pass fails at both ends.
std::vector<std::string> glue_failures() { return glue_failure_lines(160, 14, 175); }

class TemplateConstants : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  fs::path templates() const { return m_copy.folder() / "templates"; }
  std::string general_ini() const { return (templates() / "general.ini").string(); }

  // A copy of the built template folder, named in the settings file beside
  // the program.
  void use_template_folder() const { test_program::use_template_folder(m_copy); }

  std::string write(const std::string& name, const std::string& bytes) const {
    return test_program::write_file(m_copy, name, bytes);
  }

  using run_result = test_program::analysis_run;
  run_result analyze(const std::string& file) const { return test_program::analyze(m_copy, file); }

  test_program::program_copy m_copy{"template_constants"};
};

// 300 bytes of a fixed random sequence, with a zero byte or without any.
std::string random_bytes(bool with_zero) {
  std::mt19937 generator(20261215);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes;
  for (int i = 0; i < 300; ++i) {
    const char c = static_cast<char>(byte(generator));
    bytes += with_zero || c != '\0' ? c : '\x01';
  }
  if (with_zero) bytes[150] = '\0';
  return bytes;
}

// The text with the line that begins with start removed (with its line end).
std::string without_line(std::string text, const std::string& start) {
  const auto before = text.find("\n" + start);
  EXPECT_NE(before, std::string::npos) << start;
  if (before == std::string::npos) return text;
  return text.erase(before + 1, text.find('\n', before + 1) - before);
}

// The text with the value of the key in the section replaced.
std::string with_value(std::string text, const std::string& section, const std::string& key,
                       const std::string& value) {
  const auto in = text.find("[" + section + "]");
  EXPECT_NE(in, std::string::npos) << section;
  const auto at = text.find("\n" + key + "=", in) + key.size() + 2;
  return text.replace(at, text.find_first_of("\r\n", at) - at, value);
}

// The number of the line (from 1) of the text that is the line given.
std::string line_of(const std::string& text, const std::string& line) {
  const auto at = text.find("\n" + line + "\r\n");
  EXPECT_NE(at, std::string::npos) << line;
  return std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 2);
}

TEST_F(TemplateConstants, AGeneralIniThatDoesNotGiveEveryConstantIsRefusedByName) {
  use_template_folder();
  const std::string built = temp_folder::read_file(general_ini());
  const std::string sample = write("sample_160.jdf", sample_at_160_psf());

  // As built: the glue failures.
  const run_result whole = analyze(sample);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failures());

  // The text without a section: from its line to the next section's.
  const auto without_section = [&](const std::string& section) {
    std::string text = built;
    const auto at = text.find("[" + section + "]");
    EXPECT_NE(at, std::string::npos) << section;
    const auto next = text.find("\n[", at);
    return text.erase(at, next == std::string::npos ? std::string::npos : next + 1 - at);
  };
  const std::string file = "The template settings file \"" + general_ini() + "\"";
  const auto missing = [&](const std::string& section, const std::string& key) {
    return file + " has no key \"" + key + "\" in its section [" + section + "], which the joist needs.";
  };
  const auto not_a_number = [&](const std::string& section, const std::string& key, const std::string& value) {
    return file + " gives \"" + value + "\" for the key \"" + key + "\" in its section [" + section +
           "], which is not a finite number above zero.";
  };
  const std::string unreadable = "Could not read file \"" + general_ini() + "\": ";
  struct row {
    const char* what;
    std::string bytes;
    std::string message;
  };
  const row rows[] = {
      {"an empty file", "", missing("glue", "perimeter_of_adhesion")},
      {"the text saved as UTF-16", test_support::utf16_text(built), unreadable + "it is UTF-16 text, not 8-bit text"},
      {"the text saved as UTF-16 without its mark",
       test_support::utf16_text(built, test_support::byte_order::big_endian, false),
       unreadable + "it is UTF-16 text, not 8-bit text"},
      {"300 random bytes with a zero byte", random_bytes(true), unreadable + "it holds a zero byte, not 8-bit text"},
      {"300 random bytes without a zero byte", random_bytes(false), missing("glue", "perimeter_of_adhesion")},
      {"4096 zero bytes", std::string(4096, '\0'), unreadable + "it holds only zero bytes, not 8-bit text"},
      {"the text without [web_depth]", without_section("web_depth"), missing("web_depth", "16")},
      {"the text without [shear_flow_constant]", without_section("shear_flow_constant"),
       missing("shear_flow_constant", "16")},
      {"the text without perimeter_of_adhesion", without_line(built, "perimeter_of_adhesion="),
       missing("glue", "perimeter_of_adhesion")},
      {"the text without shear_stress_allowable", without_line(built, "shear_stress_allowable="),
       missing("glue", "shear_stress_allowable")},
      {"an empty node depth", with_value(built, "node_depth", "16", ""), not_a_number("node_depth", "16", "")},
      {"an osb depth of 0", with_value(built, "osb_depth", "16", "0"), not_a_number("osb_depth", "16", "0")},
      {"a web depth of inf", with_value(built, "web_depth", "16", "inf"), not_a_number("web_depth", "16", "inf")},
      {"a web depth of 1e39", with_value(built, "web_depth", "16", "1e39"),
       not_a_number("web_depth", "16", "1e39")},
      {"a negative shear flow constant", with_value(built, "shear_flow_constant", "16", "-0.1"),
       not_a_number("shear_flow_constant", "16", "-0.1")},
      {"an allowable glue shear of nan", with_value(built, "glue", "shear_stress_allowable", "nan"),
       not_a_number("glue", "shear_stress_allowable", "nan")},
      {"a glue perimeter in words", with_value(built, "glue", "perimeter_of_adhesion", "one inch"),
       not_a_number("glue", "perimeter_of_adhesion", "one inch")},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    write("templates/general.ini", r.bytes);
    const run_result refused = analyze(sample);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, "BrindlastSelector: " + r.message + remedy + "\n");
    EXPECT_FALSE(refused.analysed);
  }

  // Another depth's constants are not the joist's: the sample needs the
  // 16" ones only. A value followed by a unit reads as its number.
  write("templates/general.ini",
        with_value(with_value(built, "web_depth", "12", "none"), "glue", "shear_stress_allowable", "175 psi"));
  const run_result other_depth = analyze(sample);
  EXPECT_EQ(other_depth.err, "");
  EXPECT_EQ(other_depth.glue, glue_failures());
}

// A constant is read as it is written, or refused by name: "14,75" for the
// 16" osb depth (a decimal comma, as a designer in such a locale types it)
// would read as 14, with which the sample at 120 psf passes (DL glue 0.98),
// where 14.75 makes it fail (1.04). So would a number with other text after
// it; a unit after the number is read past.
TEST_F(TemplateConstants, AConstantIsReadAsWrittenOrRefusedByName) {
  use_template_folder();
  const std::string built = temp_folder::read_file(general_ini());
  const std::string sample = write("sample_120.jdf", sample_with_live_load("120"));
  EXPECT_NEAR(glue_ratio(135, 14, 175), 0.98, 1e-9);
  EXPECT_NEAR(glue_ratio(135, 14.75, 175), 1.04, 1e-9);

  // As built (14"): no glue failure.
  const run_result whole = analyze(sample);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_TRUE(whole.analysed);
  EXPECT_EQ(whole.glue, std::vector<std::string>());

  for (const char* value : {"14.75", "14.75 in", "14.75in"}) {
    SCOPED_TRACE(value);
    write("templates/general.ini", with_value(built, "osb_depth", "16", value));
    const run_result deeper = analyze(sample);
    EXPECT_EQ(deeper.err, "");
    EXPECT_EQ(deeper.glue, glue_failure_lines(120, 14.75, 175));
    EXPECT_EQ(deeper.glue.size(), 2u);  // DL at both ends
  }

  for (const char* value : {"14,75", "14\xC2\xB7" "75", "14..75", "1 000", "1_000"}) {
    SCOPED_TRACE(value);
    write("templates/general.ini", with_value(built, "osb_depth", "16", value));
    const run_result refused = analyze(sample);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, "BrindlastSelector: The template settings file \"" + general_ini() + "\" gives \"" + value +
                               "\" for the key \"16\" in its section [osb_depth], which is not a number in inches "
                               "(only the unit in, inch, inches or \" may follow the number)." +
                               remedy + "\n");
    EXPECT_FALSE(refused.analysed);
  }
}

// A constant is read in its own unit, or the file is refused by name:
// "345 kPa" for the allowable glue shear of the sample at 40 psf would read
// as 345 psi, with which it passes (DL glue 0.20), where 345 kPa = 50 psi
// fails (DL 1.39, L 1.01); "330 mm" or "14 and three quarters" for the 16"
// osb depth would read as 330" or 14". A depth in inches may be written
// 14.75" (DL glue 1.04 at 120 psf). A section line or key that is not read
// is named by its line. An archive reads its constants alike.
TEST_F(TemplateConstants, AConstantIsReadInItsOwnUnitOrRefused) {
  use_template_folder();
  const std::string built = temp_folder::read_file(general_ini());
  const std::string at_40 = write("sample_40.jdf", sample_with_live_load("40"));
  const std::string at_120 = write("sample_120.jdf", sample_with_live_load("120"));
  EXPECT_NEAR(glue_ratio(55, 14, 345), 0.20, 1e-9);
  EXPECT_NEAR(glue_ratio(55, 14, 50), 1.39, 1e-9);
  EXPECT_NEAR(glue_ratio(40, 14, 50), 1.01, 1e-9);
  EXPECT_NEAR(glue_ratio(135, 14.75, 175), 1.04, 1e-9);

  for (const char* value : {"50 psi", "50PSI", " 50 Psi "}) {
    SCOPED_TRACE(value);
    write("templates/general.ini", with_value(built, "glue", "shear_stress_allowable", value));
    const run_result read = analyze(at_40);
    EXPECT_EQ(read.err, "");
    EXPECT_EQ(read.glue, glue_failure_lines(40, 14, 50));
    EXPECT_EQ(read.glue.size(), 4u);
  }
  write("templates/general.ini", with_value(built, "osb_depth", "16", "14.75\""));
  const run_result deeper = analyze(at_120);
  EXPECT_EQ(deeper.err, "");
  EXPECT_EQ(deeper.glue, glue_failure_lines(120, 14.75, 175));

  const std::string file = "BrindlastSelector: The template settings file \"" + general_ini() + "\"";
  struct row {
    const char* section;
    const char* key;
    const char* value;
    const char* in_unit;
  };
  const char* psi = "in psi (only the unit psi may follow the number)";
  const char* inches = "in inches (only the unit in, inch, inches or \" may follow the number)";
  for (const row& r : {row{"glue", "shear_stress_allowable", "345 kPa", psi},
                       row{"glue", "shear_stress_allowable", "1 thousand", psi},
                       row{"glue", "shear_stress_allowable", "175 psi in wood", psi},
                       row{"osb_depth", "16", "330 mm", inches},
                       row{"osb_depth", "16", "14 and three quarters", inches}}) {
    SCOPED_TRACE(r.value);
    write("templates/general.ini", with_value(built, r.section, r.key, r.value));
    const run_result refused = analyze(std::string(r.section) == "glue" ? at_40 : at_120);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, file + " gives \"" + r.value + "\" for the key \"" + r.key + "\" in its section [" +
                               r.section + "], which is not a number " + r.in_unit + "." + remedy + "\n");
    EXPECT_FALSE(refused.analysed);
  }

  // A section line with a blank after its "]", a key with one before its
  // "=": the line is named.
  const auto line_of = [&](const std::string& text) {
    const auto at = built.find("\n" + text + "\n");
    EXPECT_NE(at, std::string::npos) << text;
    return std::to_string(std::count(built.begin(), built.begin() + static_cast<std::ptrdiff_t>(at) + 1, '\n') + 1);
  };
  struct line_row {
    const char* line;
    const char* damaged;
    const char* needed;
    const char* as;
  };
  for (const line_row& r : {line_row{"[osb_depth]", "[osb_depth] ", "key \"16\" in its section [osb_depth]",
                                     "its section line"},
                            line_row{"16=14", "16 =14", "key \"16\" in its section [osb_depth]", "that key"}}) {
    SCOPED_TRACE(r.damaged);
    std::string text = built;
    const auto at = text.find("\n" + std::string(r.line) + "\n") + 1;
    write("templates/general.ini", text.replace(at, std::string(r.line).size(), r.damaged));
    const run_result refused = analyze(at_120);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, file + " has no " + r.needed + ", which the joist needs: line " + line_of(r.line) + " \"" +
                               r.damaged + "\" is not read as " + r.as + "." + remedy + "\n");
    EXPECT_FALSE(refused.analysed);
  }
}

// An archive reads its constants as a template folder does: the sample at
// 70 psf archived with "100 psi" fails in glue (DL 1.07), and with
// "100 kPa" is refused by the constant's name.
TEST_F(TemplateConstants, AnArchivesConstantIsReadInItsOwnUnit) {
  const std::string description = write("sample_70.jdf", sample_with_live_load("70"));
  auto joist = brindlast::open_joist(description, false);
  joist->regenerate("");
  const std::string archive = m_copy.folder() / "sample_70.jaf";
  brindlast::save_joist(archive, *joist, true);
  const std::string saved = temp_folder::read_file(archive);
  EXPECT_NEAR(glue_ratio(85, 14, 100), 1.07, 1e-9);

  write("sample_70.jaf", with_value(saved, "Template", "glue/shear_stress_allowable", "100 psi"));
  const run_result read = analyze(archive);
  EXPECT_EQ(read.err, "");
  EXPECT_EQ(read.glue, glue_failure_lines(70, 14, 100));
  EXPECT_EQ(read.glue.size(), 2u);

  const std::string kpa = with_value(saved, "Template", "glue/shear_stress_allowable", "100 kPa");
  write("sample_70.jaf", kpa);
  const run_result refused = analyze(archive);
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.err, "BrindlastSelector: Could not read file \"" + archive +
                             "\": [Template] glue/shear_stress_allowable \"100 kPa\" is not a number in psi (only "
                             "the unit psi may follow the number): line " +
                             line_of(kpa, "glue/shear_stress_allowable=100 kPa") + "\n");
  EXPECT_FALSE(refused.analysed);
}

// An archive carries the constants with its template: one that is missing,
// not a number, or not a finite number above zero refuses the archive by
// name. The archive as the program saves it holds them all.
TEST_F(TemplateConstants, AnArchiveWithoutAConstantIsRefusedByName) {
  const std::string description = write("sample_160.jdf", sample_at_160_psf());
  auto joist = brindlast::open_joist(description, false);
  joist->regenerate("");
  const std::string archive = m_copy.folder() / "sample_160.jaf";
  brindlast::save_joist(archive, *joist, true);
  const std::string saved = temp_folder::read_file(archive);

  const run_result whole = analyze(archive);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failures());

  const std::string cannot_read = "BrindlastSelector: Could not read file \"" + archive + "\": [Template] ";
  for (const char* key : {"glue/perimeter_of_adhesion", "glue/shear_stress_allowable", "glue/shear_flow_constant",
                          "glue/osb_depth", "glue/web_depth", "glue/node_depth", "joist/length_flag"}) {
    SCOPED_TRACE(key);
    write("sample_160.jaf", without_line(saved, std::string(key) + "="));
    const run_result refused = analyze(archive);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, cannot_read + key + " is missing\n");
    EXPECT_FALSE(refused.analysed);
  }
  struct row {
    const char* key;
    const char* value;
    const char* what;
  };
  for (const row& r : {row{"glue/osb_depth", "0", "is not above zero"},
                       row{"glue/shear_stress_allowable", "-175", "is not above zero"},
                       row{"glue/web_depth", "inf", "is not a finite number"},
                       row{"glue/node_depth", "nan", "is not a number"},
                       row{"glue/perimeter_of_adhesion", "", "is not a number"}}) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.value);
    const std::string text = with_value(saved, "Template", r.key, r.value);
    write("sample_160.jaf", text);
    const run_result refused = analyze(archive);
    EXPECT_EQ(refused.err, cannot_read + r.key + " \"" + r.value + "\" " + r.what + ": line " +
                               line_of(text, std::string(r.key) + "=" + r.value) + "\n");
    EXPECT_FALSE(refused.analysed);
  }
}

// An archive is analysed with its own template and constants, never with
// the templates in use: a [Template] line damaged into "[Template] " (a
// blank after the "]") or "[template]" would make the file a description
// file, analysed with the built-in template and its allowable glue shear
// of 175 psi. The sample at 110 psf saved as an archive with an allowable
// of 100 psi fails in glue (DL 1.58, L 1.39); with 175 psi it would pass
// (DL 0.90). The damaged line refuses the file by its number and text.
TEST_F(TemplateConstants, AnArchiveWithADamagedTemplateLineIsRefusedNamingTheLine) {
  const std::string description = write("sample_110.jdf", sample_with_live_load("110"));
  auto joist = brindlast::open_joist(description, false);
  joist->regenerate("");
  const std::string archive = m_copy.folder() / "sample_110.jaf";
  brindlast::save_joist(archive, *joist, true);
  const std::string saved =
      with_value(temp_folder::read_file(archive), "Template", "glue/shear_stress_allowable", "100");
  write("sample_110.jaf", saved);
  EXPECT_NEAR(glue_ratio(125, 14, 100), 1.58, 1e-9);
  EXPECT_NEAR(glue_ratio(125, 14, 175), 0.90, 1e-9);

  const run_result whole = analyze(archive);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failure_lines(110, 14, 100));
  EXPECT_EQ(whole.glue.size(), 4u);

  // The line's number, counted from 1.
  const auto at = saved.find("\r\n[Template]\r\n") + 2;
  ASSERT_NE(at, std::string::npos + 2);
  const auto line = std::count(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
  for (const std::string damaged : {"[Template] ", "[template]"}) {
    SCOPED_TRACE(damaged);
    write("sample_110.jaf", std::string(saved).replace(at, std::string("[Template]").size(), damaged));
    const run_result refused = analyze(archive);
    EXPECT_EQ(refused.status, 0);
    const std::string why =
        damaged == "[Template] "
            ? "each line of a joist file is a section line ([name], nothing after the \"]\"), a key line "
              "(key=value), a comment (\";\" first) or blank."
            : "the joist reads the sections [General], [Supports], [Loads], [Advanced] and [Template], and the "
              "section of each item of its lists, here [Supports/0] and [Loads/0].";
    EXPECT_EQ(refused.err, "BrindlastSelector: Could not read file \"" + archive + "\": line " +
                               std::to_string(line) + " \"" + damaged + "\" is not read: " + why + "\n");
    EXPECT_FALSE(refused.analysed);
  }
}

}  // namespace
