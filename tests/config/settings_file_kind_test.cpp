// What stands at the settings file's name and cannot be read as one (a
// FIFO, never waited on; a folder; a link loop; a file longer than any
// settings file, refused unread; text of 16-bit characters) is named, and
// the settings are the defaults. A UTF-8 byte order mark is read past. The
// file is written whole or not at all: a disk that fills while it is
// written leaves the old file as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/utf16_text.h"
#include "common/watchdog.h"
#include "config/config.h"
#include "stdplus/file_replace.h"
#include "vcl/SysUtils.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

constexpr const char* defaults_used = "; the default settings are used";

// The file system takes 40 bytes of each write and then has no room left,
// while the object lives.
class disk_full_after_40_bytes {
 public:
  disk_full_after_40_bytes() {
    stdplus::file_replace_calls calls;
    calls.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
      if (size > 40) return ::write(fd, data, 40);
      errno = ENOSPC;
      return -1;
    };
    stdplus::set_file_replace_calls(calls);
  }
  ~disk_full_after_40_bytes() { stdplus::set_file_replace_calls({}); }
  disk_full_after_40_bytes(const disk_full_after_40_bytes&) = delete;
  disk_full_after_40_bytes& operator=(const disk_full_after_40_bytes&) = delete;
};

// Bytes as a trace shows them: zero bytes and control characters escaped.
std::string escaped(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
      text += c;
    } else {
      text += "\\x";
      text += digits[b >> 4];
      text += digits[b & 15];
    }
  }
  return text;
}

class SettingsFileKind : public ::testing::Test {
 protected:
  std::string cannot_open(const std::string& cause) const {
    return "Cannot open file \"" + m_file + "\": " + cause + defaults_used;
  }

  const test_support::watchdog m_watchdog;  // should a read wait after all
  temp_folder m_folder{"settings_kind"};
  const std::string m_file = m_folder.path("BrindlastSelector.ini");
};

TEST_F(SettingsFileKind, WhatCannotBeReadIsNamedAndTheDefaultsServe) {
  struct row {
    const char* what;
    std::function<void()> make;
    std::string problem;  // empty: nothing to name
  };
  const std::string utf16 = std::string("\xFF\xFE[\0U\0s\0e\0r\0N\0a\0m\0e\0]\0\r\0\n\0", 24);
  const row rows[] = {
      {"a FIFO", [&] { ::mkfifo(m_file.c_str(), 0600); }, cannot_open("it is not a regular file")},
      {"a folder", [&] { fs::create_directory(m_file); }, cannot_open("it is a folder")},
      {"a link loop",
       [&] {
         fs::create_symlink(m_folder.path("loop"), m_file);
         fs::create_symlink(m_file, m_folder.path("loop"));
       },
       cannot_open("Too many levels of symbolic links")},
      {"UTF-16 text", [&] { m_folder.write("BrindlastSelector.ini", utf16 + "I\0n\0i\0t\0"); },
       cannot_open("it is UTF-16 text, not 8-bit text")},
      {"UTF-16 text without its mark", [&] { m_folder.write("BrindlastSelector.ini", utf16.substr(2)); },
       cannot_open("it is UTF-16 text, not 8-bit text")},
      {"UTF-16 text after a UTF-8 byte order mark",
       [&] { m_folder.write("BrindlastSelector.ini", "\xEF\xBB\xBF" + utf16); },
       cannot_open("it is UTF-16 text, not 8-bit text")},
      {"UTF-16 text without its mark after a UTF-8 byte order mark",
       [&] { m_folder.write("BrindlastSelector.ini", "\xEF\xBB\xBF" + utf16.substr(2)); },
       cannot_open("it is UTF-16 text, not 8-bit text")},
      // At the limit it reads (blank lines make up its length); one byte
      // more is refused unread (a sparse file: the length is all that
      // counts).
      {"a file of the longest length",
       [&] {
         std::string text = "[UserName]\nInitials=AB\n";
         text.resize(brindlast::max_settings_file_size, '\n');
         m_folder.write("BrindlastSelector.ini", text);
       },
       ""},
      {"a file a byte longer",
       [&] {
         m_folder.write("BrindlastSelector.ini", "[UserName]\nInitials=AB\n");
         fs::resize_file(m_file, brindlast::max_settings_file_size + 1);
       },
       cannot_open("it is 1048577 bytes long, larger than any settings file can be")},
      // A link to nothing leads to a file not yet written.
      {"a link to nothing", [&] { fs::create_symlink(m_folder.path("nowhere.ini"), m_file); }, ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::error_code ignored;
    for (const char* name : {"BrindlastSelector.ini", "loop"}) fs::remove_all(m_folder.path(name), ignored);
    r.make();
    const brindlast::config settings(m_file);
    EXPECT_EQ(settings.load_problem(), r.problem);
    EXPECT_EQ(settings.initials(), r.problem.empty() && fs::is_regular_file(m_file) ? "AB" : "???");
  }
}

TEST_F(SettingsFileKind, AUtf8ByteOrderMarkIsReadPast) {
  m_folder.write("BrindlastSelector.ini",
                 "\xEF\xBB\xBF[5a02c062-3915-4f96-b600-a5a244570a18]\r\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\r\n"
                 "[UserName]\r\nInitials=AB\r\n");
  const brindlast::config settings(m_file);
  EXPECT_EQ(settings.load_problem(), "");
  EXPECT_TRUE(settings.full_output());
  EXPECT_EQ(settings.initials(), "AB");
}

// A settings file that exists but was not read holds the user's settings
// all the same: a change is kept in memory, the file is never written over,
// and the first write says so, naming the file and the reason.
TEST_F(SettingsFileKind, AFileThatWasNotReadIsNeverWrittenOver) {
  const std::string utf16 = test_support::utf16_text(
      "[Folders]\r\nTemplateFiles=/home/me/my templates/\r\n\r\n[UserName]\r\nInitials=MWB\r\n");
  struct row {
    const char* what;
    std::string bytes;
    std::string reason;
  };
  std::string long_file = "[UserName]\r\nInitials=MWB\r\n";
  long_file.resize(brindlast::max_settings_file_size + 1, ' ');
  std::vector<row> rows = {
      {"UTF-16 text", utf16, "it is UTF-16 text, not 8-bit text"},
      {"UTF-16 text after a UTF-8 byte order mark", "\xEF\xBB\xBF" + utf16, "it is UTF-16 text, not 8-bit text"},
      {"a file over 1 MiB", long_file, "it is 1048577 bytes long, larger than any settings file can be"},
      {"8-bit text with a zero byte in a later line",
       "[Folders]\r\nTemplateFiles=/home/me/my templates/\r\n\r\n[UserName]\r\nInitials=M" + std::string(1, '\0') +
           "WB\r\n",
       "it holds a zero byte, not 8-bit text"},
      {"8-bit text with a zero byte in its first line",
       "[Fold" + std::string(1, '\0') + "ers]\r\nTemplateFiles=/home/me/my templates/\r\n\r\n[UserName]\r\nInitials=MWB\r\n",
       "it holds a zero byte, not 8-bit text"},
      // What a crash during a write may leave: its length in zero bytes.
      {"zero bytes only", std::string(4096, '\0'), "it holds only zero bytes, not 8-bit text"},
      {"one zero byte", std::string(1, '\0'), "it holds only zero bytes, not 8-bit text"},
      {"zero bytes only after a UTF-8 byte order mark", "\xEF\xBB\xBF" + std::string(4096, '\0'),
       "it holds only zero bytes, not 8-bit text"},
      // Zero bytes at both parities, as a block of them beside text leaves
      // them: no UTF-16.
      {"8-bit text after a block of zero bytes",
       std::string(64, '\0') + "[UserName]\r\nInitials=MWB\r\n", "it holds a zero byte, not 8-bit text"},
  };
  // UTF-16 without its mark, in either byte order, whose first line shows
  // no zero byte beside a "[" (the settings stand in later lines).
  const char* const first_lines[] = {"", "; my settings", "Initials=MWB", " [Folders]"};
  for (const auto order : {test_support::byte_order::little_endian, test_support::byte_order::big_endian})
    for (const char* first : first_lines)
      rows.push_back({"UTF-16 text without its mark",
                      test_support::utf16_text(std::string(first) +
                                                   "\r\n[Folders]\r\nTemplateFiles=/home/me/my templates/\r\n\r\n"
                                                   "[UserName]\r\nInitials=MWB\r\n",
                                               order, false),
                      "it is UTF-16 text, not 8-bit text"});
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.what) + ", beginning \"" +
                 escaped(r.bytes.substr(0, 12)) + "\"");
    m_folder.write("BrindlastSelector.ini", r.bytes);
    brindlast::config settings(m_file);
    ASSERT_EQ(settings.load_problem(), cannot_open(r.reason));
    EXPECT_EQ(settings.template_files(), "");
    settings.set_display_node_outputs(true);
    EXPECT_EQ(test_support::error_text([&] { settings.update_file(); }),
              "Could not write file \"" + m_file + "\": it could not be read (" + r.reason +
                  "), so it is left as it is; the changed settings last until the program ends");
    // Said once; the changes stay in memory.
    settings.set_initials("XY");
    EXPECT_NO_THROW(settings.update_file());
    EXPECT_TRUE(settings.display_node_outputs());
    EXPECT_EQ(settings.initials(), "XY");
    EXPECT_TRUE(temp_folder::read_file(m_file) == r.bytes) << "the file was written over";
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_folder.dir()), fs::directory_iterator()),
              std::vector<fs::path>{m_file});
  }
}

// Blanks (and tabs) in front of a section line or a key, and after a
// section line's "]", are passed over, so that the README's indented lines
// and a "[Folders] " line are read; a value keeps its text. The file is
// left as it is until a setting changes, and the write then keeps every
// setting it held.
TEST_F(SettingsFileKind, SectionLinesWithBlanksAroundThemAreRead) {
  const std::string text =
      "      [5a02c062-3915-4f96-b600-a5a244570a18]\n"
      "      6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n"
      "[Folders] \n"
      "\tTemplateFiles=/home/me/my templates/\n"
      " [UserName]\t \n"
      "  Initials=M B\n";
  m_folder.write("BrindlastSelector.ini", text);
  brindlast::config settings(m_file);
  EXPECT_EQ(settings.load_problem(), "");
  EXPECT_TRUE(settings.full_output());
  EXPECT_EQ(settings.template_files(), "/home/me/my templates/");
  EXPECT_EQ(settings.initials(), "M B");
  EXPECT_EQ(temp_folder::read_file(m_file), text);

  settings.set_display_node_outputs(true);
  settings.update_file();
  const brindlast::config again(m_file);
  EXPECT_TRUE(again.full_output());
  EXPECT_EQ(again.template_files(), "/home/me/my templates/");
  EXPECT_EQ(again.initials(), "M B");
  EXPECT_TRUE(again.display_node_outputs());
  const std::string written = temp_folder::read_file(m_file);
  for (const char* line : {"[5a02c062-3915-4f96-b600-a5a244570a18]\r\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\r\n",
                           "[Folders]\r\nTemplateFiles=/home/me/my templates/\r\n", "[UserName]\r\nInitials=M B\r\n"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
}

// A comment line, indented or not, is passed over: it holds no setting,
// and a write of the settings leaves it out.
TEST_F(SettingsFileKind, IndentedCommentLinesArePassedOver) {
  m_folder.write("BrindlastSelector.ini", "[UserName]\n   ; note\n\t;Initials=XY\nInitials=AB\n; last\n");
  brindlast::config settings(m_file);
  EXPECT_EQ(settings.load_problem(), "");
  EXPECT_EQ(settings.initials(), "AB");
  settings.set_display_node_outputs(true);
  settings.update_file();
  const std::string written = temp_folder::read_file(m_file);
  EXPECT_EQ(written.find(';'), std::string::npos) << written;
  EXPECT_NE(written.find("[UserName]\r\nInitials=AB\r\n"), std::string::npos) << written;
}

// The disk fills while the settings are written: the error names the file
// and the reason, the file keeps every line it held, and nothing is left
// beside it.
TEST_F(SettingsFileKind, AFileThatCannotBeWrittenWholeIsKeptAsItWas) {
  const std::string before = "[Folders]\r\nTemplateFiles=/home/me/my templates/\r\n\r\n[UserName]\r\nInitials=AB\r\n\r\n";
  m_folder.write("BrindlastSelector.ini", before);
  brindlast::config settings(m_file);
  settings.set_initials("CD");
  {
    const disk_full_after_40_bytes full;
    EXPECT_EQ(test_support::error_text([&] { settings.update_file(); }),
              "Could not write file \"" + m_file + "\": No space left on device");
    EXPECT_THROW(settings.update_file(), EFCreateError);
  }
  EXPECT_EQ(temp_folder::read_file(m_file), before);
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(m_folder.dir()), fs::directory_iterator()),
            std::vector<fs::path>{m_file});
  EXPECT_EQ(settings.initials(), "CD");
  // Written whole once the disk has room.
  settings.update_file();
  EXPECT_EQ(brindlast::config(m_file).initials(), "CD");
  EXPECT_EQ(brindlast::config(m_file).template_files(), "/home/me/my templates/");
}

}  // namespace
