// The fits evaluated with the Result boxes' arithmetic, operation for
// operation, but silently: no power reports, x^0 is 1 for every x, and an
// overflow or invalid operation gives the infinity or NaN that the
// operation produces instead of raising. Where the Result boxes' functions
// (EvaluatePolynomial, EvaluateCubic, EvaluateSpline) return a value, these
// return the same bits.
#pragma once

#include <optional>

#include "core/computation_state.h"

namespace curvefit {

// sum = x^i * OlsCoef[i] + sum for i = 0 .. OlsDegree, lowest power first,
// extended inside a term, stored as a double after each term.
double QuietPolynomial(const ComputationState& state, double x);

// S_i(x) = ((a x^3 + b x^2) + c x) + d, extended throughout, stored once.
// Requires 0 <= interval < kSolutionLength / 4.
double QuietCubic(const ComputationState& state, int interval, double x);

// S_i'(x) = ((3a) x^2 + (2b) x) + c, in the cubic's style: extended
// throughout (3a and 2b are exact there), x^2 the same square the cubic
// uses, stored once.
double QuietCubicSlope(const ComputationState& state, int interval, double x);

// S_i''(x) = (6a) x + 2b, extended throughout (6a and 2b exact), stored once.
double QuietCubicCurvature(const ComputationState& state, int interval, double x);

// The spline's value at x by EvaluateSpline's scan (last match wins: at an
// inner point the interval starting there); nothing outside the points and
// for fewer than 2 or more than kMaxSplinePoints points.
std::optional<double> QuietSpline(const ComputationState& state, double x);

}  // namespace curvefit
