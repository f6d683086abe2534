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
// program is the test's copy, taken as the script's build folder. The
// package system is the test's own too: dpkg's database folder
// (DPKG_ADMINDIR), apt's folders (apt-config) and the temporary directory
// are in the test's folder, and dpkg, dpkg-query and apt-get are stand-ins
// that keep their state there, so that no test waits for, repairs or
// removes anything of the machine's.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
    fs::create_directories(admin() / "updates");
    fs::create_directories(temporary());
    // A package's status: not installed when named missing (and not
    // installed since by the stand-in apt-get, in the file installed), as
    // the file of states gives it (a package left half-way), else
    // installed; without a package, the states of the file's packages in
    // the format asked for.
    stub("dpkg-query", R"(if [ $# -eq 2 ]; then
  [ -f "$STUB_STATES" ] || exit 0
  format=${2#-f=}
  while read -r want flag state name; do
    line=${format//'${Status}'/"$want $flag $state"}
    printf "${line//'${Package}'/$name}"
  done <"$STUB_STATES"
  exit 0
fi
for p in $STUB_MISSING; do
  [ "$p" = "${!#}" ] && ! grep -qsx "$p" "$STUB_DIR/installed" && exit 1
done
if [ -f "$STUB_STATES" ]; then
  while read -r want flag state name; do
    [ "$name" = "${!#}" ] && { printf '%s' "$want $flag $state"; exit 0; }
  done <"$STUB_STATES"
fi
printf 'install ok installed'
)");
    stub("locale", "printf 'C\\nC.utf8\\nPOSIX\\n'\n");
    stub("apt-config", R"(printf "lists='%s/'\narchives='%s/'\n" "$STUB_DIR/lists" "$STUB_DIR/archives"
)");
    // A slow step writes "started" into the test's folder and a line, works
    // until the test writes "release" there (after it has seen what it
    // waits for: the script's word of a signal, a reader gone), writes a
    // second line and then "done": ended half-way, it never writes it. As
    // dpkg does, it stops when it cannot write a line. The test program's
    // end (STUB_TEST), or ten minutes without a release, end it all the
    // same: a far net against a test that hangs or was ended, so that
    // whoever waits for the stand-in as for an install (.ci/run after a
    // signal) does not wait long.
    const std::string slow = R"(released() { [ -e "$STUB_DIR/release" ] || ! kill -0 "$STUB_TEST" 2>/dev/null; }
slow() {
  : >"$STUB_DIR/started"
  echo "Unpacking scratch" || exit 2
  for _ in $(seq 12000); do released && break; sleep 0.05; done
  echo "Setting up scratch" || exit 2
  : >"$STUB_DIR/done"
}
)";
    // The configuration (cmake -S) that STUB_SLOW's word cmake makes slow
    // ends normally on Ctrl-C, as a command may that catches it.
    stub("cmake", slow + R"(echo "$*" >>"$STUB_LOG"
if [ "$1" = -S ] && [[ " ${STUB_SLOW:-} " == *" cmake "* ]]; then
  trap 'echo "cmake ended on SIGINT" >>"$STUB_LOG"; exit 0' INT
  slow
fi
case "$1" in --build) echo '[1/1] Linking CXX executable BrindlastSelector' ;; esac
)");
    // Another process takes a lock of dpkg or apt just after the script's
    // look, before the command that STUB_TAKE names (update, install or
    // configure) takes it: the command's first call starts a holder of the
    // lock (in a session of its own, without the install's marks), which
    // writes its id into the file holder once it holds the lock and holds
    // it until the test writes "release", and then fails as apt-get (E:
    // Could not get lock, 100) or dpkg (its error and note, 2) do; a later
    // call runs as usual.
    const std::string take = R"sh(take() {
  [ "${STUB_TAKE:-}" = "$1" ] && [ ! -e "$STUB_DIR/taken" ] || return 0
  : >"$STUB_DIR/taken"
  mkdir -p "$(dirname "$2")"
  env -u BRINDLAST_PACKAGE_INSTALL -u BRINDLAST_PACKAGE_INSTALL_BY setsid -w perl -MFcntl=:flock -e '
    open(my $f, ">>", $ARGV[0]) or die; flock($f, LOCK_EX) or die;
    open(my $h, ">", "$ENV{STUB_DIR}/holder.new") or die; print $h "$$\n"; close($h);
    rename("$ENV{STUB_DIR}/holder.new", "$ENV{STUB_DIR}/holder");
    select(undef, undef, undef, 0.05) until -e "$ENV{STUB_DIR}/release" || !kill(0, $ENV{STUB_TEST});' "$2" \
    </dev/null >/dev/null 2>&1 &
  taker=$!
  # Until the holder holds the lock, or has ended without it.
  while [ ! -e "$STUB_DIR/holder" ]; do
    kill -0 "$taker" 2>/dev/null || { echo "the stand-in's holder of $2 ended before it held it" >&2; exit 1; }
    sleep 0.05
  done
  holder=$(cat "$STUB_DIR/holder")
  case $1 in
    configure)
      echo "dpkg: error: dpkg frontend lock was locked by another process with pid $holder"
      echo "Note: removing the lock file is always wrong, and can end up damaging the"
      echo "locked area and the entire system. See <https://wiki.debian.org/Teams/Dpkg/FAQ#db-lock>."
      exit 2
      ;;
    update)
      echo "E: Could not get lock $2. It is held by process $holder (perl)"
      echo "E: Unable to lock directory $(dirname "$2")/"
      exit 100
      ;;
  esac
}
)sh";
    // dpkg --configure -a empties the journal and configures what was left
    // unpacked or half-configured; a package left half-installed stays so.
    stub("dpkg", slow + take + R"(echo "${STUB_RUN:+$STUB_RUN }called: dpkg $*" >>"$STUB_LOG"
[ "$*" = "--configure -a" ] || exit 1
take configure "$DPKG_ADMINDIR/lock-frontend"
case " ${STUB_SLOW:-} " in *" configure "*) slow ;; esac
rm -f "$DPKG_ADMINDIR"/updates/*
if [ -f "$STUB_STATES" ]; then
  grep -E ' (half-installed|reinstreq) ' "$STUB_STATES" >"$STUB_STATES.new" || true
  mv "$STUB_STATES.new" "$STUB_STATES"
fi
)");
    // apt-get lets the package lists be updated (slowly when asked), so
    // that the install shows what it was asked for; the install then fails
    // (unless STUB_INSTALLS is set), as the real one does while dpkg's
    // journal holds changes or another holds dpkg's lock. When asked, it is
    // slow, reads an answer from its standard input (as dpkg asks about a
    // changed configuration file), or leaves apt's folder of links to the
    // packages behind, as an apt-get killed does, or is killed itself once
    // the dpkg it started (a stand-in holding dpkg's lock until the test
    // writes "release", its output elsewhere as dpkg's is on apt's pty)
    // runs (in a session of its own when asked, as dpkg is on a terminal).
    // An install that succeeds (STUB_INSTALLS) writes its packages into the
    // file installed, and when asked leaves a process behind (a daemon that
    // a package starts, its id in the file daemon) that runs until the
    // test writes "release". A signal ends the update as STUB_ON_SIGNAL
    // says: "die" (the default) by the signal, or a status (0: normally).
    // Its record names the run (STUB_RUN) when the test gives one.
    stub("apt-get", slow + take + R"(echo "${STUB_RUN:+$STUB_RUN }called: apt-get $*" >>"$STUB_LOG"
if [ "$*" = 'update -qq' ]; then
  ended() {
    case ${STUB_ON_SIGNAL:-die} in
      die) trap - "$1"; kill -"$1" $$ ;;
      *) exit "$STUB_ON_SIGNAL" ;;
    esac
  }
  for signal in INT TERM HUP; do trap "ended $signal" $signal; done
  take update "$STUB_DIR/lists/lock"
  case " ${STUB_SLOW:-} " in *" update "*) slow ;; esac
  exit 0
fi
for file in "$DPKG_ADMINDIR"/updates/*; do
  if [ -e "$file" ]; then
    echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem."
    exit 100
  fi
done
take install "$DPKG_ADMINDIR/lock-frontend"
exec 9>>"$DPKG_ADMINDIR/lock-frontend"
if ! flock -n 9; then
  echo "E: Could not get lock $DPKG_ADMINDIR/lock-frontend"
  exit 100
fi
case " ${STUB_SLOW:-} " in *" install "*) slow ;; esac
if [ -n "${STUB_ASK:-}" ]; then
  answer=none
  read -r answer || true
  echo "answered: $answer" >>"$STUB_LOG"
fi
if [ -n "${STUB_LEAVE:-}" ]; then
  left=$(mktemp -d "$TMPDIR/apt-dpkg-install-XXXXXX")
  ln -s /var/cache/apt/archives/cmake.deb "$left/0-cmake.deb"
fi
if [ -n "${STUB_ORPHAN:-}" ]; then
  ${STUB_ORPHAN_SESSION:+setsid} flock "$DPKG_ADMINDIR/lock" sh -c ': >"$STUB_DIR/dpkg-started"
    for _ in $(seq 12000); do [ -e "$STUB_DIR/release" ] || ! kill -0 "$STUB_TEST" 2>/dev/null && break; sleep 0.05; done
    : >"$STUB_DIR/done"' >/dev/null 2>&1 </dev/null 9>&- &
  while [ ! -e "$STUB_DIR/dpkg-started" ]; do sleep 0.05; done
  kill -KILL $$
fi
[ -n "${STUB_INSTALLS:-}" ] || exit 1
for package in "$@"; do
  case $package in -* | install) ;; *) echo "$package" >>"$STUB_DIR/installed" ;; esac
done
if [ -n "${STUB_DAEMON:-}" ]; then
  setsid -w sh -c 'echo $$ >"$STUB_DIR/daemon"
    while [ ! -e "$STUB_DIR/release" ] && kill -0 "$STUB_TEST" 2>/dev/null; do sleep 0.05; done' </dev/null >/dev/null 2>&1 9>&- &
  daemon=$!
  # Until the daemon has written its id, or has ended without it.
  while [ ! -s "$STUB_DIR/daemon" ] && kill -0 "$daemon" 2>/dev/null; do sleep 0.05; done
fi
)");
    for (const char* installer : {"sudo", "localedef", "xvfb-run"})
      stub(installer, std::string("echo 'called: ") + installer + " '\"$*\" >>\"$STUB_LOG\"\nexit 1\n");
  }

  fs::path stubs() const { return m_copy.folder() / "stubs"; }
  fs::path log() const { return m_copy.folder() / "stub.log"; }
  // dpkg's database folder, the file of packages' states, and the
  // temporary directory, all the test's own.
  fs::path admin() const { return m_copy.folder() / "dpkg"; }
  fs::path states() const { return m_copy.folder() / "states"; }
  fs::path temporary() const { return m_copy.folder() / "tmp"; }
  bool exists(const std::string& name) const { return fs::exists(m_copy.folder() / name); }

  // Who the scripts take the user for: root, or another without sudo (but
  // root where sudo runs a command, below).
  void as_root(bool root) const {
    stub("id", std::string("if [ \"$1\" = -u ]; then [ -n \"${STUB_SUDO_ROOT:-}\" ] && echo 0 || echo ") +
                   (root ? "0" : "1000") + "; else exec /usr/bin/id \"$@\"; fi\n");
  }
  // A user without root rights whose sudo grants them without a password:
  // sudo runs the command as root (as id tells it), and records its call.
  void as_sudo_user() const {
    as_root(false);
    stub("sudo", R"(echo "called: sudo $*" >>"$STUB_LOG"
[ "$*" != "-n true" ] || exit 0
[ "$1" != -- ] || shift
exec env STUB_SUDO_ROOT=1 "$@"
)");
  }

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

  // The scripts' environment: the stand-ins first on PATH and what they
  // read (the test program's id among it), the test's package system and
  // temporary directory, the build folder, JOBS=2, and what the test adds
  // (environment).
  std::string environment_with(const std::string& missing) const {
    return "PATH='" + stubs().string() + ":" + std::getenv("PATH") + "' STUB_LOG='" + log().string() +
           "' STUB_MISSING='" + missing + "' STUB_DIR='" + m_copy.folder().string() + "' STUB_STATES='" +
           states().string() + "' DPKG_ADMINDIR='" + admin().string() + "' TMPDIR='" + temporary().string() +
           "' BRINDLAST_BUILD='" + m_copy.folder().string() + "' STUB_TEST=" + std::to_string(getpid()) + " JOBS=2 " +
           environment;
  }

  // Runs the script of the source tree (./run.sh unless named; an absolute
  // path names one elsewhere) with the arguments, no display, the
  // stand-ins first on PATH, JOBS=2; the packages named missing are not
  // installed.
  run_result run(const std::string& arguments, const std::string& missing = not_installed,
                 const std::string& script = "run.sh") const {
    run_result r;
    r.status = m_copy.run(arguments, {.environment = environment_with(missing),
                                      .program = fs::path(BRINDLAST_SOURCE_DIR) / script});
    r.out = temp_folder::read_file(m_copy.standard_output());
    r.err = temp_folder::read_file(m_copy.standard_error());
    r.calls = temp_folder::read_file(log());
    fs::remove(log());
    return r;
  }

  // What a script run (run, run_signalled) ends with: its status, and
  // whether the slow stand-in had done its work by then.
  struct signalled_result : run_result {
    bool done_at_end = false;
  };

  // The shell command that runs the script (a path in the source tree, or
  // absolute) with every signal at its default, in a session of its own,
  // as a terminal or a CI runner starts a job: no display, the scripts'
  // environment, standard output and error into the copy's files (or
  // standard error where error says), nothing on standard input (or what
  // input says).
  std::string in_session(const std::string& script, const std::string& arguments, const std::string& missing,
                         const std::string& error = "", const std::string& input = "/dev/null") const {
    const fs::path program = script.front() == '/' ? fs::path(script) : fs::path(BRINDLAST_SOURCE_DIR) / script;
    return "env --default-signal -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + environment_with(missing) +
           " setsid '" + program.string() + "' " + arguments + " >'" + m_copy.standard_output().string() +
           "' 2> " + (error.empty() ? "'" + m_copy.standard_error().string() + "'" : error) + " <" + input;
  }

  // Runs a bash script in the copy's folder; its result file, split into
  // words. The script waits for what it needs with await PID COMMAND...:
  // until the command succeeds, or once the process PID has ended, until
  // the command has been tried once more (await $$ waits for the command
  // alone); it fails only when the command does. Five minutes end await's
  // wait, and fifteen the script, all the same: far nets against a hang,
  // never a bound on a run of the scripts.
  std::vector<std::string> drive(const std::string& text) const {
    const std::string driver = (m_copy.folder() / "driver.sh").string();
    std::ofstream(driver) << "cd '" << m_copy.folder().string() << "'\n" << R"(await() {
  local pid=$1
  shift
  for _ in $(seq 6000); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  "$@"
}
)" << text;
    fs::remove(m_copy.folder() / "result");
    std::system(("timeout -k 5 900 bash '" + driver + "'").c_str());
    std::istringstream in(temp_folder::read_file((m_copy.folder() / "result").string()));
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
  }

  // Runs the script in the background (in_session) and once the slow
  // stand-in has started sends it a signal: to its process group, as
  // Ctrl-C in a terminal does ("group"), to the script alone ("script"), or
  // SIGTERM to the whole session and, once the script has said it, SIGKILL,
  // as a runner ends a job ("session"). With "output" no signal goes, but
  // the script's standard error is a pipe whose reader leaves once the slow
  // stand-in has written its first line, as a closed terminal or a runner
  // that stops reading leaves it. The stand-in is released once the script
  // has said the signal (one that is not to end its work at once after the
  // signal), or once the reader has gone, and waited for before the result
  // is read; one that the signal is to end at once is released only after
  // the script has ended, if it is still there.
  signalled_result run_signalled(const std::string& script, const std::string& arguments, const std::string& how,
                                 const std::string& signal, const std::string& missing,
                                 bool await_done = true) const {
    const std::string error = how == "output" ? ">(grep -m 1 -q Unpacking; : >reader-gone)" : "";
    const std::string said = "grep -q '^BrindlastSelector: SIG" + signal + ": ' stderr.txt";
    const std::string release = how == "output" ? "await $$ test -e reader-gone\n: >release"
                                : await_done      ? "await $$ " + said + "\n: >release"
                                                  : "";
    const std::vector<std::string> result = drive(in_session(script, arguments, missing, error) + " &\n" + R"(pid=$!
await $pid test -e started
case )" + how + R"( in
  group) kill -)" + signal + R"( -- -$pid ;;
  script) kill -)" + signal + R"( $pid ;;
  session) kill -TERM -- -$pid; await $$ )" + said + R"(; kill -KILL -- -$pid ;;
esac
)" + release + R"(
status=0
wait $pid || status=$?
done_at_end=no
[ ! -e done ] || done_at_end=yes
: >release
)" + (await_done ? "await $$ test -e done\n" : "") + R"(echo "$status $done_at_end" >result
)");
    signalled_result r;
    if (result.size() == 2) {
      r.status = std::stoi(result[0]);
      r.done_at_end = result[1] == "yes";
    }
    r.out = temp_folder::read_file(m_copy.standard_output());
    r.err = temp_folder::read_file(m_copy.standard_error());
    r.calls = temp_folder::read_file(log());
    fs::remove(log());
    for (const char* file : {"release", "reader-gone"}) fs::remove(m_copy.folder() / file);
    return r;
  }

  std::string environment;  // further NAME='value' settings of the scripts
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
  const std::string clang_build = "--later 'libclang-rt-dev llvm' clang";  // the clang line of docs/testing.md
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

// A package install that was interrupted (dpkg's journal holds changes not
// yet recorded, or packages are left half-way) is repaired with
// dpkg --configure -a before anything is installed, and the log says so,
// by whichever script installs: tools/deps.sh, ./run.sh, tools/test.sh,
// and the fuzz and sanitizer scripts. Without it apt-get refuses every
// install ("dpkg was interrupted"). A package left half-installed, which
// only installing it again finishes, is installed with the others. A user
// without root rights (and no sudo) is given the repair in the
// administrator's command, or alone when nothing is missing, and goes on.
TEST_F(RunScript, AnInterruptedInstallIsRepairedFirstAndSaidSo) {
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  stub("ctest", "echo \"called: ctest $*\" >>\"$STUB_LOG\"\n");
  // The fuzz and sanitizer scripts run from a tree of their own, beside a
  // copy of tools/deps.sh, so that they build nothing of the source tree.
  const fs::path tools = m_copy.folder() / "tree" / "tools";
  fs::create_directories(tools);
  for (const char* script : {"deps.sh", "fuzz.sh", "sanitize.sh"}) {
    fs::copy_file(fs::path(BRINDLAST_SOURCE_DIR) / "tools" / script, tools / script);
    fs::permissions(tools / script, fs::perms::owner_all);
  }
  const std::string build = "'" + (m_copy.folder() / "build").string() + "'";
  const std::string journal = "journal";
  const std::string repair = "called: dpkg --configure -a\n";
  struct row {
    const char* what;
    bool root;
    std::string script;
    std::string arguments;
    std::string state;    // "journal", or a line of the file of states
    std::string missing;  // packages not installed
    int status;
    std::string installed;  // the packages of the install, if one is asked for
  };
  const row rows[] = {
      {"tools/deps.sh", true, "tools/deps.sh", "", journal, "", 0, ""},
      {"tools/deps.sh with a package missing", true, "tools/deps.sh", "", "install ok half-configured libfoo1",
       "cmake", 1, "cmake"},
      {"tools/deps.sh, a package left half-installed", true, "tools/deps.sh", "",
       "install reinstreq half-installed libc6-dev", "", 1, "libc6-dev"},
      {"./run.sh -version", true, "run.sh", "-version", journal, "", 0, ""},
      {"tools/test.sh", true, "tools/test.sh", build, "install ok unpacked libbar2", "", 0, ""},
      {"tools/fuzz.sh", true, (tools / "fuzz.sh").string(), "5", journal, "clang", 1, "clang"},
      {"tools/sanitize.sh", true, (tools / "sanitize.sh").string(), "", journal, "", 0, ""},
      {"tools/deps.sh by a user without root rights", false, "tools/deps.sh", "", journal, "cmake", 1, "cmake"},
      {"./run.sh -version by a user without root rights", false, "run.sh", "-version", journal, "", 0, ""},
  };
  const std::string install = "apt-get install -y -qq --no-install-recommends ";
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    as_root(r.root);
    if (r.state == journal)
      std::ofstream(admin() / "updates" / "0000") << "Package: libbaz0\nStatus: install ok unpacked\n\n";
    else
      std::ofstream(states()) << r.state << "\n";
    const run_result result = run(r.arguments, r.missing, r.script);
    EXPECT_EQ(result.status, r.status) << result.err;
    const auto said = result.err.find("BrindlastSelector: An earlier package install was interrupted (");
    EXPECT_NE(said, std::string::npos) << result.err;
    if (r.state == journal) {
      EXPECT_NE(result.err.find("dpkg's journal holds changes not yet recorded"), std::string::npos) << result.err;
    } else {
      const std::string name = r.state.substr(r.state.rfind(' ') + 1);
      EXPECT_NE(result.err.find("left half-way: " + name + " ("), std::string::npos) << result.err;
    }
    if (r.root) {
      // The repair comes first, said before it runs; no install meets the
      // journal.
      EXPECT_EQ(result.calls.find(repair), 0u) << result.calls;
      EXPECT_NE(result.err.find("; repairing it first: dpkg --configure -a\n"), std::string::npos) << result.err;
      EXPECT_EQ(result.err.find("dpkg was interrupted"), std::string::npos) << result.err;
      EXPECT_FALSE(fs::exists(admin() / "updates" / "0000"));
    } else {
      EXPECT_EQ(result.calls.find("called: dpkg"), std::string::npos) << result.calls;
      EXPECT_EQ(result.calls.find("called: apt-get"), std::string::npos) << result.calls;
      const auto command = result.err.find("An administrator runs, as root:\n  dpkg --configure -a");
      EXPECT_NE(command, std::string::npos) << result.err;
      if (!r.installed.empty()) {
        EXPECT_NE(result.err.find("  dpkg --configure -a && apt-get update -qq && "), std::string::npos)
            << result.err;
      } else {
        EXPECT_NE(result.err.find("  dpkg --configure -a\n"), std::string::npos) << result.err;
      }
    }
    const std::string& text = r.root ? result.calls : result.err;
    const auto begin = text.find(install);
    if (r.installed.empty()) {
      EXPECT_EQ(begin, std::string::npos) << text;
    } else if (begin == std::string::npos) {
      ADD_FAILURE() << "no install of " << r.installed << ": " << text;
    } else {
      const auto from = begin + install.size();
      EXPECT_EQ(words(text.substr(from, text.find('\n', from) - from)), words(r.installed)) << text;
    }
    // The scripts that go on after it run as without an interrupted install.
    if (r.script == "run.sh") {
      EXPECT_EQ(result.out.rfind("BrindlastSelector build:", 0), 0u) << result.out;
    }
    fs::remove_all(admin() / "updates");
    fs::create_directory(admin() / "updates");
    fs::remove(states());
  }
}

// A package install is never ended half-way, whatever ends the script that
// runs it: Ctrl-C in the terminal (SIGINT to the process group, here of
// ./run.sh installing the virtual X server), the terminal closed (SIGHUP),
// SIGTERM to tools/deps.sh alone, or SIGTERM then SIGKILL to the whole
// session of tools/test.sh, as a CI runner ends a job; nor the script's
// output closed under it (its reader gone). The install (a slow stand-in
// that a signal, or a line it cannot write, would end) runs to its end; the
// script waits for it, says why, and then ends with 128 and the signal's
// number, or, killed, leaves it to finish on its own. A signal during the
// repair of an interrupted install lets the repair finish, and nothing is
// installed after it.
TEST_F(RunScript, APackageInstallIsNeverEndedHalfWay) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  struct row {
    const char* what;
    std::string script;
    std::string arguments;
    std::string how;
    std::string signal;
    std::string slow;  // the slow step: install or configure (the repair)
    int status;        // -1: killed
    bool waits;        // the script ends after the install (else the install finishes on its own)
  };
  const std::string build = "'" + (m_copy.folder() / "build").string() + "'";
  const row rows[] = {
      {"Ctrl-C during ./run.sh's install", "run.sh", "", "group", "INT", "install", 130, true},
      // bash ends at once on SIGHUP, not so tools/deps.sh under it.
      {"the terminal closed during ./run.sh's install", "run.sh", "", "group", "HUP", "install", 129, false},
      {"SIGTERM to tools/deps.sh alone during its install", "tools/deps.sh", "", "script", "TERM", "install", 143,
       true},
      {"SIGTERM, then SIGKILL, to the session of tools/test.sh during its install", "tools/test.sh", build,
       "session", "TERM", "install", -1, false},
      {"SIGTERM to tools/deps.sh alone during the repair", "tools/deps.sh", "", "script", "TERM", "configure",
       143, true},
      {"the output of tools/deps.sh closed during its install", "tools/deps.sh", "", "output", "", "install", -1,
       true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    environment = "STUB_SLOW=" + r.slow;
    if (r.slow == "configure") std::ofstream(admin() / "updates" / "0000") << "\n";
    const signalled_result result = run_signalled(r.script, r.arguments, r.how, r.signal, "xvfb xauth");
    // The install ran to its end.
    EXPECT_TRUE(exists("done")) << result.err;
    if (r.status >= 0) {
      EXPECT_EQ(result.status, r.status) << result.err;
    }
    if (r.waits) {
      EXPECT_TRUE(result.done_at_end) << "the script ended before the install: " << result.err;
    }
    if (!r.signal.empty()) {
      EXPECT_NE(result.err.find("BrindlastSelector: SIG" + r.signal +
                                ": the package install runs on to its end, never ended half-way"),
                std::string::npos)
          << result.err;
    }
    if (r.slow == "configure") {
      EXPECT_EQ(result.calls.find("called: apt-get"), std::string::npos) << result.calls;
      EXPECT_FALSE(fs::exists(admin() / "updates" / "0000"));
    }
    EXPECT_EQ(result.calls.find("--build"), std::string::npos) << result.calls;
    fs::remove(m_copy.folder() / "started");
    fs::remove(m_copy.folder() / "done");
  }
}

// An install that runs when the script needs to install (another's, or one
// an interrupted run left to finish on its own) is waited for, named in the
// log once however many of dpkg's and apt's locks it and what it started
// hold, instead of failing with "Could not get lock"; while nothing is
// needed it is not waited for. The other install is a process that holds
// dpkg's frontend lock and a child of it that holds dpkg's lock (as apt-get
// and the dpkg it runs do) until the test has seen the script wait, or the
// script end.
TEST_F(RunScript, ARunningInstallIsWaitedForFirst) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  struct held_result : run_result {
    bool waits = false;  // the script ran on, the holder still holding, once it had said it waits or ended
    std::string holder;  // the holder's id
    std::string child;   // the id of its child that holds dpkg's lock
  };
  const auto holding = [&](const std::string& missing) {
    const std::vector<std::string> result = drive(
        R"(perl -MFcntl=:flock -e 'open(my $f, ">>", $ARGV[0]) or die; flock($f, LOCK_EX) or die;
my $child = fork() // die;
if (!$child) {
  open(my $g, ">>", $ARGV[1]) or die; flock($g, LOCK_EX) or die;
  open(my $c, ">", "child.new"); print $c "$$\n"; close($c); rename("child.new", "child");
  select(undef, undef, undef, 0.05) until -e "release";
  exit 0;
}
select(undef, undef, undef, 0.05) until -e "child";
open(my $h, ">", "held"); close($h);
select(undef, undef, undef, 0.05) until -e "release";
waitpid($child, 0)' ')" +
        (admin() / "lock-frontend").string() + "' '" + (admin() / "lock").string() + R"(' &
holder=$!
await $holder test -e held
)" + in_session("tools/deps.sh", "", missing) + R"( &
pid=$!
await $pid grep -q 'BrindlastSelector: A package install runs' stderr.txt
waits=no
kill -0 $pid 2>/dev/null && waits=yes
: >release
status=0
wait $pid || status=$?
wait $holder
echo $status $waits $holder >result
)");
    held_result r;
    if (result.size() == 3) {
      r.status = std::stoi(result[0]);
      r.waits = result[1] == "yes";
      r.holder = result[2];
    }
    r.err = temp_folder::read_file(m_copy.standard_error());
    r.calls = temp_folder::read_file(log());
    r.child = temp_folder::read_file((m_copy.folder() / "child").string());
    r.child = r.child.substr(0, r.child.find('\n'));
    fs::remove(log());
    for (const char* file : {"held", "release", "child"}) fs::remove(m_copy.folder() / file);
    return r;
  };
  const held_result needed = holding("cmake");
  EXPECT_EQ(needed.status, 1) << needed.err;  // the stand-in's install fails
  const std::string line = "BrindlastSelector: A package install runs, which is waited for first: ";
  const auto said = needed.err.find(line);
  ASSERT_NE(said, std::string::npos) << needed.err;
  const std::string named = needed.err.substr(said + line.size(), needed.err.find('\n', said) - said - line.size());
  EXPECT_EQ(named.rfind(needed.holder + " perl ", 0), 0u) << named;
  EXPECT_EQ(named.find("; " + needed.holder + " "), std::string::npos) << "named twice: " << named;
  ASSERT_FALSE(needed.child.empty());
  EXPECT_EQ(named.find("; " + needed.child + " "), std::string::npos) << "its child named too: " << named;
  EXPECT_EQ(needed.err.find("which is waited for first: " + needed.child + " "), std::string::npos)
      << "its child named too: " << needed.err;
  EXPECT_TRUE(needed.waits) << "the script ended while the other install held dpkg's locks";
  EXPECT_EQ(needed.err.find("Could not get lock"), std::string::npos) << needed.err;
  EXPECT_NE(needed.calls.find("called: apt-get install -y -qq --no-install-recommends cmake\n"), std::string::npos)
      << needed.calls;

  const held_result nothing = holding("");
  EXPECT_EQ(nothing.status, 0) << nothing.err;
  EXPECT_EQ(nothing.err, "");
  EXPECT_FALSE(nothing.waits) << "the script waited for an install it needs not";
}

// Two runs started at once, from two clones (or ./run.sh in one terminal
// and tools/test.sh in another), wait for each other's install: the second,
// started while the first updates the package lists (the time between the
// first's look at the locks and its install, when no lock of dpkg or apt is
// held), says it waits, naming the first (never itself, and each of the
// first's packages once), and starts no apt-get until the first has ended,
// instead of failing with "Could not get lock"; after a first install that
// succeeded it finds nothing missing and starts none at all. The first runs
// from a copy of the scripts in a tree of its own, as another clone's:
// tools/deps.sh, or ./run.sh without a display.
TEST_F(RunScript, TwoRunsStartedAtOnceWaitForEachOthersInstall) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const fs::path clone = m_copy.folder() / "clone";
  fs::create_directories(clone / "tools");
  for (const char* script : {"tools/deps.sh", "run.sh"}) {
    fs::copy_file(fs::path(BRINDLAST_SOURCE_DIR) / script, clone / script);
    fs::permissions(clone / script, fs::perms::owner_all);
  }
  struct row {
    const char* what;
    std::string first;    // the first run's script in the clone
    std::string missing;  // what both need
    bool installs;        // the first's install succeeds
  };
  const row rows[] = {
      {"the first's install fails", "tools/deps.sh", "cmake", false},
      {"./run.sh's install succeeds", "run.sh", "xvfb xauth", true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string installs = r.installs ? " STUB_INSTALLS=1" : "";
    environment = "STUB_RUN=first STUB_SLOW=update" + installs;
    const std::string first = in_session((clone / r.first).string(), "", r.missing, "first.err");
    environment = "STUB_RUN=second" + installs;
    const std::string second = in_session("tools/deps.sh", "--program " + r.missing, r.missing);
    const std::vector<std::string> result = drive(first + R"( &
one=$!
await $one test -e started
)" + second + R"( &
two=$!
await $two grep -q 'BrindlastSelector: A package install runs' stderr.txt
: >release
status=0
wait $one || status=$?
echo $status >result
status=0
wait $two || status=$?
echo $status $one $two >>result
)");
    for (const char* file : {"started", "done", "release", "installed"}) fs::remove(m_copy.folder() / file);
    const std::string err = temp_folder::read_file(m_copy.standard_error());
    const std::string calls = temp_folder::read_file(log());
    fs::remove(log());
    ASSERT_EQ(result.size(), 4u) << err;
    // Without a first install that succeeded, both go on to the install,
    // which the stand-in fails; the first ./run.sh goes on to the virtual
    // X server's stand-in, which fails.
    EXPECT_EQ(result[0], "1") << temp_folder::read_file((m_copy.folder() / "first.err").string());
    EXPECT_EQ(result[1], r.installs ? "0" : "1") << err;
    const std::string line = "BrindlastSelector: A package install runs, which is waited for first: ";
    const auto said = err.find(line);
    ASSERT_NE(said, std::string::npos) << err;
    const std::string named = err.substr(said + line.size(), err.find('\n', said) - said - line.size());
    EXPECT_NE(named.find("tools/deps.sh"), std::string::npos) << named;
    if (r.first == "tools/deps.sh") {
      EXPECT_EQ(named.rfind(result[2] + " ", 0), 0u) << named;
      EXPECT_NE(named.find("clone/tools/deps.sh"), std::string::npos) << named;
    }
    EXPECT_NE(named.rfind(result[3] + " ", 0), 0u) << "names itself: " << named;
    EXPECT_EQ(named.find("; " + result[3] + " "), std::string::npos) << "names itself: " << named;
    const std::multiset<std::string> said_words = words(named);
    for (const char* package : {"xvfb", "xauth", "imagemagick", "x11-utils"})
      EXPECT_LE(said_words.count(package), 1u) << package << " named twice: " << named;
    EXPECT_EQ(err.find("Could not get lock"), std::string::npos) << err;
    // Every apt-get of the first comes before any of the second; after the
    // first's install the second has nothing to install.
    std::istringstream lines(calls);
    std::string order;
    for (std::string call; std::getline(lines, call);)
      if (call.find(" called: apt-get ") != std::string::npos) order += call.substr(0, call.find(' ')) + " ";
    EXPECT_EQ(order, r.installs ? "first first " : "first first second second ");
  }
}

// A dpkg that a killed apt-get left running (apt-get hands its packages to
// dpkg, which may go on a while when apt-get is killed) is waited for
// before the script ends, also one in a session of its own (as apt-get
// starts it on a terminal), and the log says so: the install's command has
// ended, but the install has not.
TEST_F(RunScript, ADpkgThatAKilledAptGetLeftRunningIsWaitedFor) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  for (const std::string session : {"", "1"}) {
    SCOPED_TRACE(session.empty() ? "dpkg in the install's session" : "dpkg in a session of its own");
    environment = "STUB_ORPHAN=1 STUB_ORPHAN_SESSION=" + session;
    const std::vector<std::string> result = drive(in_session("tools/deps.sh", "", "cmake") + R"( &
pid=$!
await $pid grep -q "BrindlastSelector: The install's command ended while what it started runs on" stderr.txt
: >release
status=0
wait $pid || status=$?
done_at_end=no
[ ! -e done ] || done_at_end=yes
await $$ test -e done
echo $status $done_at_end >result
)");
    for (const char* file : {"dpkg-started", "done", "release"}) fs::remove(m_copy.folder() / file);
    ASSERT_EQ(result.size(), 2u);
    const std::string err = temp_folder::read_file(m_copy.standard_error());
    EXPECT_EQ(result[0], "137") << err;  // apt-get's status: killed
    EXPECT_EQ(result[1], "yes") << "the script ended before the dpkg left running: " << err;
    EXPECT_NE(err.find("BrindlastSelector: The install's command ended while what it started runs on, which is "
                       "waited for: "),
              std::string::npos)
        << err;
  }
}

// The repair's first line names a few of the packages left half-way and
// their count, not each of them (after an interruption in the middle of an
// unpack, 3,263 characters of names): as root, and in what a user without
// root rights is told.
TEST_F(RunScript, TheRepairNamesAFewOfThePackagesLeftHalfWayAndTheirCount) {
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const std::string reason =
      "(left half-way: libpart1 (unpacked), libpart2 (unpacked), libpart3 (unpacked) and 37 more, 40 in all)";
  for (const bool root : {true, false}) {
    SCOPED_TRACE(root ? "as root" : "as a user without root rights");
    as_root(root);
    {
      std::ofstream states_file(states());
      for (int i = 1; i <= 40; ++i) states_file << "install ok unpacked libpart" << i << "\n";
    }
    const run_result r = run("", "", "tools/deps.sh");
    EXPECT_NE(r.err.find("BrindlastSelector: An earlier package install was interrupted " + reason), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("libpart4 "), std::string::npos) << r.err;
  }
}

// .ci/run ends the step it was told to end on a machine as it comes, a
// minimal Debian without procps (ps, pgrep, pkill), which the step's own
// install would bring: SIGTERM while the tests' step updates the package
// lists ends it whole, its tools/deps.sh with it, and nothing is installed;
// SIGTERM while it installs reaches tools/deps.sh too, which lets the
// install finish (the run waits for it, and says so) and starts nothing
// after it, not the locale's generation. Either way no process of the step
// is left when the run ends. The run is a copy's (its tools/deps.sh and
// tools/test.sh the repository's, ctest a stand-in), by a user taken for
// root who has nothing to lend, as the step runs before any lending.
TEST_F(RunScript, ASignalToTheCiRunEndsItsStepOnAMachineWithoutProcps) {
  as_root(true);
  for (const char* procps : {"ps", "pgrep", "pkill", "pidof"})
    stub(procps, std::string("echo \"bash: ") + procps + ": command not found\" >&2\nexit 127\n");
  stub("ctest", "echo \"called: ctest $*\" >>\"$STUB_LOG\"\n");
  const fs::path tree = m_copy.folder() / "clone";
  fs::create_directories(tree / ".ci");
  fs::create_directories(tree / "tools");
  for (const char* script : {".ci/run", "tools/deps.sh", "tools/test.sh"}) {
    fs::copy_file(fs::path(BRINDLAST_SOURCE_DIR) / script, tree / script);
    fs::permissions(tree / script, fs::perms::owner_all);
  }
  // The slow stand-in is released once the run has said it waits for the
  // install, or, an update being ended with the step, once the run has
  // ended and what is left of the step has been counted.
  struct row {
    const char* what;
    std::string slow;
    std::string release;
  };
  const row rows[] = {
      {"SIGTERM while the step updates the package lists", "update", ""},
      {"SIGTERM while the step installs", "install",
       "await $pid grep -q \"BrindlastSelector: the step's package install runs on to its end\" stderr.txt\n"
       ": >release\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    environment = "STUB_SLOW=" + r.slow + " STUB_INSTALLS=1";
    // The step's processes are found by the test's folder in their
    // environment; what is left is ended once it has been counted.
    const std::vector<std::string> result = drive(in_session((tree / ".ci" / "run").string(), "", "cmake") + R"( &
pid=$!
await $pid test -e started
kill -TERM $pid
)" + r.release + R"(status=0
wait $pid || status=$?
left=$(grep -lzxF "STUB_DIR=$PWD" /proc/[0-9]*/environ 2>/dev/null | wc -l)
echo $status $left >result
: >release
for file in $(grep -lzxF "STUB_DIR=$PWD" /proc/[0-9]*/environ 2>/dev/null); do
  file=${file#/proc/}
  kill -KILL "${file%/environ}" 2>/dev/null
done
)");
    const std::string err = temp_folder::read_file(m_copy.standard_error());
    const std::string calls = temp_folder::read_file(log());
    fs::remove(log());
    for (const char* file : {"started", "done", "release"}) fs::remove(m_copy.folder() / file);
    ASSERT_EQ(result.size(), 2u) << err;
    EXPECT_EQ(result[0], "143") << err;
    EXPECT_EQ(result[1], "0") << "processes of the step left when the run ended: " << err << calls;
    EXPECT_EQ(calls.find("localedef"), std::string::npos) << calls;
    if (r.slow == "update") {
      EXPECT_EQ(calls.find("called: apt-get install"), std::string::npos) << err << calls;
    } else {
      EXPECT_NE(err.find("BrindlastSelector: SIGTERM: the package install runs on to its end"), std::string::npos)
          << err;
    }
  }
}

// apt-get hands dpkg its packages through a folder of links in the
// temporary directory ("apt-dpkg-install-" and six characters), which it
// leaves there when it is killed. Once the install that left it is over,
// the script removes it and names it: one found before the install, and
// one that the install itself leaves (the stand-in leaves it as a killed
// apt-get would); as root also when nothing is to be installed. Nothing
// else goes: a folder of that name holding a file of its own, a file of
// that name, other names.
TEST_F(RunScript, AptsFolderLeftByAnInterruptedInstallIsRemoved) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const fs::path tmp = temporary();
  const auto links = [&](const std::string& name) {
    fs::create_directory(tmp / name);
    fs::create_symlink("/var/cache/apt/archives/cmake.deb", tmp / name / "0-cmake.deb");
    fs::create_symlink("/var/cache/apt/archives/g++.deb", tmp / name / "1-g++.deb");
  };
  links("apt-dpkg-install-Ab12Cd");
  links("apt-dpkg-install-Keep01");
  std::ofstream(tmp / "apt-dpkg-install-Keep01" / "notes.txt") << "not apt's\n";
  std::ofstream(tmp / "apt-dpkg-install-Keep02") << "a file\n";
  links("apt-dpkg-install-Keep003");
  links("apt-other-Ab12Cd");
  environment = "STUB_LEAVE=1";
  const run_result r = run("", "cmake", "tools/deps.sh");
  EXPECT_EQ(r.status, 1) << r.err;  // the stand-in's install fails
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(tmp)) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"apt-dpkg-install-Keep01", "apt-dpkg-install-Keep02",
                                         "apt-dpkg-install-Keep003", "apt-other-Ab12Cd"}));
  const std::string removed = "BrindlastSelector: Removed apt's folder of links to the packages, left in the "
                              "temporary directory by an install that was interrupted: ";
  EXPECT_NE(r.err.find(removed + (tmp / "apt-dpkg-install-Ab12Cd").string() + "\n"), std::string::npos) << r.err;
  std::size_t named = 0;
  for (auto at = r.err.find(removed); at != std::string::npos; at = r.err.find(removed, at + 1)) ++named;
  EXPECT_EQ(named, 2u) << r.err;

  links("apt-dpkg-install-Ef34Gh");
  const run_result nothing = run("", "", "tools/deps.sh");
  EXPECT_EQ(nothing.status, 0) << nothing.err;
  EXPECT_EQ(nothing.err, removed + (tmp / "apt-dpkg-install-Ef34Gh").string() + "\n");
  EXPECT_FALSE(fs::exists(tmp / "apt-dpkg-install-Ef34Gh"));
  EXPECT_TRUE(fs::exists(tmp / "apt-dpkg-install-Keep01"));
}

// An install reads what it asks (dpkg's question about a changed
// configuration file) from the script's standard input, a terminal where
// the user answers, as it did before it ran in a session of its own.
TEST_F(RunScript, AnInstallReadsTheScriptsInput) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  environment = "STUB_ASK=1";
  const std::vector<std::string> result =
      drive("printf 'N\\n' >answer\n" + in_session("tools/deps.sh", "", "cmake", "", "answer") + "\necho $? >result\n");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_EQ(result[0], "1");  // the stand-in's install fails
  EXPECT_NE(temp_folder::read_file(log()).find("answered: N\n"), std::string::npos) << temp_folder::read_file(log());
}

// Updating the package lists installs nothing, and ended half-way it breaks
// nothing: Ctrl-C during it (or SIGTERM to tools/deps.sh alone) ends the
// update at once, and the script once the update has ended, however the
// update ended: by the signal, normally (as an update may on Ctrl-C, or
// one that ends just then), or with an error. Nothing is installed or built
// after it, whichever script ran the update (bash alone goes on after a
// child that did not die of the signal, and so would each script above
// it).
TEST_F(RunScript, CtrlCDuringTheUpdateOfThePackageListsEndsTheRunAtOnce) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  struct row {
    const char* what;
    std::string script;
    std::string arguments;
    std::string how;
    std::string signal;
    std::string on_signal;  // how the update ends on the signal (STUB_ON_SIGNAL)
    int status;
  };
  const std::string build = "'" + (m_copy.folder() / "build").string() + "'";
  const row rows[] = {
      {"Ctrl-C during ./run.sh's update, which dies of it", "run.sh", "", "group", "INT", "die", 130},
      {"Ctrl-C during ./run.sh's update, which ends normally", "run.sh", "", "group", "INT", "0", 130},
      {"Ctrl-C during tools/test.sh's update, which ends with an error", "tools/test.sh", build, "group", "INT", "100",
       130},
      {"SIGTERM to tools/deps.sh alone during its update, which ends normally on it", "tools/deps.sh", "", "script",
       "TERM", "0", 143},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    environment = "STUB_SLOW=update STUB_ON_SIGNAL=" + r.on_signal;
    const signalled_result result = run_signalled(r.script, r.arguments, r.how, r.signal, "xvfb xauth", false);
    EXPECT_EQ(result.status, r.status) << result.err;
    EXPECT_FALSE(result.done_at_end) << "the update ran on to its end: " << result.err;
    EXPECT_EQ(result.calls.find("called: apt-get install"), std::string::npos) << result.calls;
    EXPECT_EQ(result.calls.find("--build"), std::string::npos) << result.calls;
    fs::remove(m_copy.folder() / "started");
    fs::remove(m_copy.folder() / "done");
  }
}

// Ctrl-C that the command a script runs survives (here the build's
// configuration, which ends normally on it) ends ./run.sh and tools/test.sh
// all the same once that command has ended: nothing is built, and no
// program or test starts.
TEST_F(RunScript, CtrlCThatACommandSurvivesEndsTheScriptAfterIt) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const std::string build = "'" + (m_copy.folder() / "build").string() + "'";
  for (const auto& [script, arguments] : {std::pair<std::string, std::string>{"run.sh", ""},
                                          std::pair<std::string, std::string>{"tools/test.sh", build}}) {
    SCOPED_TRACE(script);
    environment = "STUB_SLOW=cmake";
    const signalled_result result = run_signalled(script, arguments, "group", "INT", "", false);
    EXPECT_EQ(result.status, 130) << result.err;
    EXPECT_NE(result.calls.find("cmake ended on SIGINT"), std::string::npos) << result.calls;
    EXPECT_EQ(result.calls.find("--build"), std::string::npos) << result.calls;
    EXPECT_EQ(result.calls.find("called: xvfb-run"), std::string::npos) << result.calls;
    fs::remove(m_copy.folder() / "started");
    fs::remove(m_copy.folder() / "done");
  }
}

// Another process that takes a lock of dpkg or apt after the script's look
// at them (an administrator's apt-get left at its prompt, an automatic
// upgrade), just before the update of the lists, the install or the repair
// takes it, does not stop the script: the command, which changed nothing,
// runs again once the lock is free. The script says once what it waits
// for, naming the holder once (an update of the lists as such), and none
// of apt's or dpkg's lines about the lock shows.
TEST_F(RunScript, ALockTakenAfterTheLookIsWaitedForAndTheCommandRunsAgain) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  struct row {
    const char* what;
    std::string take;     // the command before which the lock is taken
    std::string missing;  // what the script installs (nothing: it repairs)
    std::string line;     // what the script says it waits for
    std::string call;     // the command's record, twice
  };
  const row rows[] = {
      {"apt's lock of the lists, before the update", "update", "cmake", "An update of the package lists runs",
       "called: apt-get update -qq\n"},
      {"dpkg's lock, before the install", "install", "cmake", "A package install runs",
       "called: apt-get install -y -qq --no-install-recommends cmake\n"},
      {"dpkg's lock, before the repair", "configure", "", "A package install runs", "called: dpkg --configure -a\n"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    if (r.take == "configure") std::ofstream(admin() / "updates" / "0000") << "\n";
    environment = "STUB_INSTALLS=1 STUB_TAKE=" + r.take;
    const std::vector<std::string> result = drive(in_session("tools/deps.sh", "", r.missing) + R"( &
pid=$!
await $pid grep -q 'which is waited for first' stderr.txt
waits=no
kill -0 $pid 2>/dev/null && waits=yes
: >release
status=0
wait $pid || status=$?
echo $status $waits >result
)");
    const std::string err = temp_folder::read_file(m_copy.standard_error());
    const std::string calls = temp_folder::read_file(log());
    std::string holder = temp_folder::read_file((m_copy.folder() / "holder").string());
    holder = holder.substr(0, holder.find('\n'));
    for (const char* file : {"taken", "holder", "release", "installed"}) fs::remove(m_copy.folder() / file);
    fs::remove(log());
    ASSERT_EQ(result.size(), 2u) << err;
    EXPECT_EQ(result[0], "0") << err;
    EXPECT_EQ(result[1], "yes") << "the script did not wait for the lock: " << err;
    const std::string line = "BrindlastSelector: " + r.line + ", which is waited for first: " + holder + " perl ";
    const auto said = err.find(line);
    ASSERT_NE(said, std::string::npos) << err;
    EXPECT_EQ(err.find("which is waited for first", said + line.size()), std::string::npos) << "said twice: " << err;
    EXPECT_EQ(err.find("; " + holder + " "), std::string::npos) << "named twice: " << err;
    EXPECT_EQ(err.find("Could not get lock"), std::string::npos) << err;
    EXPECT_EQ(err.find("locked by another process"), std::string::npos) << err;
    const auto first = calls.find(r.call);
    ASSERT_NE(first, std::string::npos) << calls;
    EXPECT_NE(calls.find(r.call, first + 1), std::string::npos) << "not run again: " << calls;
  }
}

// A process that an install leaves running (a daemon that a package
// starts) does not hold the scripts' lock: a later run that needs packages
// installs at once, without waiting for it.
TEST_F(RunScript, AProcessThatAnInstallLeavesDoesNotHoldTheScriptsLock) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  environment = "STUB_INSTALLS=1 STUB_DAEMON=1";
  const std::string first = in_session("tools/deps.sh", "", "cmake", "first.err");
  environment = "STUB_INSTALLS=1";
  const std::vector<std::string> result = drive(first + R"(
echo $? >result
)" + in_session("tools/deps.sh", "xauth", "xauth") + R"( &
pid=$!
await $pid grep -q 'which is waited for first' stderr.txt
daemon=no
kill -0 $(cat daemon) 2>/dev/null && daemon=yes
: >release
status=0
wait $pid || status=$?
echo $status $daemon >>result
)");
  const std::string err = temp_folder::read_file(m_copy.standard_error());
  ASSERT_EQ(result.size(), 3u) << err;
  EXPECT_EQ(result[0], "0") << temp_folder::read_file((m_copy.folder() / "first.err").string());
  EXPECT_EQ(result[1], "0") << err;
  EXPECT_EQ(result[2], "yes") << "the process left by the install had ended";
  EXPECT_EQ(err.find("waited for first"), std::string::npos) << err;
  EXPECT_NE(temp_folder::read_file(log()).find("called: apt-get install -y -qq --no-install-recommends xauth"),
            std::string::npos);
}

// A run on another package database (DPKG_ADMINDIR) does not wait for an
// install on another: the second run installs while the first's install
// (slow, holding its dpkg's lock and the scripts' lock of its own database)
// runs on.
TEST_F(RunScript, ARunOnAnotherPackageDatabaseDoesNotWaitForAnInstallOnAnother) {
  as_root(true);
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const fs::path other = m_copy.folder() / "other-dpkg";
  fs::create_directories(other / "updates");
  environment = "STUB_INSTALLS=1 STUB_SLOW=install DPKG_ADMINDIR='" + other.string() + "'";
  const std::string first = in_session("tools/deps.sh", "", "cmake", "first.err");
  environment = "STUB_INSTALLS=1";
  const std::vector<std::string> result = drive(first + R"( &
one=$!
await $one test -e started
)" + in_session("tools/deps.sh", "", "cmake") + R"( &
two=$!
await $two grep -q 'which is waited for first' stderr.txt
running=no
kill -0 $one 2>/dev/null && ! test -e done && running=yes
: >release
status=0
wait $two || status=$?
echo $status $running >result
wait $one
)");
  const std::string err = temp_folder::read_file(m_copy.standard_error());
  ASSERT_EQ(result.size(), 2u) << err;
  EXPECT_EQ(result[0], "0") << err;
  EXPECT_EQ(result[1], "yes") << "the other database's install had ended first";
  EXPECT_EQ(err.find("waited for first"), std::string::npos) << err;
}

// Only the user who installs holds the scripts' lock, so that no other user
// can stall the installs: root's is readable and writable by root alone
// (also one made before with more rights); a lock file of another user's
// (which root finds only in a folder that others may write) is not taken,
// and root installs without waiting for its holder; a user without root
// rights, who installs nothing, never takes the lock, and is told the
// administrator's command at once whoever holds it; a user with sudo runs
// the installing part as root through sudo, which holds the lock.
TEST_F(RunScript, OnlyTheUserWhoInstallsHoldsTheScriptsLock) {
  stub("locale", "printf 'C\\nde_DE.utf8\\n'\n");
  const fs::path lock = admin() / "brindlast-packages.lock";
  const auto mode = [&] { return fs::status(lock).permissions() & fs::perms::all; };
  const auto owner = [&] {
    struct stat st {};
    return ::stat(lock.c_str(), &st) == 0 ? static_cast<long>(st.st_uid) : -1L;
  };
  // Runs tools/deps.sh while a process holds the lock's file (until the
  // script has said it waits, or has ended): its status.
  const auto held = [&](const std::string& missing) {
    const std::vector<std::string> result = drive(R"(perl -MFcntl=:flock -e 'open(my $f, "<", $ARGV[0]) or die; flock($f, LOCK_EX) or die;
open(my $h, ">", "held"); close($h);
select(undef, undef, undef, 0.05) until -e "release"' ')" + lock.string() + R"(' &
holder=$!
await $holder test -e held
)" + in_session("tools/deps.sh", "", missing) + R"( &
pid=$!
await $pid grep -q 'which is waited for first' stderr.txt
: >release
status=0
wait $pid || status=$?
wait $holder
echo $status >result
)");
    for (const char* file : {"held", "release"}) fs::remove(m_copy.folder() / file);
    return result.empty() ? -1 : std::stoi(result[0]);
  };
  const fs::perms owner_only = fs::perms::owner_read | fs::perms::owner_write;

  {
    SCOPED_TRACE("root, the lock made before with more rights");
    as_root(true);
    std::ofstream(lock) << "";
    fs::permissions(lock, owner_only | fs::perms::group_read | fs::perms::others_read);
    environment = "STUB_INSTALLS=1";
    const run_result r = run("", "cmake", "tools/deps.sh");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(mode(), owner_only);
    EXPECT_EQ(owner(), static_cast<long>(geteuid()));
    fs::remove(m_copy.folder() / "installed");
  }
  {
    SCOPED_TRACE("a user without root rights, the lock held");
    as_root(false);
    environment = "";
    EXPECT_EQ(held("cmake"), 1);
    const std::string err = temp_folder::read_file(m_copy.standard_error());
    EXPECT_EQ(err.find("waited for first"), std::string::npos) << err;
    EXPECT_NE(err.find("Installing them needs root rights. An administrator runs, as root:"), std::string::npos)
        << err;
    fs::remove(log());
  }
  if (geteuid() == 0) {
    SCOPED_TRACE("root, the lock another user's, held");
    as_root(true);
    environment = "STUB_INSTALLS=1";
    ASSERT_EQ(::chown(lock.c_str(), 65534, 65534), 0);
    EXPECT_EQ(held("cmake"), 0);
    const std::string err = temp_folder::read_file(m_copy.standard_error());
    EXPECT_EQ(err.find("waited for first"), std::string::npos) << err;
    EXPECT_EQ(owner(), 65534L);
    fs::remove(m_copy.folder() / "installed");
    fs::remove(log());
  }
  {
    SCOPED_TRACE("a user with sudo");
    as_sudo_user();
    fs::remove(lock);
    environment = "STUB_INSTALLS=1";
    const run_result r = run("", "cmake", "tools/deps.sh");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.calls.find("called: sudo -- env DPKG_ADMINDIR=" + admin().string() + " bash " +
                           fs::canonical(fs::path(BRINDLAST_SOURCE_DIR) / "tools" / "deps.sh").string() + "\n"),
              std::string::npos)
        << r.calls;
    EXPECT_NE(r.calls.find("called: apt-get install -y -qq --no-install-recommends cmake\n"), std::string::npos)
        << r.calls;
    EXPECT_EQ(mode(), owner_only);
  }
}

}  // namespace
