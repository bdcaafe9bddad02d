#include "ols/ols_fit.h"

#include <algorithm>
#include <cmath>

#include "core/solver.h"
#include "ols/polynomial_figure.h"
#include "ols/power_sums.h"
#include "platform/arithmetic.h"
#include "platform/convert.h"

namespace curvefit {

namespace {


int UsablePointCount(int n) { return std::clamp(n, 0, kMaxPoints); }

bool DegreeFits(int m) { return m >= 0 && m <= kMaxDegree; }

// Whether no power up to x^(2m) and no sum of the normal equations can go
// beyond the range of a double: then the power function reports nothing
// and no operation faults. Rounding is monotone, so the powers of
// the largest |x|, formed as the power sequence forms them, bound every
// other point's; a sum of n terms stays within n times its largest term,
// give or take a rounding per term.
bool PowerSumsStayInRange(const PointArray& points, int n, int m) {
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

// Every sum when PowerSumsStayInRange holds: sumX[p] for p = 0 .. 2m and
// sumXY[i] for i = 0 .. m, without checks, each point's powers the running
// product that the power sequence forms.
void SumPowersUnchecked(const PointArray& points, int n, int m, double* sumX, double* sumXY) {
    UncheckedArithmetic::Powers powers[kMaxPoints];
    for (int k = 0; k < n; ++k) powers[k] = UncheckedArithmetic::Powers(points[k][0]);
    SumNextPowers<UncheckedArithmetic>(points, n, powers, 2 * m + 1, m + 1, sumX, sumXY);
}

// One row per coefficient: "a0" .. "am" and its value as computed, however
// small: the table's polynomial is the one fitted.
void ShowCoefficientTable(const PolynomialFigure& polynomial, GridModel& grid) {
    const std::span<const double> terms = polynomial.Terms();
    grid.SetDefaultColWidth(100);
    grid.SetDefaultRowHeight(18);
    grid.SetColCount(2);
    grid.SetRowCount(static_cast<int>(terms.size()) + 1);
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.SetCell(0, row, "a" + IntToStr(static_cast<int>(i)));
        grid.SetCell(1, row, FloatToStr(terms[i]));
    }
}

}  // namespace

double PowerSumX(int p, int n, const double (&points)[kMaxPoints][2]) {
    double s = 0.0;
    for (int k = 0; k < UsablePointCount(n); ++k)
        s = AddPower<CheckedArithmetic>(CheckedArithmetic::Power(points[k][0], p), s);
    return s;
}

double PowerSumXY(int p, int n, const double (&points)[kMaxPoints][2]) {
    double s = 0.0;
    for (int k = 0; k < UsablePointCount(n); ++k)
        s = AddPowerTimesY<CheckedArithmetic>(CheckedArithmetic::Power(points[k][0], p), points[k][1], s);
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
    const PointArray& P = state.PointTable;
    AugmentedMatrix& M = state.NormalSystem;

    // Entries with the same i + j share one sum. The row-by-row walk first
    // needs the sums of x^p in ascending p (row 0: p = 0 .. m, row i: m + i)
    // and those of x^i * y in ascending i, so each point steps two power
    // sequences instead of computing every power afresh. The sums, and the
    // power function's reports, come out exactly as with PowerSumX and
    // PowerSumXY in the order of that walk.
    double sumX[2 * kMaxDegree + 1];
    double sumXY[kMaxDegree + 1];
    PowerSequence xPowers[kMaxPoints];
    PowerSequence xyPowers[kMaxPoints];
    for (int k = 0; k < n; ++k) xPowers[k] = xyPowers[k] = PowerSequence(P[k][0]);

    // Where no power and no sum can leave the range of a double, nothing can
    // report or fault: every sum is taken up front without checks.
    const bool sumsKnown = PowerSumsStayInRange(P, n, m);
    if (sumsKnown) SumPowersUnchecked(P, n, m, sumX, sumXY);

    int sumsTaken = 0;  // sumX[0 .. sumsTaken - 1] are known to the walk
    for (int i = 0; i <= m; ++i) {
        // Row i needs x^i .. x^(i+m); from column sumsTaken - i on, each is
        // the next sum of the walk.
        const int firstNew = std::max(sumsTaken - i, 0);
        for (int j = 0; j < firstNew; ++j) M[i][j] = sumX[i + j];
        for (int j = firstNew; j <= m; ++j) {
            const int p = i + j;
            if (!sumsKnown) sumX[p] = NextPowerSum<CheckedArithmetic>(P, n, xPowers, false);
            sumsTaken = p + 1;
            M[i][j] = sumX[p];
        }
        if (!sumsKnown) sumXY[i] = NextPowerSum<CheckedArithmetic>(P, n, xyPowers, true);
        M[i][m + 1] = sumXY[i];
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

    ShowCoefficientTable(PolynomialFigureOf(state), grid);
}

}  // namespace curvefit
