// Evaluating a spline (spline/spline_figure.h) at an x. Each evaluation is
// written once over an arithmetic policy (platform/arithmetic.h): checked, as
// the result box and the plot compute it, or quietly, with the same bits
// wherever the checked one returns and no report or fault (the fit report,
// the chart).
#pragma once

#include <optional>
#include <string>

#include "platform/arithmetic.h"
#include "spline/spline_figure.h"

namespace curvefit {

// The value at x by a scan over every interval in which the last match wins:
// x_i <= x < x_{i+1}, then x == x_{i+1}; nothing when no interval matches,
// and nothing without a spline.
template <class A = CheckedArithmetic>
std::optional<double> EvaluateSpline(const SplineFigure& spline, double x);

// The value at x, and outside every interval the nearest end cubic's: the
// curve continued past the points. Requires a spline.
template <class A = CheckedArithmetic>
double EvaluateSplineContinued(const SplineFigure& spline, double x);

// S_i(x) = ((a x^3 + b x^2) + c x) + d with powers from the power function,
// extended throughout, stored once. Requires 0 <= interval < KnotCount() - 1.
template <class A = CheckedArithmetic>
double EvaluateCubic(const SplineFigure& spline, int interval, double x);

// S_i'(x) = ((3a) x^2 + (2b) x) + c, in the cubic's style: extended
// throughout (3a and 2b are exact there), x^2 the same square the cubic
// uses, stored once.
template <class A = CheckedArithmetic>
double EvaluateCubicSlope(const SplineFigure& spline, int interval, double x);

// S_i''(x) = (6a) x + 2b, extended throughout (6a and 2b exact), stored once.
template <class A = CheckedArithmetic>
double EvaluateCubicCurvature(const SplineFigure& spline, int interval, double x);

extern template std::optional<double> EvaluateSpline<CheckedArithmetic>(const SplineFigure&, double);
extern template std::optional<double> EvaluateSpline<QuietArithmetic>(const SplineFigure&, double);
extern template double EvaluateSplineContinued<CheckedArithmetic>(const SplineFigure&, double);
extern template double EvaluateSplineContinued<QuietArithmetic>(const SplineFigure&, double);
extern template double EvaluateCubic<CheckedArithmetic>(const SplineFigure&, int, double);
extern template double EvaluateCubic<QuietArithmetic>(const SplineFigure&, int, double);
extern template double EvaluateCubicSlope<QuietArithmetic>(const SplineFigure&, int, double);
extern template double EvaluateCubicCurvature<QuietArithmetic>(const SplineFigure&, int, double);

// What the spline result box shows for the text of the spline input box:
// "" for "", "-", or an x out of range; otherwise the value (an x just
// outside the points but within the tolerances uses the nearest end cubic);
// "" without a spline. Raises EConvertError for a text that is not a number.
std::string SplineResultText(const SplineFigure& spline, const std::string& inputText);

}  // namespace curvefit
