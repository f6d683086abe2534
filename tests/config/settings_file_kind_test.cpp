// A settings file that is a FIFO is refused at once with the file error,
// never waited on; one longer than any settings file is refused unread,
// naming its length.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/watchdog.h"
#include "config/config.h"
#include "vcl/SysUtils.h"

namespace {

TEST(SettingsFileKind, AFifoIsRefusedWithoutWaiting) {
  const test_support::watchdog watchdog;  // should the read wait after all
  const test_support::temp_folder folder("settings_fifo");
  const std::string fifo = folder.path("BrindlastSelector.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_THROW(brindlast::config{fifo}, EFOpenError);
  EXPECT_EQ(test_support::error_text([&] { brindlast::config{fifo}; }),
            "Cannot open file \"" + fifo + "\": it is not a regular file");
}

TEST(SettingsFileKind, ALongerFileThanAnySettingsFileIsRefusedUnread) {
  const test_support::watchdog watchdog;
  const test_support::temp_folder folder("settings_size");
  const std::string file = folder.write("BrindlastSelector.ini", "[UserName]\nInitials=AB\n");
  // At the limit it reads; one byte more (a sparse file: the length is all
  // that counts) is refused, as is a file of two gigabytes.
  std::filesystem::resize_file(file, brindlast::max_settings_file_size);
  EXPECT_EQ(brindlast::config(file).initials(), "AB");
  for (const unsigned long long size : {brindlast::max_settings_file_size + 1, 2ULL << 30}) {
    std::filesystem::resize_file(file, size);
    EXPECT_THROW(brindlast::config{file}, EFOpenError);
    EXPECT_EQ(test_support::error_text([&] { brindlast::config{file}; }),
              "Cannot open file \"" + file + "\": it is " + std::to_string(size) +
                  " bytes long, larger than any settings file can be");
  }
}

}  // namespace
