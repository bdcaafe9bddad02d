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
// exchanges. Requires 0 <= L < kSolutionLength. Does only the operations
// that can change a bit or fault, finding them from each row's span of
// nonzero entries (kept up to date as the elimination fills rows in) rather
// than by visiting every entry, so M, every fault and the state a fault
// leaves are those of the plain loops of ForwardEliminateDense.
void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold = 0.0);

// How far each row of an eliminated matrix reaches, as ForwardEliminate
// found it: row i holds +0 in every column after lastColumn[i] up to L.
// Handed to BackSubstitute with the same, untouched matrix, it spares the
// search of each row for its last entry.
struct EliminatedRows {
    bool known = false;  // false when the elimination did not keep track
    int lastColumn[kSolutionLength];
};

// ForwardEliminate, recording the rows' reach in rows.
void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold, EliminatedRows& rows);

// The same elimination as the plain loops: every row, every column.
void ForwardEliminateDense(AugmentedMatrix& M, int L, double exchangeThreshold = 0.0);

// X[L] = M[L][L+1] / M[L][L], then upwards; X beyond L is untouched. Skips
// only terms that cannot change a bit or fault (zero entries of M), so X and
// every fault are those of the plain loops of BackSubstituteDense.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X);

// BackSubstitute on the matrix that ForwardEliminate left, with what it
// recorded of it.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X, const EliminatedRows& rows);

// The same back substitution as the plain loops: every term.
void BackSubstituteDense(const AugmentedMatrix& M, int L, SolutionVector& X);

// The row-exchange threshold of the spline solve: ordinary data never
// exchanges, zero and near-zero pivots do.
constexpr double kSplineExchangeThreshold = 1e-3;

}  // namespace curvefit
