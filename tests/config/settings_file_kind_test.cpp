// A settings file that is a FIFO is refused at once with the file error,
// never waited on.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
