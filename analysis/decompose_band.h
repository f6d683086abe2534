#ifndef ANALYSIS_DECOMPOSE_BAND_H
#define ANALYSIS_DECOMPOSE_BAND_H

// Cholesky factorisation K = U'U of a symmetric positive definite band
// matrix, without pivoting, and the substitution that solves K x = b with it.
//
// Band storage: n rows (unknowns) and m columns (half-band width including
// the diagonal). Row i holds K[i][i] in column 0 and K[i][i+d] in column d;
// columns with i + d >= n hold 0 and are never read. After decompose_band,
// column 0 of row i holds 1/U[i][i] and column d >= 1 holds U[i][i+d].

#include <vector>

#include "stdplus/array2d.h"

// Factorises the band in place. A pivot that is not greater than 0 (NaN
// included), as an unstable or under-supported structure gives, raises
// std::runtime_error; the rows above the failing one are then factorised and
// the rest is unchanged.
void decompose_band(stdplus::array2d& band);

// Solves K x = b with a band factorised by decompose_band. Only the first n
// loads are read (there must be at least n); the displacements are replaced
// by exactly n values.
void solve_band(const stdplus::array2d& band, const std::vector<double>& loads,
                std::vector<double>& displacements);

#endif
