// The concentrated-live-load scan of the longest joist (longest_joist.h)
// with its defaults: a 2.5 ft patch moved by 1 in along 30 ft, 331
// positions, each a pass built from the template and solved with its
// checks and the pass log, through the headless scan host (which rebuilds
// the joist at the end). The data home is a temporary folder; full output
// is off, so no snapshot is written. The same scan again with 10,000 files
// of other programs in the data home, where the pass log goes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "config/config.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "longest_joist.h"
#include "tests/common/temp_folder.h"

namespace {

// A data home of the benchmark's own, with 10,000 files of other programs
// in it when crowded.
void set_scratch_data_home(bool crowded) {
  static const test_support::temp_folder plain("bench_cll");
  static const test_support::temp_folder full("bench_cll_crowded");
  static const bool filled = [] {
    for (int i = 0; i < 10000; ++i) std::ofstream(full.path("other-program-" + std::to_string(i) + ".dat")) << i;
    return true;
  }();
  static_cast<void>(filled);
  ::setenv("XDG_DATA_HOME", (crowded ? full : plain).path().c_str(), 1);
}

void scan_longest_joist(benchmark::State& state, bool crowded) {
  set_scratch_data_home(crowded);
  auto& settings = brindlast::config::instance();
  settings.set_template_files("");
  settings.set_full_output(false);
  const auto joist = longest_joist();
  auto spec = std::make_unique<brindlast::advanced_concentrated_live_load>();
  brindlast::advanced_concentrated_live_load& scan = *spec;
  joist->add_advanced(std::move(spec));
  joist->regenerate("");
  for (auto _ : state) scan.before_analysis(*joist);
  const long double span = joist->span();
  state.counters["positions"] = static_cast<double>(span - 30 + 1);
  state.counters["per_position"] = benchmark::Counter(
      static_cast<double>(span - 30 + 1), benchmark::Counter::kIsIterationInvariantRate |
                                              benchmark::Counter::kInvert);
}

void BM_ScanLongestJoist(benchmark::State& state) { scan_longest_joist(state, false); }
BENCHMARK(BM_ScanLongestJoist)->Unit(benchmark::kMillisecond);

void BM_ScanLongestJoistCrowdedDataHome(benchmark::State& state) { scan_longest_joist(state, true); }
BENCHMARK(BM_ScanLongestJoistCrowdedDataHome)->Unit(benchmark::kMillisecond);

}  // namespace
