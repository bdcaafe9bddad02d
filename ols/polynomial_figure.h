// A least-squares polynomial as a small value: its degree and its
// coefficients a_0 .. a_m (of x^0 .. x^m). It holds its own copy, so what
// evaluates it (ols/ols_eval.h) never reads the computation state, and a
// view that keeps one keeps the polynomial as it was when taken.
#pragma once

#include <span>
#include <vector>

#include "core/computation_state.h"

namespace curvefit {

class PolynomialFigure {
public:
    // Degree 0 with the coefficient 0: the polynomial before any fit.
    PolynomialFigure() = default;
    // The polynomial of this degree with coefficients[i] for x^i. A negative
    // degree has no terms, a degree above kMaxDegree the terms up to
    // x^kMaxDegree; the constant coefficient is kept either way. coefficients
    // must hold a_0 .. a_min(max(degree, 0), kMaxDegree) (std::invalid_argument).
    PolynomialFigure(int degree, std::span<const double> coefficients);

    // The degree as given, whether or not it has as many terms.
    int Degree() const { return Order; }
    // The coefficients held: a_0 .. a_min(max(degree, 0), kMaxDegree).
    std::span<const double> Coefficients() const { return Held; }
    // Those of the terms: all of them, none for a negative degree.
    std::span<const double> Terms() const { return Coefficients().first(Order < 0 ? 0 : Held.size()); }
    // a_0, whatever the degree.
    double Constant() const { return Held.front(); }

private:
    int Order = 0;
    std::vector<double> Held{0.0};
};

// The polynomial the state holds now: OlsCoef at the degree OlsDegree,
// whether or not a fit of that degree filled them (a spline Run stores the
// degree box's value as OlsDegree and leaves OlsCoef as the last fit left it).
PolynomialFigure PolynomialFigureOf(const ComputationState& state);

// The points the state holds, each row x then y: PointTable's first
// PointCount rows (none for a negative count, at most kMaxPoints).
using PointRows = std::span<const double[2]>;
PointRows LoadedPoints(const ComputationState& state);

}  // namespace curvefit
