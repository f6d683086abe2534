// Composition of the printed report of the longest joist (18", 30 ft, six
// solved passes) with Verbose Output on: what page 1 of every rendering of
// the report does before it draws.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/report/compose_report.h"
#include "report_joist.h"

namespace {

void BM_ComposeReportLongestJoist(benchmark::State& state) {
  const auto joist = analysed_longest_joist();
  std::vector<text_entry> lines;
  for (auto _ : state) {
    compose_report(*joist, true, lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_ComposeReportLongestJoist)->Unit(benchmark::kMicrosecond);

}  // namespace
