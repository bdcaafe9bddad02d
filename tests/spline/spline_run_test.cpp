/*
 * Tests the spline half of Run: ClearGridForRun empties the grid to 500 by 500 cells,
 * SplineRunRefusal judges the point count, and SolveSplineAndShow solves the assembled system in
 * SplineSystem into SplineCoef and writes a coefficient table to the grid. Each test fills a state
 * with StateWithPoints, usually assembles it through LoadedSpline, then calls RunSpline so that
 * solving always starts from a cleared grid. Results are checked against a plain ForwardEliminate
 * and BackSubstitute of a copy, exact fractions, or ReferenceNaturalSpline evaluated in long
 * double.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/solver.h"
#include "platform/convert.h"
#include "platform/exception.h"
#include "platform/grid_model.h"
#include "spline/assembly.h"
#include "spline/spline_eval.h"
#include "spline/spline_run.h"
#include "spline_test_support.h"

namespace curvefit {
namespace {

using testing::CopyOf;
using testing::Points;
using testing::ReferenceNaturalSpline;
using testing::SameBits;
using testing::StateWithPoints;

// Without AssembleSplineSystem the system stays all zero, which the fault test below relies on.
std::unique_ptr<ComputationState> LoadedSpline(const Points& points) {
    auto state = StateWithPoints(points);
    AssembleSplineSystem(*state);
    return state;
}

// Run's spline half on a grid as Run leaves it after clearing.
void RunSpline(ComputationState& state, GridModel& grid) {
    ClearGridForRun(grid);
    SolveSplineAndShow(state, grid);
}

// ASSERT stops at the first non-empty cell instead of reporting up to 250000 failures.
void ExpectClearedRunGrid(const GridModel& grid) {
    ASSERT_EQ(grid.ColCount(), 500);
    ASSERT_EQ(grid.RowCount(), 500);
    for (int c = 0; c < 500; ++c) {
        for (int r = 0; r < 500; ++r) ASSERT_EQ(grid.Cell(c, r), "") << c << ", " << r;
    }
}

// Cells are set at both corners and one inside so that clearing must reach the whole grid, while
// the default width 25 and height 18 must survive.
TEST(ClearGridForRun, EmptiesAllCellsOfA500By500GridAndKeepsSizes) {
    GridModel grid(10, 9, 25, 18);
    grid.SetCell(0, 0, "x");
    grid.SetCell(9, 8, "27");
    grid.SetCell(1, 0, "a0");
    ClearGridForRun(grid);
    ExpectClearedRunGrid(grid);
    EXPECT_EQ(grid.DefaultColWidth(), 25);
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
}

// Only PointCount is set, so the refusal depends on the count alone: 0 and 1 are too few, 2 and
// kMaxSplinePoints pass, and one more or kMaxPoints are too many.
TEST(SplineRunRefusal, CountsOutsideTwoToFiftyOne) {
    const struct {
        int n;
        std::optional<std::string> message;
    } cases[] = {
        {0, kSplineTooFewPointsMessage}, {1, kSplineTooFewPointsMessage},
        {2, std::nullopt},               {kMaxSplinePoints, std::nullopt},
        {kMaxSplinePoints + 1, kSplineTooManyPointsMessage},
        {kMaxPoints, kSplineTooManyPointsMessage},
    };
    for (const auto& c : cases) {
        auto state = StateWithPoints({});
        state->PointCount = c.n;
        EXPECT_EQ(SplineRunRefusal(*state), c.message) << c.n;
    }
}

// A single point is refused: the coefficient keeps its 5 and the grid stays as ClearGridForRun
// left it.
TEST(SolveSplineAndShow, RefusedCountsChangeNothing) {
    auto state = StateWithPoints({{1, 1}});
    state->SplineCoef[0] = 5;
    GridModel grid;
    RunSpline(*state, grid);
    ExpectClearedRunGrid(grid);
    EXPECT_EQ(state->SplineCoef[0], 5);
}

// The points (0,1) and (1,3) give y = 2x + 1, so the one piece's row reads a=0, b=0, c=2, d=1 in
// the order a x^3 + b x^2 + c x + d.
TEST(SolveSplineAndShow, TwoPointsGiveTheLineInAOneRowTable) {
    auto state = LoadedSpline({{0, 1}, {1, 3}});
    GridModel grid;
    RunSpline(*state, grid);
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.DefaultColWidth(), 50);
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    const char* header[] = {"", "a", "b", "c", "d"};
    const char* row1[] = {"1", "0", "0", "2", "1"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.Cell(c, 0), header[c]);
        EXPECT_EQ(grid.Cell(c, 1), row1[c]);
    }
}

// Ordinary data never exchanges rows: the result is bit for bit that of the
// plain elimination.
TEST(SolveSplineAndShow, WorkedExampleEqualsThePlainElimination) {
    // Three points make two pieces and 8 unknowns, an 8 by 9 augmented system; the copy is solved
    // directly and the run must match it bit for bit.
    auto state = LoadedSpline({{1, 2}, {3, 4}, {4, 1}});
    auto plain = CopyOf(*state);
    ForwardEliminate(plain->SplineSystem, 7, 0.0);
    BackSubstitute(plain->SplineSystem, 7, plain->SplineCoef);

    GridModel grid;
    RunSpline(*state, grid);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c <= 8; ++c) {
            EXPECT_TRUE(SameBits(state->SplineSystem[r][c], plain->SplineSystem[r][c])) << r << ", " << c;
        }
    }
    // The first piece is -x^3/3 + x^2 + 4x/3: at x = 1 it gives -1/3 + 1 + 4/3 = 2 and at x = 3 it
    // gives -9 + 9 + 4 = 4, the given y values.
    const double exact[8] = {-1.0 / 3, 1, 4.0 / 3, 0, 2.0 / 3, -8, 85.0 / 3, -27};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(SameBits(state->SplineCoef[k], plain->SplineCoef[k])) << k;
        EXPECT_NEAR(state->SplineCoef[k], exact[k], 1e-12 * 30) << k;
    }
    EXPECT_EQ(grid.ColCount(), 5);
    EXPECT_EQ(grid.RowCount(), 3);
    // Row r labels piece r and shows SplineCoef[4(r-1)] to [4(r-1)+3] in columns 1 to 4; for
    // example, row 2, column 1 holds SplineCoef[4].
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(grid.Cell(0, r), std::to_string(r));
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(grid.Cell(c, r), FloatToStr(plain->SplineCoef[4 * (r - 1) + c - 1]));
        }
    }
    EXPECT_EQ(grid.Cell(0, 0), "");
}

// Data whose plain elimination meets a zero or vanishing pivot is solved as
// the natural spline it is.
TEST(SolveSplineAndShow, ZeroAndTinyPivotsAreExchangedAway) {
    const Points cases[] = {
        {{1, 2}, {2, -1}, {3, 5}},  // pivot 2 - 4 x_0 / x_1 is exactly zero
        {{-1, 1}, {0, 0}, {1, 1}},  // first pivot 3 x_1^2 is zero
        {{3, 5}, {6, 7}, {9, 1}},   // the same pivot rounds to about 1e-16
        {{2, 0}, {4, 1}, {6, 0}, {8, 1}, {10, 0}},
    };
    for (const Points& points : cases) {
        auto state = LoadedSpline(points);
        GridModel grid;
        ASSERT_NO_THROW(RunSpline(*state, grid)) << points[0].first;
        const ReferenceNaturalSpline reference(points);
        const double first = points.front().first;
        const double last = points.back().first;
        const SplineFigure spline = SplineFigureOf(*state);
        // Each case samples 41 evenly spaced x from the first point to the last, ends included, so
        // every piece is compared with the independent reference.
        for (int s = 0; s <= 40; ++s) {
            const double x = first + (last - first) * s / 40;
            const auto y = EvaluateSpline(spline, x);
            ASSERT_TRUE(y.has_value()) << x;
            EXPECT_NEAR(*y, static_cast<double>(reference(x)), 1e-9) << "at x = " << x;
        }
    }
}

// With h = 3 the middle second derivative M solves 12 M = 6((1-7)/3 - (7-5)/3) = -16, so M = -4/3
// and the first cubic coefficient is M/(6h) = -2/27.
TEST(SolveSplineAndShow, NineSpacedPointsGiveTheNaturalSplineCoefficient) {
    auto state = LoadedSpline({{3, 5}, {6, 7}, {9, 1}});
    GridModel grid;
    RunSpline(*state, grid);
    EXPECT_NEAR(state->SplineCoef[0], -2.0 / 27, 1e-12);
    EXPECT_EQ(grid.Cell(1, 1), FloatToStr(state->SplineCoef[0]));
}

TEST(SolveSplineAndShow, AllZeroSystemFaultsAndLeavesTheGridCleared) {
    // A load in least-squares mode assembles nothing.
    auto state = StateWithPoints({{1, 2}, {3, 4}, {4, 1}});
    for (int k = 0; k < 8; ++k) state->SplineCoef[k] = k + 0.5;
    // The default sizes 64 and 24 must survive the fault, showing the throw comes before the grid
    // is resized.
    GridModel grid(20, 20, 64, 24);
    ClearGridForRun(grid);
    // The all-zero system raises EInvalidOp; the grid and the preset coefficients must stay as
    // they were.
    EXPECT_THROW(SolveSplineAndShow(*state, grid), EInvalidOp);
    ExpectClearedRunGrid(grid);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(state->SplineCoef[k], k + 0.5);
}

// Run works on the matrix the last Run left: the factors come from the
// residues below the diagonal and the coefficients stay the same up to
// rounding.
TEST(SolveSplineAndShow, SecondRunOnTheEliminatedMatrixAgrees) {
    // Twelve points make 44 unknowns; the second RunSpline reuses the already eliminated matrix
    // without reassembly.
    Points wavy;
    for (int k = 0; k < 12; ++k) wavy.push_back({0.7 * k - 2, std::cos(1.3 * k)});
    const Points cases[] = {{{1, 2}, {3, 4}, {4, 1}}, {{1, 2}, {2, -1}, {3, 5}}, wavy};
    for (const Points& points : cases) {
        auto state = LoadedSpline(points);
        GridModel grid;
        RunSpline(*state, grid);
        const int N = 4 * (static_cast<int>(points.size()) - 1);
        const std::vector<double> first(state->SplineCoef, state->SplineCoef + N);
        RunSpline(*state, grid);
        for (int k = 0; k < N; ++k) {
            // The tolerance is relative, 1e-9 times (1 + |value|), because repeated elimination
            // only has to agree up to rounding.
            EXPECT_NEAR(state->SplineCoef[k], first[k], 1e-9 * (1 + std::fabs(first[k]))) << k;
        }
    }
}

TEST(SolveSplineAndShow, BackSubstitutionFaultLeavesTheEliminatedSystemShown) {
    // Already upper triangular, with a zero last diagonal element.
    auto state = StateWithPoints({{0, 1}, {1, 3}});
    // The zero at [3][3] reaches BackSubstitute, which raises EZeroDivide after the system has
    // been written to the grid.
    const double rows[4][5] = {
        {2, 1, 1, 1, 5},
        {0, 3, 1, 1, 4},
        {0, 0, 4, 1, 3},
        {0, 0, 0, 0, 1},
    };
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) state->SplineSystem[r][c] = rows[r][c];
    }
    for (int k = 0; k < 4; ++k) state->SplineCoef[k] = -1;
    GridModel grid(20, 20, 64, 24);
    ClearGridForRun(grid);
    EXPECT_THROW(SolveSplineAndShow(*state, grid), EZeroDivide);

    EXPECT_EQ(grid.ColCount(), 500);
    EXPECT_EQ(grid.RowCount(), 500);
    // While the system is shown, columns are 200 wide; the blank sixth header is the right-hand
    // side column.
    EXPECT_EQ(grid.DefaultColWidth(), 200);
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    const char* headers[] = {"", "a0", "b0", "c0", "d0", ""};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(grid.Cell(c, 0), headers[c]);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(grid.Cell(0, r), std::to_string(r));
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) EXPECT_EQ(grid.Cell(c + 1, r + 1), FloatToStr(rows[r][c]));
    }
    EXPECT_EQ(grid.Cell(0, 5), "");
    // The coefficients keep their -1 because the fault comes before any is stored.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(state->SplineCoef[k], -1);
}

TEST(SolveSplineAndShow, LargestSplineFillsTheTable) {
    Points points;
    for (int k = 0; k < kMaxSplinePoints; ++k) points.push_back({0.2 * k, std::sin(0.5 * k)});
    auto state = LoadedSpline(points);
    GridModel grid;
    RunSpline(*state, grid);
    // n points give n-1 pieces plus the header row, so the table has exactly kMaxSplinePoints
    // rows, and its last cell is SplineCoef[4(n-1)-1].
    EXPECT_EQ(grid.RowCount(), kMaxSplinePoints);
    EXPECT_EQ(grid.Cell(0, kMaxSplinePoints - 1), std::to_string(kMaxSplinePoints - 1));
    EXPECT_EQ(grid.Cell(4, kMaxSplinePoints - 1), FloatToStr(state->SplineCoef[4 * (kMaxSplinePoints - 1) - 1]));
    const ReferenceNaturalSpline reference(points);
    const SplineFigure spline = SplineFigureOf(*state);
    // The spline must pass through every point to within 1e-9.
    for (const auto& [x, y] : points) EXPECT_NEAR(*EvaluateSpline(spline, x), y, 1e-9);
    EXPECT_NEAR(*EvaluateSpline(spline, 5.05), static_cast<double>(reference(5.05L)), 1e-7);
}

}  // namespace
}  // namespace curvefit
