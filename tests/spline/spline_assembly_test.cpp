/*
 * Checks the augmented system AssembleSplineSystem builds from a state's points, and the grid
 * ShowSplineSystem fills from it. Interval i has coefficient columns 4i..4i+3, holding the a, b,
 * c, d of a x^3 + b x^2 + c x + d. It also has rows 4i..4i+3, the last two being its end values.
 * The right-hand side follows in column N = 4(n-1).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "platform/convert.h"
#include "platform/grid_model.h"
#include "spline/assembly.h"
#include "spline_test_support.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::PowerReportRecorder;
using testing::StateWithPoints;

using Entries = std::map<std::pair<int, int>, double>;  // (row, column) -> value

// Every element of the whole matrix must be the listed value or zero.
void ExpectMatrix(const AugmentedMatrix& M, const Entries& expected) {
    // Scans the whole fixed-size matrix, not just the n-point block, so any stray entry fails;
    // comparison is exact.
    for (int r = 0; r < kMatrixRows; ++r) {
        for (int c = 0; c < kRowLength; ++c) {
            const auto it = expected.find({r, c});
            const double want = it == expected.end() ? 0.0 : it->second;
            EXPECT_EQ(M[r][c], want) << "row " << r << ", column " << c;
        }
    }
}

TEST(SplineAssembly, TwoPointsGiveOneIntervalWithEndConditionsFirst) {
    auto state = StateWithPoints({{2, 5}, {3, 7}});
    AssembleSplineSystem(*state);
    // With one interval N = 4, so the right-hand side lands in column 4; the natural ends are 6x
    // and 2: 6 * 3 = 18, 6 * 2 = 12.
    ExpectMatrix(state->SplineSystem, {
        {{0, 0}, 18}, {{0, 1}, 2},                                       // natural end at x = 3
        {{1, 0}, 12}, {{1, 1}, 2},                                       // natural start at x = 2
        {{2, 0}, 27}, {{2, 1}, 9}, {{2, 2}, 3}, {{2, 3}, 1}, {{2, 4}, 7},  // S_0(3) = 7
        {{3, 0}, 8},  {{3, 1}, 4}, {{3, 2}, 2}, {{3, 3}, 1}, {{3, 4}, 5},  // S_0(2) = 5
    });
}

// The three points (1, 2), (3, 4), (4, 1): every row in its place.
TEST(SplineAssembly, WorkedExampleMatrix) {
    auto state = StateWithPoints({{1, 2}, {3, 4}, {4, 1}});
    AssembleSplineSystem(*state);
    // Row 0 equates both cubics' slopes 3x^2, 2x, 1 at the inner point 3 (27, 6, 1), row 5 their
    // curvatures 6x, 2 (18, 2). Rows 1 and 4 are the natural ends at 1 and 4 (6, 24).
    const double table[8][9] = {
        {27, 6, 1, 0, -27, -6, -1, 0, 0},
        {6, 2, 0, 0, 0, 0, 0, 0, 0},
        {27, 9, 3, 1, 0, 0, 0, 0, 4},
        {1, 1, 1, 1, 0, 0, 0, 0, 2},
        {0, 0, 0, 0, 24, 2, 0, 0, 0},
        {18, 2, 0, 0, -18, -2, 0, 0, 0},
        {0, 0, 0, 0, 64, 16, 4, 1, 1},
        {0, 0, 0, 0, 27, 9, 3, 1, 4},
    };
    // Zeros are left out, so ExpectMatrix demands zero everywhere outside the listed entries.
    Entries expected;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (table[r][c] != 0) expected[{r, c}] = table[r][c];
        }
    }
    ExpectMatrix(state->SplineSystem, expected);
}

TEST(SplineAssembly, NegativeAndZeroAbscissae) {
    auto state = StateWithPoints({{-2, 1}, {0, 3}, {1, 0}});
    AssembleSplineSystem(*state);
    const AugmentedMatrix& M = state->SplineSystem;
    EXPECT_EQ(M[3][0], -8);  // left-end row of interval 0: (-2)^3
    EXPECT_EQ(M[3][1], 4);
    EXPECT_EQ(M[3][2], -2);
    EXPECT_EQ(M[1][0], -12);  // natural start: 6 x_0
    // The inner point x = 0 leaves zeros in every entry formed from it.
    EXPECT_EQ(M[0][0], 0);
    EXPECT_EQ(M[0][1], 0);
    EXPECT_EQ(M[0][2], 1);
    // -0.0 compares equal to 0, so this holds whichever sign the zero took.
    EXPECT_EQ(M[0][4], 0);
    EXPECT_EQ(M[0][6], -1);
    EXPECT_EQ(M[5][0], 0);
    EXPECT_EQ(M[5][1], 2);
    EXPECT_EQ(M[5][5], -2);
    // 0^3 must come out as +0; signbit tells it from -0 where EXPECT_EQ cannot.
    EXPECT_FALSE(std::signbit(M[2][0]));  // right-end row of interval 0: 0^3
}

TEST(SplineAssembly, PowersComeFromThePowerFunctionAndReportOverflowOnce) {
    {
        PowerReportRecorder reports;
        auto state = StateWithPoints({{0, 1}, {1, 2}, {2, 0}});
        AssembleSplineSystem(*state);
        EXPECT_TRUE(reports.Texts().empty()) << "exponents 2 and 3 never meet 0^0";
    }
    PowerReportRecorder reports;
    // (1e103)^3 and (2e103)^3 exceed the largest double (about 1.8e308) and enter several rows,
    // yet a single report is expected.
    auto state = StateWithPoints({{1, 1}, {1e103, 2}, {2e103, 3}});
    AssembleSplineSystem(*state);
    const AugmentedMatrix& M = state->SplineSystem;
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
    EXPECT_EQ(M[2][0], HUGE_VAL);        // (1e103)^3
    EXPECT_DOUBLE_EQ(M[2][1], 1e206);  // the square still fits
    EXPECT_DOUBLE_EQ(M[0][0], 3e206);
}

TEST(SplineAssembly, GridOfTheWorkedExample) {
    auto state = StateWithPoints({{1, 2}, {3, 4}, {4, 1}});
    AssembleSplineSystem(*state);
    // Starting at 300 x 301 makes the resize to N + 2 columns and N + 1 rows visible: 10 and 9 for
    // N = 8.
    GridModel grid(300, 301);
    ShowSplineSystem(*state, grid);

    EXPECT_EQ(grid.ColCount(), 10);
    EXPECT_EQ(grid.RowCount(), 9);
    EXPECT_EQ(grid.DefaultColWidth(), 25);
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    // A blank corner, a_i..d_i per interval, then a blank over the right-hand side; column 0
    // numbers equations from 1.
    const char* headers[] = {"", "a0", "b0", "c0", "d0", "a1", "b1", "c1", "d1", ""};
    for (int c = 0; c < 10; ++c) EXPECT_EQ(grid.Cell(c, 0), headers[c]) << "column " << c;
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(grid.Cell(0, r), std::to_string(r));
    EXPECT_EQ(grid.Cell(1, 1), "27");
    EXPECT_EQ(grid.Cell(5, 1), "-27");
    EXPECT_EQ(grid.Cell(9, 3), "4");  // right-hand side of S_0(3) = 4
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            EXPECT_EQ(grid.Cell(j + 1, i + 1), FloatToStr(state->SplineSystem[i][j]));
        }
    }
}

TEST(SplineAssembly, GridOfTwoPointsAndHeadersOfLaterIntervals) {
    auto two = StateWithPoints({{0, 1}, {1, 3}});
    AssembleSplineSystem(*two);
    GridModel grid(300, 301);
    ShowSplineSystem(*two, grid);
    EXPECT_EQ(grid.ColCount(), 6);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.Cell(4, 0), "d0");
    EXPECT_EQ(grid.Cell(5, 0), "");

    Points points;
    // 14 points make 13 intervals, N = 52: 54 columns, 53 rows, and interval 12's a at column 4 *
    // 12 + 1 = 49.
    for (int k = 0; k < 14; ++k) points.push_back({k, k % 3});
    auto many = StateWithPoints(points);
    AssembleSplineSystem(*many);
    GridModel wide(300, 301);
    ShowSplineSystem(*many, wide);
    EXPECT_EQ(wide.ColCount(), 54);
    EXPECT_EQ(wide.RowCount(), 53);
    EXPECT_EQ(wide.Cell(49, 0), "a12");
    EXPECT_EQ(wide.Cell(52, 0), "d12");
    EXPECT_EQ(wide.Cell(0, 52), "52");
}

TEST(SplineAssembly, EveryRowHoldsOneEquationAtTheLargestSize) {
    Points points;
    for (int k = 0; k < kMaxSplinePoints; ++k) points.push_back({0.5 * k + 1, std::sin(k)});
    auto state = StateWithPoints(points);
    AssembleSplineSystem(*state);
    const int N = 4 * (kMaxSplinePoints - 1);
    for (int r = 0; r < N; ++r) {
        int nonZero = 0;
        // Counts only the N coefficient columns, not the right-hand side.
        for (int c = 0; c < N; ++c) nonZero += state->SplineSystem[r][c] != 0;
        EXPECT_GE(nonZero, 2) << "row " << r;
    }
    for (int r = N; r < kMatrixRows; ++r) {
        for (int c = 0; c < kRowLength; ++c) ASSERT_EQ(state->SplineSystem[r][c], 0);
    }
    // The last interval's end rows.
    const int i = kMaxSplinePoints - 2;
    // Row 4i + 3 holds the left-end value y_i, row 4i + 2 the right-end value y_{i+1}.
    EXPECT_EQ(state->SplineSystem[4 * i + 3][N], points[i].second);
    EXPECT_EQ(state->SplineSystem[4 * i + 2][N], points[i + 1].second);
}

TEST(SplineAssembly, TooFewOrTooManyPointsLeaveMatrixAndGridAlone) {
    // Zero or one point gives no interval, and kMaxSplinePoints + 1 is one too many.
    for (int n : {0, 1, kMaxSplinePoints + 1}) {
        Points points;
        for (int k = 0; k < n; ++k) points.push_back({k, 1});
        auto state = StateWithPoints(points);
        AssembleSplineSystem(*state);
        for (int r = 0; r < kMatrixRows; ++r) {
            for (int c = 0; c < kRowLength; ++c) ASSERT_EQ(state->SplineSystem[r][c], 0) << n;
        }
        GridModel grid(300, 301);
        ShowSplineSystem(*state, grid);
        EXPECT_EQ(grid.ColCount(), 300) << n;
        EXPECT_EQ(grid.RowCount(), 301) << n;
        EXPECT_EQ(grid.Cell(1, 0), "") << n;
    }
}

}  // namespace
}  // namespace curvefit
