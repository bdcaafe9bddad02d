/*
 * Checks that the quiet evaluators give bit-identical values to the reporting ones:
 * QuietPowerSequence and QuietPower against Power, QuietPolynomial against EvaluatePolynomial, and
 * QuietSpline and QuietCubic against the spline evaluators. Fitted states come from the support
 * helpers, while the derivative and overflow tests write coefficients straight into the state. A
 * PowerReportRecorder is held around the reporting calls, and the last test checks that it stays
 * empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ols/ols_eval.h"
#include "platform/power.h"
#include "report/quiet_eval.h"
#include "report/quiet_power.h"
#include "report_test_support.h"
#include "spline/spline_eval.h"

namespace curvefit {
namespace {

using testing::LeastSquaresRun;
using testing::PowerReportRecorder;
using testing::SameBits;
using testing::SplineRun;
using testing::StateWithPoints;

// Equal values must also agree in sign bit, so 0.0 and -0.0 differ; unequal values pass only when
// both are NaN.
bool SameBits(long double a, long double b) { return a == b ? std::signbit(a) == std::signbit(b) : std::isnan(a) && std::isnan(b); }

// Bit for bit the power function wherever it returns, overflow included; it
// reports meanwhile, the quiet powers do not.
TEST(QuietPowerSequence, GivesThePowerFunctionsValues) {
    const double bases[] = {0.0, -0.0, 1.0, -1.0, 3.0, -2.5, 0.1, 1e-5, 7.3e100, -1e200, 1e-300,
                            std::numeric_limits<double>::infinity(), std::nan("")};
    for (double base : bases) {
        // One sequence per base, stepped once per exponent: the p-th Next call is compared with
        // Power(base, p), starting at p = 0.
        QuietPowerSequence quiet(base);
        for (int p = 0; p <= 60; ++p) {
            // The recorder lives only for the reporting call.
            const Extended expected = [&] {
                PowerReportRecorder reports;
                return Power(base, p);
            }();
            const Extended actual = quiet.Next();
            EXPECT_TRUE(SameBits(actual, expected)) << base << "^" << p << ": " << actual << " vs " << expected;
            EXPECT_TRUE(SameBits(QuietPower(base, p), expected)) << base << "^" << p;
        }
    }
}

TEST(QuietPolynomial, MatchesTheResultBoxBitForBit) {
    testing::Points points;
    // Twelve points, x from -2 to 3.5 in steps of 0.5, fitted with degree 7.
    for (int k = 0; k < 12; ++k) points.push_back({0.5 * k - 2, std::sin(k)});
    auto state = LeastSquaresRun(points, 7);
    PowerReportRecorder reports;
    for (double x : {-2.0, -0.3, 0.0, 1e-3, 0.75, 3.5, 40.0}) {
        EXPECT_TRUE(SameBits(QuietPolynomial(*state, x), EvaluatePolynomial(*state, x))) << x;
    }
}

TEST(QuietCubic, MatchesTheSplineResultBitForBit) {
    // Five points give four intervals, which the loop over interval 0 to 3 below covers.
    auto state = SplineRun({{-2, 1}, {0, 3}, {1.5, -1}, {4, 2}, {7, 2.5}});
    PowerReportRecorder reports;
    for (double x : {-2.0, -1.0, 0.0, 0.7, 1.5, 3.9, 4.0, 6.99, 7.0, 8.0}) {
        const auto quiet = QuietSpline(*state, x);
        const auto loud = EvaluateSpline(*state, x);
        // Both must agree on whether x has a value at all before the values are compared.
        ASSERT_EQ(quiet.has_value(), loud.has_value()) << x;
        if (quiet) {
            EXPECT_TRUE(SameBits(*quiet, *loud)) << x;
        }
        // Each cubic is evaluated at every x, also outside its own interval.
        for (int interval = 0; interval < 4; ++interval) {
            EXPECT_TRUE(SameBits(QuietCubic(*state, interval, x), EvaluateCubic(*state, interval, x))) << x;
        }
    }
}

TEST(QuietCubic, SlopeAndCurvatureAreTheDerivatives) {
    auto state = StateWithPoints({{0, 0}, {1, 1}});
    // Traced at x = 2: value 8 - 8 + 6 + 4 = 10, slope 12 - 8 + 3 = 7, curvature 12 - 4 = 8; every
    // case is exact in double, so EXPECT_EQ holds.
    const double coef[4] = {1, -2, 3, 4};  // x^3 - 2x^2 + 3x + 4
    for (int k = 0; k < 4; ++k) state->SplineCoef[k] = coef[k];
    const struct {
        double x, value, slope, curvature;
    } cases[] = {{0, 4, 3, -4}, {2, 10, 7, 8}, {-1, -2, 10, -10}, {0.5, 5.125, 1.75, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(QuietCubic(*state, 0, c.x), c.value) << c.x;
        EXPECT_EQ(QuietCubicSlope(*state, 0, c.x), c.slope) << c.x;
        EXPECT_EQ(QuietCubicCurvature(*state, 0, c.x), c.curvature) << c.x;
    }
}

// Where the Result box would report or fault, the quiet evaluation goes on:
// 0^0 is 1, an overflow is an infinity, and nothing is reported.
TEST(QuietPolynomial, OverflowIsASilentInfinity) {
    auto state = StateWithPoints({{0, 0}, {1, 1}}, 2);
    state->OlsCoef[0] = 2;
    state->OlsCoef[1] = 1e300;
    state->OlsCoef[2] = -1;
    PowerReportRecorder reports;
    // At x = 0 the 0^0 terms are 1 and 0^1, 0^2 are 0, leaving a0 = 2.
    EXPECT_EQ(QuietPolynomial(*state, 0.0), 2.0);
    // 1e300 * 1e10 overflows to +inf while -1 * 1e20 stays finite, so the sum is +inf.
    EXPECT_EQ(QuietPolynomial(*state, 1e10), HUGE_VAL);
    // Both the linear term 1e300 * -1e200 and the square term -1 * 1e400 overflow to -inf.
    EXPECT_EQ(QuietPolynomial(*state, -1e200), -HUGE_VAL);
    for (int k = 0; k < 4; ++k) state->SplineCoef[k] = 1;
    EXPECT_EQ(QuietCubic(*state, 0, 1e200), HUGE_VAL);
    EXPECT_EQ(QuietCubicSlope(*state, 0, 1e200), HUGE_VAL);
    EXPECT_TRUE(reports.Texts().empty());
}

}  // namespace
}  // namespace curvefit
