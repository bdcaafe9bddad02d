// The least-squares benchmarks' data: 200 points with x spread over
// [-1.2, 1.2] (no point at 0, and x^398 stays far inside the range of a
// double), and the degree to fit.
#pragma once

#include <cmath>
#include <memory>

#include "core/computation_state.h"

namespace curvefit {

inline std::unique_ptr<ComputationState> PolynomialBenchState(int degree) {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    for (int k = 0; k < kMaxPoints; ++k) {
        const double x = -1.2 + 2.4 * k / (kMaxPoints - 1);
        state->PointTable[k][0] = x;
        state->PointTable[k][1] = std::sin(3 * x) + 0.1 * x;
    }
    state->PointCount = kMaxPoints;
    state->OlsDegree = degree;
    return state;
}

}  // namespace curvefit
