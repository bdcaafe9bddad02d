#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ols/ols_fit.h"
#include "tests/support/state_support.h"
#include "platform/convert.h"
#include "platform/exception.h"
#include "platform/grid_model.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::PowerReportRecorder;
using testing::SameBits;
using testing::StateWithPoints;

const Points kLine = {{1, -1}, {2, -4}, {3, -7}};  // y = 2 - 3x
const std::string kOverflow = "pow: OVERFLOW error";

// The grid as Run leaves it after clearing.
GridModel ClearedGrid() { return GridModel(500, 500, 64, 24); }

void ExpectGridUntouched(const GridModel& grid) {
    EXPECT_EQ(grid.ColCount(), 500);
    EXPECT_EQ(grid.RowCount(), 500);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    EXPECT_EQ(grid.Cell(0, 1), "");
    EXPECT_EQ(grid.Cell(1, 1), "");
}

TEST(PowerSums, SumsOfPowersAndOfWeightedPowers) {
    auto state = StateWithPoints({{-2, 3}, {1, 5}, {3, -1}});
    EXPECT_EQ(PowerSumX(0, 3, state->PointTable), 3);
    EXPECT_EQ(PowerSumX(3, 3, state->PointTable), -8 + 1 + 27);
    EXPECT_EQ(PowerSumXY(0, 3, state->PointTable), 7);
    EXPECT_EQ(PowerSumXY(2, 3, state->PointTable), 12 + 5 - 9);
    EXPECT_EQ(PowerSumX(2, 0, state->PointTable), 0);
}

TEST(PowerSums, EachStepIsRoundedToDoubleOnItsStore) {
    // 2^-60 added to 1 is lost at each store; a sum kept in extended
    // precision would end at 1 + 2^-59.
    const double tiny = std::ldexp(1.0, -60);
    auto state = StateWithPoints({{1, 1}, {tiny, 1}, {tiny, 1}});
    EXPECT_EQ(PowerSumX(1, 3, state->PointTable), 1.0);
    // Extended inside one step: x^3 * y + s with x = 1 + 2^-30 keeps the
    // 3 * 2^-60 of the cube against s = -1.
    const double x = 1 + std::ldexp(1.0, -30);
    auto cube = StateWithPoints({{1, -1}, {x, 1}});
    EXPECT_EQ(PowerSumXY(3, 2, cube->PointTable), 3 * std::ldexp(1.0, -30) + 3 * std::ldexp(1.0, -60));
}

TEST(BuildNormalSystem, NormalEquationsOfTheLine) {
    auto state = StateWithPoints(kLine, 1);
    BuildNormalSystem(*state);
    const AugmentedMatrix& M = state->NormalSystem;
    EXPECT_EQ(M[0][0], 3);
    EXPECT_EQ(M[0][1], 6);
    EXPECT_EQ(M[0][2], -12);
    EXPECT_EQ(M[1][0], 6);
    EXPECT_EQ(M[1][1], 14);
    EXPECT_EQ(M[1][2], -30);
    EXPECT_EQ(M[0][3], 0);
    EXPECT_EQ(M[2][0], 0);
}

// Sharing the sums of equal i + j changes no bit of any entry.
TEST(BuildNormalSystem, SharedSumsEqualTheSumOfEveryEntry) {
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    Points points;
    for (int k = 0; k < 37; ++k) points.push_back({coordinate(random), coordinate(random)});
    for (int m : {0, 1, 5, 12, 40}) {
        auto state = StateWithPoints(points, m);
        BuildNormalSystem(*state);
        const int n = state->PointCount;
        for (int i = 0; i <= m; ++i) {
            for (int j = 0; j <= m; ++j) {
                ASSERT_TRUE(SameBits(state->NormalSystem[i][j], PowerSumX(i + j, n, state->PointTable)))
                    << m << ": " << i << ", " << j;
            }
            ASSERT_TRUE(SameBits(state->NormalSystem[i][m + 1], PowerSumXY(i, n, state->PointTable)));
        }
    }
}

TEST(BuildNormalSystem, ReportsComeInTheOrderOfTheRowByRowWalk) {
    // 0^0 is 1 without a report; the first sum beyond the range of a double,
    // x^4 in row 1, reports once.
    auto state = StateWithPoints({{0, 1}, {1e100, 2}}, 3);
    PowerReportRecorder reports;
    BuildNormalSystem(*state);
    EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"pow: OVERFLOW error"}));
    EXPECT_EQ(state->NormalSystem[0][0], 2);
    EXPECT_DOUBLE_EQ(state->NormalSystem[0][3], 1e300);
    EXPECT_EQ(state->NormalSystem[1][3], HUGE_VAL);
}

// The build as first written down: every entry computes its own sum, row by
// row, each power afresh.
void BuildEveryEntryAfresh(ComputationState& state) {
    const int m = state.OlsDegree;
    const int n = state.PointCount;
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= m; ++j) state.NormalSystem[i][j] = PowerSumX(i + j, n, state.PointTable);
        state.NormalSystem[i][m + 1] = PowerSumXY(i, n, state.PointTable);
    }
}

struct ReportAt {
    std::string text;
    int entriesWritten;  // entries of the system written before the report
    bool operator==(const ReportAt&) const = default;
};

// One command's reports, each with how far the walk over the entries had
// come, and the system it leaves.
template <typename Build>
std::vector<ReportAt> ReportsOfBuild(ComputationState& state, Build build) {
    const int m = state.OlsDegree;
    const double unwritten = std::nan("0x5eed");
    for (int i = 0; i <= m; ++i) {
        for (int j = 0; j <= m + 1; ++j) state.NormalSystem[i][j] = unwritten;
    }
    const auto written = [&] {
        int count = 0;
        for (int i = 0; i <= m; ++i) {
            for (int j = 0; j <= m + 1; ++j) count += !SameBits(state.NormalSystem[i][j], unwritten);
        }
        return count;
    };
    std::vector<ReportAt> reports;
    BeginPowerReportCommand();
    PowerReportHook previous =
        SetPowerReportHook([&](const std::string& text) { reports.push_back({text, written()}); });
    build(state);
    SetPowerReportHook(std::move(previous));
    return reports;
}

TEST(BuildNormalSystem, ReportsAndEntriesMatchTheBuildOfEveryEntry) {
    const double denormal = std::numeric_limits<double>::denorm_min();
    const struct {
        Points points;
        int degree;
        std::vector<std::string> reports;
    } cases[] = {
        {{{0, 1}, {1, 2}}, 1, {}},
        {{{-0.0, 3}, {2.5, -1}, {-3, 2}}, 2, {}},
        {{{0, 1}, {1e100, 2}}, 3, {kOverflow}},
        // Here x^4 is needed within row 0, before its right-hand side.
        {{{1e100, 2}, {0, 1}, {-1e-200, 4}}, 4, {kOverflow}},
        // x^2 beyond the double range in the first row, and more after it.
        {{{1e200, 1}, {2, 1}, {3, 1}, {4, 1}}, 3, {kOverflow}},
        {{{denormal, 1}, {-denormal, 2}, {1.1, 3}, {-0.9, 4}, {0, 5}}, 30, {}},
        {{{1.5, 1}, {-2.5, 2}, {12.5, -3}}, 150, {kOverflow}},  // 12.5^282 and up
    };
    for (const auto& c : cases) {
        auto fast = StateWithPoints(c.points, c.degree);
        auto literal = StateWithPoints(c.points, c.degree);
        const std::vector<ReportAt> fastReports = ReportsOfBuild(*fast, BuildNormalSystem);
        const std::vector<ReportAt> literalReports = ReportsOfBuild(*literal, BuildEveryEntryAfresh);
        std::vector<std::string> texts;
        for (const ReportAt& report : fastReports) texts.push_back(report.text);
        EXPECT_EQ(texts, c.reports) << "degree " << c.degree;
        EXPECT_EQ(fastReports, literalReports) << "degree " << c.degree;
        for (int i = 0; i <= c.degree; ++i) {
            for (int j = 0; j <= c.degree + 1; ++j) {
                ASSERT_TRUE(SameBits(fast->NormalSystem[i][j], literal->NormalSystem[i][j]))
                    << "degree " << c.degree << ": " << i << ", " << j;
            }
        }
    }
}

// A sum that faults ends the build where the build of every entry ends: the
// same error, the same entries written before it, the same reports.
TEST(BuildNormalSystem, AFaultEndsItWhereTheBuildOfEveryEntryEnds) {
    const struct {
        Points points;
        int degree;
        const char* error;
    } cases[] = {
        // x^2 sums to 2e308 in row 0, whose right-hand side is never reached.
        {{{1e154, 1}, {-1e154, 1}, {-3, 1}}, 2, "Floating point overflow"},
        // Row 1's new sum x^3: inf + -inf.
        {{{1e200, 1}, {-1e200, 1}, {0, 1}}, 2, "Invalid floating point operation"},
        // x^i y: inf * 0 in the right-hand side of row 2.
        {{{1e160, 0}, {2, 1}, {0, 3}}, 2, "Invalid floating point operation"},
        // As the overflow Run's points: 200 points up to 30.05 at degree 199.
        {[] {
             Points points;
             for (int k = 0; k < kMaxPoints; ++k)
                 points.push_back({0.05 + 30.0 * k / (kMaxPoints - 1), 1.0 + k % 7});
             return points;
         }(),
         kMaxDegree, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        auto fast = StateWithPoints(c.points, c.degree);
        auto literal = StateWithPoints(c.points, c.degree);
        std::string fastError, literalError;
        const auto build = [](ComputationState& state, void (*how)(ComputationState&), std::string& error) {
            return ReportsOfBuild(state, [&](ComputationState& s) {
                try {
                    how(s);
                } catch (const EMathError& e) {
                    error = e.message();
                }
            });
        };
        const std::vector<ReportAt> fastReports = build(*fast, BuildNormalSystem, fastError);
        const std::vector<ReportAt> literalReports = build(*literal, BuildEveryEntryAfresh, literalError);
        EXPECT_EQ(literalError, c.error) << "degree " << c.degree;
        EXPECT_EQ(fastError, literalError) << "degree " << c.degree;
        EXPECT_EQ(fastReports, literalReports) << "degree " << c.degree;
        for (int i = 0; i <= c.degree; ++i) {
            for (int j = 0; j <= c.degree + 1; ++j) {
                ASSERT_TRUE(SameBits(fast->NormalSystem[i][j], literal->NormalSystem[i][j]))
                    << "degree " << c.degree << ": " << i << ", " << j;
            }
        }
    }
}

// The largest build: 200 points, degree 199, powers up to x^398.
TEST(BuildNormalSystem, LargestBuildEqualsTheLiteralSums) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-1.3, 1.3);
    Points points;
    for (int k = 0; k < kMaxPoints; ++k) points.push_back({coordinate(random), coordinate(random)});
    auto state = StateWithPoints(points, kMaxDegree);
    BuildNormalSystem(*state);
    const int n = state->PointCount;
    double sumX[2 * kMaxDegree + 1];
    for (int p = 0; p <= 2 * kMaxDegree; ++p) sumX[p] = PowerSumX(p, n, state->PointTable);
    for (int i = 0; i <= kMaxDegree; ++i) {
        for (int j = 0; j <= kMaxDegree; ++j) ASSERT_TRUE(SameBits(state->NormalSystem[i][j], sumX[i + j])) << i << ", " << j;
        ASSERT_TRUE(SameBits(state->NormalSystem[i][kMaxDegree + 1], PowerSumXY(i, n, state->PointTable))) << i;
    }
}

TEST(BuildNormalSystem, DegreeOutsideTheCapacityWritesNothing) {
    for (int m : {-1, kMaxDegree + 1}) {
        auto state = StateWithPoints(kLine, m);
        BuildNormalSystem(*state);
        EXPECT_EQ(state->NormalSystem[0][0], 0) << m;
        GridModel grid = ClearedGrid();
        FitLeastSquaresAndShow(*state, grid);
        ExpectGridUntouched(grid);
    }
}

TEST(FitLeastSquaresAndShow, DegreeZeroIsTheMean) {
    auto state = StateWithPoints({{1, 2}, {2, 4}, {4, 9}}, 0);
    GridModel grid = ClearedGrid();
    FitLeastSquaresAndShow(*state, grid);
    EXPECT_EQ(state->OlsCoef[0], 5);
    EXPECT_EQ(grid.ColCount(), 2);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.DefaultColWidth(), 100);
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_EQ(grid.Cell(1, 0), "");
    EXPECT_EQ(grid.Cell(0, 1), "a0");
    EXPECT_EQ(grid.Cell(1, 1), "5");
}

TEST(FitLeastSquaresAndShow, LineThroughThreePointsShowsNegativeCoefficients) {
    auto state = StateWithPoints(kLine, 1);
    GridModel grid = ClearedGrid();
    FitLeastSquaresAndShow(*state, grid);
    EXPECT_EQ(state->OlsCoef[0], 2);
    EXPECT_EQ(state->OlsCoef[1], -3);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(0, 1), "a0");
    EXPECT_EQ(grid.Cell(1, 1), "2");
    EXPECT_EQ(grid.Cell(0, 2), "a1");
    EXPECT_EQ(grid.Cell(1, 2), "-3");
}

// The table shows every coefficient as computed: a tiny or negative one is
// not "0", so whoever copies the table has the polynomial that was fitted.
TEST(FitLeastSquaresAndShow, TableShowsEveryCoefficientAsComputed) {
    // x up to 1e7 with a curvature of -3e-15: a2 is tiny beside x's scale.
    testing::Points points;
    for (int k = 1; k <= 10; ++k) {
        const double x = 1e6 * k;
        points.push_back({x, 1e-3 + 7e-7 * x - 3e-15 * x * x});
    }
    auto state = StateWithPoints(points, 2);
    GridModel grid(500, 500);
    FitLeastSquaresAndShow(*state, grid);
    ASSERT_LT(std::fabs(state->OlsCoef[2] + 3e-15), 1e-20);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(grid.Cell(1, i + 1), FloatToStr(state->OlsCoef[i])) << "a" << i;
    const std::string a2 = grid.Cell(1, 3);
    EXPECT_EQ(a2.front(), '-') << a2;
    EXPECT_EQ(a2.substr(a2.size() - 4), "E-15") << a2;
}

// Data from x = 0, the most common kind: 0^0 is 1 and nothing is reported.
TEST(FitLeastSquaresAndShow, PointAtZeroShowsNoBox) {
    auto state = StateWithPoints({{0, 1}, {1, 2}}, 1);
    PowerReportRecorder reports;
    GridModel grid = ClearedGrid();
    FitLeastSquaresAndShow(*state, grid);
    EXPECT_TRUE(reports.Texts().empty());
    EXPECT_EQ(state->NormalSystem[0][0], 2);
    EXPECT_EQ(grid.Cell(1, 1), "1");
    EXPECT_EQ(grid.Cell(1, 2), "1");
}

TEST(FitLeastSquaresAndShow, LowerDegreeKeepsTheHigherCoefficients) {
    auto state = StateWithPoints({{-1, 2}, {0.5, 1}, {2, 3}, {3, -1}, {4, 0}}, 3);
    GridModel grid = ClearedGrid();
    FitLeastSquaresAndShow(*state, grid);
    const double a2 = state->OlsCoef[2];
    const double a3 = state->OlsCoef[3];
    ASSERT_NE(a3, 0);
    state->OlsDegree = 1;
    GridModel again = ClearedGrid();
    FitLeastSquaresAndShow(*state, again);
    EXPECT_TRUE(SameBits(state->OlsCoef[2], a2));
    EXPECT_TRUE(SameBits(state->OlsCoef[3], a3));
    EXPECT_EQ(again.RowCount(), 3);
    EXPECT_EQ(again.Cell(0, 2), "a1");
}

TEST(FitLeastSquaresAndShow, SingularSystemsFaultBeforeTheTable) {
    const struct {
        Points points;
        int degree;
    } cases[] = {
        {{}, 0},                  // 0 / 0 of the only division
        {{}, 2},                  // 0 / 0 at the first factor
        {{{1, 1}, {2, 3}}, 2},    // last row eliminates to (0, 0, 0 | 0)
    };
    for (const auto& c : cases) {
        auto state = StateWithPoints(c.points, c.degree);
        GridModel grid = ClearedGrid();
        EXPECT_THROW(FitLeastSquaresAndShow(*state, grid), EInvalidOp) << c.degree;
        ExpectGridUntouched(grid);
    }
}

TEST(FitLeastSquaresAndShow, HugeAbscissaeReportOneOverflowPerCommandAndFault) {
    Points points;
    for (int k = 1; k <= 8; ++k) points.push_back({k * 1e100, k});
    auto state = StateWithPoints(points, 5);
    for (int command = 0; command < 2; ++command) {
        PowerReportRecorder reports;
        GridModel grid = ClearedGrid();
        EXPECT_THROW(FitLeastSquaresAndShow(*state, grid), EMathError);
        EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"}) << command;
        ExpectGridUntouched(grid);
    }
}

TEST(FitRefusal, DegreeMustStayBelowTheDistinctAbscissae) {
    const struct {
        Points points;
        int distinct;
        int degree;
        bool refused;
    } cases[] = {
        {{}, 0, 0, true},
        {{{4, 7}}, 1, 0, false},
        {{{4, 7}}, 1, 1, true},
        {{{1, 1}, {1, 2}, {2, 0}}, 2, 1, false},    // a repeated x counts once
        {{{1, 1}, {1, 2}, {2, 0}}, 2, 2, true},
        {{{0.0, 1}, {-0.0, 2}, {3, 0}}, 2, 2, true},  // 0 and -0 are equal
        {{{3, 1}, {1, 2}, {2, 0}, {1, 5}}, 3, 2, false},
        {kLine, 3, 3, true},
        {kLine, 3, -1, false},  // the range is checked elsewhere
    };
    for (const auto& c : cases) {
        auto state = StateWithPoints(c.points);
        EXPECT_EQ(DistinctXCount(*state), c.distinct);
        const auto refusal = FitRefusal(*state, c.degree);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.points.size() << ", degree " << c.degree;
        if (refusal) {
            EXPECT_EQ(*refusal, kDegreeTooHighMessage);
        }
    }
}

}  // namespace
}  // namespace curvefit
