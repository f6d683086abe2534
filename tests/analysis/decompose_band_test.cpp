/*
 * Tests decompose_band and solve_band. decompose_band overwrites a symmetric band matrix (row i,
 * column d holds K(i, i+d)) with its U'U factor, keeping 1 / U(i,i) in column 0 and U(i,i+d)
 * beside it. solve_band uses that factor to solve K x = b into x. Small cases pin the exact stored
 * values. Spring chains and random diagonally dominant bands are checked against a closed form, an
 * elementwise reference and a dense elimination. Pivots at or below zero, or tiny beside their
 * diagonal, must throw a fixed message that carries the pivot.
 */
#include "analysis/decompose_band.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "stdplus/to_string.h"

namespace {

using stdplus::array2d;

array2d band_from_rows(const std::vector<std::vector<double>>& rows) {
  // The column count comes from the first row, and an empty list gives a 0 by 0 band.
  array2d band(rows.size(), rows.empty() ? 0 : rows.front().size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) band(i, j) = rows[i][j];
  return band;
}

// Returns the what() text of the error. If the factorisation succeeds it returns "no exception",
// so a missing throw shows up as a mismatched message.
std::string pivot_error(array2d band) {
  try {
    decompose_band(band);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "no exception";
}

// Builds the full message expected for a refused pivot, with the pivot's printed value inserted.
std::string expected_error(const std::string& pivot) {
  return "<analysis/decompose_band> - decompose_band(...)\n(sum == " + pivot +
         ") <= 0\n\nThis is typically caused by a structure that does not have enough supports.  "
         "Try configuring the structure to have one pin and one roller.";
}

TEST(DecomposeBand, TwoByTwoWorkedExample) {
  // Here K = [[4, 2], [2, 5]], and band(1, 1) lies outside the matrix. Trace: U00 = 2, stored as
  // 0.5; U01 = 2 / 2 = 1; pivot 5 - 1*1 = 4, stored as 1 / 2 = 0.5.
  array2d band = band_from_rows({{4, 2}, {5, 0}});
  decompose_band(band);
  EXPECT_EQ(band(0, 0), 0.5);
  EXPECT_EQ(band(0, 1), 1.0);
  EXPECT_EQ(band(1, 0), 0.5);
  EXPECT_EQ(band(1, 1), 0.0);

  // x is replaced by exactly n values. Forward: y = (0.5*2, 0.5*(5 - 1*1)) = (1, 2). Back: x1 =
  // 0.5*2 = 1 and x0 = 0.5*(1 - 1*1) = 0.
  std::vector<double> x{7, 7, 7};  // old contents are discarded
  solve_band(band, {2, 5}, x);
  EXPECT_EQ(x, (std::vector<double>{0, 1}));

  // Loads beyond n are ignored.
  solve_band(band, {2, 5, 1e9, -3}, x);
  EXPECT_EQ(x, (std::vector<double>{0, 1}));
}

TEST(DecomposeBand, NoUnknowns) {
  array2d band;
  decompose_band(band);
  std::vector<double> x{1, 2};
  solve_band(band, {}, x);
  EXPECT_TRUE(x.empty());

  // A band with zero rows has no unknowns, so any loads passed are ignored and x comes back empty.
  array2d no_rows(0, 4);
  decompose_band(no_rows);
  solve_band(no_rows, {3}, x);
  EXPECT_TRUE(x.empty());
}

TEST(DecomposeBand, UncoupledUnknowns) {
  // A width of 1 holds only diagonals, so each stored value is 1 / sqrt(K(i,i)): 0.5, 0.25 and 2.
  // Each x is the load over its diagonal, e.g. -8 / 16 = -0.5.
  array2d band = band_from_rows({{4}, {16}, {0.25}});
  decompose_band(band);
  EXPECT_EQ(band(0, 0), 0.5);
  EXPECT_EQ(band(1, 0), 0.25);
  EXPECT_EQ(band(2, 0), 2.0);
  std::vector<double> x;
  solve_band(band, {2, -8, 1}, x);
  EXPECT_EQ(x, (std::vector<double>{0.5, -0.5, 4}));
}

// N equal springs in a row, fixed at the left end, pulled by P at the free
// end: every spring carries P, so node i (1-based) moves i P / k.
TEST(DecomposeBand, SpringChainClosedForm) {
  const std::size_t n = 40;
  const double k = 250.0, p = 1000.0;
  // Width 5 adds three columns beyond the coupling; the results must match width 2 within 1e-9.
  for (std::size_t m : {2u, 5u}) {  // wider bands carry zeros only
    array2d band(n, m);
    for (std::size_t i = 0; i < n; ++i) {
      // Every node but the last has springs on both sides, so its diagonal is 2k. The free end has
      // one spring, so k.
      band(i, 0) = (i + 1 < n) ? 2 * k : k;
      if (i + 1 < n) band(i, 1) = -k;
    }
    decompose_band(band);
    std::vector<double> loads(n, 0.0);
    loads[n - 1] = p;
    std::vector<double> x;
    solve_band(band, loads, x);
    ASSERT_EQ(x.size(), n);
    // For example, the free end (i = 39) moves 40 * 1000 / 250 = 160.
    for (std::size_t i = 0; i < n; ++i) EXPECT_NEAR(x[i], (i + 1) * p / k, 1e-9) << "m " << m << ", node " << i;
  }
}

TEST(DecomposeBand, ColumnsOutsideTheMatrixAreNeverRead) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // K = [[4, 2, 2], [2, 5, 3], [2, 3, 6]] (= U'U with U = [[2, 1, 1], [0, 2, 1], [0, 0, 2]]).
  array2d band = band_from_rows({{4, 2, 2, nan, nan}, {5, 3, nan, nan, nan}, {6, nan, nan, nan, nan}});
  decompose_band(band);
  // Holds U's entries row by row, limited to columns inside the matrix: 1 / 2 on each diagonal, 1
  // beside it.
  const std::vector<std::vector<double>> factor{{0.5, 1, 1}, {0.5, 1}, {0.5}};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t d = 0; d < factor[i].size(); ++d) EXPECT_EQ(band(i, d), factor[i][d]) << i << ", " << d;
  // K x = b for x = (1, -1, 2).
  std::vector<double> x;
  // Check: 4 - 2 + 4 = 6, 2 - 5 + 6 = 3 and 2 - 3 + 12 = 11.
  solve_band(band, {6, 3, 11}, x);
  EXPECT_EQ(x, (std::vector<double>{1, -1, 2}));
}

TEST(DecomposeBand, NonPositivePivotRaisesWithItsValue) {
  struct Case {
    std::vector<std::vector<double>> rows;
    const char* pivot;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {{{250, -250}, {250, 0}}, "0"},              // one spring, no support: a mechanism
      {{{1, 2}, {1, 0}}, "-3"},                    // indefinite
      {{{1, 1}, {1 - 1.5e-05, 0}}, "-1.5e-05"},    // nearly singular
      {{{0, 0}, {1, 0}}, "0"},                     // first pivot
      {{{-2}}, "-2"},
      {{{nan, 0}, {1, 0}}, "nan"},                 // NaN stiffness
  };
  for (const Case& c : cases) EXPECT_EQ(pivot_error(band_from_rows(c.rows)), expected_error(c.pivot)) << c.pivot;
}

// K = d [[1, 1], [1, 1 + r]]: the second pivot is d r, the fraction r /
// (1 + r) of its diagonal. A pivot at or below 1e-8 of its diagonal is no
// pivot, at any scale of d; the error carries the row and the pivot.
TEST(DecomposeBand, PivotsTinyBesideTheirDiagonalAreRefused) {
  struct Case {
    double ratio;
    bool refused;
  };
  // The cutoff lies between ratios 5e-9 and 2e-8, matching the 1e-8 limit at every scale d.
  const Case cases[] = {{1e-15, true}, {1e-9, true}, {5e-9, true}, {2e-8, false}, {1e-4, false}};
  for (const double d : {1e-6, 1.0, 1e9}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(d) + " " + std::to_string(c.ratio));
      // The second pivot is d(1 + r) - d*1*1 = d r. Subtracting near-equal numbers loses precision
      // at small r, hence the loose tolerances below.
      array2d band = band_from_rows({{d, d}, {d * (1 + c.ratio), 0}});
      if (!c.refused) {
        decompose_band(band);
        // band(1, 0) holds 1 / sqrt(pivot), so 1 / band(1, 0)^2 recovers the pivot.
        EXPECT_NEAR(1.0 / (band(1, 0) * band(1, 0)), d * c.ratio, 1e-6 * d * c.ratio);
        continue;
      }
      try {
        decompose_band(band);
        ADD_FAILURE() << "no error";
      } catch (const non_positive_pivot& e) {
        // Rows count from 0, so 1 is the second row.
        EXPECT_EQ(e.row(), 1u);
        EXPECT_NEAR(e.pivot(), d * c.ratio, 1e-6 * d + 1e-3 * d * c.ratio);
        EXPECT_EQ(std::string(e.what()), expected_error(stdplus::to_string(e.pivot())));
      }
    }
  }
  // A pivot of about 1e-9 of its diagonal, written as the message has it.
  EXPECT_EQ(pivot_error(band_from_rows({{1, 1}, {1 + 1e-9, 0}})), expected_error("1e-09"));
}

TEST(DecomposeBand, FailureLeavesTheFailingRowAndTheRestUnchanged) {
  // Rows 0 and 2 of K are [4, 2, 0] and [0, 0, 9], and row 1 has diagonal 1 and couples to row 2
  // by 5.
  array2d band = band_from_rows({{4, 2, 0}, {1, 5, 0}, {9, 0, 0}});  // row 1: 1 - 1*1 = 0
  EXPECT_EQ(pivot_error(band), expected_error("0"));
  // The factorisation is run again on the same band so its contents can be inspected after the
  // throw.
  try {
    decompose_band(band);
  } catch (const std::runtime_error&) {
  }
  // Row 0 is factorised (0.5, 1), while the failing row 1 and row 2 keep their input values.
  EXPECT_EQ(band(0, 0), 0.5);
  EXPECT_EQ(band(0, 1), 1.0);
  EXPECT_EQ(band(1, 0), 1.0);
  EXPECT_EQ(band(1, 1), 5.0);
  EXPECT_EQ(band(2, 0), 9.0);
}

TEST(SolveBand, TooFewLoadsIsRefused) {
  array2d band = band_from_rows({{4, 2}, {5, 0}});
  decompose_band(band);
  std::vector<double> x;
  // Two unknowns with only one load is refused rather than read past the end.
  EXPECT_THROW(solve_band(band, {2}, x), std::runtime_error);
}

// The factorisation as written row by row, element by element, each product
// subtracted from the running sum (k ascending).
void reference_decompose(array2d& a) {
  const std::size_t n = a.rows(), m = a.columns();
  for (std::size_t i = 1; i <= n; ++i) {
    // Limits j to columns inside both the band and the matrix.
    const std::size_t jmax = std::min(n - i + 1, m);
    double t = 0;
    for (std::size_t j = 1; j <= jmax; ++j) {
      // k counts earlier rows whose band reaches both column i and column i + j - 1. a(i-k-1, k)
      // is U(i-k, i); the band limit needs j + k - 1 <= m - 1, and k <= i - 1 keeps the row at 1
      // or above.
      const std::size_t kmax = std::min(m - j, i - 1);
      double sum = a(i - 1, j - 1);
      for (std::size_t k = 1; k <= kmax; ++k) sum -= a(i - k - 1, k) * a(i - k - 1, j + k - 1);
      if (j == 1) {
        // ASSERT_GT inside a void function returns from it on failure, leaving the band half done.
        ASSERT_GT(sum, 0.0);
        // Multiplying by the stored reciprocal instead of dividing is what lets the results match
        // decompose_band bit for bit.
        t = 1.0 / std::sqrt(sum);
        a(i - 1, 0) = t;
      } else {
        a(i - 1, j - 1) = sum * t;
      }
    }
  }
}

void reference_solve(const array2d& a, const std::vector<double>& b, std::vector<double>& x) {
  const std::size_t n = a.rows(), m = a.columns();
  // Only the first n loads are read; any extra are ignored.
  x.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    double s = b[i];
    // The forward pass solves U' y = b. Column i of U is non-zero only from row i + 1 - m (clamped
    // at 0) down to i.
    for (std::size_t k = (i + 1 > m ? i + 1 - m : 0); k < i; ++k) s -= a(k, i - k) * x[k];
    x[i] = a(i, 0) * s;
  }
  for (std::size_t i = n; i-- > 0;) {
    double s = x[i];
    // The back pass solves U x = y, using each row's entries to its right that lie inside both the
    // band and the matrix.
    for (std::size_t d = 1; d <= std::min(m - 1, n - 1 - i); ++d) s -= a(i, d) * x[i + d];
    x[i] = a(i, 0) * s;
  }
}

// A random symmetric band matrix made positive definite by diagonal dominance.
array2d random_spd_band(std::size_t n, std::size_t m, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> off(-1.0, 1.0);
  array2d band(n, m);
  std::vector<double> row_sum(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t d = 1; d < m && i + d < n; ++d) {
      band(i, d) = off(random);
      row_sum[i] += std::fabs(band(i, d));
      // A symmetric entry appears in two rows, so its size counts toward both row sums.
      row_sum[i + d] += std::fabs(band(i, d));
    }
  }
  // Each diagonal exceeds its row's absolute off-diagonal sum by at least 0.5, so the symmetric
  // matrix is strictly diagonally dominant with a positive diagonal, hence positive definite.
  for (std::size_t i = 0; i < n; ++i) band(i, 0) = row_sum[i] + 0.5 + std::fabs(off(random));
  return band;
}

// Dense Gaussian elimination with partial pivoting on the full matrix.
std::vector<double> dense_solve(const array2d& band, std::vector<double> b) {
  const std::size_t n = band.rows(), m = band.columns();
  std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t d = 0; d < m && i + d < n; ++d) k[i][i + d] = k[i + d][i] = band(i, d);
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::fabs(k[r][c]) > std::fabs(k[p][c])) p = r;
    // Rows of k and entries of b must swap together to keep the system unchanged.
    std::swap(k[c], k[p]);
    std::swap(b[c], b[p]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = k[r][c] / k[c][c];
      for (std::size_t j = c; j < n; ++j) k[r][j] -= f * k[c][j];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double s = b[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= k[i][j] * x[j];
    x[i] = s / k[i][i];
  }
  return x;
}

TEST(DecomposeBand, RandomBandsMatchTheElementwiseFormulasAndADenseSolve) {
  struct Size {
    std::size_t n, m;
  };
  // The sizes include a single unknown and a band wider than the matrix (5 by 8).
  const Size sizes[] = {{1, 1}, {5, 8}, {12, 3}, {60, 7}, {180, 12}};
  // Advancing the seed gives each size its own matrix and loads while keeping runs repeatable.
  unsigned seed = 1;
  for (const Size& size : sizes) {
    const array2d stiffness = random_spd_band(size.n, size.m, seed++);
    std::mt19937 random(seed++);
    std::uniform_real_distribution<double> load(-100.0, 100.0);
    // Two extra loads beyond n check that solve_band ignores them, as reference_solve does.
    std::vector<double> loads(size.n + 2);
    for (double& l : loads) l = load(random);

    array2d band = stiffness;
    decompose_band(band);
    array2d reference = stiffness;
    reference_decompose(reference);
    std::vector<double> x, reference_x;
    solve_band(band, loads, x);
    reference_solve(reference, loads, reference_x);

    // Same operations in the same order: the same bits.
    for (std::size_t i = 0; i < size.n; ++i)
      for (std::size_t d = 0; d < size.m; ++d) ASSERT_EQ(band(i, d), reference(i, d)) << size.n << "x" << size.m;
    ASSERT_EQ(x, reference_x) << size.n << "x" << size.m;

    // The dense solve gets only the first n loads. The tolerance is relative to each result's
    // size, with a floor near zero.
    const std::vector<double> dense = dense_solve(stiffness, std::vector<double>(loads.begin(), loads.begin() + size.n));
    for (std::size_t i = 0; i < size.n; ++i)
      EXPECT_NEAR(x[i], dense[i], 1e-10 * (1.0 + std::fabs(dense[i]))) << size.n << "x" << size.m << " at " << i;
  }
}

}  // namespace
