// Reading a file whole only when it is a regular file: a FIFO or a socket
// is refused without waiting on it, a folder or a missing file says why,
// and a file may be refused for its size.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/watchdog.h"
#include "stdplus/files.h"
#include "stdplus/load_text_lines.h"
#include "vcl/Classes.h"

namespace {

using test_support::error_text;

using test_support::watchdog;

class RegularFiles : public ::testing::Test {
 protected:
  RegularFiles() { ::mkfifo(fifo.c_str(), 0600); }

  test_support::temp_folder m_folder{"regular_files"};
  const std::string fifo = m_folder.path("fifo");
  const watchdog m_guard;
};

TEST_F(RegularFiles, WhatCanBeReadAndWhatIsRefused) {
  const std::string text = m_folder.write("text.ini", "[a]\r\nb=1\r\n");
  EXPECT_EQ(stdplus::regular_file_bytes(text), "[a]\r\nb=1\r\n");
  EXPECT_EQ(stdplus::regular_file_bytes(m_folder.write("empty", "")), "");

  struct row {
    std::string path;
    std::string error;
  };
  const std::string missing = m_folder.path("missing");
  const std::string folder = m_folder.path();
  const row rows[] = {
      {missing, "Could not open file \"" + missing + "\": No such file or directory"},
      {folder, "Could not read file \"" + folder + "\": Is a directory"},
      {fifo, "Could not open file \"" + fifo + "\": it is not a regular file"},
      {"/dev/null", "Could not open file \"/dev/null\": it is not a regular file"},
  };
  for (const row& r : rows) EXPECT_EQ(error_text([&] { stdplus::regular_file_bytes(r.path); }), r.error) << r.path;
  EXPECT_THROW(stdplus::regular_file_bytes(fifo), stdplus::not_a_regular_file);
}

TEST_F(RegularFiles, ALimitRefusesALongerFileWithItsSize) {
  const std::string path = m_folder.write("ten", "0123456789");
  EXPECT_EQ(stdplus::regular_file_bytes(path, 10, "record"), "0123456789");
  EXPECT_EQ(error_text([&] { stdplus::regular_file_bytes(path, 9, "record"); }),
            "Could not open file \"" + path + "\": it is 10 bytes long, larger than any record can be");
  EXPECT_THROW(stdplus::regular_file_bytes(path, 9, "record"), stdplus::file_too_large);

  // A file that holds more than its size said when it was opened (one that
  // grows while it is read) is refused once it passes the limit: the
  // system's files report a size of 0 and hold their text all the same.
  const std::string growing = "/proc/self/status";
  struct stat info {};
  ASSERT_EQ(::stat(growing.c_str(), &info), 0);
  ASSERT_TRUE(S_ISREG(info.st_mode));
  ASSERT_EQ(info.st_size, 0);
  const std::string error = error_text([&] { stdplus::regular_file_bytes(growing, 100, "record"); });
  const std::string opening = "Could not open file \"" + growing + "\": it is ";
  const std::string closing = " bytes long, larger than any record can be";
  ASSERT_EQ(error.rfind(opening, 0), 0u) << error;
  ASSERT_GT(error.size(), opening.size() + closing.size());
  EXPECT_EQ(error.substr(error.size() - closing.size()), closing);
  EXPECT_GT(std::stoul(error.substr(opening.size())), 100u) << error;
}

// The copy and the text-lines loader take only a regular file as well.
TEST_F(RegularFiles, CopyAndTextLinesDoNotWaitOnAFifo) {
  EXPECT_THROW(stdplus::file_copy(fifo, m_folder.path("copy"), false), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(m_folder.path("copy")));
  TStringList lines;
  load_text_lines(fifo, text_lines_from_file, lines, false);
  EXPECT_EQ(lines.Count(), 0);
}

}  // namespace
