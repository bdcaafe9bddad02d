// A least-squares polynomial as the numbers it is made of: its degree and
// its coefficients a_0 .. a_m (of x^0 .. x^m). What evaluates a polynomial
// (ols/ols_eval.h) takes a figure, never the computation state.
//
// A figure refers to the coefficients where they are held, and is as cheap
// to pass as a pointer: taken from the state (PolynomialFigureOf) it is the
// polynomial as the state holds it while it is used, as a keystroke or a
// plot evaluates it; a HeldPolynomial keeps its own copy, the polynomial as
// it was when taken, as the chart keeps it between refreshes.
#pragma once

#include <span>
#include <vector>

#include "core/computation_state.h"

namespace curvefit {

class PolynomialFigure {
public:
    // Degree 0 with the coefficient 0: the polynomial before any fit.
    PolynomialFigure() = default;
    // The polynomial of this degree with coefficients[i] for x^i, which must
    // outlive the figure. A negative degree has no terms, a degree above
    // kMaxDegree the terms up to x^kMaxDegree; the constant coefficient is
    // kept either way. coefficients must hold a_0 .. a_min(max(degree, 0),
    // kMaxDegree) (std::invalid_argument).
    PolynomialFigure(int degree, std::span<const double> coefficients);

    // The degree as given, whether or not it has as many terms.
    int Degree() const { return Order; }
    // The coefficients referred to: a_0 .. a_min(max(degree, 0), kMaxDegree).
    std::span<const double> Coefficients() const { return Held; }
    // Those of the terms: all of them, none for a negative degree.
    std::span<const double> Terms() const { return Held.first(Order < 0 ? 0 : Held.size()); }
    // a_0, whatever the degree.
    double Constant() const { return Held.front(); }

private:
    static constexpr double kZero[1] = {0.0};
    int Order = 0;
    std::span<const double> Held = kZero;
};

// The polynomial the state holds: OlsCoef at the degree OlsDegree, whether
// or not a fit of that degree filled them (a spline Run stores the degree
// box's value as OlsDegree and leaves OlsCoef as the last fit left it).
PolynomialFigure PolynomialFigureOf(const ComputationState& state);

// A polynomial kept as it was: a copy of a figure's coefficients, and the
// figure of that copy. (A move keeps the copy where it is.)
class HeldPolynomial {
public:
    explicit HeldPolynomial(const PolynomialFigure& polynomial)
        : Coefficients(polynomial.Coefficients().begin(), polynomial.Coefficients().end()),
          Held(polynomial.Degree(), Coefficients) {}
    HeldPolynomial(const HeldPolynomial& other) : HeldPolynomial(other.Figure()) {}
    HeldPolynomial(HeldPolynomial&&) = default;
    HeldPolynomial& operator=(const HeldPolynomial&) = delete;

    const PolynomialFigure& Figure() const { return Held; }

private:
    std::vector<double> Coefficients;
    PolynomialFigure Held;
};

// The points the state holds, each row x then y: PointTable's first
// PointCount rows (none for a negative count, at most kMaxPoints).
using PointRows = std::span<const double[2]>;
PointRows LoadedPoints(const ComputationState& state);

}  // namespace curvefit
