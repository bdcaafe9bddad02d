// The points the benchmarks run on, in one place, so that the peer
// comparison (scripts/bench_peers.py) times the other tools on exactly the
// same numbers: curvefit_bench_points writes them out.
#pragma once

#include <vector>

#include "core/computation_state.h"

namespace curvefit {

struct BenchPoint {
    double x;
    double y;
};

// The spline at capacity: 51 points at x = 1 .. 51, y = sin(0.3 i). x_1 =
// 2 x_0 makes the solve meet a zero pivot, so it needs the row exchange.
std::vector<BenchPoint> SplineBenchPoints();

// The least-squares fit at capacity: 200 points with x spread evenly over
// [-1.2, 1.2] (no point at 0, and x^398 stays far inside the range of a
// double), y = sin(3x) + 0.1x.
std::vector<BenchPoint> LeastSquaresBenchPoints();

// Loads points into a state as a file load leaves them (ascending x).
void LoadBenchPoints(ComputationState& state, const std::vector<BenchPoint>& points);

}  // namespace curvefit
