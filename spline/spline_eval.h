// Evaluating the solved spline at an x.
#pragma once

#include <optional>
#include <string>

#include "core/computation_state.h"

namespace curvefit {

// The value at x by a scan over every interval in which the last match wins:
// x_i <= x < x_{i+1}, then x == x_{i+1}; nothing when no interval matches,
// and nothing for fewer than 2 or more than kMaxSplinePoints points (no
// spline is ever solved for those).
std::optional<double> EvaluateSpline(const ComputationState& state, double x);

// S_i(x) = ((a x^3 + b x^2) + c x) + d with powers from the power function.
// Requires 0 <= interval < kSolutionLength / 4.
double EvaluateCubic(const ComputationState& state, int interval, double x);

// What the spline result box shows for the text of the spline input box:
// "" for "", "-", or an x out of range; otherwise the value (an x just
// outside the points but within the tolerances uses the nearest end cubic);
// "" whenever EvaluateSpline has no spline to evaluate.
// Raises EConvertError for a text that is not a number.
std::string SplineResultText(const ComputationState& state, const std::string& inputText);

}  // namespace curvefit
