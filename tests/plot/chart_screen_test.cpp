// The chart on the screen, without a window: the value under the pointer,
// the nearest point and the read-out, zooming about the pointer and to a
// dragged band, and which drags are clicks.
#include "plot/chart_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "plot/chart_view.h"

namespace curvefit {
namespace {

// data/smooth.txt, with a line as its least-squares fit.
std::vector<ChartPoint> Smooth() {
    return {{1, 6.98}, {4, 11.73}, {7, 12.87}, {10, 9.79}, {13, 4.13}, {16, -1.05}, {19, -2.99}, {22, -0.64}};
}
double Line(double x) { return 10 - x / 2; }

// The plot 600 x 300 at (60, 30), the residual pane 600 x 100 under it.
const ChartLayout kLayout{{60, 30, 600, 300}, {60, 360, 600, 100}};

struct Screen {
    ChartInput Input{"smooth.txt", Smooth(), {}, Line, 1};
    ChartFrame Frame = BuildChartFrame(Input, std::nullopt, 600);

    ScreenPoint InPlot(double x, double y) const {
        return {PositionOf(Frame.View.X, 60, 660, x), PositionOf(Frame.View.Y, 330, 30, y)};
    }
    ScreenPoint InPane(double x, double residual) const {
        return {PositionOf(Frame.View.X, 60, 660, x), PositionOf(Frame.Residuals->Y, 460, 360, residual)};
    }
    std::string Readout(ScreenPoint at) const { return ReadoutAt(Input.Points, Frame, kLayout, at).value_or("none"); }
};

TEST(ChartScreen, PlacesInThePlotAndThePaneEdgesIncluded) {
    const Screen s;
    const struct {
        ScreenPoint at;
        bool found;
        bool inPane;
    } cases[] = {
        {{60, 30}, true, false},     // the plot's corners are in it
        {{660, 330}, true, false},
        {{360, 345}, false, false},  // between the plot and the pane
        {{60, 460}, true, true},
        {{660.5, 100}, false, false},
        {{59.5, 400}, false, false},
        {{NAN, 100}, true, false},  // as Qt's rectangles: a NaN is not outside
    };
    for (const auto& c : cases) {
        const std::optional<ChartPlace> place = PlaceAt(s.Frame, kLayout, c.at);
        ASSERT_EQ(place.has_value(), c.found) << c.at.X << ", " << c.at.Y;
        if (place) {
            EXPECT_EQ(place->InPane, c.inPane) << c.at.X << ", " << c.at.Y;
        }
    }
    const ChartPlace corner = *PlaceAt(s.Frame, kLayout, {60, 330});
    EXPECT_EQ(corner.X, s.Frame.View.X.Min);
    EXPECT_EQ(corner.Y, s.Frame.View.Y.Min);
    const ChartPlace paneTop = *PlaceAt(s.Frame, kLayout, {660, 360});
    EXPECT_EQ(paneTop.X, s.Frame.View.X.Max);
    EXPECT_EQ(paneTop.Y, s.Frame.Residuals->Y.Max);

    // Without a least-squares fit the pane holds nothing, and a hidden pane
    // (an empty rectangle) holds nothing either.
    const ChartFrame noFit = BuildChartFrame({"", Smooth(), Line, {}, 0}, std::nullopt, 600);
    EXPECT_FALSE(PlaceAt(noFit, kLayout, {60, 460}));
    EXPECT_FALSE(PlaceAt(s.Frame, {kLayout.Plot, {60, 360, 600, 0}}, {60, 360}));
}

TEST(ChartScreen, HoveringShowsThePointerAndTheNearestPointWithItsResidual) {
    const Screen s;
    // The point (13, 4.13) on the screen, and 3 pixels from it.
    const ScreenPoint point = s.InPlot(13, 4.13);
    const std::string near = s.Readout({point.X + 3, point.Y + 2});
    EXPECT_EQ(near.rfind("point 5: x = 13, y = 4.13, residual = ", 0), 0u) << near;
    EXPECT_EQ(near, "point 5: x = 13, y = 4.13, residual = " + FloatToStr(s.Frame.Residuals->Residuals[4].Y));
    // Far from every point: the pointer's x and y to a pixel's precision.
    const std::string where = s.Readout({61, 31});
    EXPECT_EQ(where.rfind("x = ", 0), 0u) << where;
    EXPECT_NE(where.find(", y = "), std::string::npos) << where;
    // Over the residual pane the y is the residual.
    EXPECT_NE(s.Readout({61, 361}).find(", residual = "), std::string::npos);
    EXPECT_EQ(s.Readout({1, 1}), "none");
    // Without a least-squares fit a point has no residual.
    const Screen spline{{"", Smooth(), Line, {}, 0}};
    EXPECT_EQ(spline.Readout(spline.InPlot(13, 4.13)), "point 5: x = 13, y = 4.13");
}

TEST(ChartScreen, TheNearestPointIsWithinEightPixelsOverThePlotOrItsResidualOverThePane) {
    const Screen s;
    const ScreenPoint p5 = s.InPlot(13, 4.13);
    const double residual = s.Frame.Residuals->Residuals[4].Y;
    const ScreenPoint r5 = s.InPane(13, residual);
    const struct {
        ScreenPoint at;
        std::optional<std::size_t> nearest;
    } cases[] = {
        {p5, 4},
        {{p5.X + 7.9, p5.Y}, 4},
        {{p5.X + 6, p5.Y + 6}, std::nullopt},
        {{p5.X, p5.Y + 8.01}, std::nullopt},
        {r5, 4},
        {{r5.X - 5, r5.Y + 5}, 4},
        {{r5.X, s.InPlot(13, residual).Y}, std::nullopt},  // the residual's height in the plot is no point
        {{p5.X, r5.Y + 50}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NearestPoint(s.Input.Points, s.Frame, kLayout, c.at), c.nearest) << c.at.X << ", " << c.at.Y;

    // Two points at one place (a repeated x, kept by a load that refused
    // it): the later one.
    const ChartInput twins{"", {{0, 1}, {0, 1}, {5, 2}}, {}, {}, 0};
    const ChartFrame frame = BuildChartFrame(twins, std::nullopt, 600);
    const ScreenPoint both{PositionOf(frame.View.X, 60, 660, 0), PositionOf(frame.View.Y, 330, 30, 1)};
    EXPECT_EQ(NearestPoint(twins.Points, frame, kLayout, both), 1u);
}

// The wheel zooms about the pointer: the value under it stays under it;
// over the residual pane only x changes.
TEST(ChartScreen, ZoomAtThePointerKeepsItsValueAndOverThePaneChangesOnlyX) {
    const Screen s;
    const ChartView whole = s.Frame.View;
    const ScreenPoint at{60 + 600 * 0.3, 30 + 300 * 0.6};
    const ChartPlace before = *PlaceAt(s.Frame, kLayout, at);
    const ChartView zoomed = *ZoomedAtPointer(s.Frame, kLayout, 1.25, at);
    EXPECT_NEAR(ValueAt(zoomed.X, 60, 660, at.X), before.X, 1e-9);
    EXPECT_NEAR(ValueAt(zoomed.Y, 330, 30, at.Y), before.Y, 1e-9);
    EXPECT_NEAR(zoomed.X.Max - zoomed.X.Min, (whole.X.Max - whole.X.Min) / 1.25, 1e-9);

    const ScreenPoint overPane{60 + 600 * 0.7, 400};
    const ChartView paneZoom = *ZoomedAtPointer(s.Frame, kLayout, 2, overPane);
    EXPECT_NEAR(paneZoom.X.Max - paneZoom.X.Min, (whole.X.Max - whole.X.Min) / 2, 1e-9);
    EXPECT_NEAR(ValueAt(paneZoom.X, 60, 660, overPane.X), PlaceAt(s.Frame, kLayout, overPane)->X, 1e-9);
    EXPECT_EQ(paneZoom.Y.Min, whole.Y.Min);
    EXPECT_EQ(paneZoom.Y.Max, whole.Y.Max);

    EXPECT_FALSE(ZoomedAtPointer(s.Frame, kLayout, 2, {10, 10}));
    // The keys zoom about the middle.
    const ChartView middle = ZoomedAboutMiddle(whole, 1.25);
    EXPECT_NEAR(middle.X.Min + middle.X.Max, whole.X.Min + whole.X.Max, 1e-9);
    EXPECT_NEAR(middle.Y.Max - middle.Y.Min, (whole.Y.Max - whole.Y.Min) / 1.25, 1e-9);
}

TEST(ChartScreen, ABandZoomsToItsCornersAndFromThePaneOnlyInX) {
    const Screen s;
    const ChartView whole = s.Frame.View;
    const double width = whole.X.Max - whole.X.Min;
    const double height = whole.Y.Max - whole.Y.Min;
    // A band from 20% to 60% of the plot's width and height, either way round.
    const ScreenPoint a{60 + 600 * 0.2, 30 + 300 * 0.2};
    const ScreenPoint b{60 + 600 * 0.6, 30 + 300 * 0.6};
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        const ChartView band = *ZoomedToBand(s.Frame, kLayout, from, to);
        EXPECT_NEAR(band.X.Min, whole.X.Min + 0.2 * width, 1e-9 * width);
        EXPECT_NEAR(band.X.Max, whole.X.Min + 0.6 * width, 1e-9 * width);
        EXPECT_NEAR(band.Y.Max, whole.Y.Max - 0.2 * height, 1e-9 * height);
        EXPECT_NEAR(band.Y.Min, whole.Y.Max - 0.6 * height, 1e-9 * height);
    }
    // The far corner beyond the plot: the same lines extended.
    const ChartView beyond = *ZoomedToBand(s.Frame, kLayout, a, {60 + 600 * 1.5, 30 + 300 * 1.5});
    EXPECT_NEAR(beyond.X.Max, whole.X.Min + 1.5 * width, 1e-9 * width);
    EXPECT_NEAR(beyond.Y.Min, whole.Y.Max - 1.5 * height, 1e-9 * height);
    // From the pane: x only.
    const ChartView pane = *ZoomedToBand(s.Frame, kLayout, {60 + 600 * 0.5, 380}, {60 + 600 * 0.75, 440});
    EXPECT_NEAR(pane.X.Min, whole.X.Min + 0.5 * width, 1e-9 * width);
    EXPECT_NEAR(pane.X.Max, whole.X.Min + 0.75 * width, 1e-9 * width);
    EXPECT_EQ(pane.Y.Min, whole.Y.Min);
    EXPECT_EQ(pane.Y.Max, whole.Y.Max);
    // From outside both: nothing.
    EXPECT_FALSE(ZoomedToBand(s.Frame, kLayout, {10, 10}, b));
}

TEST(ChartScreen, ABandNarrowerThanFourPixelsEitherWayIsAClick) {
    const struct {
        int width, height;
        bool zooms;
    } cases[] = {{100, 2, false}, {2, 100, false}, {3, 100, false}, {100, 3, false},
                 {4, 4, true},     {100, 4, true},  {4, 100, true},  {0, 0, false}};
    for (const auto& c : cases) EXPECT_EQ(IsZoomBand(c.width, c.height), c.zooms) << c.width << " x " << c.height;
}

}  // namespace
}  // namespace curvefit

namespace curvefit {
namespace {

// The pane takes 30%, at least 150, never more than a third.
TEST(ChartHeights, PaneAtMostAThirdOfTheHeight) {
    struct Case {
        double height, plot, pane;
    } cases[] = {
        {1000, 700, 300}, {560, 392, 168}, {500, 350, 150}, {450, 300, 150}, {320, 320 - 320 / 3.0, 320 / 3.0},
    };
    for (const Case& c : cases) {
        const ChartHeights split = SplitChartHeight(c.height);
        EXPECT_DOUBLE_EQ(split.Pane, c.pane) << c.height;
        EXPECT_DOUBLE_EQ(split.Plot, c.plot) << c.height;
        EXPECT_LE(split.Pane * 2, split.Plot + 1e-9) << c.height;
    }
}

}  // namespace
}  // namespace curvefit
