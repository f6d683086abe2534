#ifndef ANALYSIS_DECOMPOSE_BAND_H
#define ANALYSIS_DECOMPOSE_BAND_H

// Cholesky factorisation K = U'U of a symmetric positive definite band
// matrix, without pivoting, and the substitution that solves K x = b with it.
//
// Band storage: n rows (unknowns) and m columns (half-band width including
// the diagonal). Row i holds K[i][i] in column 0 and K[i][i+d] in column d;
// columns with i + d >= n hold 0 and are never read. After decompose_band,
// column 0 of row i holds 1/U[i][i] and column d >= 1 holds U[i][i+d].

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "stdplus/array2d.h"

// A pivot that is not positive: the structure is a mechanism or lacks
// supports. The text is the decomposition's four-line message; the row
// (the free number of the unknown at which the factorisation stopped) lets
// the caller say which degree of freedom the structure does not hold.
class non_positive_pivot : public std::runtime_error {
 public:
  non_positive_pivot(std::size_t row, double pivot);
  std::size_t row() const noexcept { return m_row; }
  double pivot() const noexcept { return m_pivot; }

 private:
  std::size_t m_row;
  double m_pivot;
};

// A pivot at or below this fraction of the diagonal entry its row started
// from counts as not positive. The pivot of row i is K[i][i] less what the
// rows above take of it; for a singular matrix what is left is rounding
// noise of about n eps K[i][i] (below 1e-13 K[i][i] for the largest
// frames), and a genuine pivot below 1e-8 K[i][i] means a condition number
// above 1e8: a structure a hair from a mechanism, whose displacements
// cannot be trusted. The pivots of the stable joists stay above 1e-4 of
// their diagonal, far from either.
constexpr double relative_pivot_tolerance = 1e-8;

// Factorises the band in place. A pivot that is not greater than
// relative_pivot_tolerance times its row's diagonal entry (NaN included),
// as an unstable or under-supported structure gives, raises
// non_positive_pivot; the rows above the failing one are then factorised and
// the rest is unchanged.
void decompose_band(stdplus::array2d& band);

// Solves K x = b with a band factorised by decompose_band. Only the first n
// loads are read (there must be at least n); the displacements are replaced
// by exactly n values.
void solve_band(const stdplus::array2d& band, const std::vector<double>& loads,
                std::vector<double>& displacements);

#endif
