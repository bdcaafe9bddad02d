// The elimination for matrices whose entries are all finite and none of them
// -0, the usual case. It keeps track of where each row's nonzero entries lie
// instead of scanning for them, so each step visits only the rows below the
// pivot that hold something in the pivot column, and only the columns the
// pivot row spans.
#pragma once

#include "core/computation_state.h"

namespace curvefit {

// Steps 0 .. L - 1 of ForwardEliminate, with its row exchange, for as long as
// the matrix stays finite and free of -0. Returns the first step not done: L
// when the elimination is complete, 0 when the matrix does not qualify, or
// the step after one whose rounding left a -0 behind; the remaining steps are
// for EliminateChecked. M and every fault are those of the plain loops.
// When the elimination completes, lastColumn[r] (if given) is a column after
// which row r holds only +0 up to L.
int EliminateTracked(AugmentedMatrix& M, int L, double exchangeThreshold, int* lastColumn = nullptr);

}  // namespace curvefit
