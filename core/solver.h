// Gaussian elimination in place on an augmented matrix of the fixed layout
// (rows 0..L, coefficients in columns 0..L, right-hand side in column L+1),
// followed by back substitution. Every intermediate is extended precision,
// every stored value a double; a zero pivot shows as the floating-point fault
// of the operation that meets it, leaving what was written before it.
#pragma once

#include "core/computation_state.h"

namespace curvefit {

// Eliminates below the diagonal, pivot k = 0 .. L-1, each row update over the
// full width 0 .. L+1. With exchangeThreshold t > 0, before the factors of
// step k, if |M[k][k]| < t * max_{r>k} |M[r][k]|, row k is exchanged with the
// first row below holding that maximum (over columns 0 .. L+1). t = 0 never
// exchanges. Requires 0 <= L < kSolutionLength.
void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold = 0.0);

// X[L] = M[L][L+1] / M[L][L], then upwards; X beyond L is untouched.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X);

// The row-exchange threshold of the spline solve: ordinary data never
// exchanges, zero and near-zero pivots do.
constexpr double kSplineExchangeThreshold = 1e-3;

}  // namespace curvefit
