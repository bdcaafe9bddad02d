#include "spline/spline_eval.h"

#include "platform/checked_math.h"
#include "platform/convert.h"
#include "platform/power.h"

namespace curvefit {

namespace {

// How far a typed x may lie beyond the points and still be evaluated.
constexpr double kAboveLastTolerance = 1e-12;
constexpr double kBelowFirstTolerance = 1e-9;

// A spline exists only for 2 .. kMaxSplinePoints points; beyond that its
// coefficients would not fit SplineCoef and none were ever solved.
bool HasSpline(const ComputationState& state) {
    return state.PointCount >= 2 && state.PointCount <= kMaxSplinePoints;
}

}  // namespace

double EvaluateCubic(const ComputationState& state, int interval, double x) {
    const double* coef = &state.SplineCoef[4 * interval];
    // One expression, extended throughout, rounded to double once.
    const Extended cubic = Mul(coef[0], Power(x, 3.0));
    const Extended square = Mul(coef[1], Power(x, 2.0));
    const Extended linear = Mul(coef[2], x);
    return Store(Add(Add(Add(cubic, square), linear), coef[3]));
}

std::optional<double> EvaluateSpline(const ComputationState& state, double x) {
    if (!HasSpline(state)) return std::nullopt;
    const int n = state.PointCount;
    const auto& P = state.PointTable;
    std::optional<double> value;
    // No early exit: an inner point matches the interval ending there and
    // then the one starting there, and the later match wins.
    for (int i = 0; i <= n - 2; ++i) {
        if (P[i][0] <= x && x < P[i + 1][0]) value = EvaluateCubic(state, i, x);
        if (x == P[i + 1][0]) value = EvaluateCubic(state, i, x);
    }
    return value;
}

std::string SplineResultText(const ComputationState& state, const std::string& inputText) {
    // Nothing typed yet, or the first key of a negative number.
    if (inputText.empty() || inputText == "-") return std::string();

    const double v = StrToFloat(inputText);
    if (!HasSpline(state)) return std::string();

    const int n = state.PointCount;
    const double first = state.PointTable[0][0];
    const double last = state.PointTable[n - 1][0];
    // v is a double, so the bounds are rounded to double as well: a value
    // typed exactly at a tolerance then compares equal and passes.
    if (v > Store(Add(last, kAboveLastTolerance))) return std::string();
    if (v < Store(Sub(first, kBelowFirstTolerance))) return std::string();

    std::optional<double> y = EvaluateSpline(state, v);
    // Within the tolerances just outside the points no interval matches:
    // the nearest end cubic continues the curve there.
    if (!y) y = EvaluateCubic(state, v < first ? 0 : n - 2, v);
    return FloatToStr(*y);
}

}  // namespace curvefit
