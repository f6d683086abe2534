#ifndef TESTS_PROGRAM_PROGRAM_COPY_H
#define TESTS_PROGRAM_PROGRAM_COPY_H

// The built program in a folder of one test's own, beside the build's test
// folder (a hard link where the file system allows it, else a copy), so
// that the settings file beside it is the test's own; the folder goes with
// the object. Its data folder is "data" inside it, as the tests point
// XDG_DATA_HOME there. Its runs are shell commands built in one place.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "common/temp_folder.h"
#include "common/watchdog.h"

namespace test_program {

// What a run of the copy sets beyond what every run gets.
struct run_setup {
  std::string environment{};               // further NAME='value' settings
  bool runtime_folder = true;              // XDG_RUNTIME_DIR is the copy's folder; else unset
  std::filesystem::path working_folder{};  // where the run starts; the test's when empty
  std::filesystem::path program{};         // another copy of the program to run; this one's when empty
};

class program_copy {
 public:
  explicit program_copy(const std::string& prefix) : m_folder(prefix, std::filesystem::current_path()) {
    std::error_code linked;
    std::filesystem::create_hard_link(BRINDLAST_PROGRAM, program(), linked);
    if (linked) std::filesystem::copy_file(BRINDLAST_PROGRAM, program());
  }

  const std::filesystem::path& folder() const { return m_folder.dir(); }
  std::filesystem::path program() const { return folder() / "BrindlastSelector"; }
  std::filesystem::path data() const { return folder() / "data"; }
  // A file the program writes into its output folder.
  std::filesystem::path output(const std::string& name) const { return data() / "BrindlastSelector" / name; }
  std::filesystem::path failure_log() const { return output("BrindlastSelector.failure.log"); }
  // The files that take a run's standard output and standard error.
  std::filesystem::path standard_output() const { return folder() / "stdout.txt"; }
  std::filesystem::path standard_error() const { return folder() / "stderr.txt"; }

  // The shell command that runs the copy with the arguments (as the shell
  // reads them) as a script does on a machine without a display: no
  // display and no platform named (unless the setup names one), the test
  // run's locale (BRINDLAST_TEST_LOCALE), the copy's data folder, standard
  // output and error into their files, nothing on standard input. The shell
  // becomes timeout, which runs in a process group of its own with the
  // program: a run that would never end is ended after the far net of the
  // tests (test_support::far_net_seconds, far beyond what a run needs on a
  // busy machine) with status 124, or killed five seconds later.
  std::string command(const std::string& arguments, const run_setup& with = {}) const {
    std::ostringstream text;
    if (!with.working_folder.empty()) text << "cd '" << with.working_folder.string() << "' && ";
    text << "exec timeout -k 5 " << test_support::far_net_seconds
         << " env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
    if (!with.runtime_folder) text << " -u XDG_RUNTIME_DIR";
    if (const char* locale = std::getenv("BRINDLAST_TEST_LOCALE")) text << " LC_ALL=" << locale;
    if (!with.environment.empty()) text << ' ' << with.environment;
    text << " XDG_DATA_HOME='" << data().string() << '\'';
    if (with.runtime_folder) text << " XDG_RUNTIME_DIR='" << folder().string() << '\'';
    text << " '" << (with.program.empty() ? program() : with.program).string() << "' " << arguments << " >'" << standard_output().string() << "' 2>'"
         << standard_error().string() << "' </dev/null";
    return text.str();
  }

  // Runs the command to its end; its exit status, -1 if it did not exit.
  int run(const std::string& arguments, const run_setup& with = {}) const {
    const int raw = std::system(command(arguments, with).c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  test_support::temp_folder m_folder;
};

}  // namespace test_program

#endif
