/*
 * Tests small helpers: StringAppendDelimiter on folder names, ReadPipe's non-blocking reads from a
 * POSIX pipe and its failure path, and scope guards that restore a control's enabled state, an
 * action's image index, a font style and brush settings. pipe_pair owns both pipe ends, and the
 * control and action types supply exactly the members the guard templates call.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"
#include "vcl/debug_output.h"
#include "vex_bcb/EnabledManager.h"
#include "vex_bcb/ImageIndexManager.h"
#include "vex_bcb/ReadPipe.h"
#include "vex_bcb/StringAppendDelimiter.h"
#include "vex_bcb/auto_TBrush_Settings.h"
#include "vex_bcb/auto_TFont_Style.h"

namespace {

// Trace: text ending in either character of "/\\" is left alone, so "/home/joists/" keeps its "/".
// Anything else, including "", gets '\\' appended.
TEST(StringAppendDelimiter, EndsAFolderWithOneSeparator) {
  struct row {
    const char* text;
    const char* expected;
  };
  const row rows[] = {
      {"", "\\"},
      {"C:\\joists", "C:\\joists\\"},
      {"C:\\joists\\", "C:\\joists\\"},
      {"/home/joists/", "/home/joists/"},
      {"a", "a\\"},
  };
  for (const row& r : rows) EXPECT_EQ(vex_bcb::StringAppendDelimiter(r.text, "/\\", '\\'), r.expected) << r.text;
}

class pipe_pair {
 public:
  pipe_pair() {
    // Throws so a test never runs with unset descriptors.
    if (::pipe(m_fd) != 0) throw std::runtime_error("pipe");
  }
  ~pipe_pair() {
    // close_writer sets the writer to -1, so a writer the test already closed is not closed again.
    close_writer();
    ::close(m_fd[0]);
  }
  int reader() const { return m_fd[0]; }
  void write(const std::string& bytes) const {
    if (::write(m_fd[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
      throw std::runtime_error("write");
  }
  void close_writer() {
    if (m_fd[1] >= 0) ::close(m_fd[1]);
    m_fd[1] = -1;
  }

 private:
  int m_fd[2];
};

TEST(ReadPipe, ReturnsWhatWaitsWithoutBlocking) {
  pipe_pair p;
  EXPECT_EQ(vex_bcb::ReadPipe(p.reader()), "");  // nothing waits: returns at once
  p.write("12345");
  EXPECT_EQ(vex_bcb::ReadPipe(p.reader()), "12345");
  EXPECT_EQ(vex_bcb::ReadPipe(p.reader()), "");
  p.write(std::string("ab\0cd", 5));
  // Trace: "ab\0cd" yields "ab".
  EXPECT_EQ(vex_bcb::ReadPipe(p.reader()), "ab");  // up to the first zero byte
  p.close_writer();
  EXPECT_EQ(vex_bcb::ReadPipe(p.reader()), "");  // the other end is gone
}

TEST(ReadPipe, FailedPeekWritesTheDebugLineThenRaises) {
  std::string debug;
  // SetDebugOutputSink returns the previous sink, which is put back at the end; meanwhile debug
  // text collects here.
  const TDebugOutputSink before = SetDebugOutputSink([&](const AnsiString& text) { debug += text.str(); });
  // A number just closed, so the peek on it fails with EBADF.
  const int closed = ::open("/dev/null", O_RDONLY);
  ::close(closed);
  try {
    vex_bcb::ReadPipe(closed);
    ADD_FAILURE() << "no exception";
  } catch (const EOSError& e) {
    EXPECT_EQ(e.ErrorCode(), EBADF);
    // The debug line ends with the error number.
    EXPECT_EQ(debug, "PeekNamedPipe set error to :" + std::to_string(EBADF) + "\n");
  }
  SetDebugOutputSink(before);
}

// Minimal stand-ins with the members the guard templates use.
struct control {
  bool enabled = true;
  bool isEnabled() const { return enabled; }
  void setEnabled(bool e) { enabled = e; }
};
struct action {
  int index = 3;
  int ImageIndex() const { return index; }
  void SetImageIndex(int i) { index = i; }
};

// The guards live inside the try block, so the throw destroys them during unwinding; after the
// catch, each original value must be back.
TEST(ScopeGuards, RestoreOnEveryExit) {
  control c;
  action a;
  TFont font;
  font.Style << fsItalic;
  TBrush brush{clRed, bsBDiagonal};
  try {
    const vex_bcb::EnabledManager<control> enabled(&c, false);
    const vex_bcb::ImageIndexManager<action> image(&a, 10);
    const vex_bcb::auto_TFont_Style style(&font);
    const vex_bcb::auto_TBrush_Settings brush_settings(&brush);
    EXPECT_FALSE(c.enabled);
    EXPECT_EQ(a.index, 10);
    // Italic is swapped for bold, so the check below sees whether the style was restored.
    font.Style << fsBold >> fsItalic;
    brush = TBrush{clInfoBk, bsSolid};
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(c.enabled);
  EXPECT_EQ(a.index, 3);
  EXPECT_EQ(font.Style, TFontStyles() << fsItalic);
  EXPECT_EQ(brush, (TBrush{clRed, bsBDiagonal}));

  {  // the value the control already has: nothing changes either way
    // The guard is given the value the control already holds.
    const vex_bcb::EnabledManager<control> enabled(&c, true);
    EXPECT_TRUE(c.enabled);
  }
  EXPECT_TRUE(c.enabled);
}

}  // namespace
