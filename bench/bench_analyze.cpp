// The analysis of the longest joist (longest_joist.h): its six passes
// solved and checked, with the pass log written for each, as the analysis
// command runs it; and the same with a pass log that cannot be opened, so
// that nothing is written. Beside them the six passes solved alone with
// three kinds of log: the pass log, a file flushed at every line (as the
// solver asks), and none. The data home is a temporary folder.
//
// The solved passes hold every in-span point of their checks (megabytes);
// the regeneration before each run frees them. The benchmark programs start
// with the program's heap policy (stdplus/retain_freed_memory.h), which
// keeps that memory for the next run; without it the C library hands it
// back to the system and every run faults it in again, which roughly
// doubles the time of an analysis.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_results.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/pass_log.h"
#include "longest_joist.h"
#include "tests/common/temp_folder.h"

namespace {

// A fresh temporary folder, made once and removed at exit.
const std::string& scratch() {
  static const test_support::temp_folder folder("bench_analyze");
  static const std::string path = folder.path();
  return path;
}

// Points the data home at a folder of the scratch folder, made when missing.
void set_data_home(const std::string& name) {
  const std::string home = scratch() + "/" + name;
  std::filesystem::create_directories(home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
}

std::unique_ptr<brindlast::brindlast> regenerated_longest_joist() {
  brindlast::config::instance().set_template_files("");
  auto joist = longest_joist();
  joist->regenerate("");
  return joist;
}

void analyze_longest_joist(benchmark::State& state) {
  const auto joist = regenerated_longest_joist();
  for (auto _ : state) {
    state.PauseTiming();
    joist->regenerate("");
    state.ResumeTiming();
    joist->analyze();
  }
  state.counters["passes"] = static_cast<double>(joist->passes().size());
}

void BM_AnalyzeLongestJoist(benchmark::State& state) {
  set_data_home("home");
  analyze_longest_joist(state);
}
BENCHMARK(BM_AnalyzeLongestJoist)->Unit(benchmark::kMillisecond);

void BM_AnalyzeLongestJoistLogLost(benchmark::State& state) {
  set_data_home("blocked");
  // A folder in the log's place: the log cannot be opened.
  std::filesystem::create_directories(scratch() + "/blocked/BrindlastSelector.pass.log");
  analyze_longest_joist(state);
}
BENCHMARK(BM_AnalyzeLongestJoistLogLost)->Unit(benchmark::kMillisecond);

// Solves every pass with its log going to a stream made for it.
template <class Log>
void solve_passes(benchmark::State& state) {
  const auto joist = regenerated_longest_joist();
  const std::string path = scratch() + "/solve.log";
  for (auto _ : state) {
    for (const auto& pass : joist->passes()) {
      structure::results run(*pass);
      Log log(path);
      run.system()->set_log(&log);
      run.run();
      benchmark::DoNotOptimize(run.system());
    }
  }
}

struct no_log : std::ostream {
  explicit no_log(const std::string&) : std::ostream(nullptr) {}
};

void BM_SolvePassesWithPassLog(benchmark::State& state) { solve_passes<brindlast::pass_log>(state); }
BENCHMARK(BM_SolvePassesWithPassLog)->Unit(benchmark::kMillisecond);

void BM_SolvePassesWithLogFlushedPerLine(benchmark::State& state) {
  solve_passes<std::ofstream>(state);
}
BENCHMARK(BM_SolvePassesWithLogFlushedPerLine)->Unit(benchmark::kMillisecond);

void BM_SolvePassesWithoutLog(benchmark::State& state) { solve_passes<no_log>(state); }
BENCHMARK(BM_SolvePassesWithoutLog)->Unit(benchmark::kMillisecond);

}  // namespace
