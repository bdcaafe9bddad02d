#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/solver.h"
#include "platform/convert.h"
#include "report/fit_report.h"
#include "report/report_lines.h"
#include "report_test_support.h"
#include "spline/assembly.h"
#include "spline/spline_eval.h"

namespace curvefit {
namespace {

using testing::DataFilePoints;
using testing::Points;
using testing::SplineReportOf;
using testing::SplineRun;
using testing::StateWithPoints;

SplineReport ReportOf(const ComputationState& state) { return std::get<SplineReport>(SplineReportOf(state)); }

void ExpectEveryFigureWithinScale(const SplineReport& report) {
    const double tolerance = kConsistencyTolerance;
    for (const KnotJumps& knot : report.Knots) {
        EXPECT_LE(std::fabs(knot.Value), tolerance * report.Scales.Value) << knot.X;
        EXPECT_LE(std::fabs(knot.Slope), tolerance * report.Scales.Slope) << knot.X;
        EXPECT_LE(std::fabs(knot.Curvature), tolerance * report.Scales.Curvature) << knot.X;
    }
    for (const SplinePointError& point : report.Points) EXPECT_LE(point.Error, tolerance * report.Scales.Value);
}

// The worked example (1, 2), (3, 4), (4, 1): one inner knot at 3, shortest
// interval 1, so the scales are 4, 4 and 4.
TEST(ReportSpline, WorkedExampleIsConsistent) {
    auto state = SplineRun({{1, 2}, {3, 4}, {4, 1}});
    const auto report = ReportOf(*state);
    EXPECT_EQ(report.PointCount, 3);
    ASSERT_EQ(report.Knots.size(), 1u);
    EXPECT_EQ(report.Knots[0].X, 3);
    EXPECT_EQ(report.Scales.Value, 4);
    EXPECT_EQ(report.Scales.Slope, 4);
    EXPECT_EQ(report.Scales.Curvature, 4);
    ExpectEveryFigureWithinScale(report);
    EXPECT_TRUE(report.Consistent);
    EXPECT_EQ(report.LargestValueJump->X, 3);
    EXPECT_EQ(report.LargestValueJump->Value, std::fabs(report.Knots[0].Value));

    ASSERT_EQ(report.Points.size(), 3u);
    for (const SplinePointError& p : report.Points) {
        const double s = *EvaluateSpline(SplineFigureOf(*state), p.X);
        EXPECT_EQ(p.Fitted, s) << p.X;
        EXPECT_EQ(p.Error, std::fabs(s - p.Y)) << p.X;
    }
}

// Smooth data of every size up to the capacity: consistent.
TEST(ReportSpline, SmoothDataIsConsistent) {
    Points wavy;
    for (int k = 0; k < kMaxSplinePoints; ++k) wavy.push_back({0.2 * k, std::sin(0.5 * k)});
    Points years;
    for (int k = 0; k < 12; ++k) years.push_back({1900 + 10.0 * k, 50 + 10 * std::sin(k)});
    for (const Points& points : {DataFilePoints("smooth.txt"), wavy, years}) {
        const auto report = ReportOf(*SplineRun(points));
        EXPECT_EQ(report.Knots.size(), points.size() - 2);
        ExpectEveryFigureWithinScale(report);
        EXPECT_TRUE(report.Consistent) << points.front().first;
    }
}

// x = 3, 6, 9: the elimination's first pivot rounds to about 1e-16. The Run
// exchanges that row away and its spline is consistent; eliminated without
// the exchange the coefficients are swamped by rounding and the report says
// so.
TEST(ReportSpline, SwampedCoefficientsAreInconsistent) {
    const Points points = {{3, 5}, {6, 7}, {9, 1}};
    EXPECT_TRUE(ReportOf(*SplineRun(points)).Consistent);

    auto state = StateWithPoints(points);
    AssembleSplineSystem(*state);
    ForwardEliminate(state->SplineSystem, 7, 0.0);
    BackSubstitute(state->SplineSystem, 7, state->SplineCoef);
    const auto report = ReportOf(*state);
    EXPECT_FALSE(report.Consistent);
    EXPECT_GT(report.LargestValueJump->Value, 1.0);
    EXPECT_EQ(report.LargestValueJump->X, 6);
}

// Points around x = 1e6 one apart: the global-x coefficients cancel in ways
// a double cannot hold.
TEST(ReportSpline, FarFromZeroIsInconsistent) {
    Points points;
    for (int k = 0; k < 10; ++k) points.push_back({1e6 + k, std::sin(k)});
    const auto report = ReportOf(*SplineRun(points));
    EXPECT_FALSE(report.Consistent);
    EXPECT_GT(report.LargestPointError->Value, 1e-9);
}

TEST(ReportSpline, NaNFiguresAreInconsistent) {
    auto state = SplineRun({{1, 2}, {3, 4}, {4, 1}});
    state->SplineCoef[4] = std::nan("");
    const auto report = ReportOf(*state);
    EXPECT_FALSE(report.Consistent);
    EXPECT_TRUE(std::isnan(report.LargestValueJump->Value));
    EXPECT_EQ(ReportLines(report)[1], "max-jump-value NAN at x 3");
}

// y = -x^2 through every point, as one C^2 curve: every jump and point error
// is 0, but S'' = -2 at both ends where the natural spline has 0, so the
// coefficients do not solve the system: inconsistent.
TEST(ReportSpline, CurvatureAtTheEndsIsInconsistent) {
    auto state = SplineRun({{0, 0}, {1, -1}, {2, -4}, {3, -9}});
    for (int i = 0; i < 3; ++i) {
        state->SplineCoef[4 * i] = 0;
        state->SplineCoef[4 * i + 1] = -1;
        state->SplineCoef[4 * i + 2] = 0;
        state->SplineCoef[4 * i + 3] = 0;
    }
    const auto report = ReportOf(*state);
    EXPECT_EQ(report.LargestValueJump->Value, 0);
    EXPECT_EQ(report.LargestCurvatureJump->Value, 0);
    EXPECT_EQ(report.LargestPointError->Value, 0);
    ASSERT_TRUE(report.LargestEndCurvature);
    EXPECT_EQ(report.LargestEndCurvature->Value, 2);
    EXPECT_EQ(report.LargestEndCurvature->X, 0);
    EXPECT_FALSE(report.Consistent);
    EXPECT_EQ(ReportLines(report)[5], "max-end-curvature 2 at x 0");
}

// Flat data: every y and every scale is 0, and every figure is exactly 0 as
// well: consistent (at most, not below, its share of a zero scale).
TEST(ReportSpline, FlatDataIsConsistent) {
    const auto report = ReportOf(*SplineRun({{0, 0}, {1, 0}, {2.5, 0}, {4, 0}}));
    EXPECT_EQ(report.Scales.Value, 0);
    EXPECT_EQ(report.Scales.Curvature, 0);
    EXPECT_EQ(report.LargestEndCurvature->Value, 0);
    EXPECT_TRUE(report.Consistent);
}

// Two points: a single cubic, nothing to jump.
TEST(ReportLines, TwoPointSplineHasNoJumps) {
    const auto lines = ReportLines(SplineReportOf(*SplineRun({{1, 2}, {3, 4}})));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "report spline points 2");
    EXPECT_EQ(lines[1], "max-jump-value n/a");
    EXPECT_EQ(lines[2], "max-jump-slope n/a");
    EXPECT_EQ(lines[3], "max-jump-curvature n/a");
    EXPECT_EQ(lines[4].substr(0, 16), "max-point-error ");
    EXPECT_EQ(lines[5].substr(0, 18), "max-end-curvature ");
    EXPECT_EQ(lines[6], "consistent yes");
}

TEST(ReportLines, SplineLinesInOrder) {
    const auto report = ReportOf(*SplineRun(DataFilePoints("smooth.txt")));
    const auto lines = ReportLines(report);
    ASSERT_EQ(lines.size(), 7u + 6u);
    const auto located = [](const std::optional<LocatedMaximum>& m) {
        return FloatToStr(m->Value) + " at x " + FloatToStr(m->X);
    };
    EXPECT_EQ(lines[0], "report spline points 8");
    EXPECT_EQ(lines[1], "max-jump-value " + located(report.LargestValueJump));
    EXPECT_EQ(lines[2], "max-jump-slope " + located(report.LargestSlopeJump));
    EXPECT_EQ(lines[3], "max-jump-curvature " + located(report.LargestCurvatureJump));
    EXPECT_EQ(lines[4], "max-point-error " + located(report.LargestPointError));
    EXPECT_EQ(lines[5], "max-end-curvature " + located(report.LargestEndCurvature));
    EXPECT_EQ(lines[6], "consistent yes");
    for (std::size_t i = 0; i < 6; ++i) {
        const KnotJumps& k = report.Knots[i];
        EXPECT_EQ(lines[7 + i], "knot\t" + FloatToStr(k.X) + "\t" + FloatToStr(k.Value) + "\t" +
                                    FloatToStr(k.Slope) + "\t" + FloatToStr(k.Curvature));
    }
    EXPECT_EQ(report.Knots.front().X, 4);
    EXPECT_EQ(report.Knots.back().X, 19);
}

}  // namespace
}  // namespace curvefit
