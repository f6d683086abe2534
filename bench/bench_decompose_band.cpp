// Band factorisation and substitution at the sizes of the joist frames
// (about 180 free degrees of freedom, half-band width 12) and ten times that.
//
// Counters: "flop" is the floating-point operation count of one iteration
// (a multiply-subtract counts 2), "flops" the rate it gives; "allocs" counts
// heap allocations per iteration (expected 0: the bands and the displacement
// vector are reused).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "analysis/decompose_band.h"

namespace {

long g_allocations = 0;

}  // namespace

// Counting replacements of the global allocation functions.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// A random symmetric band, positive definite by diagonal dominance.
stdplus::array2d random_spd_band(std::size_t n, std::size_t m) {
  std::mt19937 random(12345);
  std::uniform_real_distribution<double> off(-1.0, 1.0);
  stdplus::array2d band(n, m);
  std::vector<double> row_sum(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t d = 1; d < m && i + d < n; ++d) {
      band(i, d) = off(random);
      row_sum[i] += std::fabs(band(i, d));
      row_sum[i + d] += std::fabs(band(i, d));
    }
  }
  for (std::size_t i = 0; i < n; ++i) band(i, 0) = row_sum[i] + 1.0;
  return band;
}

// Operations of one factorisation and one solve.
double flop_count(std::size_t n, std::size_t m) {
  double flops = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t width = std::min(n - i, m);
    const std::size_t reach = std::min(m - 1, i);
    flops += 2.0 * reach + 2;  // pivot, square root and reciprocal
    for (std::size_t k = 1; k <= reach; ++k)
      flops += 2.0 * static_cast<double>(std::min(width - 1, m - 1 - k));
    flops += static_cast<double>(width - 1);  // scaling
    flops += 4.0 * static_cast<double>(width - 1) + 2;  // forward and backward passes
  }
  return flops;
}

void copy_band(const stdplus::array2d& from, stdplus::array2d& to) {
  for (std::size_t i = 0; i < from.rows(); ++i) std::copy(from[i].begin(), from[i].end(), to[i].begin());
}

void report(benchmark::State& state, std::size_t n, std::size_t m, double flops, long allocations) {
  state.counters["n"] = static_cast<double>(n);
  state.counters["m"] = static_cast<double>(m);
  state.counters["flop"] = flops;
  state.counters["flops"] = benchmark::Counter(flops, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Refill, factorise and solve; the refill (n*m copies) is part of the time.
void BM_DecomposeAndSolve(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t m = static_cast<std::size_t>(state.range(1));
  const stdplus::array2d stiffness = random_spd_band(n, m);
  stdplus::array2d band = stiffness;
  const std::vector<double> loads(n, 1.0);
  std::vector<double> x(n);
  const long before = g_allocations;
  for (auto _ : state) {
    copy_band(stiffness, band);
    decompose_band(band);
    solve_band(band, loads, x);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
  report(state, n, m, flop_count(n, m), g_allocations - before);
}

// The refill alone, to subtract from the above.
void BM_RefillOnly(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t m = static_cast<std::size_t>(state.range(1));
  const stdplus::array2d stiffness = random_spd_band(n, m);
  stdplus::array2d band = stiffness;
  for (auto _ : state) {
    copy_band(stiffness, band);
    benchmark::DoNotOptimize(band[0].data());
    benchmark::ClobberMemory();
  }
}

// The substitution alone, with one factor and many load vectors.
void BM_SolveOnly(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t m = static_cast<std::size_t>(state.range(1));
  stdplus::array2d band = random_spd_band(n, m);
  decompose_band(band);
  const std::vector<double> loads(n, 1.0);
  std::vector<double> x(n);
  const long before = g_allocations;
  for (auto _ : state) {
    solve_band(band, loads, x);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
  report(state, n, m, 4.0 * static_cast<double>(n * (m - 1)) + 2.0 * static_cast<double>(n),
         g_allocations - before);
}

BENCHMARK(BM_DecomposeAndSolve)->Args({180, 12})->Args({1800, 12});
BENCHMARK(BM_RefillOnly)->Args({180, 12})->Args({1800, 12});
BENCHMARK(BM_SolveOnly)->Args({180, 12})->Args({1800, 12});

}  // namespace
