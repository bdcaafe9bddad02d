/*
 * Builds a polynomial figure over caller-held coefficients, rejecting too few, and gives views of
 * the loaded points; both clamp the state's counts into the table's bounds.
 */
#include "ols/polynomial_figure.h"

#include <algorithm>
#include <stdexcept>

namespace curvefit {

PolynomialFigure::PolynomialFigure(int degree, std::span<const double> coefficients) : Order(degree) {
    // A degree of -3 still keeps one coefficient (a_0, for Constant), and a degree above
    // kMaxDegree keeps kMaxDegree + 1.
    const std::size_t count = static_cast<std::size_t>(std::clamp(degree, 0, kMaxDegree)) + 1;
    if (coefficients.size() < count)
        throw std::invalid_argument("a polynomial needs a coefficient for each of its terms");
    Held = coefficients.first(count);
}

PolynomialFigure PolynomialFigureOf(const ComputationState& state) {
    return PolynomialFigure(state.OlsDegree, state.OlsCoef);
}

PointRows LoadedPoints(const ComputationState& state) {
    return PointRows(state.PointTable, static_cast<std::size_t>(std::clamp(state.PointCount, 0, kMaxPoints)));
}

}  // namespace curvefit
