// The elimination for matrices that hold -0 or non-finite entries, from a
// given step on. It visits every row below each pivot and every column of
// each pivot row, and leaves out only the operations that provably change no
// bit and cannot fault, so M, every fault and the state a fault leaves are
// those of the plain loops.
#pragma once

#include "core/computation_state.h"

namespace curvefit {

// Steps k = firstStep .. L - 1 of ForwardEliminate, each with its row
// exchange; the steps before firstStep must already be done.
void EliminateChecked(AugmentedMatrix& M, int L, double exchangeThreshold, int firstStep);

}  // namespace curvefit
