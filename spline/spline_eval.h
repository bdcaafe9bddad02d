// Evaluating the solved spline at an x. Each evaluation is written once over
// an arithmetic policy (platform/arithmetic.h): checked, as the result box
// and the plot compute it, or quietly, with the same bits wherever the
// checked one returns and no report or fault (the fit report).
#pragma once

#include <optional>
#include <string>

#include "core/computation_state.h"
#include "platform/arithmetic.h"

namespace curvefit {

// The value at x by a scan over every interval in which the last match wins:
// x_i <= x < x_{i+1}, then x == x_{i+1}; nothing when no interval matches,
// and nothing for fewer than 2 or more than kMaxSplinePoints points (no
// spline is ever solved for those).
template <class A = CheckedArithmetic>
std::optional<double> EvaluateSpline(const ComputationState& state, double x);

// The value at x, and outside every interval the nearest end cubic's: the
// curve continued past the points. Requires 2 .. kMaxSplinePoints points.
template <class A = CheckedArithmetic>
double EvaluateSplineContinued(const ComputationState& state, double x);

// S_i(x) = ((a x^3 + b x^2) + c x) + d with powers from the power function,
// extended throughout, stored once. Requires 0 <= interval < kSolutionLength / 4.
template <class A = CheckedArithmetic>
double EvaluateCubic(const ComputationState& state, int interval, double x);

// S_i'(x) = ((3a) x^2 + (2b) x) + c, in the cubic's style: extended
// throughout (3a and 2b are exact there), x^2 the same square the cubic
// uses, stored once.
template <class A = CheckedArithmetic>
double EvaluateCubicSlope(const ComputationState& state, int interval, double x);

// S_i''(x) = (6a) x + 2b, extended throughout (6a and 2b exact), stored once.
template <class A = CheckedArithmetic>
double EvaluateCubicCurvature(const ComputationState& state, int interval, double x);

extern template std::optional<double> EvaluateSpline<CheckedArithmetic>(const ComputationState&, double);
extern template std::optional<double> EvaluateSpline<QuietArithmetic>(const ComputationState&, double);
extern template double EvaluateSplineContinued<CheckedArithmetic>(const ComputationState&, double);
extern template double EvaluateSplineContinued<QuietArithmetic>(const ComputationState&, double);
extern template double EvaluateCubic<CheckedArithmetic>(const ComputationState&, int, double);
extern template double EvaluateCubic<QuietArithmetic>(const ComputationState&, int, double);
extern template double EvaluateCubicSlope<QuietArithmetic>(const ComputationState&, int, double);
extern template double EvaluateCubicCurvature<QuietArithmetic>(const ComputationState&, int, double);

// What the spline result box shows for the text of the spline input box:
// "" for "", "-", or an x out of range; otherwise the value (an x just
// outside the points but within the tolerances uses the nearest end cubic);
// "" whenever EvaluateSpline has no spline to evaluate.
// Raises EConvertError for a text that is not a number.
std::string SplineResultText(const ComputationState& state, const std::string& inputText);

}  // namespace curvefit
