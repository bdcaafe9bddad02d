#include "spline/assembly.h"

#include "platform/checked_math.h"
#include "platform/convert.h"
#include "platform/power.h"
#include "spline/system_table.h"

namespace curvefit {

namespace {

// One end row: S_i(x) = y, i.e. x^3, x^2, x, 1 in the columns of interval i
// and y on the right.
void WriteEndRow(double (&row)[kRowLength], int interval, int rhsColumn, double x, double y) {
    const int base = 4 * interval;
    row[base] = Store(Power(x, 3.0));
    row[base + 1] = Store(Power(x, 2.0));
    row[base + 2] = x;
    row[base + 3] = 1.0;
    row[rhsColumn] = y;
}

}  // namespace

void AssembleSplineSystem(ComputationState& state) {
    const int n = state.PointCount;
    // Outside this range the rows would fall outside the matrix or the
    // solution could not be held; the callers refuse such data first.
    if (n < 2 || n > kMaxSplinePoints) return;

    const int N = 4 * (n - 1);
    AugmentedMatrix& M = state.SplineSystem;
    const auto& P = state.PointTable;

    // The rows are read by an elimination that takes them in place, so each
    // equation has its fixed row. Every element not written here is zero from
    // the reset that preceded the load.
    for (int i = 0; i <= n - 2; ++i) {
        WriteEndRow(M[4 * i + 3], i, N, P[i][0], P[i][1]);          // S_i(x_i) = y_i
        WriteEndRow(M[4 * i + 2], i, N, P[i + 1][0], P[i + 1][1]);  // S_i(x_{i+1}) = y_{i+1}
    }

    // Natural start: S_0''(x_0) = 0.
    M[1][0] = Store(Mul(6.0, P[0][0]));
    M[1][1] = 2.0;

    // Natural end: S_{n-2}''(x_{n-1}) = 0.
    const int last = 4 * (n - 2);
    M[last][last] = Store(Mul(6.0, P[n - 1][0]));
    M[last][last + 1] = 2.0;

    for (int q = 0; q <= n - 3; ++q) {
        const double x = P[q + 1][0];
        const int c = 4 * q;

        // Equal slopes at x: S_q'(x) - S_{q+1}'(x) = 0. The square is taken
        // once for each side.
        double (&slope)[kRowLength] = M[4 * q];
        slope[c] = Store(Mul(3.0, Power(x, 2.0)));
        slope[c + 1] = Store(Mul(2.0, x));
        slope[c + 2] = 1.0;
        slope[c + 4] = Store(Mul(-3.0, Power(x, 2.0)));
        slope[c + 5] = Store(Mul(-2.0, x));
        slope[c + 6] = -1.0;

        // Equal curvature at x: S_q''(x) - S_{q+1}''(x) = 0.
        double (&curvature)[kRowLength] = M[4 * q + 5];
        curvature[c] = Store(Mul(6.0, x));
        curvature[c + 1] = 2.0;
        curvature[c + 4] = Store(Mul(-6.0, x));
        curvature[c + 5] = -2.0;
    }
}

void ShowSplineSystem(const ComputationState& state, GridModel& grid) {
    const int n = state.PointCount;
    if (n < 2 || n > kMaxSplinePoints) return;

    const int N = 4 * (n - 1);
    grid.SetColCount(N + 2);
    grid.SetRowCount(N + 1);
    grid.SetDefaultColWidth(25);
    grid.SetDefaultRowHeight(18);

    // Whole numbers read the same through the float format as through IntToStr.
    WriteSplineSystemCells(state, n, grid);
}

}  // namespace curvefit
