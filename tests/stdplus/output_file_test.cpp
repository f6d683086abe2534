// Output files (logs, dumps) are put in place whole when their stream
// closes: the file at the name is the new text, or, when that cannot be
// written, no file at all (never one cut short, never an earlier run's).
// Anything but a regular file at the name is left alone and never waited
// on. Every failure is named, with the file and the reason, and counted.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/output_failures_seen.h"
#include "common/temp_folder.h"
#include "common/watchdog.h"
#include "stdplus/file_replace.h"
#include "stdplus/output_failures.h"
#include "stdplus/output_file.h"

namespace {

namespace fs = std::filesystem;
using test_support::output_failures_seen;
using test_support::temp_folder;

// Installs the replacement's system calls for the scope; the system's own
// again at its end.
class scoped_calls {
 public:
  explicit scoped_calls(stdplus::file_replace_calls calls) { stdplus::set_file_replace_calls(std::move(calls)); }
  ~scoped_calls() { stdplus::set_file_replace_calls({}); }
  scoped_calls(const scoped_calls&) = delete;
  scoped_calls& operator=(const scoped_calls&) = delete;
};

std::vector<std::string> entries_of(const temp_folder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.dir())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class OutputFile : public ::testing::Test {
 protected:
  std::string could_not_write(const std::string& path, const std::string& cause) const {
    return "Could not write file \"" + path + "\": " + cause;
  }

  temp_folder m_folder{"output_file"};
  const test_support::watchdog m_guard;
  output_failures_seen m_failures;
};

TEST_F(OutputFile, TheTextReplacesTheFileWholeWhenTheStreamCloses) {
  // A longer file of an earlier run, read-only as a user may have left it.
  const std::string path = m_folder.write("run.log", std::string(10000, 'x'));
  fs::permissions(path, fs::perms::owner_read);
  {
    stdplus::output_file out(path);
    out << "new" << std::flush;
    EXPECT_EQ(temp_folder::read_file(path), std::string(10000, 'x')) << "the file changed before the close";
    EXPECT_TRUE(out.close());
    EXPECT_EQ(temp_folder::read_file(path), "new");
    // A second close writes nothing.
    fs::remove(path);
    EXPECT_TRUE(out.close());
    EXPECT_FALSE(fs::exists(path));
  }
  // The stream's end closes it; a missing file is made.
  const std::string fresh = m_folder.path("fresh.log");
  { stdplus::output_file(fresh) << "made"; }
  EXPECT_EQ(temp_folder::read_file(fresh), "made");
  // A document that an exception leaves incomplete never reaches the file;
  // a log is written with what it holds up to the error.
  const auto unwound = [](const std::string& file, stdplus::output_file::on_error on_error) {
    try {
      stdplus::output_file out(file, on_error);
      out << "half";
      throw std::runtime_error("cut short");
    } catch (const std::runtime_error&) {
    }
  };
  unwound(fresh, stdplus::output_file::on_error::drop);
  EXPECT_EQ(temp_folder::read_file(fresh), "made");
  const std::string log = m_folder.path("error.log");
  unwound(log, stdplus::output_file::on_error::write);
  EXPECT_EQ(temp_folder::read_file(log), "half");
  EXPECT_EQ(entries_of(m_folder), (std::vector<std::string>{"error.log", "fresh.log"}));
  EXPECT_EQ(m_failures.counted(), 0u);
}

// A text far longer than the stream's buffer goes into a file without a
// name while it is written, and arrives whole, in order, at the close.
TEST_F(OutputFile, ALongTextHasNoNameUntilItIsWhole) {
  const std::string path = m_folder.write("dump.xml", "an earlier run's dump");
  std::string expected;
  {
    stdplus::output_file out(path);
    for (int line = 0; line < 40000; ++line) {
      const std::string text = "line " + std::to_string(line) + std::string(static_cast<std::size_t>(line % 97), '.');
      out << text << '\n';
      expected += text + '\n';
      // Now and then a piece longer than the buffer.
      if (line % 10000 == 9999) {
        const std::string piece(200000, static_cast<char>('a' + line / 10000));
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        expected += piece;
      }
    }
    out << std::flush;
    EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"dump.xml"});
    EXPECT_EQ(temp_folder::read_file(path), "an earlier run's dump");
    EXPECT_TRUE(out.close());
  }
  ASSERT_GT(expected.size(), 2000000u);
  EXPECT_TRUE(temp_folder::read_file(path) == expected) << "the file is not the text written";
  EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"dump.xml"});
}

// A stream that failed (here its bad bit set, as a text that could not be
// made whole leaves it) puts nothing in place: it is named, and the file of
// an earlier run goes as on any failure. The failure is named each time
// it happens again after the file was written.
TEST_F(OutputFile, AFailedStreamIsNamedAndPutsNothingInPlace) {
  const std::string path = m_folder.path("failures.log");
  const auto run = [&](bool fails) {
    stdplus::output_file out(path);
    out << "DL failures\n";
    if (fails) out.setstate(std::ios::badbit);
    return out.close();
  };
  m_folder.write("failures.log", "an earlier run's log\n");
  EXPECT_FALSE(run(true));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(run(false));
  EXPECT_EQ(temp_folder::read_file(path), "DL failures\n");
  EXPECT_FALSE(run(true));
  EXPECT_FALSE(fs::exists(path));
  const std::string named = could_not_write(path, "its text could not be produced in full");
  EXPECT_EQ(m_failures.named(), (std::vector<std::string>{named, named}));
  EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{});
}

// A FIFO (with a reader waiting on it, and without), a device or a folder
// at the name is left as it is and named; so is a name in no folder.
TEST_F(OutputFile, WhatIsNoRegularFileAtTheNameIsLeftAloneAndNamed) {
  const std::string fifo = m_folder.path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(m_folder.path("folder"));
  struct row {
    std::string path;
    std::string cause;
  };
  const row rows[] = {{fifo, "it is not a regular file"},
                      {"/dev/null", "it is not a regular file"},
                      {m_folder.path("folder"), "it is a folder"},
                      {m_folder.path("missing/run.log"), "No such file or directory"}};
  for (const bool reader_waits : {false, true}) {
    // A reader on the FIFO would let a plain open for writing through.
    const int reader = reader_waits ? ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    for (const row& r : rows) {
      SCOPED_TRACE(r.path);
      const std::size_t named_before = m_failures.named().size();
      stdplus::output_file out(r.path);
      out << "dropped";
      EXPECT_FALSE(out.close());
      // A repeat of a failure is counted but named once.
      if (reader_waits) {
        EXPECT_EQ(m_failures.named().size(), named_before);
      } else {
        ASSERT_EQ(m_failures.named().size(), named_before + 1);
        EXPECT_EQ(m_failures.named().back(), could_not_write(r.path, r.cause));
      }
    }
    if (reader >= 0) {
      char byte = 0;
      EXPECT_EQ(::read(reader, &byte, 1), 0) << "the FIFO was written";
      ::close(reader);
    }
  }
  EXPECT_EQ(m_failures.counted(), 8u);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(m_folder.path("folder")));
  EXPECT_EQ(entries_of(m_folder), (std::vector<std::string>{"fifo", "folder"}));
}

// A disk that fills while the text is written: whichever way the new file
// is made (unnamed, or under a temporary name where the file system has no
// unnamed files), nothing is left at the name, the earlier run's file
// included, and nothing beside it.
TEST_F(OutputFile, AWriteThatRunsOutOfRoomLeavesNoFileAtTheName) {
  const auto full_after_some = [](int fd, const void* data, std::size_t size) -> ssize_t {
    if (size > 100) return ::write(fd, data, 100);
    errno = ENOSPC;
    return -1;
  };
  for (const bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    stdplus::file_replace_calls calls;
    calls.write = full_after_some;
    if (!unnamed)
      calls.open_unnamed = [](const char*, int, mode_t) {
        errno = EOPNOTSUPP;
        return -1;
      };
    const scoped_calls faulty(calls);
    const std::string path = m_folder.write(unnamed ? "unnamed.log" : "named.log", "an earlier run's log\n");
    stdplus::output_file out(path);
    out << std::string(1000, 'f');
    EXPECT_FALSE(out.close());
    EXPECT_EQ(m_failures.named().back(), could_not_write(path, "No space left on device"));
    EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{});
  }
  EXPECT_EQ(m_failures.counted(), 2u);
}

TEST(OutputFailures, ARepeatedFailureIsNamedOnceUntilTheFileIsWrittenAgain) {
  output_failures_seen seen;
  stdplus::report_output_failure("/d/pass.log", "Could not write file \"/d/pass.log\": No space left on device");
  stdplus::report_output_failure("/d/pass.log", "Could not write file \"/d/pass.log\": No space left on device");
  stdplus::report_output_failure("/d/DL.in.xml", "Could not write file \"/d/DL.in.xml\": No space left on device");
  stdplus::report_output_failure("/d/pass.log", "Could not write file \"/d/pass.log\": it is a folder");
  stdplus::report_output_written("/d/pass.log");
  stdplus::report_output_failure("/d/pass.log", "Could not write file \"/d/pass.log\": it is a folder");
  EXPECT_EQ(seen.named(), (std::vector<std::string>{
                              "Could not write file \"/d/pass.log\": No space left on device",
                              "Could not write file \"/d/DL.in.xml\": No space left on device",
                              "Could not write file \"/d/pass.log\": it is a folder",
                              "Could not write file \"/d/pass.log\": it is a folder",
                          }));
  EXPECT_EQ(seen.counted(), 5u);
}

}  // namespace
