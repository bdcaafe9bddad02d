// Zoom and pan: what each step does to a range, and that no step can leave
// the limits (an empty, reversed or infinite range).
#include "plot/chart_view.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace curvefit {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

void ExpectRange(AxisRange actual, double min, double max) {
    EXPECT_DOUBLE_EQ(actual.Min, min);
    EXPECT_DOUBLE_EQ(actual.Max, max);
}

TEST(ChartView, ZoomKeepsTheValueUnderThePointerInPlace) {
    struct Case {
        AxisRange range;
        double factor, at;
        double min, max;
    } cases[] = {
        {{0, 10}, 2, 5, 2.5, 7.5},       // about the middle
        {{0, 10}, 2, 0, 0, 5},           // about an end
        {{0, 10}, 0.5, 10, -10, 10},     // out about the other end
        {{-4, -2}, 4, -3.5, -3.625, -3.125},
        {{0, 10}, 2, 20, 10, 15},        // about a point outside: it stays where it was
        {{1e6, 3e6}, 1.25, 1.5e6, 1.1e6, 2.7e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        const AxisRange zoomed = ZoomedAbout(c.range, c.factor, c.at);
        ExpectRange(zoomed, c.min, c.max);
        // The pointer's value keeps its share of the width.
        const double before = (c.at - c.range.Min) / (c.range.Max - c.range.Min);
        const double after = (c.at - zoomed.Min) / (zoomed.Max - zoomed.Min);
        EXPECT_NEAR(before, after, 1e-12);
    }
}

TEST(ChartView, ZoomingInAndOutAgainReturns) {
    AxisRange range{-3.7, 12.9};
    for (int i = 0; i < 20; ++i) range = ZoomedAbout(range, 1.25, 4.1);
    for (int i = 0; i < 20; ++i) range = ZoomedAbout(range, 1 / 1.25, 4.1);
    EXPECT_NEAR(range.Min, -3.7, 1e-9);
    EXPECT_NEAR(range.Max, 12.9, 1e-9);
}

TEST(ChartView, ZoomStopsAtTheNarrowestAndTheWidestRange) {
    AxisRange range{1000, 1001};
    for (int i = 0; i < 500; ++i) {
        range = ZoomedAbout(range, 2, 1000.3);
        ASSERT_LT(range.Min, range.Max) << i;
    }
    // As near as doubles beside 1000 (1.1e-13 apart) can hold it.
    EXPECT_NEAR(range.Max - range.Min, MinimumWidth(range.Min, range.Max), 3e-13);
    EXPECT_NEAR(range.Min, 1000.3, 1e-8);

    range = {-1, 1};
    for (int i = 0; i < 2000; ++i) {
        range = ZoomedAbout(range, 0.5, 0.25);
        ASSERT_TRUE(std::isfinite(range.Min) && std::isfinite(range.Max)) << i;
        ASSERT_LT(range.Min, range.Max) << i;
    }
    EXPECT_EQ(range.Min, -kMax);
    EXPECT_EQ(range.Max, kMax);
}

TEST(ChartView, ZoomIgnoresAFactorOrPlaceThatIsNoNumber) {
    const AxisRange range{2, 3};
    for (const double factor : {0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()})
        ExpectRange(ZoomedAbout(range, factor, 2.5), 2, 3);
    ExpectRange(ZoomedAbout(range, 2, std::nan("")), 2, 3);
}

TEST(ChartView, PanMovesByAShareOfTheWidthUpToTheEndOfTheDoubles) {
    ExpectRange(Panned({0, 10}, 0.1), 1, 11);
    ExpectRange(Panned({0, 10}, -0.25), -2.5, 7.5);
    ExpectRange(Panned({-1e-9, 1e-9}, 0.5), 0, 2e-9);
    // Against the end: it moves only as far as the end, keeping the width.
    const AxisRange top = Panned({kMax / 2, kMax}, 0.5);
    EXPECT_EQ(top.Max, kMax);
    EXPECT_EQ(top.Min, kMax / 2);
    const AxisRange whole = Panned({-kMax, kMax}, -0.1);
    EXPECT_EQ(whole.Min, -kMax);
    EXPECT_EQ(whole.Max, kMax);
    ExpectRange(Panned({0, 10}, std::nan("")), 0, 10);
}

TEST(ChartView, ABandOrTypedZoomTakesItsEndsInEitherOrder) {
    ExpectRange(Between(5, 2), 2, 5);
    ExpectRange(Between(-1e300, 1e300), -1e300, 1e300);
    const AxisRange point = Between(3, 3);
    EXPECT_LT(point.Min, 3);
    EXPECT_GT(point.Max, 3);
    EXPECT_NEAR(point.Max - point.Min, MinimumWidth(3, 3), 1e-15);
}

TEST(ChartView, PixelsAndValuesMapBothWays) {
    // An x axis drawn from pixel 80 to 680; a y axis from 400 (bottom) up to 100.
    const AxisRange x{-2, 10};
    EXPECT_DOUBLE_EQ(ValueAt(x, 80, 680, 80), -2);
    EXPECT_DOUBLE_EQ(ValueAt(x, 80, 680, 680), 10);
    EXPECT_DOUBLE_EQ(ValueAt(x, 80, 680, 380), 4);
    EXPECT_DOUBLE_EQ(ValueAt(x, 80, 680, 20), -3.2);
    const AxisRange y{0, 3};
    EXPECT_DOUBLE_EQ(ValueAt(y, 400, 100, 300), 1);
    EXPECT_DOUBLE_EQ(PositionOf(y, 400, 100, 2), 200);
    for (const double v : {-7.5, 0.0, 1.25, 3.0, 1e3})
        EXPECT_NEAR(ValueAt(x, 80, 680, PositionOf(x, 80, 680, v)), v, 1e-12 * std::fabs(v) + 1e-15);
    // The whole double range: no overflow on the way.
    const AxisRange whole{-kMax, kMax};
    EXPECT_DOUBLE_EQ(ValueAt(whole, 0, 100, 75), kMax / 2);
    EXPECT_DOUBLE_EQ(PositionOf(whole, 0, 100, 0), 50);
}

}  // namespace
}  // namespace curvefit
