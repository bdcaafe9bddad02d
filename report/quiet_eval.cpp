/*
 * Evaluates the least-squares polynomial and the spline's cubics from the state's coefficients
 * through QuietPower and QuietPowerSequence, so no power report or overflow fault is raised.
 * QuietSpline finds the interval by scanning the point table and hands it to QuietCubic; the slope
 * and the curvature read the same interval's four coefficients.
 */
#include "report/quiet_eval.h"

#include <algorithm>

#include "platform/checked_math.h"
#include "report/quiet_power.h"

namespace curvefit {

namespace {

const double* CubicCoefficients(const ComputationState& state, int interval) {
    // Interval i holds its four coefficients at SplineCoef[4i .. 4i+3], in the order of x^3, x^2,
    // x and the constant term.
    return &state.SplineCoef[4 * interval];
}

}  // namespace

double QuietPolynomial(const ComputationState& state, double x) {
    // The cap keeps the index inside OlsCoef; a negative degree skips the loop and gives 0.
    const int top = std::min(state.OlsDegree, kMaxDegree);
    double s = 0.0;
    QuietPowerSequence powers(x);
    // Next yields x^0 first, so term i pairs x^i with OlsCoef[i]; the sum is rounded to a double
    // after each term.
    for (int i = 0; i <= top; ++i) s = static_cast<double>(powers.Next() * state.OlsCoef[i] + s);
    return s;
}

double QuietCubic(const ComputationState& state, int interval, double x) {
    const double* coef = CubicCoefficients(state, interval);
    const Extended cubic = coef[0] * QuietPower(x, 3);
    const Extended square = coef[1] * QuietPower(x, 2);
    const Extended linear = coef[2] * static_cast<Extended>(x);
    return static_cast<double>(((cubic + square) + linear) + coef[3]);
}

double QuietCubicSlope(const ComputationState& state, int interval, double x) {
    const double* coef = CubicCoefficients(state, interval);
    const Extended square = (3.0L * coef[0]) * QuietPower(x, 2);
    const Extended linear = (2.0L * coef[1]) * static_cast<Extended>(x);
    return static_cast<double>((square + linear) + coef[2]);
}

double QuietCubicCurvature(const ComputationState& state, int interval, double x) {
    const double* coef = CubicCoefficients(state, interval);
    return static_cast<double>((6.0L * coef[0]) * static_cast<Extended>(x) + 2.0L * coef[1]);
}

std::optional<double> QuietSpline(const ComputationState& state, double x) {
    const int n = state.PointCount;
    if (n < 2 || n > kMaxSplinePoints) return std::nullopt;
    const auto& P = state.PointTable;
    std::optional<double> value;
    for (int i = 0; i <= n - 2; ++i) {
        // The scan does not stop at a match. With points 0, 1, 2 and x = 1, i = 0 matches by
        // equality and then i = 1 by range, so S_1 wins; an x past either end matches nothing.
        if (P[i][0] <= x && x < P[i + 1][0]) value = QuietCubic(state, i, x);
        if (x == P[i + 1][0]) value = QuietCubic(state, i, x);
    }
    return value;
}

}  // namespace curvefit
