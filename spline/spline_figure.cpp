/*
 * Builds spline figures. The constructor checks that the coefficient span fits the knot count.
 * SplineFigureOf takes both spans straight out of the computation state. HeldSpline copies a
 * figure's knots and coefficients into storage it owns and points its own figure at that copy.
 */
#include "spline/spline_figure.h"

#include <algorithm>
#include <stdexcept>

namespace curvefit {

SplineFigure::SplineFigure(std::span<const double[2]> knots, std::span<const double> coefficients) {
    if (knots.size() < 2) return;
    // For example, 5 knots have 4 intervals and so need 16 coefficients.
    if (coefficients.size() != 4 * (knots.size() - 1))
        throw std::invalid_argument("a spline has four coefficients for each interval between its knots");
    Rows = knots;
    Coefficients = coefficients;
}

SplineFigure SplineFigureOf(const ComputationState& state) {
    const int n = state.PointCount;
    if (n < 2 || n > kMaxSplinePoints) return SplineFigure();
    const std::size_t knots = static_cast<std::size_t>(n);
    return SplineFigure({state.PointTable, knots}, {state.SplineCoef, 4 * (knots - 1)});
}

HeldSpline::HeldSpline(const SplineFigure& spline)
    : Knots(new double[spline.Rows.size()][2]),
      Coefficients(spline.Coefficients.begin(), spline.Coefficients.end()) {
    for (std::size_t k = 0; k < spline.Rows.size(); ++k) std::copy_n(spline.Rows[k], 2, Knots[k]);
    // Built after both copies, so the figure's spans point into this object's own arrays rather
    // than the source figure's.
    Held = SplineFigure({Knots.get(), spline.Rows.size()}, Coefficients);
}

}  // namespace curvefit
