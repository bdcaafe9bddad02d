// The cells of an augmented spline system in the grid: interval headers
// "a0".."dK" in row 0, equation labels 1..N in column 0, and every element,
// matrix element (i, j) in cell (j + 1, i + 1). The caller sizes the grid.
#pragma once

#include "core/computation_state.h"
#include "platform/grid_model.h"

namespace curvefit {

// Writes the system of n points as it stands in SplineSystem.
void WriteSplineSystemCells(const ComputationState& state, int n, GridModel& grid);

}  // namespace curvefit
