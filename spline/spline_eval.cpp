#include "spline/spline_eval.h"

#include "platform/convert.h"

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

const double* CubicCoefficients(const ComputationState& state, int interval) {
    return &state.SplineCoef[4 * interval];
}

}  // namespace

template <class A>
double EvaluateCubic(const ComputationState& state, int interval, double x) {
    const double* coef = CubicCoefficients(state, interval);
    // One expression, extended throughout, rounded to double once.
    const typename A::Extended cubic = A::Mul(coef[0], A::Power(x, 3));
    const typename A::Extended square = A::Mul(coef[1], A::Power(x, 2));
    const typename A::Extended linear = A::Mul(coef[2], x);
    return A::Store(A::Add(A::Add(A::Add(cubic, square), linear), coef[3]));
}

template <class A>
double EvaluateCubicSlope(const ComputationState& state, int interval, double x) {
    const double* coef = CubicCoefficients(state, interval);
    const typename A::Extended square = A::Mul(A::Mul(3, coef[0]), A::Power(x, 2));
    const typename A::Extended linear = A::Mul(A::Mul(2, coef[1]), x);
    return A::Store(A::Add(A::Add(square, linear), coef[2]));
}

template <class A>
double EvaluateCubicCurvature(const ComputationState& state, int interval, double x) {
    const double* coef = CubicCoefficients(state, interval);
    const typename A::Extended linear = A::Mul(A::Mul(6, coef[0]), x);
    const typename A::Extended constant = A::Mul(2, coef[1]);
    return A::Store(A::Add(linear, constant));
}

template <class A>
std::optional<double> EvaluateSpline(const ComputationState& state, double x) {
    if (!HasSpline(state)) return std::nullopt;
    const int n = state.PointCount;
    const auto& P = state.PointTable;
    std::optional<double> value;
    // No early exit: an inner point matches the interval ending there and
    // then the one starting there, and the later match wins.
    for (int i = 0; i <= n - 2; ++i) {
        if (P[i][0] <= x && x < P[i + 1][0]) value = EvaluateCubic<A>(state, i, x);
        if (x == P[i + 1][0]) value = EvaluateCubic<A>(state, i, x);
    }
    return value;
}

template <class A>
double EvaluateSplineContinued(const ComputationState& state, double x) {
    if (const std::optional<double> y = EvaluateSpline<A>(state, x)) return *y;
    return EvaluateCubic<A>(state, x < state.PointTable[0][0] ? 0 : state.PointCount - 2, x);
}

template std::optional<double> EvaluateSpline<CheckedArithmetic>(const ComputationState&, double);
template std::optional<double> EvaluateSpline<QuietArithmetic>(const ComputationState&, double);
template double EvaluateSplineContinued<CheckedArithmetic>(const ComputationState&, double);
template double EvaluateSplineContinued<QuietArithmetic>(const ComputationState&, double);
template double EvaluateCubic<CheckedArithmetic>(const ComputationState&, int, double);
template double EvaluateCubic<QuietArithmetic>(const ComputationState&, int, double);
template double EvaluateCubicSlope<QuietArithmetic>(const ComputationState&, int, double);
template double EvaluateCubicCurvature<QuietArithmetic>(const ComputationState&, int, double);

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

    // Within the tolerances just outside the points no interval matches:
    // the nearest end cubic continues the curve there.
    return FloatToStr(EvaluateSplineContinued(state, v));
}

}  // namespace curvefit
