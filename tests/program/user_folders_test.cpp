// What a batch run meets in the user's own folders: a FIFO where a log or a
// dump goes is never waited on (nor written) and is named, a folder where
// the failure log goes is named in plain words, a template folder is a name
// and never a pattern to search the disk with (and one that names a file
// is no folder), template files longer than any of their kind are refused
// unread, a template file whose frame trips an internal check is named, a
// settings file that cannot be read is named and the defaults serve, and a
// setting that is no length names itself and its file. Each case runs the
// README's sample through the test's copy of the program, without a
// display; the copy's run is ended by program_copy's watchdog, a far net,
// so a run that hangs fails with status 124.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

// Two gigabytes: the length of the files below that no program writes.
constexpr std::uintmax_t two_gigabytes = 2ULL << 30;

class UserFolders : public ::testing::Test {
 protected:
  fs::path folder() const { return m_copy.folder(); }
  fs::path data() const { return m_copy.data(); }
  fs::path output(const std::string& name) const { return m_copy.output(name); }
  fs::path failure_log() const { return m_copy.failure_log(); }
  fs::path settings() const { return folder() / "BrindlastSelector.ini"; }
  fs::path templates() const { return folder() / "templates"; }

  void write_settings(const std::string& text) const { std::ofstream(settings()) << text; }

  // A template folder with the files that the start-up joist (J1212) and
  // the sample (J1620) need, the file named replaced by one of two
  // gigabytes of zero bytes (sparse: the length is all that counts).
  void huge_file_in_templates(const std::string& name) const {
    fs::create_directories(templates());
    for (const char* file : {"general.ini", "J1212.frame", "J1620.frame"})
      fs::copy_file(fs::path(BRINDLAST_TEMPLATE_DIR) / file, templates() / file);
    fs::resize_file(templates() / name, 0);
    fs::resize_file(templates() / name, two_gigabytes);
    write_settings("[Folders]\nTemplateFiles=" + templates().string() + "\n");
  }

  // Back to a copy without settings, outputs or templates.
  void clean() const {
    std::error_code ignored;
    for (const fs::path& made : {data(), settings(), templates()}) fs::remove_all(made, ignored);
  }

  struct run_result {
    int status = -1;
    std::string err;
  };

  run_result analyze_sample() const {
    const int status = m_copy.run("'-analyze=" + std::string(BRINDLAST_SAMPLE_JOIST) + "'");
    return {status, temp_folder::read_file(m_copy.standard_error())};
  }

 private:
  test_program::program_copy m_copy{"user_folders"};
};

// A FIFO at the solver's log or at a pass dump is passed over and named:
// the joist is analysed, the FIFO stays what it was, unwritten, and the run
// ends with the status of an output not written.
TEST_F(UserFolders, AFifoWhereALogOrADumpGoesIsNeverWaitedOn) {
  const std::string full_output = "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";
  struct row {
    fs::path fifo;
    std::string settings;
  };
  // The dump is named as the analysis names it, after the output folder.
  const row rows[] = {{data() / "BrindlastSelector.pass.log", ""}, {output("").string() + "/DL.out.xml", full_output}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.fifo.string());
    clean();
    write_settings(r.settings);
    fs::create_directories(output(""));
    ASSERT_EQ(::mkfifo(r.fifo.c_str(), 0600), 0);
    const run_result result = analyze_sample();
    EXPECT_EQ(result.status, 2) << "124: the run waited on the FIFO";
    EXPECT_EQ(result.err, "BrindlastSelector: Could not write file \"" + r.fifo.string() + "\": it is not a regular file\n");
    EXPECT_NE(temp_folder::read_file(failure_log()).find("DL failures"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(r.fifo));
  }
  // The other dumps are written.
  EXPECT_TRUE(fs::is_regular_file(output("D.out.xml")));
}

// What ends the run with a message, and what is left: nothing is analysed.
TEST_F(UserFolders, WhatCannotBeUsedIsNamedAndNothingIsAnalysed) {
  struct row {
    std::string what;
    std::function<void()> make;
    std::string err;  // standard error, every line after "BrindlastSelector: "
  };
  const std::string developer_section = "[5a02c062-3915-4f96-b600-a5a244570a18]";
  const std::string shear_key = "F16EB2AA-55B9-4DA9-BEC3-7BC9666D57D6";
  const std::string template_file = (templates() / "J1620.frame").string();
  const std::string general_ini = (templates() / "general.ini").string();
  const std::string too_long = "\": it is 2147483648 bytes long, larger than any ";
  // What a refused file of the template folder tells the user to do.
  const std::string remedy =
      "\nChoose another template folder, or the built-in templates, under Options > Change Template Folder.";
  // Only the joist analysed is reported, not the start-up joist (J1212),
  // though it misses its template too.
  // The built template folder's files that the sample and the start-up
  // joist need, with the sample's J1620.frame as made.
  const auto templates_with_sample_frame = [&](const std::string& frame) {
    fs::create_directories(templates());
    for (const char* file : {"general.ini", "J1212.frame"})
      fs::copy_file(fs::path(BRINDLAST_TEMPLATE_DIR) / file, templates() / file);
    std::ofstream(templates() / "J1620.frame", std::ios::binary) << frame;
    write_settings("[Folders]\nTemplateFiles=" + templates().string() + "\n");
  };
  // The built J1620.frame without its chord members: each of its nodes is
  // still an end of a web, an end post or an end block.
  std::string without_chords =
      temp_folder::read_file((fs::path(BRINDLAST_TEMPLATE_DIR) / "J1620.frame").string());
  for (std::size_t at = without_chords.find("\n  <member\r"); at != std::string::npos;
       at = without_chords.find("\n  <member\r", at)) {
    const std::size_t end = without_chords.find("\n  </member>", at + 1);
    ASSERT_NE(end, std::string::npos);
    const std::size_t after = without_chords.find('\n', end + 1);
    if (without_chords.substr(at, end - at).find("category=\"chord\"") != std::string::npos)
      without_chords.erase(at, after - at);
    else
      at = after;
  }
  // A member's index is its place among the members, which the removal
  // shifts: the members' indexes go.
  for (std::size_t at = without_chords.find("\n  <member\r"); at != std::string::npos;
       at = without_chords.find("\n  <member\r", at + 1)) {
    const std::size_t index = without_chords.find("\n   index=\"", at);
    ASSERT_LT(index, without_chords.find("\n  </member>", at));
    without_chords.erase(index, without_chords.find('\n', index + 1) - index);
  }
  // The member plates grip members by their place among the members too:
  // they go.
  for (std::size_t at = without_chords.find("\n      <member_plate\r"); at != std::string::npos;
       at = without_chords.find("\n      <member_plate\r", at)) {
    const std::size_t end = without_chords.find("\n      </member_plate>", at + 1);
    ASSERT_NE(end, std::string::npos);
    without_chords.erase(at, without_chords.find('\n', end + 1) - at);
  }
  ASSERT_EQ(without_chords.find("category=\"chord\""), std::string::npos);
  ASSERT_NE(without_chords.find("category=\"weba\""), std::string::npos);
  // The built J1620.frame with its 2x4 given the nominal width of a 2x9, a
  // size the flat-use factor of the member check has no value for: a
  // frame that trips an internal check of the member check.
  std::string wide_2x4 =
      temp_folder::read_file((fs::path(BRINDLAST_TEMPLATE_DIR) / "J1620.frame").string());
  const std::string nominal_width = "nominal_width=\"4\"";
  const std::size_t width_at = wide_2x4.find(nominal_width);
  ASSERT_NE(width_at, std::string::npos);
  wide_2x4.replace(width_at, nominal_width.size(), "nominal_width=\"9\"");
  const std::string gone = (folder() / "gone_folder").string();
  const row rows[] = {
      {"a pattern as the template folder", [&] { write_settings("[Folders]\nTemplateFiles=/*/*/*/*/*/\n"); },
       "The template folder \"/*/*/*/*/*/\" does not exist." + remedy},
      {"a template folder that does not exist", [&] { write_settings("[Folders]\nTemplateFiles=" + gone + "\n"); },
       "The template folder \"" + gone + "\" does not exist." + remedy},
      {"a file as the template folder",
       [&] {
         std::ofstream(templates()) << "[Folders]\n";
         write_settings("[Folders]\nTemplateFiles=" + templates().string() + "\n");
       },
       "The template folder \"" + templates().string() + "\" is not a folder." + remedy},
      {"a template file of no bytes", [&] { templates_with_sample_frame(""); },
       "The template file \"" + template_file + "\" is empty." + remedy},
      {"a template file without its chord members", [&] { templates_with_sample_frame(without_chords); },
       "The template file \"" + template_file +
           "\" has no chord members; a joist's frame has members along its bottom chord and its top chord." + remedy},
      {"a template file of 2 GB", [&] { huge_file_in_templates("J1620.frame"); },
       "Could not open file \"" + template_file + too_long + "template file can be" + remedy},
      {"a general.ini of 2 GB", [&] { huge_file_in_templates("general.ini"); },
       "Could not open file \"" + general_ini + too_long + "template settings file can be" + remedy},
      {"a folder at the sample's template",
       [&] {
         huge_file_in_templates("J1620.frame");
         fs::remove(templates() / "J1620.frame");
         fs::create_directory(templates() / "J1620.frame");
       },
       "Could not read file \"" + template_file + "\": Is a directory" + remedy},
      {"a minimum shear test member length that is no length",
       [&] { write_settings(developer_section + "\n" + shear_key + "=1,5\"\n"); },
       "The setting \"minimum shear test member length\" is \"1,5\"\" in the settings file \"" +
           settings().string() + "\" (" + developer_section + " " + shear_key + "), which is not a length"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    clean();
    r.make();
    const run_result result = analyze_sample();
    EXPECT_EQ(result.status, 0) << "124: the run did not end";
    EXPECT_EQ(result.err, "BrindlastSelector: " + r.err + "\n");
    EXPECT_FALSE(fs::is_regular_file(failure_log()));
  }

  // A frame that trips an internal check is the file's fault: the check's
  // text (whichever place in the source it names) after the file's name,
  // and what to do.
  clean();
  templates_with_sample_frame(wide_2x4);
  const run_result broken = analyze_sample();
  EXPECT_EQ(broken.status, 0);
  const std::string named = "BrindlastSelector: The template file \"" + template_file +
                            "\" is broken: Runtime failure: (false) Location:analysis/";
  EXPECT_EQ(broken.err.substr(0, named.size()), named);
  const std::string end = "):" + remedy + "\n";
  EXPECT_TRUE(broken.err.size() > named.size() + end.size() &&
              broken.err.compare(broken.err.size() - end.size(), end.size(), end) == 0)
      << broken.err;
  EXPECT_FALSE(fs::is_regular_file(failure_log()));
}

// A failure log whose place a folder takes is named as not written; the
// folder stays.
TEST_F(UserFolders, AFolderAtTheFailureLogIsNamed) {
  fs::create_directories(failure_log());
  const run_result result = analyze_sample();
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "BrindlastSelector: Could not write file \"" + failure_log().string() + "\": it is a folder\n");
  EXPECT_TRUE(fs::is_directory(failure_log()));
}

// A settings file that cannot be read is named, and the joist is analysed
// with the default settings; a UTF-8 byte order mark before the first
// section is read past (Full Output, in that section, is on).
TEST_F(UserFolders, ASettingsFileThatCannotBeReadIsNamedAndTheDefaultsServe) {
  const std::string defaults = "; the default settings are used";
  const std::string cannot_open = "BrindlastSelector: Cannot open file \"" + settings().string() + "\": ";
  struct row {
    std::string what;
    std::function<void()> make;
    std::string err;
  };
  const row rows[] = {
      {"a settings file of 2 GB", [&] { fs::resize_file((write_settings(""), settings()), two_gigabytes); },
       cannot_open + "it is 2147483648 bytes long, larger than any settings file can be" + defaults + "\n"},
      {"a folder", [&] { fs::create_directory(settings()); }, cannot_open + "it is a folder" + defaults + "\n"},
      {"a link loop",
       [&] {
         fs::create_symlink(folder() / "loop.ini", settings());
         fs::create_symlink(settings(), folder() / "loop.ini");
       },
       cannot_open + "Too many levels of symbolic links" + defaults + "\n"},
      {"UTF-16 text", [&] { write_settings(std::string("\xFF\xFE[\0O\0p\0t\0i\0o\0n\0s\0]\0", 20)); },
       cannot_open + "it is UTF-16 text, not 8-bit text" + defaults + "\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    clean();
    std::error_code ignored;
    fs::remove(folder() / "loop.ini", ignored);
    r.make();
    const run_result result = analyze_sample();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, r.err);
    EXPECT_NE(temp_folder::read_file(failure_log()).find("DL failures"), std::string::npos);
  }

  clean();
  write_settings("\xEF\xBB\xBF[5a02c062-3915-4f96-b600-a5a244570a18]\r\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\r\n");
  const run_result result = analyze_sample();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(fs::is_regular_file(output("DL.out.xml")));
}

// Section lines with blanks around them, and keys with blanks in front,
// are read as the settings they hold: the documentation's lines that turn
// Full Output on, copied as they stand in docs/running.md (indented), and a
// "[Folders] " line (a blank after its "]") that names a template folder
// that is not there. A batch run changes no setting: the file is left as
// it is.
TEST_F(UserFolders, SettingsLinesWithBlanksAroundThemAreRead) {
  const std::string page = temp_folder::read_file(std::string(BRINDLAST_SOURCE_DIR) + "/docs/running.md");
  const std::string first = "      [5a02c062-3915-4f96-b600-a5a244570a18]\n";
  const auto begin = page.find(first);
  ASSERT_NE(begin, std::string::npos) << "docs/running.md holds no indented Full Output lines";
  const std::string full_output = page.substr(begin, page.find('\n', begin + first.size()) + 1 - begin);
  ASSERT_EQ(full_output.find("      6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n", first.size()), first.size())
      << full_output;

  write_settings(full_output);
  run_result result = analyze_sample();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(fs::is_regular_file(output("DL.out.xml")));
  EXPECT_EQ(temp_folder::read_file(settings().string()), full_output);

  clean();
  const std::string gone = (folder() / "gone_folder").string();
  const std::string text = "[Folders] \n  TemplateFiles=" + gone + "\n" + full_output;
  write_settings(text);
  result = analyze_sample();
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "BrindlastSelector: The template folder \"" + gone +
                            "\" does not exist.\nChoose another template folder, or the built-in templates, under "
                            "Options > Change Template Folder.\n");
  EXPECT_FALSE(fs::is_regular_file(failure_log()));
  EXPECT_EQ(temp_folder::read_file(settings().string()), text);
}

}  // namespace
