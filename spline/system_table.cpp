#include "spline/system_table.h"

#include <string>

#include "platform/convert.h"

namespace curvefit {

void WriteSplineSystemCells(const ComputationState& state, int n, GridModel& grid) {
    const int N = 4 * (n - 1);
    // Headers count intervals from 0; the right-hand-side column has none.
    for (int k = 0; k <= n - 2; ++k) {
        const std::string number = IntToStr(k);
        grid.SetCell(4 * k + 1, 0, "a" + number);
        grid.SetCell(4 * k + 2, 0, "b" + number);
        grid.SetCell(4 * k + 3, 0, "c" + number);
        grid.SetCell(4 * k + 4, 0, "d" + number);
    }
    // Labels count equations from 1: grid row r shows matrix row r - 1.
    for (int r = 1; r <= N; ++r) grid.SetCell(0, r, IntToStr(r));
    const AugmentedMatrix& M = state.SplineSystem;
    for (int i = 0; i <= N - 1; ++i) {
        for (int j = 0; j <= N; ++j) grid.SetCell(j + 1, i + 1, FloatToStr(M[i][j]));
    }
}

}  // namespace curvefit
