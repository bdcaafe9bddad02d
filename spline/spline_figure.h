// A spline as the numbers it is made of: its knots (the points it passes
// through, in ascending x) and the cubic a x^3 + b x^2 + c x + d of each
// interval between neighbouring knots. What evaluates a spline
// (spline/spline_eval.h) takes a figure, never the computation state.
//
// A figure refers to those numbers where they are held, and is as cheap to
// pass as two pointers: taken from the state (SplineFigureOf) it is the
// spline as the state holds it while it is used, as a keystroke or a plot
// evaluates it; a HeldSpline keeps its own copy, the spline as it was when
// taken, as the chart keeps it between refreshes.
#pragma once

#include <cstddef>
#include <memory>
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
    // knots (x, y) and the four coefficients of each interval between them,
    // a_i, b_i, c_i, d_i at 4i .. 4i + 3; both must outlive the figure.
    // Fewer than 2 knots are no spline; otherwise there must be 4 (knots - 1)
    // coefficients (std::invalid_argument).
    SplineFigure(std::span<const double[2]> knots, std::span<const double> coefficients);

    // Whether there is a spline to evaluate (2 knots or more).
    bool HasSpline() const { return Rows.size() >= 2; }
    int KnotCount() const { return static_cast<int>(Rows.size()); }
    SplineKnot Knot(int i) const {
        const double(&knot)[2] = Rows[static_cast<std::size_t>(i)];
        return {knot[0], knot[1]};
    }
    // The knots as rows x, y.
    std::span<const double[2]> Knots() const { return Rows; }
    // The cubic of interval i (0 <= i < KnotCount() - 1): a, b, c, d.
    std::span<const double, 4> Cubic(int interval) const {
        return Coefficients.subspan(4 * static_cast<std::size_t>(interval)).first<4>();
    }

private:
    friend class HeldSpline;
    std::span<const double[2]> Rows;
    std::span<const double> Coefficients;
};

// The spline the state holds: its points with SplineCoef as the last solve
// left it, whether or not that solve was for these points (all zero after a
// load). No spline for fewer than 2 or more than kMaxSplinePoints points:
// none is ever solved for those.
SplineFigure SplineFigureOf(const ComputationState& state);

// A spline kept as it was: a copy of a figure's knots and coefficients, and
// the figure of that copy. (A move keeps the copy where it is.)
class HeldSpline {
public:
    explicit HeldSpline(const SplineFigure& spline);
    HeldSpline(const HeldSpline& other) : HeldSpline(other.Figure()) {}
    HeldSpline(HeldSpline&&) = default;
    HeldSpline& operator=(const HeldSpline&) = delete;

    const SplineFigure& Figure() const { return Held; }

private:
    std::unique_ptr<double[][2]> Knots;
    std::vector<double> Coefficients;
    SplineFigure Held;
};

}  // namespace curvefit
