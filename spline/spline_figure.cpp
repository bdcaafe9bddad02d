#include "spline/spline_figure.h"

#include <stdexcept>
#include <utility>

namespace curvefit {

SplineFigure::SplineFigure(std::vector<SplineKnot> knots, std::vector<double> coefficients) {
    if (knots.size() < 2) return;
    if (coefficients.size() != 4 * (knots.size() - 1))
        throw std::invalid_argument("a spline has four coefficients for each interval between its knots");
    Knots = std::move(knots);
    Coefficients = std::move(coefficients);
}

SplineFigure SplineFigureOf(const ComputationState& state) {
    const int n = state.PointCount;
    if (n < 2 || n > kMaxSplinePoints) return SplineFigure();
    std::vector<SplineKnot> knots(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) knots[static_cast<std::size_t>(k)] = {state.PointTable[k][0], state.PointTable[k][1]};
    const double* coefficients = state.SplineCoef;
    return SplineFigure(std::move(knots), std::vector<double>(coefficients, coefficients + 4 * (n - 1)));
}

}  // namespace curvefit
