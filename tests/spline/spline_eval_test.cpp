#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/convert.h"
#include "platform/exception.h"
#include "platform/grid_model.h"
#include "spline/assembly.h"
#include "spline/spline_eval.h"
#include "spline/spline_run.h"
#include "spline_test_support.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::PowerReportRecorder;
using testing::SameBits;
using testing::StateWithPoints;

void SetCubic(ComputationState& state, int interval, double a, double b, double c, double d) {
    state.SplineCoef[4 * interval] = a;
    state.SplineCoef[4 * interval + 1] = b;
    state.SplineCoef[4 * interval + 2] = c;
    state.SplineCoef[4 * interval + 3] = d;
}

// Points at 0, 1, 2 with a constant 10 on the first interval and 20 on the
// second: which cubic answers is visible in the value.
std::unique_ptr<ComputationState> TwoConstantPieces() {
    auto state = StateWithPoints({{0, 0}, {1, 0}, {2, 0}});
    SetCubic(*state, 0, 0, 0, 0, 10);
    SetCubic(*state, 1, 0, 0, 0, 20);
    return state;
}

std::string Exact(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

TEST(EvaluateCubic, NestedSumOfPowersInExtendedPrecision) {
    auto state = StateWithPoints({{0, 0}, {1, 0}});
    SetCubic(*state, 0, 2, -3, 5, 7);
    EXPECT_EQ(EvaluateCubic(SplineFigureOf(*state), 0, 1.5), 14.5);
    EXPECT_EQ(EvaluateCubic(SplineFigureOf(*state), 0, -2), -16 - 12 - 10 + 7);

    // x^3 - 1 at x = 1 + 2^-30 is 3 * 2^-30 + 3 * 2^-60 + 2^-90: the middle
    // term survives only when the cube is not rounded to double first.
    SetCubic(*state, 0, 1, 0, 0, -1);
    const double x = 1 + std::ldexp(1.0, -30);
    EXPECT_EQ(EvaluateCubic(SplineFigureOf(*state), 0, x), 3 * std::ldexp(1.0, -30) + 3 * std::ldexp(1.0, -60));
}

TEST(EvaluateSpline, ScanLetsTheLastMatchWin) {
    auto state = TwoConstantPieces();
    const struct {
        double x;
        std::optional<double> value;
    } cases[] = {
        {0, 10},       // first point: S_0
        {0.5, 10},
        {1, 20},       // inner point: the interval that begins there
        {1.5, 20},
        {2, 20},       // last point: the last interval
        {-1e-15, std::nullopt},
        {std::nextafter(2.0, 3.0), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(EvaluateSpline(SplineFigureOf(*state), c.x), c.value) << c.x;
}

TEST(EvaluateSpline, NothingWithoutASpline) {
    for (int n : {0, 1, kMaxSplinePoints + 1, kMaxPoints}) {
        Points points;
        for (int k = 0; k < n; ++k) points.push_back({k, 1});
        auto state = StateWithPoints(points);
        EXPECT_EQ(EvaluateSpline(SplineFigureOf(*state), 0), std::nullopt) << n;
    }
}

// A figure taken from the state is its points and coefficients as they
// stand (zero before a Run, whatever was left after one) while it is used;
// a held one keeps them as they were.
TEST(SplineFigure, TakenFromTheStateOrHeldAsItWas) {
    auto state = TwoConstantPieces();
    state->SplineCoef[8] = 99;  // beyond the two intervals
    const SplineFigure taken = SplineFigureOf(*state);
    ASSERT_EQ(taken.KnotCount(), 3);
    EXPECT_EQ(taken.Knot(1).X, 1);
    EXPECT_EQ(taken.Knot(2).Y, 0);
    EXPECT_EQ(taken.Cubic(1)[3], 20);
    const HeldSpline held(taken);
    SetCubic(*state, 1, 0, 0, 0, 30);
    state->PointTable[2][0] = 5;
    EXPECT_EQ(EvaluateSpline(taken, 3), 30);
    EXPECT_EQ(EvaluateSpline(held.Figure(), 1.5), 20);
    EXPECT_EQ(EvaluateSpline(held.Figure(), 3), std::nullopt);
    const HeldSpline copy = held;
    state.reset();
    EXPECT_EQ(EvaluateSpline(copy.Figure(), 2), 20);

    // From knots: four coefficients an interval, or no spline at all.
    const double knots[][2] = {{0, 1}, {2, 3}};
    const double line[] = {0, 0, 1, 1};
    EXPECT_EQ(EvaluateSpline(SplineFigure(knots, line), 1.5), 2.5);
    EXPECT_FALSE(SplineFigure(std::span(knots).first(1), {}).HasSpline());
    EXPECT_THROW(SplineFigure(knots, std::span(line).first(3)), std::invalid_argument);
}

TEST(EvaluateSpline, FaultOfTheLaterMatchEndsTheEvaluation) {
    // At a huge inner point both matches compute their cubic: the cube
    // overflows (reported once per command) and 0 * inf in S_1 faults.
    auto state = StateWithPoints({{0, 0}, {1e103, 0}, {2e103, 0}});
    SetCubic(*state, 0, 1, 0, 0, 0);
    SetCubic(*state, 1, 0, 0, 0, 5);
    PowerReportRecorder reports;
    EXPECT_THROW(EvaluateSpline(SplineFigureOf(*state), 1e103), EInvalidOp);  // 0 * inf in S_1
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
}

// The quiet evaluation (the fit report's) gives the checked one's bits
// wherever that returns, without a report.
TEST(EvaluateSpline, QuietlyTheSameBits) {
    auto state = StateWithPoints({{-2, 1}, {0, 3}, {1.5, -1}, {4, 2}, {7, 2.5}});
    AssembleSplineSystem(*state);
    GridModel grid;
    SolveSplineAndShow(*state, grid);
    PowerReportRecorder reports;
    for (double x : {-2.0, -1.0, 0.0, -0.0, 0.7, 1.5, 3.9, 4.0, 6.99, 7.0, 8.0, -1e-300}) {
        const std::optional<double> quiet = EvaluateSpline<QuietArithmetic>(SplineFigureOf(*state), x);
        const std::optional<double> checked = EvaluateSpline(SplineFigureOf(*state), x);
        ASSERT_EQ(quiet.has_value(), checked.has_value()) << x;
        if (quiet) {
            EXPECT_TRUE(SameBits(*quiet, *checked)) << x;
        }
        EXPECT_TRUE(SameBits(EvaluateSplineContinued<QuietArithmetic>(SplineFigureOf(*state), x), EvaluateSplineContinued(SplineFigureOf(*state), x)))
            << x;
        for (int interval = 0; interval < 4; ++interval) {
            const double quiet = EvaluateCubic<QuietArithmetic>(SplineFigureOf(*state), interval, x);
            EXPECT_TRUE(SameBits(quiet, EvaluateCubic(SplineFigureOf(*state), interval, x))) << x;
        }
    }
    // Nothing here leaves the range of a double: no report from either.
    EXPECT_TRUE(reports.Texts().empty());
}

TEST(EvaluateCubic, SlopeAndCurvatureAreTheDerivatives) {
    auto state = StateWithPoints({{0, 0}, {1, 1}});
    SetCubic(*state, 0, 1, -2, 3, 4);  // x^3 - 2x^2 + 3x + 4
    const struct {
        double x, value, slope, curvature;
    } cases[] = {{0, 4, 3, -4}, {2, 10, 7, 8}, {-1, -2, 10, -10}, {0.5, 5.125, 1.75, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(EvaluateCubic<QuietArithmetic>(SplineFigureOf(*state), 0, c.x), c.value) << c.x;
        EXPECT_EQ(EvaluateCubicSlope<QuietArithmetic>(SplineFigureOf(*state), 0, c.x), c.slope) << c.x;
        EXPECT_EQ(EvaluateCubicCurvature<QuietArithmetic>(SplineFigureOf(*state), 0, c.x), c.curvature) << c.x;
    }
}

// Where the result box would report or fault, the quiet evaluation goes on:
// an overflow is an infinity, 0 * inf a NaN, and nothing is reported.
TEST(EvaluateCubic, QuietlyOverflowIsASilentInfinity) {
    auto state = StateWithPoints({{0, 0}, {1e103, 0}, {2e103, 0}});
    SetCubic(*state, 0, 1, 1, 1, 1);
    SetCubic(*state, 1, 0, 0, 0, 5);
    PowerReportRecorder reports;
    EXPECT_EQ(EvaluateCubic<QuietArithmetic>(SplineFigureOf(*state), 0, 1e200), HUGE_VAL);
    EXPECT_EQ(EvaluateCubicSlope<QuietArithmetic>(SplineFigureOf(*state), 0, 1e200), HUGE_VAL);
    EXPECT_EQ(EvaluateCubic<QuietArithmetic>(SplineFigureOf(*state), 0, -1e110), -HUGE_VAL);
    // The checked evaluation faults here (see FaultOfTheLaterMatchEndsTheEvaluation).
    EXPECT_TRUE(std::isnan(EvaluateSpline<QuietArithmetic>(SplineFigureOf(*state), 1e103).value()));
    EXPECT_TRUE(reports.Texts().empty());
}

TEST(SplineResultText, TextsAroundThePoints) {
    auto state = TwoConstantPieces();
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"-", ""},
        {"1", "20"},
        {"0.5", "10"},
        {".5", "10"},
        {"1e", "20"},
        {"2", "20"},
        {"2.000000000001", "20"},     // 1e-12 above the last x passes
        {"2.0000000000011", ""},
        {"2.5", ""},
        {"-0.000000001", "10"},       // 1e-9 below the first x passes
        {"-0.0000000010001", ""},
        {"-1", ""},
        {"-0", "10"},
    };
    for (const auto& c : cases) EXPECT_EQ(SplineResultText(SplineFigureOf(*state), c.text), c.shown) << c.text;
}

TEST(SplineResultText, TolerancesAreStrictAtTheirBoundaries) {
    // First and last x at 0, so the bounds are exactly the tolerances.
    auto below = StateWithPoints({{0, 0}, {1, 0}});
    SetCubic(*below, 0, 0, 0, 0, 3);
    EXPECT_EQ(SplineResultText(SplineFigureOf(*below), "-1e-9"), "3");
    EXPECT_EQ(SplineResultText(SplineFigureOf(*below), Exact(std::nextafter(-1e-9, -1.0))), "");

    auto above = StateWithPoints({{-1, 0}, {0, 0}});
    SetCubic(*above, 0, 0, 0, 0, 4);
    EXPECT_EQ(SplineResultText(SplineFigureOf(*above), "1e-12"), "4");
    EXPECT_EQ(SplineResultText(SplineFigureOf(*above), Exact(std::nextafter(1e-12, 1.0))), "");

    // Typed at the tolerance above a nonzero last x.
    auto four = StateWithPoints({{1, 0}, {4, 0}});
    SetCubic(*four, 0, 0, 0, 0, 6);
    EXPECT_EQ(SplineResultText(SplineFigureOf(*four), "4.000000000001"), "6");
    EXPECT_EQ(SplineResultText(SplineFigureOf(*four), Exact(std::nextafter(4.000000000001, 5.0))), "");
    EXPECT_EQ(SplineResultText(SplineFigureOf(*four), "0.999999999"), "6");
    EXPECT_EQ(SplineResultText(SplineFigureOf(*four), Exact(std::nextafter(0.999999999, 0.0))), "");

    // Typed at the tolerance below a first x of 2: the bound 2 - 1e-9 taken
    // unrounded would lie below the typed (rounded) value and refuse it.
    auto two = StateWithPoints({{2, 0}, {3, 0}});
    SetCubic(*two, 0, 0, 0, 0, 7);
    EXPECT_EQ(SplineResultText(SplineFigureOf(*two), "1.999999999"), "7");
    EXPECT_EQ(SplineResultText(SplineFigureOf(*two), Exact(std::nextafter(1.999999999, 0.0))), "");
}

// Just outside the points, within the tolerances, the nearest end cubic
// continues the curve.
TEST(SplineResultText, NearestEndCubicJustOutsideThePoints) {
    auto state = StateWithPoints({{1, 0}, {2, 0}, {3, 0}});
    SetCubic(*state, 0, 0, 0, -1, 0);  // S_0(x) = -x
    SetCubic(*state, 1, 0, 0, 1, 0);   // S_1(x) = x
    EXPECT_EQ(SplineResultText(SplineFigureOf(*state), "3.0000000000005"), FloatToStr(3.0000000000005));
    EXPECT_EQ(SplineResultText(SplineFigureOf(*state), "0.9999999995"), FloatToStr(-0.9999999995));
}

TEST(SplineResultText, ZeroCoefficientsBeforeRunShowZero) {
    auto state = StateWithPoints({{1, 2}, {3, 4}, {4, 1}});
    AssembleSplineSystem(*state);
    for (const char* text : {"1", "2.5", "3", "4"}) EXPECT_EQ(SplineResultText(SplineFigureOf(*state), text), "0") << text;
}

TEST(SplineResultText, SolvedWorkedExample) {
    auto state = StateWithPoints({{1, 2}, {3, 4}, {4, 1}});
    AssembleSplineSystem(*state);
    GridModel grid;
    ClearGridForRun(grid);
    SolveSplineAndShow(*state, grid);
    // S_0(2) = -8/3 + 4 + 8/3 = 4; S_1(3.5) = 2/3 * 42.875 - 98 + 85 * 3.5 / 3 - 27.
    EXPECT_NEAR(StrToFloat(SplineResultText(SplineFigureOf(*state), "2")), 4, 1e-12);
    EXPECT_NEAR(StrToFloat(SplineResultText(SplineFigureOf(*state), "3.5")), 2.0 / 3 * 42.875 - 98 + 85 * 3.5 / 3 - 27, 1e-11);
    EXPECT_NEAR(StrToFloat(SplineResultText(SplineFigureOf(*state), "4")), 1, 1e-11);
}

TEST(SplineResultText, NotANumberRaisesTheConversionError) {
    auto state = TwoConstantPieces();
    for (const char* text : {"abc", "1-", "--1", "+", "1.2.3"}) {
        try {
            SplineResultText(SplineFigureOf(*state), text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST(SplineResultText, EmptyWithoutASpline) {
    for (int n : {0, 1, kMaxSplinePoints + 1}) {
        Points points;
        for (int k = 0; k < n; ++k) points.push_back({k, 1});
        auto state = StateWithPoints(points);
        EXPECT_EQ(SplineResultText(SplineFigureOf(*state), "0"), "") << n;
        EXPECT_THROW(SplineResultText(SplineFigureOf(*state), "x"), EConvertError) << n;
    }
}

}  // namespace
}  // namespace curvefit
