#include "spline/spline_run.h"

#include "core/solver.h"
#include "platform/convert.h"
#include "spline/assembly.h"
#include "spline/spline_figure.h"
#include "spline/system_table.h"

namespace curvefit {

namespace {

constexpr int kRunGridSize = 500;

// The eliminated system over the cleared grid. It is seen only when the back
// substitution that follows faults; otherwise the table replaces it.
void ShowEliminatedSystem(const ComputationState& state, int n, GridModel& grid) {
    grid.SetDefaultColWidth(200);
    grid.SetDefaultRowHeight(18);
    WriteSplineSystemCells(state, n, grid);
}

// One row per interval: a, b, c, d of its cubic.
void ShowCoefficientTable(const SplineFigure& spline, GridModel& grid) {
    const int n = spline.KnotCount();
    grid.SetColCount(5);
    grid.SetRowCount(n);
    grid.SetDefaultColWidth(50);
    grid.SetDefaultRowHeight(18);
    for (int r = 1; r <= n - 1; ++r) {
        const std::span<const double, 4> cubic = spline.Cubic(r - 1);
        for (int c = 1; c <= 4; ++c) grid.SetCell(c, r, FloatToStr(cubic[c - 1]));
    }
    grid.SetCell(1, 0, "a");
    grid.SetCell(2, 0, "b");
    grid.SetCell(3, 0, "c");
    grid.SetCell(4, 0, "d");
    for (int r = 1; r <= n - 1; ++r) grid.SetCell(0, r, IntToStr(r));
}

}  // namespace

void ClearGridForRun(GridModel& grid) {
    grid.SetColCount(kRunGridSize);
    grid.SetRowCount(kRunGridSize);
    // Every cell := "", at the cost of the cells that held a text.
    grid.ClearCells();
}

std::optional<std::string> SplineRunRefusal(const ComputationState& state) {
    if (state.PointCount < 2) return kSplineTooFewPointsMessage;
    if (state.PointCount > kMaxSplinePoints) return kSplineTooManyPointsMessage;
    return std::nullopt;
}

void SolveSplineAndShow(ComputationState& state, GridModel& grid) {
    // The caller refuses these first; the solution vector could not hold them.
    if (SplineRunRefusal(state)) return;

    const int n = state.PointCount;
    const int L = 4 * (n - 1) - 1;

    // A fault in any step ends the solve where it stands: after a fault in
    // the elimination the grid is still the cleared one, after a fault in the
    // back substitution it shows the eliminated system.
    // The display only reads the matrix, so what the elimination recorded
    // of it still holds for the back substitution.
    EliminatedRows rows;
    ForwardEliminate(state.SplineSystem, L, kSplineExchangeThreshold, rows);
    ShowEliminatedSystem(state, n, grid);
    BackSubstitute(state.SplineSystem, L, state.SplineCoef, rows);
    ShowCoefficientTable(SplineFigureOf(state), grid);
}

}  // namespace curvefit
