// The outputs of a batch run are whole or missing, and a run that could
// not write one says so, by name on standard error and by its status (2),
// which the failure-log script of docs/running.md checks. A full disk is a
// small file system of the test's own, mounted in a private mount namespace (as
// root, or as the root of a user namespace of the test's own); where none
// can be made the cases that need one are skipped. Two runs into one data
// folder at once each replace the outputs whole, so what is left is one
// run's.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

// A 20' joist of 16" under ten times the floor's live load: it fails
// (over two hundred failures, a failure log of some 19 KB).
const std::string failing_joist =
    "[General]\r\nDepth=16\"\r\nQuantity=1\r\nSpacing=16\"\r\nSpan=20'\r\n\r\n"
    "[Loads]\r\n0=0\r\n\r\n[Loads/0]\r\nBottomDead=5\r\nTopDead=10\r\nTopLive=400\r\n\r\n"
    "[Supports]\r\n0=0\r\n\r\n";

// The settings that turn Full Output on.
const std::string full_output =
    "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";

// The shell's command that runs a script in a mount namespace of its own,
// or an empty text where none can be made here.
const std::string& private_mounts() {
  static const std::string command = [] {
    for (const char* unshare : {"unshare -m", "unshare -rm"})
      if (std::system((std::string(unshare) + " sh -c 'd=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs \"$d\" "
                                              "&& umount \"$d\" && rmdir \"$d\"' >/dev/null 2>&1")
                          .c_str()) == 0)
        return std::string(unshare);
    return std::string();
  }();
  return command;
}

int exit_status(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1; }

// A path as the shell takes it whole.
std::string in_quotes(const fs::path& path) { return "'" + path.string() + "'"; }

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class WholeOutputs : public ::testing::Test {
 protected:
  fs::path data() const { return m_copy.data(); }
  fs::path failure_log() const { return m_copy.failure_log(); }
  std::string path(const std::string& name) const { return (m_copy.folder() / name).string(); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }

  struct run_result {
    int status = -1;
    std::string err;
    std::vector<std::string> left;  // what the data folder holds afterwards
  };

  // Runs the program on the joist file with its data folder on a file
  // system of size_kib, of which free_kib are left free; an earlier run's
  // failure log is there before.
  run_result analyze_on_small_disk(const std::string& joist, int size_kib, int free_kib) const {
    const fs::path listing = path("listing.txt");
    const std::string data_folder = in_quotes(data());
    std::ostringstream script;
    // Plain numbers for the shell, whatever the test's locale.
    script.imbue(std::locale::classic());
    script << "mount -t tmpfs -o size=" << size_kib << "k tmpfs " << data_folder << " || exit 97\n"
           << "mkdir " << data_folder << "/BrindlastSelector\n"
           << "printf 'an earlier run\\n' > " << in_quotes(failure_log()) << "\n"
           << "head -c " << (size_kib - free_kib) * 1024 << " /dev/zero > " << data_folder << "/filler 2>/dev/null\n"
           << "(" << m_copy.command("'-analyze=" + joist + "'") << ")\n"
           << "status=$?\n"
           << "(cd " << data_folder << " && find . | sort) > " << in_quotes(listing) << "\n"
           << "exit $status\n";
    const std::string script_file = write("small_disk.sh", script.str());
    fs::create_directories(data());
    const int status = exit_status(std::system((private_mounts() + " sh " + in_quotes(script_file)).c_str()));
    std::vector<std::string> left = lines_of(temp_folder::read_file(listing.string()));
    return {status, temp_folder::read_file(m_copy.standard_error()), left};
  }

  // Another user whom the failure-log script runs as: the command that runs
  // as it, and its runtime and temporary folders, its own and inside the
  // test's folder. Qt takes a runtime folder only from its owner, with mode
  // 0700, and else makes one in the temporary directory.
  struct other_user {
    std::string command;
    fs::path runtime;
    fs::path temporary;
  };
  other_user as_user(uid_t uid, gid_t gid) const {
    const std::string id = std::to_string(uid);
    other_user user{"setpriv --reuid=" + id + " --regid=" + std::to_string(gid) + " --clear-groups",
                    m_copy.folder() / "other-runtime", m_copy.folder() / "other-tmp"};
    for (const fs::path& folder : {user.runtime, user.temporary}) {
      fs::create_directory(folder);
      EXPECT_EQ(::chown(folder.c_str(), uid, gid), 0) << folder;
      fs::permissions(folder, fs::perms::owner_all);
    }
    return user;
  }

  // The failure-log script of docs/running.md, run from a working folder of
  // its own on the joist file, with the copy of the program; what it echoes. Runs
  // in the mount namespace with the data folder on a full disk when asked,
  // and as another user when one is given.
  std::string failure_log_script(const std::string& joist, bool full_disk = false,
                                 const std::optional<other_user>& user = std::nullopt) const {
    const std::string page = temp_folder::read_file(std::string(BRINDLAST_SOURCE_DIR) + "/docs/running.md");
    const std::string first = "    log=${XDG_DATA_HOME";
    const std::string last = "    rm -r \"$messages\"\n";
    const auto begin = page.find(first);
    const auto end = page.find(last, begin);
    if (begin == std::string::npos || end == std::string::npos) {
      ADD_FAILURE() << "docs/running.md holds no failure-log script";
      return "";
    }
    std::string script;
    for (const std::string& line : lines_of(page.substr(begin, end + last.size() - begin)))
      script += line.substr(4) + "\n";
    const std::vector<std::pair<std::string, std::string>> replaced = {
        {"build/BrindlastSelector", in_quotes(m_copy.program())}, {"tests/data/sample_floor.jdf", in_quotes(joist)}};
    for (const auto& [from, to] : replaced) {
      const auto at = script.find(from);
      if (at == std::string::npos) {
        ADD_FAILURE() << "the script names no " << from;
        return "";
      }
      script.replace(at, from.size(), to);
    }
    const fs::path working = path("working");
    fs::create_directories(working);
    // The run's runtime folder and temporary directory, of the test's own:
    // a runtime folder that Qt made there in place of the one it was given
    // would be left. The test's own user's runtime folder is not the
    // program's folder, which is opened to all for another user.
    const fs::path runtime = user ? user->runtime : fs::path(path("runtime"));
    const fs::path temporary = user ? user->temporary : fs::path(path("tmp"));
    if (!user) {
      fs::create_directories(runtime);
      fs::permissions(runtime, fs::perms::owner_all);
      fs::create_directories(temporary);
    }
    std::ostringstream run;
    if (full_disk)
      run << "mount -t tmpfs -o size=64k tmpfs " << in_quotes(data()) << " || exit 97\n"
          << "head -c 65536 /dev/zero > " << in_quotes(data()) << "/filler 2>/dev/null\n";
    run << "cd " << in_quotes(working)
        << " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME=" << in_quotes(data())
        << " XDG_RUNTIME_DIR=" << in_quotes(runtime) << " TMPDIR=" << in_quotes(temporary) << " timeout -k 5 "
        << test_support::far_net_seconds << " " << (user ? user->command : std::string()) << " sh "
        << in_quotes(write("failure_log_script.sh", script)) << " > " << in_quotes(path("verdict.txt")) << " 2>&1\n";
    const std::string runner = write("run_failure_log_script.sh", run.str());
    fs::create_directories(data());
    const int status =
        exit_status(std::system(((full_disk ? private_mounts() + " " : std::string()) + "sh " + in_quotes(runner)).c_str()));
    EXPECT_EQ(status, 0);
    // The script leaves nothing in the working folder, nor the run in its
    // temporary directory.
    EXPECT_TRUE(fs::is_empty(working));
    for (const auto& entry : fs::directory_iterator(temporary)) ADD_FAILURE() << "left: " << entry.path();
    return temp_folder::read_file(path("verdict.txt"));
  }

  test_program::program_copy m_copy{"whole_outputs"};
};

// A failure log that the disk cannot take, whether none of it or part of
// it: no file at its name, neither cut short nor the earlier run's, and
// nothing left beside it; the run names it and ends with status 2.
TEST_F(WholeOutputs, AFailureLogTheDiskCannotTakeIsNamedAndLeavesNothing) {
  if (private_mounts().empty()) GTEST_SKIP() << "no file system of the test's own can be mounted here";
  const std::string joist = write("failing.jdf", failing_joist);
  const std::string named =
      "BrindlastSelector: Could not write file \"" + failure_log().string() + "\": No space left on device";
  struct row {
    const char* what;
    int free_kib;
  };
  for (const row& r : {row{"a full disk", 0}, row{"16 KiB free", 16}}) {
    SCOPED_TRACE(r.what);
    const run_result result = analyze_on_small_disk(joist, 1024, r.free_kib);
    EXPECT_EQ(result.status, 2);
    const std::vector<std::string> err = lines_of(result.err);
    EXPECT_NE(std::find(err.begin(), err.end(), named), err.end()) << result.err;
    for (const std::string& line : err)
      EXPECT_EQ(line.rfind("BrindlastSelector: Could not write file \"", 0), 0u) << line;
    ASSERT_FALSE(result.left.empty()) << "the run left no listing";
    for (const std::string& entry : result.left) {
      EXPECT_EQ(entry.find("failure.log"), std::string::npos) << entry;
      EXPECT_EQ(entry.find(".brindlast-save-"), std::string::npos) << entry;
    }
  }
}

// The failure-log script tells a passing joist, a failing one and a file that
// cannot be read apart, and gives no verdict when the log could not be
// written: on a full disk, or in a read-only folder that keeps a passing
// log of an earlier run. Root may remove that earlier log all the same;
// another user cannot, and is told so first (as the script's page says).
// Where the test runs as root, both ways: as root, and as another user
// (nobody).
TEST_F(WholeOutputs, TheFailureLogScriptGivesNoVerdictWithoutAWholeLog) {
  const std::string failing = write("failing.jdf", failing_joist);
  EXPECT_EQ(failure_log_script(BRINDLAST_SAMPLE_JOIST), "passes\n");
  EXPECT_EQ(failure_log_script(failing), "fails\n");
  const std::string missing = path("missing.jdf");
  EXPECT_EQ(failure_log_script(missing),
            "not analysed: BrindlastSelector: Could not open file \"" + missing + "\": No such file or directory\n");

  const fs::path folder = failure_log().parent_path();
  const std::string not_removed =
      "BrindlastSelector: Could not remove file \"" + failure_log().string() + "\": Permission denied\n";
  const std::string not_written =
      "BrindlastSelector: Could not write file \"" + failure_log().string() + "\": its folder is read-only\n";
  const auto read_only = [&] {
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  };
  const auto writable = [&] { fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add); };
  std::vector<std::optional<other_user>> users = {std::nullopt};
  if (::geteuid() == 0) {
    // The other user runs the program beside which it may keep its
    // settings; the data folder stays root's.
    const other_user nobody = as_user(65534, 65534);
    fs::permissions(m_copy.folder(), fs::perms::all);
    const std::string runs = nobody.command + " test -x " + in_quotes(m_copy.program()) + " 2>/dev/null";
    if (exit_status(std::system(runs.c_str())) == 0) users.push_back(nobody);
  }
  // Where the test runs as root and cannot run the program as another
  // user, the test skips once its other cases are done.
  const bool other_user_missing = ::geteuid() == 0 && users.size() == 1;
  for (const std::optional<other_user>& user : users) {
    const bool root = ::geteuid() == 0 && !user;
    SCOPED_TRACE(root ? "as root" : "as a user without root rights");
    EXPECT_EQ(failure_log_script(BRINDLAST_SAMPLE_JOIST), "passes\n");
    // The other user's own data folder, with the earlier log in it.
    if (user) {
      EXPECT_EQ(::chown(data().c_str(), 65534, 65534), 0);
      for (const auto& entry : fs::recursive_directory_iterator(data()))
        EXPECT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0) << entry.path();
    }
    read_only();
    EXPECT_EQ(failure_log_script(failing, false, user),
              "no verdict (status 2): " + (root ? std::string() : not_removed) + not_written);
    EXPECT_EQ(fs::is_regular_file(failure_log()), !root);
    writable();
  }

  if (!private_mounts().empty()) {
    const std::string verdict = failure_log_script(failing, true);
    EXPECT_EQ(verdict.rfind("no verdict (status 2): BrindlastSelector: Could not write file \"", 0), 0u) << verdict;
  }
  if (private_mounts().empty()) GTEST_SKIP() << "no file system of the test's own can be mounted here";
  if (other_user_missing) GTEST_SKIP() << "the test runs as root and cannot run the program as another user here";
}

// A user who cannot write the data folder: a run that ends before its
// analysis cannot remove the earlier run's log, says so and ends with
// status 2, so that the failure-log script gives no verdict from that log.
// Where the test runs as root, the run is another user's (nobody's).
TEST_F(WholeOutputs, AnEarlierLogThatCannotBeRemovedGivesNoVerdict) {
  EXPECT_EQ(failure_log_script(BRINDLAST_SAMPLE_JOIST), "passes\n");
  const fs::path folder = failure_log().parent_path();
  std::optional<other_user> user;
  if (::geteuid() == 0) {
    user = as_user(65534, 65534);
    // The other user runs the program beside which it may keep its
    // settings; the data folder stays root's.
    fs::permissions(m_copy.folder(), fs::perms::all);
    const std::string runs = user->command + " test -x " + in_quotes(m_copy.program()) + " 2>/dev/null";
    if (exit_status(std::system(runs.c_str())) != 0)
      GTEST_SKIP() << "the test runs as root and cannot run the program as another user here";
  } else {
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  }
  const std::string missing = path("missing.jdf");
  EXPECT_EQ(failure_log_script(missing, false, user),
            "no verdict (status 2): BrindlastSelector: Could not remove file \"" + failure_log().string() +
                "\": Permission denied\nBrindlastSelector: Could not open file \"" + missing +
                "\": No such file or directory\n");
  EXPECT_TRUE(fs::is_regular_file(failure_log()));
  // The other user's run took its runtime folder and left nothing in its
  // temporary folder (a runtime folder Qt made there in its place).
  if (user) {
    EXPECT_TRUE(fs::is_empty(user->temporary));
  }
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
}

// A FIFO at the failure log is left as it is, never waited on, and named.
TEST_F(WholeOutputs, AFifoAtTheFailureLogIsLeftAloneAndNamed) {
  fs::create_directories(failure_log().parent_path());
  ASSERT_EQ(::mkfifo(failure_log().c_str(), 0600), 0);
  const int status = m_copy.run("'-analyze=" + std::string(BRINDLAST_SAMPLE_JOIST) + "'");
  EXPECT_EQ(status, 2) << "124: the run waited on the FIFO";
  EXPECT_EQ(temp_folder::read_file(m_copy.standard_error()),
            "BrindlastSelector: Could not write file \"" + failure_log().string() + "\": it is not a regular file\n");
  EXPECT_TRUE(fs::is_fifo(failure_log()));
}

// The failing joist and the README's sample analysed at once into one data
// folder with Full Output, round after round: each output left is one run's,
// whole.
TEST_F(WholeOutputs, TwoRunsAtOnceLeaveOneRunsOutputs) {
  write("BrindlastSelector.ini", full_output);
  const std::string failing = write("failing.jdf", failing_joist);
  const std::vector<std::string> outputs = {"BrindlastSelector/DL.out.xml", "BrindlastSelector/DL.in.xml",
                                            "BrindlastSelector/BrindlastSelector.failure.log",
                                            "BrindlastSelector.pass.log"};
  // Each run's outputs, alone.
  std::vector<std::vector<std::string>> alone;
  for (const std::string& joist : {failing, std::string(BRINDLAST_SAMPLE_JOIST)}) {
    ASSERT_EQ(m_copy.run("'-analyze=" + joist + "'"), 0);
    std::vector<std::string> texts;
    for (const std::string& output : outputs) texts.push_back(temp_folder::read_file((data() / output).string()));
    alone.push_back(texts);
  }
  ASSERT_NE(alone[0][0], alone[1][0]);

  // The second run with standard output and error of its own.
  std::string second = m_copy.command("'-analyze=" + std::string(BRINDLAST_SAMPLE_JOIST) + "'");
  for (const std::string name : {"stdout.txt", "stderr.txt"}) second.replace(second.find(name), name.size(), "2" + name);
  const std::string both = write("both.sh", "(" + m_copy.command("'-analyze=" + failing + "'") + ") &\nfirst=$!\n(" +
                                                 second + ") &\nsecond=$!\nwait $first || exit 1\nwait $second || exit 2\n");
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(exit_status(std::system(("sh " + in_quotes(both)).c_str())), 0);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
      const std::string left = temp_folder::read_file((data() / outputs[i]).string());
      EXPECT_TRUE(left == alone[0][i] || left == alone[1][i]) << outputs[i] << " is neither run's";
    }
  }
  for (const auto& entry : fs::recursive_directory_iterator(data()))
    EXPECT_EQ(entry.path().filename().string().find(".brindlast-save-"), std::string::npos) << entry.path();
}

}  // namespace
