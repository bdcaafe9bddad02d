// What the chart draws: the first view from the points (curves taken in
// while they stay near them), the residual pane of a least-squares fit, and
// the lines that `print chart` writes.
#include "plot/chart_frame.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace curvefit {
namespace {

using Lines = std::vector<std::string>;

// Eight points on a wave.
std::vector<ChartPoint> Wave() {
    // The points span x from 1 to 22 and y from 3.06 (at x = 16) to 12.87 (at x = 7); the tests
    // below use these extremes directly.
    return {{1, 6.98}, {4, 11.73}, {7, 12.87}, {10, 9.79}, {13, 4.13}, {16, 3.06}, {19, 4.77}, {22, 9.51}};
}

// Starts from the first point, so the list must not be empty.
double Lowest(const std::vector<ChartPoint>& points) {
    double y = points.front().Y;
    for (const ChartPoint& p : points) y = std::min(y, p.Y);
    return y;
}
double Highest(const std::vector<ChartPoint>& points) {
    double y = points.front().Y;
    for (const ChartPoint& p : points) y = std::max(y, p.Y);
    return y;
}

TEST(ChartFrame, TheFirstViewShowsEveryPointWithAMargin) {
    // Neither curve is given and the degree is 0, so nothing but the points sets the view.
    const ChartInput input{"wave.txt", Wave(), {}, {}, 0};
    const ChartFrame frame = BuildChartFrame(input, std::nullopt, 700);
    // With no curves the view is exactly the points' x and y extremes, each padded by PaddedRange.
    const AxisRange x = PaddedRange(1, 22);
    const AxisRange y = PaddedRange(3.06, 12.87);
    EXPECT_EQ(frame.View.X.Min, x.Min);
    EXPECT_EQ(frame.View.X.Max, x.Max);
    EXPECT_EQ(frame.View.Y.Min, y.Min);
    EXPECT_EQ(frame.View.Y.Max, y.Max);
    EXPECT_FALSE(frame.Spline);
    EXPECT_FALSE(frame.Polynomial);
    EXPECT_FALSE(frame.Residuals);
    // Over the padded span of about 1 to 22, the ticks fall on multiples of 5 with no decimals.
    EXPECT_EQ(frame.XTicks.Labels, (Lines{"0", "5", "10", "15", "20"}));
}

// A spline's overshoot between points is taken into the view; a polynomial
// that shoots off to 1e9 between them is not: the view stays within half
// the points' height beyond them (and its margin), and the curve is clipped.
TEST(ChartFrame, ANearCurveWidensTheViewAnExplodingOneIsClipped) {
    const std::vector<ChartPoint> points = Wave();
    // 12.87 - 3.06 = 9.81, the points' height that the allowance is measured in.
    const double height = Highest(points) - Lowest(points);
    const auto overshoot = [](double x) { return 8 + 6 * std::sin(x / 3.5); };  // 2 to 14
    const ChartInput near{"", points, overshoot, {}, 0};
    const ChartFrame widened = BuildChartFrame(near, std::nullopt, 700);
    EXPECT_LE(widened.View.Y.Min, 2.0);
    EXPECT_GE(widened.View.Y.Max, 14.0);

    const auto exploding = [](double x) { return 1e9 * std::sin(x * 2) * std::pow(x - 1, 3); };
    const ChartInput far{"", points, {}, exploding, 7};
    const ChartFrame clipped = BuildChartFrame(far, std::nullopt, 700);
    // The view may reach kCurveAllowance * 9.81 below 3.06 and above 12.87 before padding; the
    // 1e-9 leaves room for rounding.
    const double reach = kCurveAllowance * height;
    const AxisRange most = PaddedRange(Lowest(points) - reach, Highest(points) + reach);
    EXPECT_GE(clipped.View.Y.Min, most.Min - 1e-9);
    EXPECT_LE(clipped.View.Y.Max, most.Max + 1e-9);
    ASSERT_TRUE(clipped.Polynomial);
    // Traced points may lie a little beyond the view: Enlarged widens each side by kTraceOverhang
    // of the view's width or height.
    const ChartView box = Enlarged(clipped.View, kTraceOverhang);
    for (const Polyline& line : clipped.Polynomial->Lines)
        for (const ChartPoint& p : line) {
            EXPECT_GE(p.Y, box.Y.Min);
            EXPECT_LE(p.Y, box.Y.Max);
        }
}

TEST(ChartFrame, AGivenViewIsKeptAndTheCurvesAreSampledWithinIt) {
    const ChartInput input{"", Wave(), [](double x) { return x; }, [](double x) { return 2 * x; }, 1};
    // Only x from 5 to 8 is shown, well inside the points' x range of 1 to 22.
    const ChartView view{{5, 8}, {-100, 100}};
    const ChartFrame frame = BuildChartFrame(input, view, 300);
    EXPECT_EQ(frame.View.X.Min, 5);
    EXPECT_EQ(frame.View.Y.Max, 100);
    ASSERT_TRUE(frame.Spline && frame.Polynomial);
    // The sample count is what CurveSampleXs gives for the points' range cut to the view at 300
    // columns.
    EXPECT_EQ(frame.Spline->Samples, CurveSampleXs(1, 22, view.X, 300).size());
    ASSERT_EQ(frame.Spline->Lines.size(), 1u);
    // The points' range covers the view, so sampling begins and ends exactly on the view's x
    // edges.
    EXPECT_EQ(frame.Spline->Lines[0].front().X, 5);
    EXPECT_EQ(frame.Spline->Lines[0].back().X, 8);
    // A width of 3 gets steps of 0.5, written with one decimal.
    EXPECT_EQ(frame.XTicks.Labels, (Lines{"5.0", "5.5", "6.0", "6.5", "7.0", "7.5", "8.0"}));
}

TEST(ChartFrame, ResidualsAreYLessPAtEachPointInExtendedPrecision) {
    const std::vector<ChartPoint> points{{0, 0.3}, {1, 1e16}, {2, -4}};
    // At x = 1, 1e16 + 2 is exactly representable, so that residual is exactly -2; at x = 2, -4 -
    // (-4.5) = 0.5.
    const auto p = [](double x) { return x == 0 ? 0.1 + 0.2 : x == 1 ? 1e16 + 2 : -4.5; };
    const std::vector<ChartPoint> residuals = Residuals(points, p);
    ASSERT_EQ(residuals.size(), 3u);
    EXPECT_EQ(residuals[0].X, 0);
    EXPECT_EQ(residuals[0].Y, 0.3 - (0.1 + 0.2));  // -5.55e-17, not 0
    EXPECT_EQ(residuals[1].Y, -2);
    EXPECT_EQ(residuals[2].Y, 0.5);
}

TEST(ChartFrame, TheResidualPaneComesWithALeastSquaresFitAndShowsZero) {
    const std::vector<ChartPoint> points = Wave();
    // A spline alone has no residuals, so the pane is absent.
    const ChartFrame splineOnly = BuildChartFrame({"", points, [](double) { return 5.0; }, {}, 0}, std::nullopt, 500);
    EXPECT_FALSE(splineOnly.Residuals);

    // Every residual positive: the pane still takes in 0 for its zero line.
    const auto below = [](double x) { return x / 10; };
    const ChartFrame frame = BuildChartFrame({"", points, {}, below, 1}, std::nullopt, 500);
    ASSERT_TRUE(frame.Residuals);
    const ResidualPane& pane = *frame.Residuals;
    EXPECT_EQ(pane.Residuals.size(), points.size());
    EXPECT_LT(pane.Y.Min, 0);
    // The largest residual is at x = 7: 12.87 - 7 / 10 = 12.17.
    EXPECT_GE(pane.Y.Max, 12.87 - 0.7);
    EXPECT_GE(pane.YTicks.Values.size(), 2u);
    // The pane's ticks number at least two and at most kResidualMaxTicks.
    EXPECT_LE(pane.YTicks.Values.size(), static_cast<std::size_t>(kResidualMaxTicks));

    // Zoomed onto the first two points: the pane's height follows them.
    const ChartFrame zoomed = BuildChartFrame({"", points, {}, below, 1}, ChartView{{0, 5}, {0, 20}}, 500);
    // Only x = 1 and 4 are in view, with residuals 6.88 and 11.33, so the 12.17 at x = 7 no longer
    // sets the top.
    EXPECT_LT(zoomed.Residuals->Y.Max, 12);

    // A point exactly on either x edge of the view is in view: the pane is
    // the height of its residual (and zero), not of every residual.
    const double edge = frame.Residuals->Residuals[1].Y;  // at x = 4
    // The point at x = 4 is on the lower x edge of the first range and the upper x edge of the
    // second.
    for (const AxisRange x : {AxisRange{4, 5}, AxisRange{3, 4}}) {
        const ChartFrame onEdge = BuildChartFrame({"", points, {}, below, 1}, ChartView{x, {0, 20}}, 500);
        EXPECT_EQ(onEdge.Residuals->Y.Min, PaddedRange(0, edge).Min) << x.Min << " .. " << x.Max;
        EXPECT_EQ(onEdge.Residuals->Y.Max, PaddedRange(0, edge).Max) << x.Min << " .. " << x.Max;
    }
}

TEST(ChartFrame, PrintChartDescribesAxesPointsFitsAndResiduals) {
    // The spline is 8 everywhere except at x = 22, where it is NaN; the line's sample count below
    // is unchanged by that.
    const ChartInput input{"wave.txt", Wave(), [](double x) { return x == 22 ? std::nan("") : 8.0; },
                           [](double x) { return x / 2; }, 1};
    const ChartFrame frame = BuildChartFrame(input, ChartView{{0, 24}, {0, 15}}, 100);
    const Lines lines = ChartLines(input, frame);
    const std::string samples = std::to_string(CurveSampleXs(1, 22, {0, 24}, 100).size());
    // The residuals line gives the least and greatest of y - x / 2: 3.06 - 8 = -4.94 at x = 16 and
    // 11.73 - 2 = 9.73 at x = 4.
    EXPECT_EQ(lines, (Lines{
                         "chart x-axis 0 24 ticks 0 5 10 15 20",
                         "chart y-axis 0 15 ticks 0 2 4 6 8 10 12 14",
                         "chart points 8",
                         "chart spline " + samples,
                         "chart polynomial degree 1 " + samples,
                         "chart residuals -4.94 9.73",
                     }));
    const ChartFrame bare = BuildChartFrame({"", Wave(), {}, {}, 0}, ChartView{{0, 24}, {0, 15}}, 100);
    const Lines none = ChartLines({"", Wave(), {}, {}, 0}, bare);
    EXPECT_EQ(none[3], "chart spline none");
    EXPECT_EQ(none[4], "chart polynomial none");
    EXPECT_EQ(none[5], "chart residuals none");
    // The reason is written after the fixed "chart none: " prefix.
    EXPECT_EQ(NoChartLines("no points are loaded"), Lines{"chart none: no points are loaded"});
}

TEST(ChartFrame, ASinglePointIsShownAndItsCurveIsOneSample) {
    // One point at (3, 7) and a constant polynomial of degree 0.
    const ChartInput input{"", {{3, 7}}, {}, [](double) { return 7.0; }, 0};
    const ChartFrame frame = BuildChartFrame(input, std::nullopt, 500);
    // Both axes of a single point have zero span, yet the view still surrounds the point on each
    // side.
    EXPECT_LT(frame.View.X.Min, 3);
    EXPECT_GT(frame.View.X.Max, 3);
    EXPECT_LT(frame.View.Y.Min, 7);
    EXPECT_GT(frame.View.Y.Max, 7);
    ASSERT_TRUE(frame.Polynomial);
    // The curve's x range runs from 3 to 3, so it is sampled exactly once.
    EXPECT_EQ(frame.Polynomial->Samples, 1u);
    EXPECT_GE(frame.XTicks.Values.size(), 4u);
}

}  // namespace
}  // namespace curvefit
