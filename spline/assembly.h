// The 4(n-1) equations of the natural cubic spline through the loaded points,
// each in its fixed row of SplineSystem, and their table in the grid.
#pragma once

#include <string>

#include "core/computation_state.h"
#include "platform/grid_model.h"
#include "platform/translate.h"

namespace curvefit {

inline const std::string kSplineTooManyPointsMessage = TranslatableText("Messages", "三次樣條最多只能有 51 個資料點！！");
inline const std::string kSplineTooFewPointsMessage = TranslatableText("Messages", "三次樣條至少需要 2 個資料點！！");

// Writes the equations into SplineSystem, which must be zero from the reset.
// Requires 2 <= PointCount <= kMaxSplinePoints.
void AssembleSplineSystem(ComputationState& state);

// The table of the assembled system: N + 2 columns, N + 1 rows, widths 25 and
// 18, headers "a0".."dK", row labels 1..N, every element.
void ShowSplineSystem(const ComputationState& state, GridModel& grid);

}  // namespace curvefit
