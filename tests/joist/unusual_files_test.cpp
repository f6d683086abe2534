// Joist files that are not what their names say, files that are no files,
// files too large to be joist files, and saves that are killed half way.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/watchdog.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_pin.h"
#include "joist_fixture.h"

namespace {

namespace fs = std::filesystem;
using brindlast::open_joist;
using brindlast::save_joist;
using joist_fixture::make_new_joist;
using test_support::error_text;
using joist_fixture::entries_of;
using test_support::temp_folder;

using test_support::watchdog;

// A listening socket at the path: a file system entry that is no file.
class unix_socket {
 public:
  explicit unix_socket(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bound = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~unix_socket() {
    if (m_fd >= 0) ::close(m_fd);
  }
  unix_socket(const unix_socket&) = delete;
  unix_socket& operator=(const unix_socket&) = delete;
  bool bound = false;

 private:
  int m_fd;
};

class UnusualFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  temp_folder m_folder{"unusual_files"};
};

// The kind follows the content wherever the name says otherwise: a
// description file named ".jaf" opens as a description, an archive named
// ".jdf" as an archive with its own template.
TEST_F(UnusualFiles, TheContentTellsTheKind) {
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  struct row {
    const char* name;
    bool archive;
  };
  for (const row r : {row{"description.jaf", false}, row{"archive.jdf", true}, row{"description.jdf", false},
                      row{"archive.jaf", true}, row{"no_extension", true}}) {
    SCOPED_TRACE(r.name);
    const std::string path = m_folder.path(r.name);
    save_joist(path, *joist, r.archive);
    const auto opened = open_joist(path);
    EXPECT_EQ(opened->embedded_template(), r.archive);
    EXPECT_EQ(opened->base_frame() != nullptr, r.archive);
    EXPECT_EQ(opened->file_name(), path);
    EXPECT_EQ(opened->span_text(), "12'");
  }
}

// An archive's template section begins with the line [Template] (blanks in
// front of it passed over, as for every section line). A line that is
// meant for it but reads otherwise, one with blanks inside or after it or
// in other letters, would make the file a description file, analysed with
// whatever templates and constants are in use: the file is refused
// instead, naming the line by its number (as an editor counts lines, with
// LF, CR LF or a lone CR ending one) and its text, whichever way it is
// opened. So is any other section line that is not read.
TEST_F(UnusualFiles, ADamagedTemplateLineIsRefusedNamingIt) {
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const std::string path = m_folder.path("archive.jaf");
  save_joist(path, *joist, true);
  const std::string saved = temp_folder::read_file(path);
  const auto at = saved.find("\r\n[Template]\r\n") + 2;
  ASSERT_NE(at, std::string::npos + 2);
  const auto line = std::to_string(std::count(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
  const auto with_line = [&](const std::string& text, const std::string& line_end) {
    std::string bytes = saved;
    bytes.replace(at, std::string("[Template]").size(), text);
    std::string ended;
    for (std::size_t from = 0, to; from < bytes.size(); from = to + 2) {
      to = bytes.find("\r\n", from);
      if (to == std::string::npos) to = bytes.size();
      ended += bytes.substr(from, to - from) + (to < bytes.size() ? line_end : "");
    }
    return ended;
  };

  // A line that is no section line, and one of a section that is not read.
  const std::string no_section_line =
      "each line of a joist file is a section line ([name], nothing after the \"]\"), a key line (key=value), a "
      "comment (\";\" first) or blank.";
  const std::string no_such_section =
      "the joist reads the sections [General], [Supports], [Loads], [Advanced] and [Template], and the section of "
      "each item of its lists, here [Supports/0] and [Loads/0].";
  struct row {
    const char* damaged;
    const std::string& why;
  };
  for (const row r : {row{"[Template] ", no_section_line}, row{"[template]", no_such_section},
                      row{"[TEMPLATE]", no_such_section}, row{"  [template]  ", no_section_line},
                      row{"[ Template ]", no_such_section}, row{"\t[Template]\t", no_section_line},
                      row{"[Tem plate]", no_such_section}}) {
    for (const char* line_end : {"\r\n", "\n", "\r"}) {
      SCOPED_TRACE(std::string(r.damaged) + (line_end[0] == '\n' ? " LF" : line_end[1] == '\n' ? " CR LF" : " CR"));
      m_folder.write("archive.jaf", with_line(r.damaged, line_end));
      const std::string refusal =
          "Could not read file \"" + path + "\": line " + line + " \"" + r.damaged + "\" is not read: " + r.why;
      EXPECT_EQ(error_text([&] { open_joist(path); }), refusal);
      EXPECT_EQ(error_text([&] { open_joist(path, true); }), refusal);
      EXPECT_EQ(error_text([&] { open_joist(path, false); }), refusal);
    }
  }

  // Blanks in front of the line are passed over, as for every section line.
  m_folder.write("archive.jaf", with_line("  [Template]", "\r\n"));
  const auto opened = open_joist(path);
  EXPECT_TRUE(opened->embedded_template());
  EXPECT_NE(opened->base_frame(), nullptr);
  // A section in other letters, or a line with a blank after its "]",
  // after the template, is refused alike by its number.
  const std::string whole = with_line("[Template]", "\r\n");
  const auto last = std::to_string(std::count(whole.begin(), whole.end(), '\n') + 1);
  m_folder.write("archive.jaf", whole + "[general]\r\nSpan=20'\r\n");
  EXPECT_EQ(error_text([&] { open_joist(path); }),
            "Could not read file \"" + path + "\": line " + last + " \"[general]\" is not read: " + no_such_section);
  m_folder.write("archive.jaf", whole + "[Loads] \r\n");
  EXPECT_EQ(error_text([&] { open_joist(path); }),
            "Could not read file \"" + path + "\": line " + last + " \"[Loads] \" is not read: " + no_section_line);
}

// The largest archive the program writes: the longest, deepest joist with
// items of every list, hundreds of them. Its size stays far below the
// limit of what opens.
TEST_F(UnusualFiles, TheLargestArchiveIsFarBelowTheLimit) {
  auto joist = make_new_joist("18\"", "30'");
  for (int i = 0; i < 200; ++i) {
    joist->add_support(std::make_unique<brindlast::support_pin>());
    joist->add_load(std::make_unique<brindlast::load_uniform>());
    joist->add_load(std::make_unique<brindlast::load_concentrated>());
  }
  joist->add_advanced(std::make_unique<brindlast::advanced_concentrated_live_load>());
  joist->regenerate("");
  const std::string path = m_folder.path("largest.jaf");
  save_joist(path, *joist, true);
  const auto size = fs::file_size(path);
  RecordProperty("archive_bytes", std::to_string(size));
  EXPECT_LT(size * 16, brindlast::max_joist_file_size) << size;
  EXPECT_EQ(open_joist(path)->loads_count(), 401);
}

// A file longer than any joist file is refused before it is read; the
// message gives its size. (Sparse: it takes no room on the disk.)
TEST_F(UnusualFiles, AFileTooLargeForAJoistFileIsRefusedWithItsSize) {
  const std::string path = m_folder.path("huge.jdf");
  m_folder.write("huge.jdf", "[General]\r\n");
  const std::uintmax_t size = brindlast::max_joist_file_size + 1;
  fs::resize_file(path, size);
  const std::string expected = "Could not open file \"" + path + "\": it is " + std::to_string(size) +
                               " bytes long, larger than any joist file can be";
  EXPECT_EQ(error_text([&] { open_joist(path, false); }), expected);
  EXPECT_EQ(error_text([&] { open_joist(path); }), expected);
}

// A FIFO, a socket, or a link to either, is never replaced by a saved file,
// and nothing is waited for.
TEST_F(UnusualFiles, SavingOntoWhatIsNoRegularFileIsRefused) {
  const watchdog guard;
  const auto joist = make_new_joist("12\"", "12'");
  joist->set_file_name("before.jdf");
  const std::string fifo = m_folder.path("fifo.jdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socket = m_folder.path("socket.jdf");
  const unix_socket listening(socket);
  ASSERT_TRUE(listening.bound);
  const std::string link = m_folder.path("link.jdf");
  fs::create_symlink(fifo, link);
  for (const std::string& path : {fifo, socket, link}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(error_text([&] { save_joist(path, *joist, false); }),
              "Could not write file \"" + path + "\": it is not a regular file");
    EXPECT_EQ(joist->file_name(), "before.jdf");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_socket(socket));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(entries_of(m_folder), (std::vector<std::string>{"fifo.jdf", "link.jdf", "socket.jdf"}));
}

// A link to nothing is kept: the save writes the file it names where that
// can be made. A loop of links, or a link into a missing folder, is refused.
TEST_F(UnusualFiles, SavingThroughALinkKeepsTheLink) {
  const auto joist = make_new_joist("12\"", "12'");
  const std::string dangling = m_folder.path("dangling.jdf");
  fs::create_symlink("target.jdf", dangling);
  save_joist(dangling, *joist, false);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_TRUE(fs::is_regular_file(m_folder.path("target.jdf")));
  EXPECT_EQ(open_joist(dangling)->span_text(), "12'");
  EXPECT_EQ(joist->file_name(), dangling);

  const std::string loop_a = m_folder.path("a.jdf");
  const std::string loop_b = m_folder.path("b.jdf");
  fs::create_symlink(loop_b, loop_a);
  fs::create_symlink(loop_a, loop_b);
  const std::string nowhere = m_folder.path("nowhere.jdf");
  fs::create_symlink(m_folder.path("missing/target.jdf"), nowhere);
  struct row {
    std::string path;
    const char* cause;
  };
  for (const row& r : {row{loop_a, "Too many levels of symbolic links"}, row{nowhere, "No such file or directory"}}) {
    SCOPED_TRACE(r.path);
    EXPECT_EQ(error_text([&] { save_joist(r.path, *joist, false); }),
              "Could not write file \"" + r.path + "\": " + r.cause);
    EXPECT_TRUE(fs::is_symlink(r.path));
  }
  EXPECT_EQ(entries_of(m_folder),
            (std::vector<std::string>{"a.jdf", "b.jdf", "dangling.jdf", "nowhere.jdf", "target.jdf"}));
}

// A save killed at any moment leaves the file old or new; what it may
// leave beside it goes with the first save in that folder of a later run,
// once it is a minute old.
TEST_F(UnusualFiles, KilledSavesLeaveNothingBehind) {
  auto joist = make_new_joist("18\"", "30'");
  joist->regenerate("");
  const std::string path = m_folder.path("joist.jaf");
  m_folder.write("joist.jaf", "old");
  save_joist(path, *joist, true);
  const std::string saved = temp_folder::read_file(path);
  for (int round = 0; round < 40; ++round) {
    // The child says on the pipe that its saves begin; the kill comes a
    // varied time after that, not before the child has run at all as it
    // could on a busy machine.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(started[0]);
      static_cast<void>(::write(started[1], "s", 1));
      try {
        for (;;) save_joist(path, *joist, true);
      } catch (...) {
      }
      ::_exit(1);
    }
    ::close(started[1]);
    char said = 0;
    ASSERT_EQ(::read(started[0], &said, 1), 1) << "round " << round;
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + 250 * (round % 8)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(temp_folder::read_file(path), saved) << "round " << round;
  }
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string& name : entries_of(m_folder))
    if (name != "joist.jaf") fs::last_write_time(m_folder.path(name), old);
  // The later run: a process of its own.
  const pid_t later = ::fork();
  ASSERT_GE(later, 0);
  if (later == 0) {
    try {
      save_joist(path, *joist, true);
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(later, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"joist.jaf"});
}

// What a save that was killed left under a temporary name: removed by the
// first save in the folder when it is a minute old and its process has
// ended (or it has the form without a process); a save still running in
// another process keeps its file, and so does a file of a process unknown
// here (another process namespace's) that was written within the minute.
// The folder is looked into once a run.
TEST_F(UnusualFiles, LeftoversOfEndedSavesAreRemoved) {
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string gone = ".brindlast-save-" + std::to_string(ended) + "-3.tmp";
  const std::string recent = ".brindlast-save-" + std::to_string(ended) + "-4.tmp";
  const std::string running = ".brindlast-save-" + std::to_string(::getppid()) + "-1.tmp";
  for (const std::string& name : {gone, recent, running, std::string(".brindlast-save-12345678.tmp"),
                                  std::string(".brindlast-save-87654321.tmp"), std::string(".brindlast-save-x.tmp"),
                                  std::string("other.tmp")})
    m_folder.write(name, "partial");
  // An hour old.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string& name : {gone, running, std::string(".brindlast-save-12345678.tmp")})
    fs::last_write_time(m_folder.path(name), old);

  save_joist(m_folder.path("joist.jdf"), *make_new_joist("12\"", "12'"), false);
  std::vector<std::string> kept{recent, running, ".brindlast-save-87654321.tmp", ".brindlast-save-x.tmp",
                                "joist.jdf", "other.tmp"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(entries_of(m_folder), kept);

  // A later save in the run does not list the folder again.
  fs::last_write_time(m_folder.path(recent), old);
  save_joist(m_folder.path("joist.jdf"), *make_new_joist("12\"", "12'"), false);
  EXPECT_EQ(entries_of(m_folder), kept);
}

// A leftover named with this process's own number, unchanged for over a
// minute, was left by an earlier process that had the number: this one has
// made no temporary file in the fresh folder. The first save removes it.
TEST_F(UnusualFiles, ALeftoverNamedWithThisProcessNumberIsRemoved) {
  const std::string reused = ".brindlast-save-" + std::to_string(::getpid()) + "-999999.tmp";
  m_folder.write(reused, "partial");
  // 61 s back: a whole minute old however soon the save looks.
  timeval times[2]{};
  ::gettimeofday(&times[0], nullptr);
  times[0].tv_sec -= 61;
  times[1] = times[0];
  ASSERT_EQ(::utimes(m_folder.path(reused).c_str(), times), 0);

  save_joist(m_folder.path("joist.jdf"), *make_new_joist("12\"", "12'"), false);
  EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"joist.jdf"});
}

// A forked process is a run of its own: its first save in a folder that
// its parent has looked into already looks again, and removes a leftover
// that came after the parent looked. The parent's own later save does not.
TEST_F(UnusualFiles, AForkedProcessLooksAgainIntoAFolderItsParentLookedInto) {
  const std::string path = m_folder.path("joist.jdf");
  save_joist(path, *make_new_joist("12\"", "12'"), false);

  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  ::waitpid(ended, nullptr, 0);
  const std::string leftover = ".brindlast-save-" + std::to_string(ended) + "-1.tmp";
  m_folder.write(leftover, "partial");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(m_folder.path(leftover), old);
  save_joist(path, *make_new_joist("12\"", "12'"), false);
  ASSERT_EQ(entries_of(m_folder), (std::vector<std::string>{leftover, "joist.jdf"}));

  // The child's exit status: 0 with the leftover gone, 2 with it kept, 1
  // when its save fails.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    try {
      save_joist(path, *make_new_joist("12\"", "12'"), false);
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(fs::exists(m_folder.path(leftover)) ? 2 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"joist.jdf"});
}

// A FIFO among the template files, or as the folder's general.ini, ends the
// regeneration with an error that names it; nothing waits on it.
TEST_F(UnusualFiles, AFifoInTheTemplateFolderIsRefused) {
  const watchdog guard;
  for (const char* name : {"J1210.frame", "general.ini"}) {
    SCOPED_TRACE(name);
    const joist_fixture::template_folder_copy folder;
    folder.remove(name);
    ASSERT_EQ(::mkfifo(folder.path(name).c_str(), 0600), 0);
    auto joist = make_new_joist("12\"", "10'");
    EXPECT_EQ(error_text([&] { joist->regenerate(folder.path()); }),
              "Could not open file \"" + folder.path(name) + "\": it is not a regular file\n" +
                  std::string(brindlast::template_folder_remedy));
  }
}

}  // namespace
