#include "ols/ols_fit.h"

#include <algorithm>
#include <cmath>

#include "core/solver.h"
#include "platform/checked_math.h"
#include "platform/convert.h"
#include "platform/power.h"

namespace curvefit {

namespace {

constexpr double kShownAsZero = 1e-11;

int UsablePointCount(int n) { return std::clamp(n, 0, kMaxPoints); }

bool DegreeFits(int m) { return m >= 0 && m <= kMaxDegree; }

}  // namespace

double PowerSumX(int p, int n, const double (&points)[kMaxPoints][2]) {
    double s = 0.0;
    for (int k = 0; k < UsablePointCount(n); ++k) s = Store(Add(Power(points[k][0], p), s));
    return s;
}

double PowerSumXY(int p, int n, const double (&points)[kMaxPoints][2]) {
    double s = 0.0;
    for (int k = 0; k < UsablePointCount(n); ++k) {
        s = Store(Add(Mul(Power(points[k][0], p), points[k][1]), s));
    }
    return s;
}

int DistinctXCount(const ComputationState& state) {
    const int n = UsablePointCount(state.PointCount);
    int distinct = 0;
    for (int k = 0; k < n; ++k) {
        const double x = state.PointTable[k][0];
        bool seen = false;
        for (int j = 0; j < k && !seen; ++j) seen = state.PointTable[j][0] == x;
        if (!seen) ++distinct;
    }
    return distinct;
}

std::optional<std::string> FitRefusal(const ComputationState& state, int degree) {
    // With no more distinct x than unknowns the normal matrix is singular.
    if (degree >= DistinctXCount(state)) return kDegreeTooHighMessage;
    return std::nullopt;
}

void BuildNormalSystem(ComputationState& state) {
    const int m = state.OlsDegree;
    if (!DegreeFits(m)) return;
    const int n = state.PointCount;
    AugmentedMatrix& M = state.NormalSystem;

    // Entries with the same i + j share one sum. Each sum is taken when the
    // row-by-row walk first needs it, so the power function's reports come in
    // the order of that walk.
    double sumX[2 * kMaxDegree + 1];
    bool haveSumX[2 * kMaxDegree + 1] = {};
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= m; ++j) {
            const int p = i + j;
            if (!haveSumX[p]) {
                sumX[p] = PowerSumX(p, n, state.PointTable);
                haveSumX[p] = true;
            }
            M[i][j] = sumX[p];
        }
        M[i][m + 1] = PowerSumXY(i, n, state.PointTable);
    }
}

std::string OlsCoefficientText(double value) {
    return std::fabs(value) <= kShownAsZero ? std::string("0") : FloatToStr(value);
}

void FitLeastSquaresAndShow(ComputationState& state, GridModel& grid) {
    const int m = state.OlsDegree;
    if (!DegreeFits(m)) return;

    BuildNormalSystem(state);
    // No row exchange: the normal matrix is symmetric positive definite when
    // the fit is allowed at all. A fault ends here with the grid still cleared.
    ForwardEliminate(state.NormalSystem, m, 0.0);
    BackSubstitute(state.NormalSystem, m, state.OlsCoef);

    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(18);
    grid.SetColCount(2);
    grid.SetRowCount(m + 2);
    for (int i = 0; i <= m; ++i) {
        grid.SetCell(0, i + 1, "a" + IntToStr(i));
        grid.SetCell(1, i + 1, OlsCoefficientText(state.OlsCoef[i]));
    }
}

}  // namespace curvefit
