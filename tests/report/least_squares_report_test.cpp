#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ols/ols_eval.h"
#include "ols/power_sums.h"
#include "report/fit_report.h"
#include "report/report_lines.h"
#include "report/report_table.h"
#include "report/report_text.h"
#include "report_test_support.h"

namespace curvefit {
namespace {

using testing::DataFilePoints;
using testing::JacobiConditionNumber;
using testing::LeastSquaresReportOf;
using testing::LeastSquaresRun;
using testing::Points;
using testing::SameBits;
using testing::StateWithPoints;

LeastSquaresReport ReportOf(const ComputationState& state) {
    return std::get<LeastSquaresReport>(LeastSquaresReportOf(state));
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
    for (const auto& p : report.Points) EXPECT_TRUE(SameBits(p.Fitted, EvaluatePolynomial(PolynomialFigureOf(*state), p.X))) << p.X;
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
    EXPECT_EQ(lines[3], "residual-sd n/a");
    EXPECT_EQ(lines[6], "adjusted-r2 n/a");
}

TEST(ReportLeastSquares, ConstantDataHasNoRSquared) {
    const auto report = ReportOf(*LeastSquaresRun({{1, 4}, {2, 4}, {3, 4}, {5, 4}}, 1));
    EXPECT_FALSE(report.RSquared.has_value());
    EXPECT_FALSE(report.AdjustedRSquared.has_value());
    const auto lines = ReportLines(report);
    EXPECT_EQ(lines[5], "r2 n/a");
    EXPECT_EQ(lines[6], "adjusted-r2 n/a");
}

// Degree 0 fits the mean, so every figure is known exactly: y = 1, 2, 3, 6
// has mean 3, residuals -2, -1, 0, 3, RSS = TSS = 14, R^2 = 0, s =
// sqrt(14 / 3), the standard error of a0 s / sqrt(4), and the scaled normal
// matrix [1] has condition 1.
TEST(ReportLines, LeastSquaresLinesInOrder) {
    const auto lines = ReportLines(LeastSquaresReportOf(*LeastSquaresRun({{0, 1}, {1, 2}, {2, 3}, {3, 6}}, 0)));
    const std::vector<std::string> expected = {
        "report ols degree 0 points 4",
        "rss 14",
        "rms 1.87082869338697",
        "residual-sd 2.16024689946929",
        "max-residual 3 at x 3",
        "r2 0",
        "adjusted-r2 0",
        "condition 1 normal matrix scaled to unit diagonal, 1-norm estimate",
        "reliable-digits 15",
        "weakest-coefficient a0",
        "coefficient\t0\t3\t1.08012344973464\t15",
        "point\t0\t1\t3\t-2",
        "point\t1\t2\t3\t-1",
        "point\t2\t3\t3\t0",
        "point\t3\t6\t3\t3",
    };
    EXPECT_EQ(lines, expected);
}

// Interpolation leaves no degree of freedom: no residual SD, and so no
// standard errors, while the digits are still measured.
TEST(ReportLines, InterpolationHasNoStandardErrors) {
    const auto lines = ReportLines(LeastSquaresReportOf(*LeastSquaresRun({{0, 1}, {1, 3}}, 1)));
    EXPECT_EQ(lines[3], "residual-sd n/a");
    EXPECT_EQ(lines[10], "coefficient\t0\t1\tn/a\t15");
    EXPECT_EQ(lines[11], "coefficient\t1\t2\tn/a\t15");
}

TEST(ReportLines, NoFitIsOneLineWithTheReason) {
    EXPECT_EQ(NoFitReportLines("no Run yet"), std::vector<std::string>{"report none: no Run yet"});
}

// The condition of the normal matrix of x = 0, 1, ..., 10 at degree 10,
// scaled to unit diagonal, against its 2-norm condition number found
// independently by Jacobi's method (the 1-norm estimate lies within a factor
// of the size of it).
TEST(ReportLeastSquares, ConditionOfTheScaledNormalMatrix) {
    Points points;
    for (int k = 0; k <= 10; ++k) points.push_back({static_cast<double>(k), std::sin(k)});
    std::vector<std::vector<long double>> matrix(11, std::vector<long double>(11));
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            for (int k = 0; k <= 10; ++k) matrix[i][j] += std::pow(static_cast<long double>(k), i + j);
        }
    }
    std::vector<long double> diagonal(11);
    for (int i = 0; i <= 10; ++i) diagonal[i] = std::sqrt(matrix[i][i]);
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) matrix[i][j] /= diagonal[i] * diagonal[j];
    const long double reference = JacobiConditionNumber(matrix);

    const auto report = ReportOf(*LeastSquaresRun(points, 10));
    ASSERT_TRUE(report.Condition);
    EXPECT_GT(*report.Condition, reference / 11) << *report.Condition << " against " << static_cast<double>(reference);
    EXPECT_LT(*report.Condition, reference * 11) << *report.Condition << " against " << static_cast<double>(reference);
}

// The condition to three digits, and "above 1E19" where it is not known.
TEST(ConditionText, ThreeSignificantDigits) {
    const struct {
        std::optional<double> condition;
        const char* text;
    } cases[] = {
        {1.0, "1"},         {446.3, "446"},  {9.996, "10"},       {12.34, "12.3"},
        {99999, "100000"},  {999999, "1E6"}, {6.414e6, "6.41E6"}, {3.68e18, "3.68E18"},
        {std::nullopt, "above 1E19"},
    };
    for (const auto& c : cases) EXPECT_EQ(ConditionText(c.condition), c.text) << c.text;
}

// The report's digits are the estimate's, its weakest coefficient the
// first with the fewest, and the lines and the statement say so.
TEST(ReportLeastSquares, TheWeakestCoefficientAndItsStatement) {
    const auto good = ReportOf(*LeastSquaresRun(Sampled(21, -1, 0.1), 2));
    int fewest = 99, weakest = -1;
    for (int i = 0; i <= 2; ++i) {
        if (good.Coefficients[i].CorrectDigits < fewest) {
            fewest = good.Coefficients[i].CorrectDigits;
            weakest = i;
        }
    }
    EXPECT_GE(fewest, 13);
    EXPECT_EQ(good.ReliableDigits, fewest);
    EXPECT_EQ(good.WeakestCoefficient, weakest);
    EXPECT_EQ(good.Advice, DigitsAdvice::None);
    EXPECT_EQ(DigitsStatement(good), "every coefficient has at least " + std::to_string(fewest) +
                                         " correct significant digits; the weakest is a" + std::to_string(weakest));
    const auto lines = ReportLines(good);
    EXPECT_EQ(lines[8], "reliable-digits " + std::to_string(fewest));
    EXPECT_EQ(lines[9], "weakest-coefficient a" + std::to_string(weakest));
}

// Years one apart near 2000 at degree 6: the size of x costs every digit,
// and moving x to its mean is the advice. x = 1 .. 20 at degree 19: the
// degree itself, even centred.
TEST(ReportLeastSquares, AdviceWhereDigitsAreLost) {
    Points years;
    for (int k = 0; k < 20; ++k) years.push_back({1990.0 + k, std::sin(0.3 * k)});
    const auto yearly = ReportOf(*LeastSquaresRun(years, 6));
    EXPECT_EQ(yearly.ReliableDigits, 0);
    EXPECT_EQ(yearly.Advice, DigitsAdvice::MoveXNearerZero);
    EXPECT_NE(DigitsStatement(yearly).find("no correct significant digit"), std::string::npos);
    EXPECT_NE(DigitsStatement(yearly).find("subtracting their mean"), std::string::npos);

    const auto high = ReportOf(*LeastSquaresRun(Sampled(20, 1, 1), 19));
    EXPECT_EQ(high.ReliableDigits, 0);
    EXPECT_NE(high.Advice, DigitsAdvice::MoveXNearerZero);
    EXPECT_NE(DigitsStatement(high).find("lower degree"), std::string::npos);
}

// The statement names the coefficients without digits, and apart from them
// those the estimate cannot vouch for.
TEST(DigitsStatement, NamesTheCoefficientsWithoutDigits) {
    LeastSquaresReport report;
    report.Coefficients = {{1, std::nullopt, 9, true}, {2, std::nullopt, 0, true}, {3, std::nullopt, 0, true},
                           {4, std::nullopt, 0, false}};
    report.ReliableDigits = 0;
    report.WeakestCoefficient = 1;
    report.Advice = DigitsAdvice::LowerDegree;
    EXPECT_EQ(DigitsStatement(report),
              "a1 and a2 have no correct significant digit; for a3 the error estimate itself cannot be trusted "
              "at this condition, so no digit is claimed; a lower degree keeps more digits");
    report.Coefficients[2].CorrectDigits = 4;
    report.Advice = DigitsAdvice::MoveXAndLowerDegree;
    EXPECT_EQ(DigitsStatement(report),
              "a1 has no correct significant digit; for a3 the error estimate itself cannot be trusted at this "
              "condition, so no digit is claimed; x values moved nearer 0 (for example by subtracting their mean) "
              "and a lower degree keep more");
}

// The dialog's coefficient rows: value, standard error, digits.
TEST(ReportTable, OneRowPerCoefficient) {
    const ReportTable table = ReportTableOf(LeastSquaresReportOf(*LeastSquaresRun({{0, 1}, {1, 2}, {2, 3}, {3, 6}}, 0)));
    EXPECT_EQ(table.CoefficientHeaders, (std::vector<std::string>{"value", "standard error", "correct digits"}));
    EXPECT_EQ(table.CoefficientRows, (std::vector<std::vector<std::string>>{{"3", "1.08012344973464", "15"}}));
}

// Powers beyond the range of a double: every figure still comes out,
// silently; scaled to unit diagonal, the normal matrix of x = 0, 1e200 and
// 2e200 is as well conditioned as that of 0, 1 and 2.
TEST(ReportLeastSquares, OverflowingPowersGiveInfinities) {
    auto state = StateWithPoints({{0, 1}, {1e200, 2}, {2e200, 3}}, 2);
    state->OlsCoef[0] = 1;
    state->OlsCoef[1] = 1;
    state->OlsCoef[2] = 1;
    const auto report = ReportOf(*state);
    ASSERT_TRUE(report.Condition);
    EXPECT_LT(*report.Condition, 1000);
    EXPECT_EQ(report.ReliableDigits, 0);
    EXPECT_EQ(report.Points[1].Fitted, HUGE_VAL);
    EXPECT_EQ(report.Points[1].Residual, -HUGE_VAL);
    EXPECT_EQ(report.ResidualSumOfSquares, HUGE_VAL);
    EXPECT_FALSE(report.RSquared.has_value());
    EXPECT_EQ(report.LargestResidual->X, 1e200);
}

}  // namespace
}  // namespace curvefit
