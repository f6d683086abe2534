/*
 * Tests the settings object against an INI file in a fresh temporary folder. The tests cover
 * defaults when no file exists, each getter against its own key, loosely written values and names
 * in any case, length parsing and its error text, setters that reach the file only through
 * update_file, read and write errors, the single instance, and where the settings file is placed.
 * every_key, set_every_key and expect_every_key_set work as one set. One update_file from the
 * setters must give every_key byte for byte, and reading that file back must pass the getter
 * checks.
 */
#include <gtest/gtest.h>

#include "common/error_text.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "config/config.h"
#include "stdplus/length.h"
#include "vcl/SysUtils.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own folder, and m_file names a settings file in it that does not exist until
// write is called.
class Config : public ::testing::Test {
 protected:
  // Replaces the whole file with the bytes exactly as given, with no line-ending conversion, so
  // tests can use LF or CRLF.
  void write(const std::string& bytes) const { std::ofstream(m_file, std::ios::binary) << bytes; }
  std::string read() const { return test_support::temp_folder::read_file(m_file); }

  test_support::temp_folder m_folder{"brindlast_config"};
  // m_dir and m_file are declared after m_folder, so they are initialised after it. Moving them
  // above m_folder would read a folder not yet made.
  const fs::path& m_dir = m_folder.dir();
  std::string m_file = m_folder.path("BrindlastSelector.ini");
};

// Every key with a value other than its default, in the order the setters
// below write them.
const char* const every_key =
    "[Folders]\r\n"
    "TemplateFiles=C:\\templates\\\r\n"
    "\r\n"
    "[Options]\r\n"
    "DisplayMemberOutputs=1\r\n"
    "DisplayNodeOutputs=1\r\n"
    "VerboseOutput=1\r\n"
    "\r\n"
    "[UserName]\r\n"
    "Initials=JQD\r\n"
    "\r\n"
    "[5a02c062-3915-4f96-b600-a5a244570a18]\r\n"
    "6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\r\n"
    "b9239669-a969-4b0e-9d8b-298bc93f87a4=1\r\n"
    "e8f0612b-7baf-45be-8adf-eb1ecc1f7c33=1\r\n"
    "0EACC20E-D7FA-46A4-B362-4D797DB16C97=1\r\n"
    "F16EB2AA-55B9-4DA9-BEC3-7BC9666D57D6=2\"\r\n"
    "5D2BDF37-5129-4BC6-999B-A0130EA989C0=1\r\n"
    "23E509E8-B2A1-4287-B0AE-E3E87970749C=0\r\n"
    "\r\n"
    "[Snap15BA2AD2-1FEB-4527-AE5D-485636D7FF90]\r\n"
    "plate-supports-210C1CAB-F935-488F-98A5-4AAA039F0111=1\r\n"
    "plate-loads-DC157724-5E46-4EF9-8CCE-090BBA824833=1\r\n"
    "plate-concentrated-live-loads-DC157724-5E46-4EF9-8CCE-090BBA824833=1\r\n"
    "plate-gussets-C62F9E3E-35CB-4C71-8A46-19EED028B4A2=1\r\n"
    "plate-double-member-97733059-911D-4E21-BB1D-EDDB173AC657=1\r\n"
    "plate-missing-member-3387DB85-6706-454F-BF32-116F0DF653F9=1\r\n"
    "supports-A676E175-0B4F-4187-884C-739ECBBFACC2=3\"\r\n"
    "supports-210C1CAB-F935-488F-98A5-4AAA039F0111=4\"\r\n"
    "loads-DC157724-5E46-4EF9-8CCE-090BBA824833=5\"\r\n"
    "concentrated-live-loads-DC157724-5E46-4EF9-8CCE-090BBA824833=6\"\r\n"
    "gussets-C62F9E3E-35CB-4C71-8A46-19EED028B4A2=7\"\r\n"
    "double-member-97733059-911D-4E21-BB1D-EDDB173AC657=8\"\r\n"
    "missing-member-3387DB85-6706-454F-BF32-116F0DF653F9=9\"\r\n"
    "\r\n";

// Gives every settable key a value other than its default, so that every one of them must appear
// in the written file.
void set_every_key(brindlast::config& c) {
  c.set_template_files("C:\\templates\\");
  c.set_display_member_outputs(true);
  c.set_display_node_outputs(true);
  c.set_verbose_output(true);
  c.set_initials("JQD");
  c.set_full_output(true);
  c.set_advanced_load_commands(true);
  c.set_display_end_section_model(true);
  c.set_hide_concentrated_load_components(true);
  // Lengths are kept as text with their unit mark, and the file stores them that way (2" in
  // every_key).
  c.set_minimum_shear_test_member_length("2\"");
  c.set_allow_top_chord_supports(true);
  // Its default is true, so false is the value that differs; every_key holds it as 0, the only 0
  // in the developer section.
  c.set_show_cll_snapshot_position(false);
  c.set_snap_plate_supports(true);
  c.set_snap_plate_loads(true);
  c.set_snap_plate_concentrated_live_loads(true);
  c.set_snap_plate_gussets(true);
  c.set_snap_plate_double_member(true);
  c.set_snap_plate_missing_member(true);
  c.set_snap_end_section("3\"");
  c.set_snap_supports("4\"");
  c.set_snap_loads("5\"");
  c.set_snap_concentrated_live_loads("6\"");
  c.set_snap_gussets("7\"");
  c.set_snap_double_member("8\"");
  c.set_snap_missing_member("9\"");
}

// Takes a const object, so it serves both the object that was set and one freshly read from the
// written file.
void expect_every_key_set(const brindlast::config& c) {
  EXPECT_EQ(c.template_files(), "C:\\templates\\");
  EXPECT_TRUE(c.display_member_outputs());
  EXPECT_TRUE(c.display_node_outputs());
  EXPECT_TRUE(c.verbose_output());
  EXPECT_EQ(c.initials(), "JQD");
  EXPECT_TRUE(c.full_output());
  EXPECT_TRUE(c.advanced_load_commands());
  EXPECT_TRUE(c.hide_concentrated_load_components());
  EXPECT_EQ(c.minimum_shear_test_member_length(), "2\"");
  EXPECT_TRUE(c.allow_top_chord_supports());
  EXPECT_FALSE(c.show_cll_snapshot_position());
  EXPECT_TRUE(c.snap_plate_supports());
  EXPECT_TRUE(c.snap_plate_loads());
  EXPECT_TRUE(c.snap_plate_concentrated_live_loads());
  EXPECT_TRUE(c.snap_plate_gussets());
  EXPECT_TRUE(c.snap_plate_double_member());
  EXPECT_TRUE(c.snap_plate_missing_member());
  EXPECT_EQ(c.snap_end_section(), "3\"");
  EXPECT_EQ(c.snap_supports(), "4\"");
  EXPECT_EQ(c.snap_loads(), "5\"");
  EXPECT_EQ(c.snap_concentrated_live_loads(), "6\"");
  EXPECT_EQ(c.snap_gussets(), "7\"");
  EXPECT_EQ(c.snap_double_member(), "8\"");
  EXPECT_EQ(c.snap_missing_member(), "9\"");
}

}  // namespace

TEST_F(Config, DefaultsWithoutAFile) {
  // No file exists at m_file yet, so every getter falls back to its default.
  const brindlast::config c(m_file);
  EXPECT_EQ(c.template_files(), "");
  EXPECT_FALSE(c.display_member_outputs());
  EXPECT_FALSE(c.display_node_outputs());
  EXPECT_FALSE(c.verbose_output());
  EXPECT_EQ(c.initials(), "???");
  EXPECT_FALSE(c.full_output());
  EXPECT_FALSE(c.advanced_load_commands());
  EXPECT_TRUE(c.draw_uniform_load_lines());
  EXPECT_FALSE(c.hide_concentrated_load_components());
  // Unlike the text lengths, this one is a number, and its default compares exactly.
  EXPECT_EQ(c.minimum_gusset_length(), 24.0L);
  EXPECT_EQ(c.minimum_shear_test_member_length(), "1.0");
  EXPECT_FALSE(c.allow_top_chord_supports());
  EXPECT_TRUE(c.show_cll_snapshot_position());
  EXPECT_FALSE(c.snap_plate_supports());
  EXPECT_FALSE(c.snap_plate_loads());
  EXPECT_FALSE(c.snap_plate_concentrated_live_loads());
  EXPECT_FALSE(c.snap_plate_gussets());
  EXPECT_FALSE(c.snap_plate_double_member());
  EXPECT_FALSE(c.snap_plate_missing_member());
  EXPECT_EQ(c.snap_end_section(), "0");
  EXPECT_EQ(c.snap_supports(), "1.5\"");
  EXPECT_EQ(c.snap_loads(), "1.5\"");
  EXPECT_EQ(c.snap_concentrated_live_loads(), "0.25\"");
  EXPECT_EQ(c.snap_gussets(), "1.5\"");
  EXPECT_EQ(c.snap_double_member(), "1.5\"");
  EXPECT_EQ(c.snap_missing_member(), "1.5\"");
  EXPECT_FALSE(fs::exists(m_file));  // reading creates no file
}

TEST_F(Config, EveryGetterReadsItsOwnKey) {
  // The getter-only keys go into the developer section; a repeated section
  // of the same name is never looked at.
  const std::string developer = "[5a02c062-3915-4f96-b600-a5a244570a18]\r\n";
  std::string text = every_key;
  // Puts the two getter-only keys just after the first developer section header, so they are read
  // from that section.
  text.insert(text.find(developer) + developer.size(),
              "26FA1D46-C415-414F-8125-64D9E4B4A400=0\r\nC6F78830-A48D-460E-8CA1-82CAECB853C7=30.5\r\n");
  // The repeated section at the end sets draw_uniform_load_lines to 1. The check below expects
  // false, which shows that only the first section of a name is read.
  text += developer + "26FA1D46-C415-414F-8125-64D9E4B4A400=1\r\n";
  write(text);
  const brindlast::config c(m_file);
  expect_every_key_set(c);
  EXPECT_FALSE(c.draw_uniform_load_lines());
  EXPECT_EQ(c.minimum_gusset_length(), 30.5L);
}

TEST_F(Config, StoredValuesAndCaseInsensitiveNames) {
  write(
      "[folders]\n"
      "templatefiles=\n"
      "[OPTIONS]\n"
      "DisplayNodeOutputs=2\n"
      "displaymemberoutputs=yes\n"
      "VerboseOutput=0x1\n"
      "[5A02C062-3915-4F96-B600-A5A244570A18]\n"
      "c6f78830-a48d-460e-8ca1-82caecb853c7=abc\n"
      "26fa1d46-c415-414f-8125-64d9e4b4a400=\n"
      "[UserName]\n"
      "Initials=\n");
  const brindlast::config c(m_file);
  EXPECT_EQ(c.template_files(), "");  // empty text, not a default
  // Worked values: "2" and "0x1" read as true, while "yes" reads as false.
  EXPECT_TRUE(c.display_node_outputs());
  EXPECT_FALSE(c.display_member_outputs());
  EXPECT_TRUE(c.verbose_output());
  // "abc" is not a number, so the default of 24 is kept.
  EXPECT_EQ(c.minimum_gusset_length(), 24.0L);
  EXPECT_TRUE(c.draw_uniform_load_lines());  // empty: the default true
  EXPECT_EQ(c.initials(), "");
}

TEST_F(Config, MinimumGussetLength) {
  // "1,5" is no number here and gives the default. The expectation is the same under any locale
  // the suite runs in, the decimal-comma one included.
  const std::pair<const char*, long double> cases[] = {{"", 24.0L}, {"30.5", 30.5L}, {"1,5", 24.0L}, {"36", 36.0L}};
  for (const auto& [stored, expected] : cases) {
    write(std::string("[5a02c062-3915-4f96-b600-a5a244570a18]\nC6F78830-A48D-460E-8CA1-82CAECB853C7=") + stored +
          "\n");
    EXPECT_EQ(brindlast::config(m_file).minimum_gusset_length(), expected) << stored;
  }
}

// The length in inches; a text that is not a length names the setting, the
// file and where in the file it stands.
TEST_F(Config, MinimumShearTestMemberLengthInInches) {
  const std::string key = "[5a02c062-3915-4f96-b600-a5a244570a18]\nF16EB2AA-55B9-4DA9-BEC3-7BC9666D57D6=";
  // "1'6" is one foot six inches: 12 + 6 = 18.
  const std::pair<const char*, long double> lengths[] = {{"", 1.0L}, {"2\"", 2.0L}, {"1'6", 18.0L}};
  for (const auto& [stored, inches] : lengths) {
    // The empty case writes an empty file, so the key is missing and the default "1.0" gives one
    // inch.
    write(*stored ? key + stored + "\n" : std::string());
    EXPECT_EQ(brindlast::config(m_file).minimum_shear_test_member_inches(), inches) << stored;
  }
  // Letters, a decimal comma and a doubled sign are each refused.
  for (const char* stored : {"abc", "1,5\"", "--2"}) {
    write(key + stored + "\n");
    const brindlast::config c(m_file);
    EXPECT_THROW(c.minimum_shear_test_member_inches(), stdplus::invalid_length_specification);
    // The message quotes the stored text and names the file, section and key, so the user can find
    // the line.
    EXPECT_EQ(test_support::error_text([&] { c.minimum_shear_test_member_inches(); }),
              "The setting \"minimum shear test member length\" is \"" + std::string(stored) +
                  "\" in the settings file \"" + m_file +
                  "\" ([5a02c062-3915-4f96-b600-a5a244570a18] F16EB2AA-55B9-4DA9-BEC3-7BC9666D57D6), which is not "
                  "a length");
  }
}

TEST_F(Config, SettersReachTheFileOnlyThroughUpdateFile) {
  write("[Options]\r\nVerboseOutput=0\r\n\r\n");
  {
    brindlast::config c(m_file);
    // Setters change the object in memory at once, as the two checks below show.
    c.set_verbose_output(true);
    c.set_initials("ABC");
    EXPECT_TRUE(c.verbose_output());
    EXPECT_EQ(c.initials(), "ABC");
  }  // destroyed without update_file
  {
    brindlast::config c(m_file);
    // The first object's changes never reached the file, so this one sees the file's 0 and the
    // missing initials.
    EXPECT_FALSE(c.verbose_output());
    EXPECT_EQ(c.initials(), "???");
    c.set_verbose_output(true);
    c.update_file();
  }
  // A third object reads the value that the second one wrote.
  EXPECT_TRUE(brindlast::config(m_file).verbose_output());
}

TEST_F(Config, UpdateFileWritesEveryKeyByItsName) {
  {
    brindlast::config c(m_file);
    set_every_key(c);
    c.update_file();
  }
  // The written file must match every_key byte for byte: CRLF line ends, a blank line after each
  // section, and sections and keys in that order.
  EXPECT_EQ(read(), every_key);
  expect_every_key_set(brindlast::config(m_file));
}

TEST_F(Config, FileErrorsRaiseAndKeepTheSettings) {
  // A settings file under a plain file can be neither read nor written.
  write("");
  // m_file is now a plain file, so a path under it can be neither opened nor created. Construction
  // still succeeds, with the defaults.
  brindlast::config c(m_file + "/BrindlastSelector.ini");
  c.set_initials("XY");
  // The failed write throws EFCreateError and leaves the value in memory.
  EXPECT_THROW(c.update_file(), EFCreateError);
  EXPECT_EQ(c.initials(), "XY");

  if (::geteuid() != 0) {  // the super-user reads anything
    write("[UserName]\nInitials=AB\n");
    // With no permissions the open fails. The object records the reason in load_problem instead of
    // throwing, and serves the defaults.
    fs::permissions(m_file, fs::perms::none);
    const brindlast::config unread(m_file);
    EXPECT_EQ(unread.load_problem(),
              "Cannot open file \"" + m_file + "\": Permission denied; the default settings are used");
    EXPECT_EQ(unread.initials(), "???");
  }
}

TEST(ConfigInstance, IsOneObject) {
  // instance hands out the same object on every call.
  brindlast::config& first = brindlast::config::instance();
  EXPECT_EQ(&first, &brindlast::config::instance());
}

// The file stays beside a writable program; an installed program (a folder
// that cannot be written, here one that does not exist) keeps it in the
// user's configuration folder, which is made.
TEST_F(Config, SettingsFileBesideTheProgramOrInTheUsersConfiguration) {
  // A writable folder: the file name is appended to it as it stands.
  const std::string beside = m_folder.path() + "/";
  EXPECT_EQ(beside + "BrindlastSelector.ini", brindlast::settings_file_for(beside));

  // A folder that does not exist stands for an installed program's folder that cannot be written.
  const std::string installed = m_folder.path("missing") + "/";
  {
    // With XDG_CONFIG_HOME set, the file goes into a BrindlastSelector folder under it, and that
    // folder is created. scoped_env gives back the private home's value when the block ends.
    test_support::scoped_env xdg("XDG_CONFIG_HOME", m_folder.path().c_str());
    EXPECT_EQ(m_folder.path() + "/BrindlastSelector/BrindlastSelector.ini",
              brindlast::settings_file_for(installed));
    EXPECT_TRUE(fs::is_directory(m_folder.path("BrindlastSelector")));
  }
  {
    // Without XDG_CONFIG_HOME, the path falls back to .config under HOME.
    test_support::scoped_env xdg("XDG_CONFIG_HOME", nullptr);
    test_support::scoped_env home("HOME", m_folder.path("home").c_str());
    EXPECT_EQ(m_folder.path("home") + "/.config/BrindlastSelector/BrindlastSelector.ini",
              brindlast::settings_file_for(installed));
  }
}
