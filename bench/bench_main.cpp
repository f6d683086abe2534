// The main of the benchmark programs: the program's heap policy first, as
// the application sets it, a home folder of their own, then the benchmarks.

#include <benchmark/benchmark.h>

#include "stdplus/retain_freed_memory.h"
#include "tests/common/private_home.h"

int main(int argc, char** argv) {
  stdplus::retain_freed_memory();
  const test_support::private_home home;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
