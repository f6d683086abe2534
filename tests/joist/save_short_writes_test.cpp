// A save whose writes the system takes only in part: write() may take
// fewer bytes than asked (go on with the rest), be interrupted by a signal
// (try again), or take nothing at all and say nothing (return 0 with errno
// untouched), which on a regular file means that no room is left. The
// writes are injected; each case saves over an existing file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist_fixture.h"

namespace {

namespace fs = std::filesystem;
using joist_fixture::entries_of;
using test_support::temp_folder;

class ShortWrites : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  temp_folder m_folder{"short_writes"};
};

TEST_F(ShortWrites, APartialOrInterruptedWriteGoesOnAndAWriteThatTakesNothingFailsAsAFullDisk) {
  const auto joist = joist_fixture::make_new_joist("12\"", "12'");
  // The bytes of the same save with the system's own writes.
  const std::string reference = m_folder.path("reference.jdf");
  brindlast::save_joist(reference, *joist, false);
  const std::string expected = temp_folder::read_file(reference);
  fs::remove(reference);
  joist->set_file_name("before.jdf");

  struct fault_case {
    const char* what;
    // The write, told how many calls came before it.
    std::function<ssize_t(int call, int fd, const void* data, std::size_t size)> write;
    // The cause of the failure; empty for a save that succeeds.
    std::string cause;
  };
  const fault_case cases[] = {
      {"one byte a call", [](int, int fd, const void* data, std::size_t) { return ::write(fd, data, 1); }, ""},
      {"interrupted by a signal first",
       [](int call, int fd, const void* data, std::size_t size) -> ssize_t {
         if (call == 0) {
           errno = EINTR;
           return -1;
         }
         return ::write(fd, data, size);
       },
       ""},
      {"nothing taken at once", [](int, int, const void*, std::size_t) -> ssize_t { return 0; },
       "No space left on device"},
      {"a part taken, then nothing",
       [](int call, int fd, const void* data, std::size_t size) -> ssize_t {
         return call == 0 ? ::write(fd, data, size / 2) : 0;
       },
       "No space left on device"},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string existing = m_folder.write("existing.jdf", "old bytes");
    int calls = 0;
    std::string error;
    {
      const joist_fixture::scoped_file_calls write(
          {.write = [&](int fd, const void* data, std::size_t size) { return c.write(calls++, fd, data, size); }});
      error = test_support::error_text([&] { brindlast::save_joist(existing, *joist, false); });
    }
    if (c.cause.empty()) {
      EXPECT_EQ(error, "no exception");
      EXPECT_EQ(temp_folder::read_file(existing), expected);
      EXPECT_EQ(joist->file_name(), existing);
    } else {
      EXPECT_EQ(error, "Could not write file \"" + existing + "\": " + c.cause);
      EXPECT_EQ(temp_folder::read_file(existing), "old bytes");
      EXPECT_EQ(joist->file_name(), "before.jdf");
    }
    EXPECT_GE(calls, 1);
    // No temporary file is left behind.
    EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"existing.jdf"});
    joist->set_file_name("before.jdf");
  }
}

}  // namespace
