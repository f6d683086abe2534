// The built program starts with its window although what it was asked to
// open at start-up fails: a New joist that its template folder cannot build,
// a file given with -open that cannot be opened. The window's showing is
// seen through Qt's minimal platform, which saves every window it shows as
// a picture (QT_DEBUG_BACKINGSTORE) in the program's working folder and,
// having no display, writes the message boxes to standard error as the
// offscreen platform does. A misspelt option is named, and the window opens. A settings file that is a FIFO ends the start
// with its message, never waiting.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test_support::temp_folder;

// The width of a PNG picture, from its header; 0 for anything else.
unsigned png_width(const fs::path& path) {
  const std::string bytes = temp_folder::read_file(path);
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return 0;
  unsigned width = 0;
  for (int i = 16; i < 20; ++i) width = width << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  return width;
}

// A copy of the program in a folder of its own (its settings file beside
// it), run without a display.
class StartupWindow : public ::testing::Test {
 protected:
  StartupWindow() { fs::create_directory(shots()); }
  ~StartupWindow() override { stop(); }

  fs::path settings() const { return m_folder / "BrindlastSelector.ini"; }
  fs::path shots() const { return m_folder / "shots"; }
  std::string err() const { return temp_folder::read_file(m_copy.standard_error()); }
  std::string out() const { return temp_folder::read_file(m_copy.standard_output()); }

  // A run of the program on the platform, in the folder of the pictures
  // (see program_copy::command).
  test_program::run_setup on(const std::string& platform) const {
    return {.environment = "QT_QPA_PLATFORM=" + platform + " QT_DEBUG_BACKINGSTORE=1", .working_folder = shots()};
  }

  // Starts the program; it runs until it ends or stop ends it. The child
  // leads a process group of its own, which timeout and the program stay
  // in, so that stop ends the program, not timeout alone (SIGKILL does not
  // reach timeout's child).
  void start(const std::string& arguments) {
    const std::string shell = m_copy.command(arguments, on("minimal"));
    m_child = ::fork();
    ASSERT_GE(m_child, 0);
    if (m_child == 0) {
      ::setpgid(0, 0);
      ::execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Also here, so that the group is there whenever stop comes.
    ::setpgid(m_child, m_child);
  }
  bool running() const { return m_child > 0 && ::waitpid(m_child, nullptr, WNOHANG) == 0; }
  void stop() {
    if (m_child <= 0) return;
    ::kill(-m_child, SIGKILL);
    ::waitpid(m_child, nullptr, 0);
    m_child = -1;
  }
  // Runs the program to its end on the offscreen platform; its status.
  int run(const std::string& arguments) const { return m_copy.run(arguments, on("offscreen")); }

  // The last picture of the main window (the largest window the program
  // shows), once the standard error holds the text; nullopt should the
  // program end first or the far net pass without.
  std::optional<fs::path> main_window_shown(const std::string& text) const {
    const auto last_picture = [&] {
      std::optional<fs::path> window;
      for (const auto& entry : fs::directory_iterator(shots()))
        if (png_width(entry.path()) >= 800 && (!window || entry.path() > *window)) window = entry.path();
      return window;
    };
    const auto far_net = std::chrono::steady_clock::now() + std::chrono::seconds(test_support::far_net_seconds);
    while (std::chrono::steady_clock::now() < far_net) {
      if (err().find(text) != std::string::npos && last_picture()) {
        // The window paints in steps: its last picture once the program
        // waits for events with nothing left to paint.
        while (running() && !program_waits() && std::chrono::steady_clock::now() < far_net)
          std::this_thread::sleep_for(20ms);
        return last_picture();
      }
      if (!running()) break;
      std::this_thread::sleep_for(100ms);
    }
    return std::nullopt;
  }

  // Whether the program (the child of timeout, which the child became)
  // sleeps in its event loop's poll: every event it had, its paints among
  // them, has been handled.
  bool program_waits() const {
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      const std::string stat = temp_folder::read_file(entry.path() / "stat");
      // "pid (name) state ppid ...": the name may hold blanks, not ")".
      const std::size_t name_end = stat.rfind(')');
      if (name_end == std::string::npos) continue;
      std::istringstream fields(stat.substr(name_end + 1));
      char state = 0;
      pid_t parent = 0;
      if (!(fields >> state >> parent) || parent != m_child) continue;
      // Where the kernel does not tell where a process sleeps (wchan "0"),
      // sleeping is taken for waiting.
      const std::string where = temp_folder::read_file(entry.path() / "wchan");
      return state == 'S' && (where.empty() || where == "0" || where.find("poll") != std::string::npos);
    }
    return false;
  }

  // Keeps the picture for review.
  static void keep(const fs::path& picture, const std::string& name) {
    fs::create_directories(BRINDLAST_REVIEW_DIR);
    fs::copy_file(picture, fs::path(BRINDLAST_REVIEW_DIR) / name, fs::copy_options::overwrite_existing);
  }

  test_program::program_copy m_copy{"startup"};
  const fs::path m_folder = m_copy.folder();
  pid_t m_child = -1;
};

// The template folder holds no template: the error is shown, then the
// window opens (its status bar says the same), so that the folder can be
// changed. With -version the start goes on to its end, status 0.
TEST_F(StartupWindow, ATemplateFolderWithoutTemplatesStillOpensTheWindow) {
  const fs::path empty = m_folder / "no_templates";
  fs::create_directory(empty);
  std::ofstream(settings()) << "[Folders]\nTemplateFiles=" << empty.string() << "\n";
  const std::string message =
      "BrindlastSelector: No template file for selected span and depth. (" + empty.string() +
      "/J1212.frame)\nChoose another template folder, or the built-in templates, under Options > Change Template "
      "Folder.\n";

  start("");
  const std::optional<fs::path> window = main_window_shown(message);
  ASSERT_TRUE(window) << err();
  EXPECT_TRUE(running());
  keep(*window, "startup_bad_template_folder.png");
  stop();

  fs::remove_all(shots());
  fs::create_directory(shots());
  EXPECT_EQ(run("-version"), 0);
  EXPECT_EQ(err(), message);
  EXPECT_NE(out().find(" build:"), std::string::npos) << out();
}

// A file given with -open that cannot be opened: its message, then the
// window with the start-up joist; -version after it still runs.
TEST_F(StartupWindow, AnOpenThatFailsStillOpensTheWindow) {
  const std::string missing = (m_folder / "missing.jdf").string();
  const std::string message =
      "BrindlastSelector: Could not open file \"" + missing + "\": No such file or directory\n";

  start("-open='" + missing + "'");
  ASSERT_TRUE(main_window_shown(message)) << err();
  EXPECT_TRUE(running());
  stop();

  EXPECT_EQ(run("-open='" + missing + "' -version"), 0);
  EXPECT_EQ(err(), message);
  EXPECT_NE(out().find(" build:"), std::string::npos) << out();
}

// A misspelt option on a display: the window opens as without it, and
// standard error names the option, so that a script waiting for a batch
// run can see why none came.
TEST_F(StartupWindow, AnUnknownOptionIsNamedAndTheWindowOpens) {
  const std::string message = "BrindlastSelector: unknown option \"-analyse=floor.jdf\" ignored (the options: "
                              "-open=FILE, -analyze=FILE, -version, -show-floor-parameters)\n";
  start("-analyse=floor.jdf");
  ASSERT_TRUE(main_window_shown(message)) << err();
  EXPECT_TRUE(running());
  EXPECT_EQ(err(), message);
}

// A FIFO as the settings file: the start names it, never waited on, and
// goes on with the default settings.
TEST_F(StartupWindow, ASettingsFileThatIsAFifoIsNamedAndTheStartGoesOn) {
  ASSERT_EQ(::mkfifo(settings().c_str(), 0600), 0);
  // A start that waited on the FIFO would never end: the copy's watchdog
  // would end it with status 124.
  EXPECT_EQ(run("-version"), 0);
  EXPECT_EQ(err(), "BrindlastSelector: Cannot open file \"" + settings().string() +
                       "\": it is not a regular file; the default settings are used\n");
  EXPECT_NE(out().find(" build:"), std::string::npos) << out();
  EXPECT_TRUE(fs::is_fifo(settings()));
}

}  // namespace
