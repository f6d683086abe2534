// The main of the benchmark programs: the program's heap policy first, as
// the application sets it, then the benchmarks.

#include <benchmark/benchmark.h>

#include "stdplus/retain_freed_memory.h"

int main(int argc, char** argv) {
  stdplus::retain_freed_memory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
