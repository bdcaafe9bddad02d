#include "ols/ols_fit.h"

#include <algorithm>
#include <cmath>

#include "core/solver.h"
#include "platform/checked_math.h"
#include "platform/convert.h"
#include "platform/power.h"

namespace curvefit {

namespace {


int UsablePointCount(int n) { return std::clamp(n, 0, kMaxPoints); }

bool DegreeFits(int m) { return m >= 0 && m <= kMaxDegree; }

// Whether no power up to x^(2m) and no sum of the normal equations can go
// beyond the range of a double: then the power function reports nothing
// past x^0 and no operation faults. Rounding is monotone, so the powers of
// the largest |x|, formed as the power sequence forms them, bound every
// other point's; a sum of n terms stays within n times its largest term,
// give or take a rounding per term.
bool PowerSumsStayInRange(const double (&points)[kMaxPoints][2], int n, int m) {
    Extended largestX = 0;
    Extended largestY = 1;
    for (int k = 0; k < n; ++k) {
        const double x = points[k][0];
        const double y = points[k][1];
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        largestX = std::max(largestX, Extended(std::fabs(x)));
        largestY = std::max(largestY, Extended(std::fabs(y)));
    }
    Extended power = 1;
    Extended largestPower = 1;
    for (int e = 1; e <= 2 * m; ++e) {
        power *= largestX;
        largestPower = std::max(largestPower, power);
    }
    return largestPower * n * largestY < 0x1p1000L;
}

// The normal equations' sums when PowerSumsStayInRange holds: sumX[p] for
// p = 0 .. 2m and sumXY[i] for i = 0 .. m, each bit-identical to
// PowerSumX and PowerSumXY. x^0 comes from the power function (0^0 reports)
// and is left to the caller, in the walk's order; every higher power is the
// same running product the power sequence forms, without its checks, and
// four exponents are summed in each pass over the points, so that the four
// chains of dependent sums overlap.
void SumHigherPowers(const double (&points)[kMaxPoints][2], int n, int m, double* sumX, double* sumXY) {
    Extended running[kMaxPoints];
    for (int k = 0; k < n; ++k) running[k] = 1;
    for (int first = 1; first <= 2 * m; first += 4) {
        const int xCount = std::min(4, 2 * m - first + 1);
        const int xyCount = std::clamp(m - first + 1, 0, 4);
        double x4[4] = {0.0, 0.0, 0.0, 0.0};
        double xy4[4] = {0.0, 0.0, 0.0, 0.0};
        for (int k = 0; k < n; ++k) {
            const Extended x = points[k][0];
            const Extended y = points[k][1];
            Extended power = running[k];
            for (int i = 0; i < 4; ++i) {
                if (i < xCount) {
                    power *= x;
                    x4[i] = static_cast<double>(power + Extended(x4[i]));
                }
                if (i < xyCount) xy4[i] = static_cast<double>(power * y + Extended(xy4[i]));
            }
            running[k] = power;
        }
        for (int i = 0; i < xCount; ++i) sumX[first + i] = x4[i];
        for (int i = 0; i < xyCount; ++i) sumXY[first + i] = xy4[i];
    }
}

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
    if (PowerSumsStayInRange(state.PointTable, n, m)) {
        double sumX[2 * kMaxDegree + 1];
        double sumXY[kMaxDegree + 1];
        SumHigherPowers(state.PointTable, n, m, sumX, sumXY);
        // x^0 in the walk's order: its sums, and their domain reports, come
        // where the row-by-row walk needs them.
        sumX[0] = 0.0;
        for (int k = 0; k < n; ++k) sumX[0] = Store(Add(Power(state.PointTable[k][0], 0), sumX[0]));
        for (int i = 0; i <= m; ++i) {
            for (int j = 0; j <= m; ++j) M[i][j] = sumX[i + j];
            if (i == 0) {
                sumXY[0] = 0.0;
                for (int k = 0; k < n; ++k)
                    sumXY[0] = Store(Add(Mul(Power(state.PointTable[k][0], 0), state.PointTable[k][1]), sumXY[0]));
            }
            M[i][m + 1] = sumXY[i];
        }
        return;
    }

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
        // As computed, however small: the table's polynomial is the one fitted.
        grid.SetCell(1, i + 1, FloatToStr(state.OlsCoef[i]));
    }
}

}  // namespace curvefit
