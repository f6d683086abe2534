// The ways a save takes when the system refuses a step: a file system
// without unnamed files, or a process without its file links, is saved
// through a named temporary file; any other refusal ends the save with its
// cause, and no temporary file stays behind. The system calls are injected;
// each case saves over an existing file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "stdplus/file_replace.h"
#include "joist_fixture.h"

namespace {

namespace fs = std::filesystem;
using joist_fixture::entries_of;
using joist_fixture::scoped_file_calls;
using test_support::temp_folder;

class SaveFallbacks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  void SetUp() override {
    // The bytes of the same save with the system's own calls.
    const std::string reference = m_folder.path("reference.jdf");
    brindlast::save_joist(reference, *m_joist, false);
    m_expected = temp_folder::read_file(reference);
    fs::remove(reference);
  }

  // Saves over "existing.jdf" (made anew) with the calls; the error text
  // ("no exception" for a save that succeeds).
  std::string save_with(stdplus::file_replace_calls calls) {
    m_existing = m_folder.write("existing.jdf", "old bytes");
    m_joist->set_file_name("before.jdf");
    const scoped_file_calls installed(std::move(calls));
    return test_support::error_text([&] { brindlast::save_joist(m_existing, *m_joist, false); });
  }

  // The save failed with the cause: the file and the joist's name as they
  // were, nothing else in the folder but the files of others (paths).
  void expect_refused(const std::string& error, const std::string& cause,
                      const std::vector<std::string>& others = {}) const {
    EXPECT_EQ(error, "Could not write file \"" + m_existing + "\": " + cause);
    EXPECT_EQ(temp_folder::read_file(m_existing), "old bytes");
    EXPECT_EQ(m_joist->file_name(), "before.jdf");
    std::vector<std::string> expected{"existing.jdf"};
    for (const std::string& other : others) expected.push_back(fs::path(other).filename().string());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries_of(m_folder), expected);
  }

  temp_folder m_folder{"save_fallbacks"};
  std::unique_ptr<brindlast::brindlast> m_joist = joist_fixture::make_new_joist("12\"", "12'");
  std::string m_expected;
  std::string m_existing;
};

// A call that fails with the error.
template <class... Args>
auto failing(int error) {
  return [error](Args...) {
    errno = error;
    return -1;
  };
}
auto open_failing(int error) { return failing<const char*, int, mode_t>(error); }
auto link_failing(int error) { return failing<int, const char*, int, const char*, int>(error); }

// Refusals that say the unnamed file cannot be had here fall back to the
// named temporary file, and the save succeeds; other refusals are the
// save's cause.
TEST_F(SaveFallbacks, WithoutUnnamedFilesTheSaveGoesThroughANamedTemporaryFile) {
  struct fault_case {
    const char* what;
    stdplus::file_replace_calls calls;
    // The cause of the failure; empty for a save that succeeds.
    std::string cause;
  };
  const fault_case cases[] = {
      {"a file system without unnamed files", {.open_unnamed = open_failing(EOPNOTSUPP)}, ""},
      {"a system that takes the folder for a file to open", {.open_unnamed = open_failing(EISDIR)}, ""},
      {"a system that knows no unnamed files", {.open_unnamed = open_failing(EINVAL)}, ""},
      {"a process without its file links", {.linkat = link_failing(ENOENT)}, ""},
      {"an unnamed file refused otherwise", {.open_unnamed = open_failing(EACCES)}, "Permission denied"},
      {"a name refused otherwise", {.linkat = link_failing(EMLINK)}, "Too many links"},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = save_with(c.calls);
    if (!c.cause.empty()) {
      expect_refused(error, c.cause);
      continue;
    }
    EXPECT_EQ(error, "no exception");
    EXPECT_EQ(temp_folder::read_file(m_existing), m_expected);
    EXPECT_EQ(m_joist->file_name(), m_existing);
    EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"existing.jdf"});
  }
}

// A named temporary file (the fallback's, or the unnamed file's link) goes
// when the write into it or its rename over the target fails.
TEST_F(SaveFallbacks, AFailedWriteOrRenameRemovesTheTemporaryFile) {
  // What the folder held when the failing call came: the temporary file
  // beside the target shows that there was something to remove.
  std::vector<std::string> at_failure;
  const auto write_fails = [&](int, const void*, std::size_t) -> ssize_t {
    at_failure = entries_of(m_folder);
    errno = ENOSPC;
    return -1;
  };
  const auto rename_fails = [&](const char* from, const char*) {
    at_failure = entries_of(m_folder);
    EXPECT_TRUE(fs::is_regular_file(from)) << from;
    errno = EIO;
    return -1;
  };
  struct fault_case {
    const char* what;
    stdplus::file_replace_calls calls;
    std::string cause;
  };
  const fault_case cases[] = {
      {"the named file's write", {.write = write_fails, .open_unnamed = open_failing(EOPNOTSUPP)},
       "No space left on device"},
      {"the named file's rename", {.open_unnamed = open_failing(EOPNOTSUPP), .rename = rename_fails},
       "Input/output error"},
      {"the rename of the unnamed file's link", {.rename = rename_fails}, "Input/output error"},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.what);
    at_failure.clear();
    expect_refused(save_with(c.calls), c.cause);
    ASSERT_EQ(at_failure.size(), 2u);
    EXPECT_EQ(at_failure[1], "existing.jdf");
    EXPECT_EQ(at_failure[0].rfind(".brindlast-save-" + std::to_string(::getpid()) + "-", 0), 0u) << at_failure[0];
  }
}

// Another writer holds every temporary name the save tries for its unnamed
// file: the save fails, and every file of those names stays as it was; the
// save removes only what it made.
TEST_F(SaveFallbacks, TemporaryNamesTakenByOthersStay) {
  std::vector<std::string> taken;
  const auto name_taken = [&](int, const char*, int, const char* to, int) {
    std::ofstream(to) << "not the save's";
    taken.emplace_back(to);
    errno = EEXIST;
    return -1;
  };
  expect_refused(save_with({.linkat = name_taken}), "File exists", taken);
  ASSERT_FALSE(taken.empty());
  for (const std::string& file : taken) EXPECT_EQ(temp_folder::read_file(file), "not the save's") << file;
}

}  // namespace
