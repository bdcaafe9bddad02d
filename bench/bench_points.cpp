/*
 * Builds the fixed spline and least-squares point sets the benchmarks share, and copies a set into
 * a reset ComputationState's point table, stopping at its capacity.
 */
#include "bench/bench_points.h"

#include <cmath>

namespace curvefit {

std::vector<BenchPoint> SplineBenchPoints() {
    std::vector<BenchPoint> points;
    for (int i = 0; i < kMaxSplinePoints; ++i) points.push_back({static_cast<double>(i + 1), std::sin(0.3 * i)});
    return points;
}

std::vector<BenchPoint> LeastSquaresBenchPoints() {
    std::vector<BenchPoint> points;
    for (int k = 0; k < kMaxPoints; ++k) {
        // k runs 0 .. kMaxPoints - 1, so x goes from -1.2 at k = 0 to 1.2 at the last k in equal
        // steps.
        const double x = -1.2 + 2.4 * k / (kMaxPoints - 1);
        points.push_back({x, std::sin(3 * x) + 0.1 * x});
    }
    return points;
}

void LoadBenchPoints(ComputationState& state, const std::vector<BenchPoint>& points) {
    state.Reset();
    int n = 0;
    for (const BenchPoint& p : points) {
        // Points past kMaxPoints are dropped, so PointCount never exceeds the table's capacity.
        if (n == kMaxPoints) break;
        state.PointTable[n][0] = p.x;
        state.PointTable[n][1] = p.y;
        ++n;
    }
    state.PointCount = n;
}

}  // namespace curvefit
