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
    const int n = UsablePointCount(state.PointCount);
    AugmentedMatrix& M = state.NormalSystem;

    // Entries with the same i + j share one sum. The row-by-row walk first
    // needs the sums of x^p in ascending p (row 0: p = 0 .. m, row i: m + i)
    // and those of x^i * y in ascending i, so each point steps two power
    // sequences instead of computing every power afresh. The sums, and the
    // power function's reports, come out exactly as with PowerSumX and
    // PowerSumXY in the order of that walk.
    PowerSequence xPowers[kMaxPoints];
    PowerSequence xyPowers[kMaxPoints];
    for (int k = 0; k < n; ++k) {
        xPowers[k] = PowerSequence(state.PointTable[k][0]);
        xyPowers[k] = PowerSequence(state.PointTable[k][0]);
    }
    const auto nextSumX = [&] {
        double s = 0.0;
        for (int k = 0; k < n; ++k) s = Store(Add(xPowers[k].Next(), s));
        return s;
    };
    const auto nextSumXY = [&] {
        double s = 0.0;
        for (int k = 0; k < n; ++k) s = Store(Add(Mul(xyPowers[k].Next(), state.PointTable[k][1]), s));
        return s;
    };

    double sumX[2 * kMaxDegree + 1];
    int sumsTaken = 0;  // sumX[0 .. sumsTaken - 1] are known
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= m; ++j) {
            const int p = i + j;
            if (p == sumsTaken) sumX[sumsTaken++] = nextSumX();
            M[i][j] = sumX[p];
        }
        M[i][m + 1] = nextSumXY();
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
    EliminatedRows rows;
    ForwardEliminate(state.NormalSystem, m, 0.0, rows);
    BackSubstitute(state.NormalSystem, m, state.OlsCoef, rows);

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
