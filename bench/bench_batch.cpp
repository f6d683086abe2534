// Batch runs of the whole program, and the Analyze command's own share.
//
// BM_BatchRun: the built program run as a script runs it, without a
// display, wall time from start to exit: "-version" (start-up, the New
// joist's rebuild, the end), and "-analyze=" the longest joist (J1830, 30'
// span, 18" deep, the New joist's support and loads: open, rebuild, analysis,
// failure log; no report page, as nobody sees the preview), also with Full
// Output on, and with a concentrated-live-load scan (its defaults: 331
// positions); and a joist with 10,000 uniform loads, whose report runs to
// many pages. Each batch run also reports the program's peak resident
// memory ("peak_MiB"), its CPU time ("program_cpu_ms") and its minor page
// faults ("minor_faults"), per run.
//
// BM_Analyze*: in the program's process, on Qt's offscreen platform, on that
// joist: the engine's work alone (rebuild and analysis of every pass), the
// Analyze command without the report's pages (busy state, cursors, rebuild,
// validation, analysis, failure log, the preview's one empty page), with
// Full Output (the dumps of every pass before and after the solve and the
// stylesheet), and the whole command with the report's pages, each with a
// stand-in user who closes the preview at once; the whole command where
// nobody can see the preview (no page is drawn); and the preview's empty
// page alone.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/forms/frmMain.h"
#include "config/config.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/save_joist.h"
#include "joist/support_simple.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"
#include "vex_bcb/TfrmVexPrintPreview.h"
#include "tests/common/temp_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A temporary folder of the benchmark's own, removed at exit: the program's
// copy (so that the settings file beside it is ours), the joist files, the
// data home.
const fs::path& work_folder() {
  static const test_support::temp_folder scratch("bench_batch");
  static const fs::path folder = [] {
    const fs::path f = scratch.path();
    std::error_code linked;
    fs::create_hard_link(BRINDLAST_PROGRAM, f / "BrindlastSelector", linked);
    if (linked) fs::copy_file(BRINDLAST_PROGRAM, f / "BrindlastSelector");
    return f;
  }();
  return folder;
}

std::unique_ptr<brindlast::brindlast> longest_joist(bool scan) {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_span("30'");
  joist->set_depth("18\"");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  if (scan) joist->add_advanced(std::make_unique<brindlast::advanced_concentrated_live_load>());
  return joist;
}

std::string saved_joist(bool scan) {
  const std::string path = (work_folder() / (scan ? "J1830_cll.jdf" : "J1830.jdf")).string();
  brindlast::save_joist(path, *longest_joist(scan), false);
  return path;
}

// The longest joist with that many more loads: uniform loads of 1 plf live
// and dead over the whole span, each one a line of the report.
std::string saved_joist_with_loads(int loads) {
  const std::string path = (work_folder() / ("J1830_" + std::to_string(loads) + "_loads.jdf")).string();
  const auto joist = longest_joist(false);
  for (int i = 0; i < loads; ++i) {
    auto load = std::make_unique<brindlast::load_uniform>();
    load->set_from("0");
    load->set_to("30'");
    load->set_live_magnitude(1);
    load->set_dead_magnitude(1);
    joist->add_load(std::move(load));
  }
  brindlast::save_joist(path, *joist, false);
  return path;
}

// Runs the program's copy with the argument, no display, and waits for it.
void run_program(benchmark::State& state, const std::string& argument) {
  const std::string program = (work_folder() / "BrindlastSelector").string();
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
        entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("XDG_DATA_HOME=", 0) == 0)
      continue;
    env_text.push_back(entry);
  }
  env_text.push_back("XDG_DATA_HOME=" + (work_folder() / "data").string());
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program;
  std::string arg1 = argument;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // What a box would have shown goes to standard error: an error there
  // means the run did not do its work.
  const std::string errors = (work_folder() / "stderr.txt").string();
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  long peak_kib = 0;
  double cpu_seconds = 0;
  long minor_faults = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("cannot start the program");
      break;
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    peak_kib = std::max(peak_kib, usage.ru_maxrss);
    cpu_seconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    minor_faults += usage.ru_minflt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the program did not end with 0");
      break;
    }
  }
  state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
  // The program's own CPU time and minor page faults, per run.
  state.counters["program_cpu_ms"] =
      benchmark::Counter(cpu_seconds * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["minor_faults"] =
      benchmark::Counter(static_cast<double>(minor_faults), benchmark::Counter::kAvgIterations);
  posix_spawn_file_actions_destroy(&quiet);
  std::ifstream shown(errors);
  const std::string text((std::istreambuf_iterator<char>(shown)), std::istreambuf_iterator<char>());
  if (text.find("BrindlastSelector: ") != std::string::npos) state.SkipWithError(text.c_str());
  fs::remove(errors);
}

void BM_BatchRun_Version(benchmark::State& state) { run_program(state, "-version"); }
BENCHMARK(BM_BatchRun_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchRun_J1830(benchmark::State& state) { run_program(state, "-analyze=" + saved_joist(false)); }
BENCHMARK(BM_BatchRun_J1830)->Unit(benchmark::kMillisecond)->UseRealTime();

// With Full Output on (the settings file beside the program's copy, for
// this run only): the dumps of every pass before and after the solve too.
void BM_BatchRun_J1830_FullOutput(benchmark::State& state) {
  const fs::path settings = work_folder() / "BrindlastSelector.ini";
  std::ofstream(settings) << "[5a02c062-3915-4f96-b600-a5a244570a18]\n6ffd84aa-6cfa-11dc-8577-0003ff917d39=1\n";
  run_program(state, "-analyze=" + saved_joist(false));
  fs::remove(settings);
}
BENCHMARK(BM_BatchRun_J1830_FullOutput)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchRun_J1830_Scan(benchmark::State& state) { run_program(state, "-analyze=" + saved_joist(true)); }
BENCHMARK(BM_BatchRun_J1830_Scan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BatchRun_J1830_10000Loads(benchmark::State& state) {
  run_program(state, "-analyze=" + saved_joist_with_loads(10000));
}
BENCHMARK(BM_BatchRun_J1830_10000Loads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// --- in the process ------------------------------------------------------------

struct window_under_test {
  brindlast::config settings{(work_folder() / "BrindlastSelector.ini").string()};
  TformMain window{nullptr, &settings};

  window_under_test(bool full_output, bool report_pages) {
    ::setenv("XDG_DATA_HOME", (work_folder() / "data").c_str(), 1);
    {
      stdplus::state_manager<bool> programmatic(window.m_programmatic_change, true);
      window.cboDepth->setCurrentIndex(3);
    }
    window.editSpan->SetLengthSpec("30'");
    window.UpdateJoistFromControls();
    window.actOptionFullOutput->setChecked(full_output);
    if (!report_pages)
      window.VexPrintPreviewDialog->SetOnPrintPage([](QObject*, vcl::Canvas*, int, int, int, bool& more) {
        more = false;
      });
  }
};

void BM_AnalyzeEngineAlone(benchmark::State& state) {
  window_under_test w(false, false);
  for (auto _ : state) {
    w.window.UpdateJoistFromControls();
    w.window.m_joist->analyze();
  }
  if (w.window.m_joist->stock_name() != "J1830") state.SkipWithError("not the longest joist");
}
BENCHMARK(BM_AnalyzeEngineAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the preview costs with a report of no lines: the one page's bitmap,
// made, filled and framed (part of every command below).
void BM_PreviewEmptyPage(benchmark::State& state) {
  window_under_test w(false, false);
  for (auto _ : state) w.window.VexPrintPreviewDialog->Form()->Preview->GeneratePages();
}
BENCHMARK(BM_PreviewEmptyPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The preview's pages are drawn only for someone who can see them: here a
// stand-in who closes the preview at once, unless seen is false (a batch
// run without a display).
void analyze_command(benchmark::State& state, bool full_output, bool report_pages, bool seen = true) {
  window_under_test w(full_output, report_pages);
  std::optional<vcl::ScopedModalHook> closes_at_once;
  if (seen) closes_at_once.emplace([](QDialog&) { return int(QDialog::Rejected); });
  for (auto _ : state) w.window.actJoistAnalyzeExecute(&w.window);
  if (w.window.m_joist->stock_name() != "J1830") state.SkipWithError("not the longest joist");
}

void BM_AnalyzeCommandWithoutReport(benchmark::State& state) { analyze_command(state, false, false); }
BENCHMARK(BM_AnalyzeCommandWithoutReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalyzeCommandFullOutputWithoutReport(benchmark::State& state) { analyze_command(state, true, false); }
BENCHMARK(BM_AnalyzeCommandFullOutputWithoutReport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalyzeCommand(benchmark::State& state) { analyze_command(state, false, true); }
BENCHMARK(BM_AnalyzeCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalyzeCommandUnseen(benchmark::State& state) { analyze_command(state, false, true, false); }
BENCHMARK(BM_AnalyzeCommandUnseen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
