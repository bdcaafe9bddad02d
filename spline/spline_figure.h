// A spline as a small value: the points it passes through (its knots, in
// ascending x) and the cubic a x^3 + b x^2 + c x + d of each interval
// between neighbouring knots. It holds its own copy, so what evaluates it
// (spline/spline_eval.h) never reads the computation state, and a view that
// keeps one keeps the spline as it was when taken.
#pragma once

#include <span>
#include <vector>

#include "core/computation_state.h"

namespace curvefit {

struct SplineKnot {
    double X = 0;
    double Y = 0;
};

class SplineFigure {
public:
    // No spline: nothing evaluates.
    SplineFigure() = default;
    // knots and the four coefficients of each of their intervals, a_i, b_i,
    // c_i, d_i at 4i .. 4i + 3. Fewer than 2 knots are no spline (no
    // coefficients then); otherwise there must be 4 (knots - 1) coefficients
    // (std::invalid_argument).
    SplineFigure(std::vector<SplineKnot> knots, std::vector<double> coefficients);

    // Whether there is a spline to evaluate (2 knots or more).
    bool HasSpline() const { return Knots.size() >= 2; }
    int KnotCount() const { return static_cast<int>(Knots.size()); }
    const SplineKnot& Knot(int i) const { return Knots[static_cast<std::size_t>(i)]; }
    // The cubic of interval i (0 <= i < KnotCount() - 1): a, b, c, d.
    std::span<const double, 4> Cubic(int interval) const {
        return std::span<const double, 4>(Coefficients.data() + 4 * static_cast<std::size_t>(interval), 4);
    }

private:
    std::vector<SplineKnot> Knots;
    std::vector<double> Coefficients;
};

// The spline the state holds now: its points with SplineCoef as the last
// solve left it, whether or not that solve was for these points (all zero
// after a load). No spline for fewer than 2 or more than kMaxSplinePoints
// points: none is ever solved for those.
SplineFigure SplineFigureOf(const ComputationState& state);

}  // namespace curvefit
