// The Run command's grid clearing and its spline half.
#pragma once

#include <optional>
#include <string>

#include "core/computation_state.h"
#include "platform/grid_model.h"

namespace curvefit {

// Run's clearing: 500 columns, 500 rows, every cell "", column by column;
// the default sizes are kept.
void ClearGridForRun(GridModel& grid);

// The message that refuses a spline Run for the loaded points (fewer than 2
// or more than kMaxSplinePoints), or nothing when the solve may run.
std::optional<std::string> SplineRunRefusal(const ComputationState& state);

// Eliminates SplineSystem (with the row-exchange threshold), shows the
// eliminated system, back-substitutes into SplineCoef and shows the 5 x n
// coefficient table. A fault ends it where it stands. Does nothing for a
// count that SplineRunRefusal refuses.
void SolveSplineAndShow(ComputationState& state, GridModel& grid);

}  // namespace curvefit
