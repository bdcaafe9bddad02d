// The least-squares polynomial: normal equations, solve, coefficient table.
#pragma once

#include <optional>
#include <string>

#include "core/computation_state.h"
#include "platform/grid_model.h"
#include "platform/translate.h"

namespace curvefit {

inline const std::string kDegreeMissingMessage = TranslatableText("Messages", "請輸入次方項！！");
inline const std::string kDegreeRangeMessage = TranslatableText("Messages", "次方項必須介於 0 到 199 之間！！");
inline const std::string kDegreeTooHighMessage = TranslatableText("Messages", "次方項必須小於不同 x 值的個數！！");

// Sum over the points of x_k^p, and of x_k^p * y_k, with the specified
// rounding (extended inside a step, double on each store), each power
// computed afresh by the power function: the reference that every other
// way of forming the sums (ols/power_sums.h) must match bit for bit.
double PowerSumX(int p, int n, const double (&points)[kMaxPoints][2]);
double PowerSumXY(int p, int n, const double (&points)[kMaxPoints][2]);

// Number of distinct x among the loaded points.
int DistinctXCount(const ComputationState& state);

// The message refusing degree m for the loaded points (m not below the
// number of distinct x), or nothing.
std::optional<std::string> FitRefusal(const ComputationState& state, int degree);

// Fills NormalSystem for OlsDegree, computing each PowerSumX(p) once per
// exponent (bit-identical to computing it per entry, with the same reports
// and faults in the same order).
void BuildNormalSystem(ComputationState& state);

// Builds, solves into OlsCoef (no row exchange) and shows the table
// ("a0" .. with each coefficient as computed, however small). Requires
// 0 <= OlsDegree <= kMaxDegree.
void FitLeastSquaresAndShow(ComputationState& state, GridModel& grid);

}  // namespace curvefit
