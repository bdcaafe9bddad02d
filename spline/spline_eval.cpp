#include "spline/spline_eval.h"

#include "platform/convert.h"

namespace curvefit {

namespace {

// How far a typed x may lie beyond the points and still be evaluated.
constexpr double kAboveLastTolerance = 1e-12;
constexpr double kBelowFirstTolerance = 1e-9;

}  // namespace

template <class A>
double EvaluateCubic(const SplineFigure& spline, int interval, double x) {
    const std::span<const double, 4> coef = spline.Cubic(interval);
    // One expression, extended throughout, rounded to double once.
    const typename A::Extended cubic = A::Mul(coef[0], A::Power(x, 3));
    const typename A::Extended square = A::Mul(coef[1], A::Power(x, 2));
    const typename A::Extended linear = A::Mul(coef[2], x);
    return A::Store(A::Add(A::Add(A::Add(cubic, square), linear), coef[3]));
}

template <class A>
double EvaluateCubicSlope(const SplineFigure& spline, int interval, double x) {
    const std::span<const double, 4> coef = spline.Cubic(interval);
    const typename A::Extended square = A::Mul(A::Mul(3, coef[0]), A::Power(x, 2));
    const typename A::Extended linear = A::Mul(A::Mul(2, coef[1]), x);
    return A::Store(A::Add(A::Add(square, linear), coef[2]));
}

template <class A>
double EvaluateCubicCurvature(const SplineFigure& spline, int interval, double x) {
    const std::span<const double, 4> coef = spline.Cubic(interval);
    const typename A::Extended linear = A::Mul(A::Mul(6, coef[0]), x);
    const typename A::Extended constant = A::Mul(2, coef[1]);
    return A::Store(A::Add(linear, constant));
}

template <class A>
std::optional<double> EvaluateSpline(const SplineFigure& spline, double x) {
    if (!spline.HasSpline()) return std::nullopt;
    // Held here, so that the calls in the loop need not read it afresh.
    const double(*const knots)[2] = spline.Knots().data();
    const int n = spline.KnotCount();
    std::optional<double> value;
    // No early exit: an inner point matches the interval ending there and
    // then the one starting there, and the later match wins.
    for (int i = 0; i <= n - 2; ++i) {
        if (knots[i][0] <= x && x < knots[i + 1][0]) value = EvaluateCubic<A>(spline, i, x);
        if (x == knots[i + 1][0]) value = EvaluateCubic<A>(spline, i, x);
    }
    return value;
}

template <class A>
double EvaluateSplineContinued(const SplineFigure& spline, double x) {
    if (const std::optional<double> y = EvaluateSpline<A>(spline, x)) return *y;
    return EvaluateCubic<A>(spline, x < spline.Knot(0).X ? 0 : spline.KnotCount() - 2, x);
}

template std::optional<double> EvaluateSpline<CheckedArithmetic>(const SplineFigure&, double);
template std::optional<double> EvaluateSpline<QuietArithmetic>(const SplineFigure&, double);
template double EvaluateSplineContinued<CheckedArithmetic>(const SplineFigure&, double);
template double EvaluateSplineContinued<QuietArithmetic>(const SplineFigure&, double);
template double EvaluateCubic<CheckedArithmetic>(const SplineFigure&, int, double);
template double EvaluateCubic<QuietArithmetic>(const SplineFigure&, int, double);
template double EvaluateCubicSlope<QuietArithmetic>(const SplineFigure&, int, double);
template double EvaluateCubicCurvature<QuietArithmetic>(const SplineFigure&, int, double);

std::string SplineResultText(const SplineFigure& spline, const std::string& inputText) {
    // Nothing typed yet, or the first key of a negative number.
    if (inputText.empty() || inputText == "-") return std::string();

    const double v = StrToFloat(inputText);
    if (!spline.HasSpline()) return std::string();

    const double first = spline.Knot(0).X;
    const double last = spline.Knot(spline.KnotCount() - 1).X;
    // v is a double, so the bounds are rounded to double as well: a value
    // typed exactly at a tolerance then compares equal and passes.
    if (v > Store(Add(last, kAboveLastTolerance))) return std::string();
    if (v < Store(Sub(first, kBelowFirstTolerance))) return std::string();

    // Within the tolerances just outside the points no interval matches:
    // the nearest end cubic continues the curve there.
    return FloatToStr(EvaluateSplineContinued(spline, v));
}

}  // namespace curvefit
