// The least-squares benchmarks' state: the 200 points of
// LeastSquaresBenchPoints() (the points the peers are timed on too) and the
// degree to fit.
#pragma once

#include <memory>

#include "bench/bench_points.h"
#include "core/computation_state.h"

namespace curvefit {

inline std::unique_ptr<ComputationState> PolynomialBenchState(int degree) {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    LoadBenchPoints(*state, LeastSquaresBenchPoints());
    state->OlsDegree = degree;
    return state;
}

}  // namespace curvefit
