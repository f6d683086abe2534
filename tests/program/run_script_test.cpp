// ./run.sh as a newcomer runs it on a machine without a display: it asks
// only for the program's packages (not the tests' libraries and locale, not
// the virtual X server for a run that needs none), honours JOBS, and keeps
// standard output for the program. tools/test.sh, the other command a
// newcomer starts with, asks an administrator for what ./run.sh needs too,
// and names the reason of each test that skipped. The scripts run against
// stand-ins on PATH: cmake (which records its arguments and prints a build
// line), the package queries (every package installed but those the test
// calls missing) and every command that would install something or start
// the virtual server (each records that it was called and fails). The
// program is the test's copy, taken as the script's build folder.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_simple.h"
#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

// What the tests and the virtual server would ask for; none of it is
// installed here.
constexpr const char* not_installed =
    "libgtest-dev libgmock-dev libbenchmark-dev poppler-utils locales xvfb openbox libxcb1-dev xauth imagemagick "
    "x11-utils";

// The program's packages.
constexpr const char* program_packages =
    "cmake ninja-build g++ libboost-dev qt6-base-dev fonts-liberation fonts-dejavu-core";

// The words of a text, each as often as it occurs.
std::multiset<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::multiset<std::string> set;
  for (std::string word; in >> word;) set.insert(word);
  return set;
}

class RunScript : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  RunScript() {
    fs::create_directory(stubs());
    stub("cmake",
         "echo \"$*\" >>\"$STUB_LOG\"\n"
         "case \"$1\" in --build) echo '[1/1] Linking CXX executable BrindlastSelector' ;; esac\n");
    stub("dpkg-query",
         "for p in $STUB_MISSING; do [ \"$p\" = \"${!#}\" ] && exit 1; done\n"
         "printf 'install ok installed'\n");
    stub("locale", "printf 'C\\nC.utf8\\nPOSIX\\n'\n");
    // apt-get lets the package lists be updated, so that the install shows
    // what it was asked for.
    for (const char* installer : {"apt-get", "sudo", "localedef", "xvfb-run"})
      stub(installer, std::string("echo 'called: ") + installer + " '\"$*\" >>\"$STUB_LOG\"\n" +
                          "[ \"$*\" = 'update -qq' ] && exit 0\nexit 1\n");
  }

  fs::path stubs() const { return m_copy.folder() / "stubs"; }
  fs::path log() const { return m_copy.folder() / "stub.log"; }

  void stub(const std::string& name, const std::string& body) const {
    const fs::path file = stubs() / name;
    std::ofstream(file) << "#!/usr/bin/env bash\n" << body;
    fs::permissions(file, fs::perms::owner_all);
  }

  struct run_result {
    int status = -1;
    std::string out;
    std::string err;
    std::string calls;  // the stand-ins' record
  };

  // Runs the script of the source tree (./run.sh unless named; an absolute
  // path names one elsewhere) with the arguments, no display, the
  // stand-ins first on PATH, JOBS=2; the packages named missing are not
  // installed.
  run_result run(const std::string& arguments, const std::string& missing = not_installed,
                 const std::string& script = "run.sh") const {
    const std::string environment = "PATH='" + stubs().string() + ":" + std::getenv("PATH") + "' STUB_LOG='" +
                                    log().string() + "' STUB_MISSING='" + missing +
                                    "' BRINDLAST_BUILD='" + m_copy.folder().string() + "' JOBS=2";
    run_result r;
    r.status = m_copy.run(arguments, {.environment = environment,
                                      .program = fs::path(BRINDLAST_SOURCE_DIR) / script});
    r.out = temp_folder::read_file(m_copy.standard_output());
    r.err = temp_folder::read_file(m_copy.standard_error());
    r.calls = temp_folder::read_file(log());
    fs::remove(log());
    return r;
  }

  test_program::program_copy m_copy{"run_script"};
};

TEST_F(RunScript, VersionAndABatchRunNeedOnlyTheProgramsPackagesAndNoDisplay) {
  const run_result version = run("-version");
  EXPECT_EQ(version.status, 0) << version.err;
  // Standard output holds the version line alone; the build's line went to
  // standard error.
  EXPECT_EQ(version.out.rfind("BrindlastSelector build:", 0), 0u) << version.out;
  EXPECT_EQ(version.out.find('\n'), version.out.size() - 1) << version.out;
  EXPECT_NE(version.err.find("[1/1] Linking CXX executable BrindlastSelector"), std::string::npos) << version.err;
  // A new build folder without the tests, built with JOBS jobs; nothing
  // installed, no locale generated, no virtual server.
  EXPECT_NE(version.calls.find("-DBRINDLAST_TESTS=OFF -DBRINDLAST_BENCH=OFF"), std::string::npos) << version.calls;
  EXPECT_NE(version.calls.find("--build " + m_copy.folder().string() + " -j 2 --target BrindlastSelector"),
            std::string::npos)
      << version.calls;
  EXPECT_EQ(version.calls.find("called:"), std::string::npos) << version.calls;
  EXPECT_EQ(version.err.find("de_DE"), std::string::npos) << version.err;

  // A batch analysis runs without a display and without the virtual server.
  brindlast::brindlast joist;
  joist.set_span("12'");
  joist.set_depth("12\"");
  joist.add_support(std::make_unique<brindlast::support_simple>());
  joist.add_load(std::make_unique<brindlast::load_standard>());
  const std::string file = (m_copy.folder() / "new.jdf").string();
  brindlast::save_joist(file, joist, false);
  const run_result batch = run("-analyze='" + file + "'");
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.calls.find("called:"), std::string::npos) << batch.calls;
  EXPECT_NE(temp_folder::read_file(m_copy.failure_log()).find("DL failures"), std::string::npos);
}

// The window without a display needs the virtual server: the script asks
// for it (and for nothing of the tests) and, here where it cannot be had,
// stops with the installer's failure before the program starts. Root
// installs the server alone; a user without root rights (and no sudo) is
// told the administrator's command, which names as well what the
// screenshot form needs (imagemagick, x11-utils), so that it asks no second
// time. Both ways, whoever runs the test.
TEST_F(RunScript, TheWindowWithoutADisplayAsksForTheVirtualServerOnly) {
  for (const bool root : {true, false}) {
    SCOPED_TRACE(root ? "as root" : "as a user without root rights");
    stub("id", std::string("if [ \"$1\" = -u ]; then echo ") + (root ? "0" : "1000") +
                   "; else exec /usr/bin/id \"$@\"; fi\n");
    const run_result r = run("");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.calls.find("--build"), std::string::npos) << r.calls;
    const std::string asked = r.calls + r.err;
    for (const char* other : {"libgtest-dev", "poppler-utils", "openbox", "locales", "de_DE"})
      EXPECT_EQ(asked.find(other), std::string::npos) << other << ": " << asked;
    const std::string install = "apt-get install -y -qq --no-install-recommends ";
    if (root) {
      EXPECT_NE(r.calls.find("called: " + install + "xvfb xauth\n"), std::string::npos) << r.calls;
      EXPECT_EQ(asked.find("imagemagick"), std::string::npos) << asked;
    } else {
      EXPECT_EQ(r.calls.find("called: apt-get install"), std::string::npos) << r.calls;
      EXPECT_NE(r.err.find("BrindlastSelector: Missing packages: xvfb xauth\n"), std::string::npos) << r.err;
      const auto begin = r.err.find(install);
      ASSERT_NE(begin, std::string::npos) << r.err;
      const std::string command =
          r.err.substr(begin + install.size(), r.err.find('\n', begin) - begin - install.size());
      EXPECT_EQ(words(command), words("xvfb xauth imagemagick x11-utils")) << command;
    }
  }
}

// A user without root rights (and no sudo) is told the one command an
// administrator runs: whichever form of ./run.sh asked, it names every
// package that any form needs (the program's, the virtual X server's, the
// screenshot tools), each once and none of the tests'. Once they are
// installed, no form asks again.
TEST_F(RunScript, AUserWithoutRootIsGivenOneCommandForEveryForm) {
  stub("id", "if [ \"$1\" = -u ]; then echo 1000; else exec /usr/bin/id \"$@\"; fi\n");
  const std::string program = program_packages;
  const std::string every_form = program + " xvfb xauth imagemagick x11-utils";
  const std::string tests_only = "libgtest-dev libgmock-dev libbenchmark-dev poppler-utils locales openbox libxcb1-dev";
  const std::string install = "apt-get install -y -qq --no-install-recommends ";
  const std::string shot = (m_copy.folder() / "shot.png").string();
  const std::string forms[] = {"-version", "", "--screenshot '" + shot + "'"};

  for (const std::string& form : forms) {
    SCOPED_TRACE("./run.sh " + form);
    const run_result r = run(form, program + " " + not_installed);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const auto begin = r.err.find(install);
    ASSERT_NE(begin, std::string::npos) << r.err;
    const std::string command = r.err.substr(begin + install.size(), r.err.find('\n', begin) - begin - install.size());
    EXPECT_EQ(words(command), words(every_form)) << command;
    EXPECT_EQ(r.err.find("de_DE"), std::string::npos) << r.err;
    // Nothing installed, nothing built.
    EXPECT_EQ(r.calls.find("called: apt-get install"), std::string::npos) << r.calls;
    EXPECT_EQ(r.calls.find("--build"), std::string::npos) << r.calls;
  }
  for (const std::string& form : forms) {
    SCOPED_TRACE("./run.sh " + form + ", after the administrator's command");
    const run_result r = run(form, tests_only);
    EXPECT_EQ(r.err.find("Missing packages"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("administrator"), std::string::npos) << r.err;
    EXPECT_NE(r.calls.find("--build"), std::string::npos) << r.calls;
  }
}

// tools/test.sh started by a user without root rights (and no sudo) where
// nothing is installed: the administrator's one command installs the tests'
// packages and locale and what every form of ./run.sh needs, so that
// ./run.sh asks no second time. Root installs only what the tests need.
TEST_F(RunScript, TheTestScriptAsksTheAdministratorForWhatRunShNeedsToo) {
  stub("ctest", "echo \"called: ctest $*\" >>\"$STUB_LOG\"\n");
  const std::string tests = "libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb openbox libxcb1-dev locales";
  const std::string install = "apt-get install -y -qq --no-install-recommends ";
  const std::string build = "'" + (m_copy.folder() / "build").string() + "'";
  const std::string missing = std::string(program_packages) + " " + not_installed;
  // The packages of the install command in a text: up to the next step or
  // the end of the line.
  const auto installed_by = [&](const std::string& text) {
    const auto begin = text.find(install);
    if (begin == std::string::npos) return std::string();
    const auto from = begin + install.size();
    return text.substr(from, std::min(text.find(" && ", from), text.find('\n', from)) - from);
  };

  stub("id", "if [ \"$1\" = -u ]; then echo 1000; else exec /usr/bin/id \"$@\"; fi\n");
  const run_result user = run(build, missing, "tools/test.sh");
  EXPECT_EQ(user.status, 1);
  EXPECT_EQ(words(installed_by(user.err)),
            words(std::string(program_packages) + " " + tests + " xauth imagemagick x11-utils"))
      << user.err;
  EXPECT_NE(user.err.find(" && localedef -i de_DE -c -f UTF-8 de_DE.UTF-8\n"), std::string::npos) << user.err;
  // Nothing installed, built or tested.
  EXPECT_EQ(user.calls.find("called: apt-get install"), std::string::npos) << user.calls;
  EXPECT_EQ(user.calls.find("--build"), std::string::npos) << user.calls;
  EXPECT_EQ(user.calls.find("ctest"), std::string::npos) << user.calls;

  stub("id", "if [ \"$1\" = -u ]; then echo 0; else exec /usr/bin/id \"$@\"; fi\n");
  const run_result root = run(build, missing, "tools/test.sh");
  EXPECT_NE(root.status, 0);
  EXPECT_EQ(words(installed_by(root.calls)), words(std::string(program_packages) + " " + tests)) << root.calls;
}

// The clang build asks for clang now and for what the fuzz targets add
// later (libFuzzer and the sanitizers' run-times, and llvm for the
// symbolizer that names functions and lines in their reports); the fuzz
// script asks for all three. A user without root rights (and no sudo) is
// given one administrator's command that names the three, whichever asked
// first, and nothing is installed or built; root installs what is needed
// now in one step. The scripts run from a tree of their own, so that the
// fuzz script, if it went on, would find no build and no seeds of the
// source tree.
TEST_F(RunScript, TheClangBuildAndTheFuzzTargetsAskTheAdministratorOnce) {
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const fs::path tools = m_copy.folder() / "tree" / "tools";
  fs::create_directories(tools);
  for (const char* script : {"deps.sh", "fuzz.sh"}) {
    fs::copy_file(fs::path(BRINDLAST_SOURCE_DIR) / "tools" / script, tools / script);
    fs::permissions(tools / script, fs::perms::owner_all);
  }
  const std::string deps = (tools / "deps.sh").string();
  const std::string fuzz = (tools / "fuzz.sh").string();
  const std::string clang_build = "--later 'libclang-rt-dev llvm' clang";  // the README's clang line
  const std::string install = "apt-get install -y -qq --no-install-recommends ";
  struct row {
    bool root;
    std::string arguments;
    std::string script;
    const char* installed;
  };
  const row rows[] = {
      {false, clang_build, deps, "clang libclang-rt-dev llvm"},
      {false, "5", fuzz, "clang libclang-rt-dev llvm"},
      {true, clang_build, deps, "clang"},
      {true, "5", fuzz, "clang libclang-rt-dev llvm"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(fs::path(r.script).filename().string() + " " + r.arguments +
                 (r.root ? " as root" : " as a user without root rights"));
    stub("id", std::string("if [ \"$1\" = -u ]; then echo ") + (r.root ? "0" : "1000") +
                   "; else exec /usr/bin/id \"$@\"; fi\n");
    const run_result result = run(r.arguments, "clang libclang-rt-dev llvm", r.script);
    EXPECT_NE(result.status, 0);
    const std::string& text = r.root ? result.calls : result.err;
    const auto begin = text.find(install);
    ASSERT_NE(begin, std::string::npos) << text;
    const auto from = begin + install.size();
    EXPECT_EQ(words(text.substr(from, text.find('\n', from) - from)), words(r.installed)) << text;
    EXPECT_EQ(text.find(install, from), std::string::npos) << text;
    if (!r.root) {
      EXPECT_EQ(result.calls.find("called: apt-get install"), std::string::npos) << result.calls;
    }
    EXPECT_EQ(result.calls.find("build-fuzz"), std::string::npos) << result.calls;
  }
}

// After ctest's summary tools/test.sh names each skipped test with the
// reason it gave, and ends with ctest's status. ctest runs a small project
// whose tests print as GoogleTest's do: a skip with a reason of two lines
// (under two names, as every test runs twice), a skip without one, a pass,
// and a failure once asked for.
// tools/deps.sh reads the whole list of locales before it looks for the
// tests' locale in it: a list that goes on long after it (20,000 lines, far
// more than a pipe holds) is read to its end, the locale is found and
// nothing is asked for. (A grep -q at the end of a pipe stops reading at
// its match; under pipefail the writer's broken pipe then counted as the
// locale missing.)
TEST_F(RunScript, TheTestsLocaleIsFoundInALongListOfLocales) {
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\nfor i in $(seq 20000); do echo \"xx_XX.utf8 $i\"; done\n");
  const run_result r = run("", "", "tools/deps.sh");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.calls, "");
}

TEST_F(RunScript, TheTestScriptNamesTheReasonOfEachSkippedTest) {
  stub("locale", "printf 'C\\nC.utf8\\nde_DE.utf8\\nPOSIX\\n'\n");
  const fs::path project = m_copy.folder() / "project";
  fs::create_directories(project);
  const auto script = [&](const std::string& name, const std::string& body) {
    std::ofstream(project / name) << body;
  };
  script("skips.sh",
         "printf '[ RUN      ] Net.Skips\\nnet_test.cpp:12: Skipped\\nno network of its own here:\\nunshare failed\\n"
         "[  SKIPPED ] Net.Skips (0 ms)\\n[  SKIPPED ] 1 test, listed below:\\n[  SKIPPED ] Net.Skips\\n'\n");
  script("skips_bare.sh",
         "printf '[ RUN      ] Plain.SkipsBare\\nplain_test.cpp:7: Skipped\\n\\n"
         "[  SKIPPED ] Plain.SkipsBare (0 ms)\\n'\n");
  script("passes.sh", "printf '[ RUN      ] Plain.Passes\\n[       OK ] Plain.Passes (0 ms)\\n'\n");
  script("fails.sh", "[ ! -e \"$(dirname \"$0\")/fail\" ]\n");
  script("CMakeLists.txt", R"(cmake_minimum_required(VERSION 3.20)
project(project NONE)
enable_testing()
foreach(test Net.Skips:skips de_DE/Net.Skips:skips Plain.SkipsBare:skips_bare Plain.Passes:passes Plain.Fails:fails)
  string(REPLACE ":" ";" test "${test}")
  list(GET test 0 name)
  list(GET test 1 file)
  add_test(NAME ${name} COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/${file}.sh)
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()
)");
  const fs::path build = project / "build";
  const std::string configure = "cmake -S '" + project.string() + "' -B '" + build.string() + "' -G Ninja";
  ASSERT_EQ(std::system((configure + " >/dev/null 2>&1").c_str()), 0);

  const std::string reasons[] = {
      "BrindlastSelector: Net.Skips was skipped: no network of its own here: unshare failed\n",
      "BrindlastSelector: de_DE/Net.Skips was skipped: no network of its own here: unshare failed\n",
      "BrindlastSelector: Plain.SkipsBare was skipped: no reason given\n"};
  struct row {
    const char* what;
    bool fail;
    int status;  // ctest's
  };
  for (const row& r : {row{"no test fails", false, 0}, row{"a test fails", true, 8}}) {
    SCOPED_TRACE(r.what);
    if (r.fail) std::ofstream(project / "fail");
    const run_result result = run("'" + build.string() + "'", "", "tools/test.sh");
    EXPECT_EQ(result.status, r.status) << result.out << result.err;
    const auto summary = result.out.find("The following tests did not run:");
    ASSERT_NE(summary, std::string::npos) << result.out;
    for (const std::string& reason : reasons) {
      const auto at = result.out.find(reason);
      EXPECT_NE(at, std::string::npos) << reason << result.out;
      if (at != std::string::npos) {
        EXPECT_GT(at, summary) << result.out;
      }
    }
    // Only the skipped tests are named, each once.
    std::size_t named = 0;
    for (auto at = result.out.find(" was skipped: "); at != std::string::npos;
         at = result.out.find(" was skipped: ", at + 1))
      ++named;
    EXPECT_EQ(named, std::size(reasons)) << result.out;
  }
}

}  // namespace
