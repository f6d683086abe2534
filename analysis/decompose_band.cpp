#include "analysis/decompose_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>

#include "stdplus/runtime_check.h"
#include "stdplus/to_string.h"

namespace {

// target[c] -= u * source[c] for c in [0, count), two elements at a time.
// Each element gets one rounded product and one rounded subtraction, as in
// the scalar loop (the build does not contract them into fused operations).
inline void subtract_scaled(double* __restrict target, const double* __restrict source, double u,
                            std::size_t count) {
  typedef double pair __attribute__((vector_size(16)));
  const pair uu = {u, u};
  std::size_t c = 0;
  for (; c + 2 <= count; c += 2) {
    pair t, v;
    std::memcpy(&t, target + c, sizeof t);
    std::memcpy(&v, source + c, sizeof v);
    t -= uu * v;
    std::memcpy(target + c, &t, sizeof t);
  }
  if (c < count) target[c] -= u * source[c];
}

[[noreturn]] __attribute__((noinline, cold)) void refuse_pivot(std::size_t row, double sum) {
  throw non_positive_pivot(row, sum);
}

}  // namespace

non_positive_pivot::non_positive_pivot(std::size_t row, double pivot)
    : std::runtime_error(
          "<analysis/decompose_band> - decompose_band(...)\n(sum == " + stdplus::to_string(pivot) +
          ") <= 0\n\nThis is typically caused by a structure that does not have enough supports.  "
          "Try configuring the structure to have one pin and one roller."),
      m_row(row),
      m_pivot(pivot) {}

// Row i is reduced by the rows above it that reach it (at most m - 1 of
// them), then scaled by the reciprocal square root of its pivot. For every
// element the products are subtracted one by one, nearest row first, from the
// element itself; the loops run row-above by row-above so that the innermost
// loop walks two contiguous rows. The pivot is reduced first, on its own, so
// that a failing row is left unchanged. Column 0 still holds the row's own
// diagonal entry when its pivot is judged.
void decompose_band(stdplus::array2d& band) {
  const std::size_t n = band.rows();
  const std::size_t m = band.columns();
  if (m == 0) return;

  for (std::size_t i = 0; i < n; ++i) {
    double* __restrict row = band[i].data();
    const std::size_t width = std::min(n - i, m);  // columns of row i inside the matrix
    const std::size_t reach = std::min(m - 1, i);  // rows above that couple with row i

    double sum = row[0];
    for (std::size_t k = 1; k <= reach; ++k) {
      const double u = band[i - k][k];
      sum -= u * u;
    }
    if (!(sum > relative_pivot_tolerance * row[0])) refuse_pivot(i, sum);
    const double t = 1.0 / std::sqrt(sum);
    row[0] = t;

    // Off-diagonal column c takes the rows above with k <= m - 1 - c.
    for (std::size_t k = 1; k <= reach; ++k) {
      const double* __restrict above = band[i - k].data() + k;
      const double u = above[0];
      const std::size_t last = std::min(width - 1, m - 1 - k);
      subtract_scaled(row + 1, above + 1, u, last);
    }
    for (std::size_t c = 1; c < width; ++c) row[c] *= t;
  }
}

// Forward pass U'y = b, then backward pass U x = y, both in the displacement
// vector. The forward pass pushes each finished y[k] into the rows below it,
// which subtracts the same products from each element in the same order as
// accumulating them row by row, with contiguous access.
void solve_band(const stdplus::array2d& band, const std::vector<double>& loads,
                std::vector<double>& displacements) {
  const std::size_t n = band.rows();
  const std::size_t m = band.columns();
  STDPLUS_RUNTIME_CHECK(loads.size() >= n);
  STDPLUS_RUNTIME_CHECK(m > 0 || n == 0);

  displacements.assign(loads.begin(), loads.begin() + static_cast<std::ptrdiff_t>(n));
  double* __restrict x = displacements.data();

  for (std::size_t k = 0; k < n; ++k) {
    const double* __restrict row = band[k].data();
    const double y = row[0] * x[k];
    x[k] = y;
    subtract_scaled(x + k + 1, row + 1, y, std::min(m - 1, n - 1 - k));
  }

  for (std::size_t i = n; i-- > 0;) {
    const double* __restrict row = band[i].data();
    const std::size_t last = std::min(m - 1, n - 1 - i);
    double s = x[i];
    for (std::size_t d = 1; d <= last; ++d) s -= row[d] * x[i + d];
    x[i] = row[0] * s;
  }
}
