#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ols/ols_eval.h"
#include "ols/power_sums.h"
#include "report/fit_report.h"
#include "report/normal_condition.h"
#include "report/report_lines.h"
#include "report_test_support.h"

namespace curvefit {
namespace {

using testing::DataFilePoints;
using testing::JacobiConditionNumber;
using testing::LeastSquaresRun;
using testing::Points;
using testing::SameBits;
using testing::StateWithPoints;

LeastSquaresReport ReportOf(const ComputationState& state) {
    return std::get<LeastSquaresReport>(ReportLeastSquares(state));
}

Points Sampled(int count, double first, double step) {
    Points points;
    for (int k = 0; k < count; ++k) points.push_back({first + step * k, std::cos(3.0 * k)});
    return points;
}

// The noisy line against the textbook formulas, worked here in extended
// precision straight from the points: slope Sxy / Sxx about the means,
// residuals, their sum of squares and R^2 = 1 - RSS / TSS.
TEST(ReportLeastSquares, NoisyLineAgreesWithIndependentSums) {
    const Points points = DataFilePoints("noisy-line.txt");
    ASSERT_EQ(points.size(), 11u);
    const auto report = ReportOf(*LeastSquaresRun(points, 1));

    const long double n = points.size();
    long double xMean = 0, yMean = 0;
    for (const auto& [x, y] : points) {
        xMean += x / n;
        yMean += y / n;
    }
    long double sxx = 0, sxy = 0, tss = 0;
    for (const auto& [x, y] : points) {
        sxx += (x - xMean) * (x - xMean);
        sxy += (x - xMean) * (y - yMean);
        tss += (y - yMean) * (y - yMean);
    }
    const long double slope = sxy / sxx;
    const long double intercept = yMean - slope * xMean;
    long double rss = 0, largest = 0, largestAt = 0;
    for (const auto& [x, y] : points) {
        const long double r = y - (intercept + slope * x);
        rss += r * r;
        if (std::fabs(r) > largest) {
            largest = std::fabs(r);
            largestAt = x;
        }
    }
    const long double r2 = 1 - rss / tss;

    EXPECT_EQ(report.Degree, 1);
    EXPECT_EQ(report.PointCount, 11);
    EXPECT_NEAR(report.ResidualSumOfSquares, rss, 1e-12 * rss);
    EXPECT_NEAR(*report.RootMeanSquare, std::sqrt(rss / n), 1e-12);
    EXPECT_NEAR(report.LargestResidual->Value, largest, 1e-12);
    EXPECT_EQ(report.LargestResidual->X, largestAt);
    EXPECT_NEAR(*report.RSquared, r2, 1e-12);
    EXPECT_NEAR(*report.AdjustedRSquared, 1 - (1 - r2) * (n - 1) / (n - 2), 1e-12);
    ASSERT_EQ(report.Points.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const auto& p = report.Points[k];
        EXPECT_EQ(p.X, points[k].first);
        EXPECT_EQ(p.Y, points[k].second);
        EXPECT_NEAR(p.Fitted, intercept + slope * p.X, 1e-12);
        EXPECT_EQ(p.Residual, p.Y - p.Fitted);
    }
}

// The report's P(x) is the Result box's value.
TEST(ReportLeastSquares, FittedValuesAreTheResultBoxes) {
    auto state = LeastSquaresRun(Sampled(30, -1.5, 0.1), 6);
    const auto report = ReportOf(*state);
    testing::PowerReportRecorder reports;  // x = 0 is among the points
    for (const auto& p : report.Points) EXPECT_TRUE(SameBits(p.Fitted, EvaluatePolynomial(*state, p.X))) << p.X;
}

TEST(ReportLeastSquares, CollinearPointsFitExactly) {
    const auto report = ReportOf(*LeastSquaresRun({{0, 1}, {1, 3}, {2, 5}, {3, 7}, {4, 9}}, 1));
    EXPECT_EQ(report.ResidualSumOfSquares, 0);
    EXPECT_EQ(*report.RootMeanSquare, 0);
    EXPECT_EQ(*report.RSquared, 1);
    EXPECT_EQ(*report.AdjustedRSquared, 1);
    EXPECT_EQ(report.LargestResidual->Value, 0);
    EXPECT_EQ(report.LargestResidual->X, 0);  // all tie: the first
}

// A degree with as many unknowns as points interpolates: R^2 is 1 but no
// degree of freedom is left for the adjusted R^2.
TEST(ReportLeastSquares, InterpolationHasNoAdjustedRSquared) {
    const auto report = ReportOf(*LeastSquaresRun({{-1, 2}, {0, -1}, {2, 4}}, 2));
    EXPECT_NEAR(report.ResidualSumOfSquares, 0, 1e-25);
    EXPECT_NEAR(*report.RSquared, 1, 1e-15);
    EXPECT_FALSE(report.AdjustedRSquared.has_value());
    const auto lines = ReportLines(report);
    EXPECT_EQ(lines[5], "adjusted-r2 n/a");
}

TEST(ReportLeastSquares, ConstantDataHasNoRSquared) {
    const auto report = ReportOf(*LeastSquaresRun({{1, 4}, {2, 4}, {3, 4}, {5, 4}}, 1));
    EXPECT_FALSE(report.RSquared.has_value());
    EXPECT_FALSE(report.AdjustedRSquared.has_value());
    const auto lines = ReportLines(report);
    EXPECT_EQ(lines[4], "r2 n/a");
    EXPECT_EQ(lines[5], "adjusted-r2 n/a");
}

// Degree 0 fits the mean, so every figure is known exactly: y = 1, 2, 3, 6
// has mean 3, residuals -2, -1, 0, 3, RSS = TSS = 14, R^2 = 0, and the
// normal matrix [4] has condition 1.
TEST(ReportLines, LeastSquaresLinesInOrder) {
    const auto lines = ReportLines(ReportLeastSquares(*LeastSquaresRun({{0, 1}, {1, 2}, {2, 3}, {3, 6}}, 0)));
    const std::vector<std::string> expected = {
        "report ols degree 0 points 4",
        "rss 14",
        "rms 1.87082869338697",
        "max-residual 3 at x 3",
        "r2 0",
        "adjusted-r2 0",
        "condition 1 1-norm",
        "reliable-digits 16",
        "point\t0\t1\t3\t-2",
        "point\t1\t2\t3\t-1",
        "point\t2\t3\t3\t0",
        "point\t3\t6\t3\t3",
    };
    EXPECT_EQ(lines, expected);
}

TEST(ReportLines, NoFitIsOneLineWithTheReason) {
    EXPECT_EQ(NoFitReportLines("no Run yet"), std::vector<std::string>{"report none: no Run yet"});
}

// The normal matrix of x = 0, 1, ..., 10 at degree 10 against its 2-norm
// condition number found independently: the same stored power sums (the
// fit's own, checked against plain sums of integer powers below) rotated to
// diagonal by Jacobi's method. As a check on that reference: the exact
// rational matrix of those stored sums, inverted exactly with Python's
// fractions and its extreme eigenvalues found by power iteration in 80-digit
// decimals, gives 2.079e25.
TEST(NormalMatrixCondition, MatchesAnIndependentTwoNormConditionNumber) {
    Points points;
    for (int k = 0; k <= 10; ++k) points.push_back({static_cast<double>(k), std::sin(k)});
    auto state = StateWithPoints(points, 10);

    std::vector<double> sums(21);
    SumPowersOfX<QuietArithmetic>(state->PointTable, state->PointCount, 21, sums.data());
    std::vector<std::vector<long double>> matrix(11, std::vector<long double>(11));
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) matrix[i][j] = sums[i + j];
    }
    for (int p = 0; p <= 20; ++p) {
        long double plain = 0;
        for (int k = 0; k <= 10; ++k) plain += std::pow(static_cast<long double>(k), p);
        EXPECT_NEAR(sums[p], plain, 1e-15L * plain) << p;
    }
    const long double reference = JacobiConditionNumber(matrix);
    EXPECT_GT(reference, 2.0e25L);
    EXPECT_LT(reference, 2.2e25L);

    const double estimate = NormalMatrixCondition(*state);
    EXPECT_GT(estimate, reference / 10) << estimate;
    EXPECT_LT(estimate, reference * 10) << estimate;
}

TEST(ReliableDigits, SixteenLessTheDigitsTheConditionCosts) {
    const struct {
        double condition;
        int digits;
    } cases[] = {{1, 16}, {9.99, 15}, {10, 15}, {562.5, 13}, {3.4e13, 2}, {1e15, 1}, {9.9e15, 0},
                 {1e25, 0}, {HUGE_VAL, 0}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(ReliableDigits(c.condition), c.digits) << c.condition;
}

// Well conditioned, hopeless, and between: the digits and the statement.
TEST(ReportLeastSquares, ReliabilityOfTheDigits) {
    const struct {
        Points points;
        int degree;
        int fewestDigits, mostDigits;
    } cases[] = {
        {Sampled(21, -1, 0.1), 2, 14, 15},  // x in [-1, 1]: nearly every digit
        {Sampled(20, 1, 1), 19, 0, 0},      // x = 1 .. 20: none
        {Sampled(20, 0, 1), 12, 0, 0},      // x = 0 .. 19 at degree 12: none
        {Sampled(20, 0, 1), 5, 1, 4},       // degree 5 there: a few
    };
    for (const auto& c : cases) {
        const auto report = ReportOf(*LeastSquaresRun(c.points, c.degree));
        EXPECT_GE(report.ReliableDigits, c.fewestDigits) << c.degree;
        EXPECT_LE(report.ReliableDigits, c.mostDigits) << c.degree;
        EXPECT_EQ(report.ReliableDigits, ReliableDigits(report.Condition));
        const auto lines = ReportLines(report);
        EXPECT_EQ(lines[6].substr(0, 10), "condition ");
        EXPECT_EQ(lines[7], "reliable-digits " + std::to_string(report.ReliableDigits));
    }
}

TEST(ReliabilityStatement, PlainWords) {
    EXPECT_EQ(ReliabilityStatement(14), "about 14 of the 16 significant digits of the coefficients are reliable");
    EXPECT_EQ(ReliabilityStatement(0),
              "the normal equations have lost every digit at this degree: the coefficients are not reliable; "
              "a lower degree, or x values nearer 0, helps");
}

// A singular or non-finite normal matrix has no finite condition number.
TEST(SymmetricConditionEstimate, InfiniteWhereTheFactorisationFails) {
    const long double inf = HUGE_VALL;
    EXPECT_EQ(SymmetricConditionEstimate({1, 1, 1, 1}, 2), HUGE_VAL);   // singular
    EXPECT_EQ(SymmetricConditionEstimate({1, 2, 2, 1}, 2), HUGE_VAL);   // indefinite
    EXPECT_EQ(SymmetricConditionEstimate({1, 0, 0, inf}, 2), HUGE_VAL);
    EXPECT_EQ(SymmetricConditionEstimate({0}, 1), HUGE_VAL);
    EXPECT_EQ(SymmetricConditionEstimate({4, 0, 0, 1}, 2), 4);
    // [[2, 1], [1, 2]]: norm 3, inverse [[2, -1], [-1, 2]] / 3 of norm 1.
    EXPECT_NEAR(SymmetricConditionEstimate({2, 1, 1, 2}, 2), 3, 1e-15);
}

// Power sums beyond the range of a double: the condition is infinite and
// every figure still comes out, silently.
TEST(ReportLeastSquares, OverflowingPowersGiveInfinities) {
    auto state = StateWithPoints({{0, 1}, {1e200, 2}, {2e200, 3}}, 2);
    state->OlsCoef[0] = 1;
    state->OlsCoef[1] = 1;
    state->OlsCoef[2] = 1;
    const auto report = ReportOf(*state);
    EXPECT_EQ(report.Condition, HUGE_VAL);
    EXPECT_EQ(report.ReliableDigits, 0);
    EXPECT_EQ(report.Points[1].Fitted, HUGE_VAL);
    EXPECT_EQ(report.Points[1].Residual, -HUGE_VAL);
    EXPECT_EQ(report.ResidualSumOfSquares, HUGE_VAL);
    EXPECT_FALSE(report.RSquared.has_value());
    EXPECT_EQ(report.LargestResidual->X, 1e200);
}

}  // namespace
}  // namespace curvefit
