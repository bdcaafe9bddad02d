#include "plot/curve_plot.h"

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ols/ols_eval.h"
#include "platform/exception.h"
#include "platform/power.h"
#include "spline/spline_eval.h"
#include "tests/support/state_support.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::StateWithPoints;
using PowerReports = testing::PowerReportRecorder;

class LineToCounter : public CanvasObserver {
public:
    void CanvasChanged() override { ++Calls; }
    int Calls = 0;
};

constexpr int kAxisLineTos = 6;

int CountOf(const Canvas& canvas, Rgb color) {
    int count = 0;
    for (Rgb pixel : canvas.Bits()) count += pixel == color;
    return count;
}

// The curve exactly as described, every sample drawn: the reference for
// the plots that leave out what cannot reach the picture.
template <typename Value>
void ReferenceTrace(Canvas& canvas, Rgb color, double first, double firstY, double last, Value value) {
    DrawAxes(canvas);
    canvas.SetPenColor(color);
    canvas.MoveTo(PlotColumn(first), PlotRow(firstY));
    for (double x = first; x <= last; x = NextSampleX(x)) canvas.LineTo(PlotColumn(x), PlotRow(value(x)));
}

// Every sample of first .. last, then reduced by the rule PlotSampleXs states.
std::vector<double> ReferenceSampleXs(double first, double last, int width) {
    std::vector<double> all;
    for (double x = first; x <= last; x = NextSampleX(x)) {
        all.push_back(x);
        if (NextSampleX(x) == x) break;  // the sum is stuck: one sample is all
    }
    std::vector<double> kept;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool leftRun = i + 1 < all.size() && PlotColumn(all[i]) < 0 && PlotColumn(all[i + 1]) < 0;
        if (leftRun) continue;
        kept.push_back(all[i]);
        if (PlotColumn(all[i]) >= width) break;
    }
    return kept;
}

// --- Mapping -------------------------------------------------------------

struct MapCase {
    double value;
    int column;
    int row;
};

class PlotMappingTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(PlotMappingTest, TruncatesTowardZeroAndClampsFarValues) {
    const MapCase& c = GetParam();
    EXPECT_EQ(PlotColumn(c.value), c.column) << c.value;
    EXPECT_EQ(PlotRow(c.value), c.row) << c.value;
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, PlotMappingTest,
    ::testing::Values(MapCase{0, 50, 220}, MapCase{1, 60, 210}, MapCase{-1, 40, 230},
                      MapCase{-5.05, 0, 270},  // 10 x + 50 = -0.5 truncates to 0, not -1
                      MapCase{22.05, 270, 0},  // 220 - 10 y = -0.5 truncates to 0
                      MapCase{-5.15, -1, 271}, MapCase{22.15, 271, -1},
                      MapCase{0.99999999999999989, 59, 210},  // 10 x stays below 10
                      MapCase{0.35, 53, 216}, MapCase{-0.35, 46, 223},
                      MapCase{99995, 1000000, -999730}, MapCase{99995.5, 1000000, -999735},
                      MapCase{-100005.5, -1000000, 1000000}, MapCase{1e300, 1000000, -1000000},
                      MapCase{-1e300, -1000000, 1000000}, MapCase{kInf, 1000000, -1000000},
                      MapCase{-kInf, -1000000, 1000000},
                      MapCase{std::numeric_limits<double>::quiet_NaN(), 1000000, 1000000}));

// --- Axes ----------------------------------------------------------------

TEST(DrawAxesTest, DrawsTheElevenStepsInBlack) {
    Canvas canvas;
    canvas.SetPenColor(clBlue);
    LineToCounter counter;
    canvas.SetObserver(&counter);
    DrawAxes(canvas);
    EXPECT_EQ(counter.Calls, kAxisLineTos);
    EXPECT_EQ(canvas.PenColor(), clBlack);
    EXPECT_EQ(canvas.PenX(), 54);
    EXPECT_EQ(canvas.PenY(), 30);

    Canvas strokes;
    strokes.MoveTo(12, 220);
    strokes.LineTo(350, 220);
    strokes.LineTo(342, 224);
    strokes.MoveTo(350, 220);
    strokes.LineTo(342, 216);
    strokes.MoveTo(50, 320);
    strokes.LineTo(50, 22);
    strokes.LineTo(46, 30);
    strokes.MoveTo(50, 22);
    strokes.LineTo(54, 30);
    EXPECT_EQ(canvas.Bits(), strokes.Bits());

    // x axis, its two strokes, y axis, its two strokes, less the crossing.
    EXPECT_EQ(CountOf(canvas, clBlack), 338 + 7 + 6 + 298 + 7 + 6 - 1);
    EXPECT_EQ(canvas.Pixel(12, 220), clBlack);
    EXPECT_EQ(canvas.Pixel(349, 220), clBlack);
    EXPECT_EQ(canvas.Pixel(350, 220), clBlack);
    EXPECT_EQ(canvas.Pixel(343, 223), clBlack);
    EXPECT_EQ(canvas.Pixel(343, 217), clBlack);
    EXPECT_EQ(canvas.Pixel(342, 224), clWhite);
    EXPECT_EQ(canvas.Pixel(50, 320), clBlack);
    EXPECT_EQ(canvas.Pixel(50, 22), clBlack);
    EXPECT_EQ(canvas.Pixel(47, 29), clBlack);
    EXPECT_EQ(canvas.Pixel(53, 29), clBlack);
    EXPECT_EQ(canvas.Pixel(11, 220), clWhite);
}

TEST(DrawAxesTest, RedrawingPaintsTheSamePixels) {
    Canvas once;
    DrawAxes(once);
    Canvas twice;
    DrawAxes(twice);
    DrawAxes(twice);
    EXPECT_EQ(once.Bits(), twice.Bits());
}

// --- Samples -------------------------------------------------------------

struct SampleCase {
    double first;
    double last;
    int count;
    double lastSample;
    int lastColumn;
};

class SampleCountTest : public ::testing::TestWithParam<SampleCase> {};

// Observed on the canvas: one LineTo per sample after the axes, the pen
// ending at the last sample.
TEST_P(SampleCountTest, PolynomialPlotSamplesTheAccumulatedSteps) {
    const SampleCase& c = GetParam();
    auto state = StateWithPoints({{c.first, 0}, {c.last, 0}}, 1);
    Canvas canvas;
    LineToCounter counter;
    canvas.SetObserver(&counter);
    PowerReports reports;
    PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), canvas);
    EXPECT_EQ(counter.Calls, kAxisLineTos + c.count);
    EXPECT_EQ(canvas.PenX(), c.lastColumn);
    EXPECT_EQ(canvas.PenY(), 220);
}

TEST_P(SampleCountTest, SplinePlotSamplesTheAccumulatedSteps) {
    const SampleCase& c = GetParam();
    auto state = StateWithPoints({{c.first, 0}, {c.last, 0}});
    Canvas canvas;
    LineToCounter counter;
    canvas.SetObserver(&counter);
    PlotSpline(SplineFigureOf(*state), canvas);
    EXPECT_EQ(counter.Calls, kAxisLineTos + c.count);
    EXPECT_EQ(canvas.PenX(), c.lastColumn);
}

TEST_P(SampleCountTest, SampleListEndsAtTheLastAccumulatedSample) {
    const SampleCase& c = GetParam();
    const std::vector<double> xs = PlotSampleXs(c.first, c.last, 359);
    ASSERT_EQ(static_cast<int>(xs.size()), c.count);
    EXPECT_EQ(xs.front(), c.first);
    EXPECT_EQ(xs.back(), c.lastSample);
}

INSTANTIATE_TEST_SUITE_P(Ranges, SampleCountTest,
                         ::testing::Values(SampleCase{0, 1, 11, 0.9999999999999999, 59},
                                           SampleCase{0, 0.3, 3, 0.2, 52},
                                           SampleCase{1, 2, 10, 1.9000000000000008, 69},
                                           SampleCase{2, 2.05, 1, 2, 70},
                                           SampleCase{-0.3, 0.2, 5, 0.10000000000000003, 51}));

TEST(PlotSampleXsTest, StepsAreRoundedSumsNotMultiples) {
    EXPECT_EQ(NextSampleX(0.2), 0.30000000000000004);
    double x = 1;
    for (int k = 0; k < 9; ++k) x = NextSampleX(x);
    EXPECT_EQ(x, 1.9000000000000008);
    EXPECT_NE(x, 1 + 9 * 0.1);
}

TEST(PlotSampleXsTest, EmptyWhenTheRangeIsEmpty) {
    EXPECT_TRUE(PlotSampleXs(2, 1, 359).empty());
    EXPECT_TRUE(PlotSampleXs(std::numeric_limits<double>::quiet_NaN(), 1, 359).empty());
}

// Wherever every sample can be listed, the reduced list is exactly the
// described reduction of the full one.
TEST(PlotSampleXsTest, MatchesTheFullSampleListReduced) {
    std::mt19937 random(31337);
    std::uniform_real_distribution<double> start(-3000, 60);
    std::uniform_real_distribution<double> length(0, 3000);
    for (int i = 0; i < 300; ++i) {
        const double first = start(random);
        const double last = first + length(random);
        ASSERT_EQ(PlotSampleXs(first, last, 359), ReferenceSampleXs(first, last, 359))
            << first << " .. " << last;
    }
    const double edges[][2] = {{-5.3, -5.0}, {-5.2, -5.1}, {-5.15, 40}, {-6.05, 0},
                               {30.85, 31}, {30.7, 40},   {35, 50},     {-8, -7}};
    for (const auto& e : edges)
        EXPECT_EQ(PlotSampleXs(e[0], e[1], 359), ReferenceSampleXs(e[0], e[1], 359))
            << e[0] << " .. " << e[1];
}

// Far left the runs are crossed in jumps; over a bounded stretch the sample
// it ends on must be the one the step-by-step sum reaches.
TEST(PlotSampleXsTest, JumpsLandOnTheAccumulatedSamples) {
    const double starts[] = {-1000.37,        -123456.789,         -1e6,
                             -1073741824.25,  -3e10 - 0.3,         -8589934592.0 - 500,
                             -1e13 - 0.5,     -4e14,               -1e15,
                             -562949953421312.0 - 256,  // -2^49: steps of 0.125
                             -1125899906842624.0 + 256,  // above 2^50 x + 0.1 == x
                             -65536.0 - 40,   -16.0 - 3,           -8.05};
    for (double first : starts) {
        for (double span : {0.0, 0.05, 0.3, 17.0, 1000.0, 20000.0}) {
            const double last = first + span;
            ASSERT_EQ(PlotSampleXs(first, last, 359), ReferenceSampleXs(first, last, 359))
                << std::hexfloat << first << " .. " << last;
        }
    }
}

TEST(PlotSampleXsTest, CrossingBinadesOnTheWayMatchesTheFullList) {
    for (int e = 4; e <= 16; ++e) {
        const double boundary = -std::ldexp(1.0, e);
        const double first = boundary - 41.3;
        const double last = std::min(boundary + 41.7, 45.0);
        ASSERT_EQ(PlotSampleXs(first, last, 359), ReferenceSampleXs(first, last, 359)) << e;
    }
}

TEST(PlotSampleXsTest, HugeRangesEndQuickly) {
    // x + 0.1 == x: the sum would never move on.
    EXPECT_EQ(PlotSampleXs(-1e300, 1e300, 359), std::vector<double>{-1e300});
    EXPECT_EQ(PlotSampleXs(-1e16, 1, 359), std::vector<double>{-1e16});

    // Far left of the picture, then across it: one sample left of column 0,
    // the samples over the picture, one sample right of it.
    for (double first : {-1e15, -123456789012.5, -1e8}) {
        const std::vector<double> xs = PlotSampleXs(first, 1e15, 359);
        ASSERT_GE(xs.size(), 3u);
        EXPECT_LT(PlotColumn(xs[0]), 0);
        EXPECT_GE(PlotColumn(xs[1]), 0);
        for (std::size_t i = 1; i < xs.size(); ++i) ASSERT_EQ(xs[i], NextSampleX(xs[i - 1]));
        EXPECT_GE(PlotColumn(xs.back()), 359);
        EXPECT_LT(PlotColumn(xs[xs.size() - 2]), 359);
        EXPECT_LT(xs.size(), 370u);
    }
    // Wholly right of the picture: the first sample is all there is to draw to.
    EXPECT_EQ(PlotSampleXs(1e6, 1e15, 359), std::vector<double>{1e6});
}

// --- Plots ---------------------------------------------------------------

TEST(CurvePlotTest, FewerThanTwoPointsDrawOnlyAxesForTheSpline) {
    Canvas axes;
    DrawAxes(axes);
    for (const Points& points : {Points{}, Points{{1, 2}}}) {
        auto state = StateWithPoints(points);
        Canvas canvas;
        PlotSpline(SplineFigureOf(*state), canvas);
        EXPECT_EQ(canvas.Bits(), axes.Bits());
    }
}

TEST(CurvePlotTest, SplinePlotWithMoreThanItsCapacityDrawsOnlyAxes) {
    Points points;
    for (int i = 0; i <= kMaxSplinePoints; ++i) points.push_back({i * 0.5, 1});
    auto state = StateWithPoints(points);
    Canvas canvas;
    PlotSpline(SplineFigureOf(*state), canvas);
    Canvas axes;
    DrawAxes(axes);
    EXPECT_EQ(canvas.Bits(), axes.Bits());
}

TEST(CurvePlotTest, NoPointsDrawOnlyAxesForThePolynomial) {
    auto state = StateWithPoints({}, 3);
    state->OlsCoef[0] = 5;
    Canvas canvas;
    PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), canvas);
    Canvas axes;
    DrawAxes(axes);
    EXPECT_EQ(canvas.Bits(), axes.Bits());
}

TEST(CurvePlotTest, PolynomialBeforeRunLiesOnTheXAxis) {
    auto state = StateWithPoints({{0.37, 4}, {1.2, -3}, {2.5, 1}}, 1);
    Canvas canvas;
    PowerReports reports;
    PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), canvas);
    // Samples 0.37 .. 2.47: columns 53 .. 74, the end pixel unpainted.
    for (int c = 0; c < canvas.Width(); ++c)
        EXPECT_EQ(canvas.Pixel(c, 220), c >= 53 && c < 74 ? clGreen : c >= 12 && c <= 350 ? clBlack : clWhite)
            << c;
    EXPECT_EQ(CountOf(canvas, clGreen), 74 - 53);
    EXPECT_TRUE(reports.Texts().empty());
}

TEST(CurvePlotTest, SplineBeforeRunLeadsFromTheFirstPointToTheXAxis) {
    auto state = StateWithPoints({{1, 5}, {3, 2}});
    Canvas canvas;
    PlotSpline(SplineFigureOf(*state), canvas);
    // From (60, 170) down to the axis row, then along it under the black axis.
    for (int r = 0; r < canvas.Height(); ++r)
        EXPECT_EQ(canvas.Pixel(60, r), r >= 170 && r < 220 ? clBlue : r == 220 ? clBlue : clWhite) << r;
    EXPECT_EQ(canvas.Pixel(61, 220), clBlue);
    EXPECT_EQ(canvas.Pixel(78, 220), clBlue);
    EXPECT_EQ(canvas.Pixel(79, 220), clBlack);  // last sample 2.9...: its pixel is the end
}

TEST(CurvePlotTest, SplineThenPolynomialLeaveBothCurves) {
    auto state = StateWithPoints({{-2, 1}, {1, 6}, {4, 3}}, 2);
    // Coefficients as a Run might leave them.
    const double spline[] = {0.1, 0.6, -0.2, 5, -0.1, 0.6, 0.4, 5.2};
    for (int i = 0; i < 8; ++i) state->SplineCoef[i] = spline[i];
    state->OlsCoef[0] = 4;
    state->OlsCoef[1] = 0.5;
    state->OlsCoef[2] = -0.3;

    Canvas splineOnly;
    PlotSpline(SplineFigureOf(*state), splineOnly);
    Canvas polynomialOnly;
    PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), polynomialOnly);
    ASSERT_GT(CountOf(splineOnly, clBlue), 30);
    ASSERT_GT(CountOf(polynomialOnly, clGreen), 30);

    Canvas both;
    PlotSpline(SplineFigureOf(*state), both);
    PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), both);
    // Nothing is cleared: the later plot paints over the earlier one only
    // where it paints at all.
    for (int y = 0; y < both.Height(); ++y) {
        for (int x = 0; x < both.Width(); ++x) {
            const Rgb later = polynomialOnly.Pixel(x, y);
            ASSERT_EQ(both.Pixel(x, y), later != clWhite ? later : splineOnly.Pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(CountOf(both, clBlue), 0);
    EXPECT_GT(CountOf(both, clGreen), 0);
}

class ZeroSampleTest : public ::testing::TestWithParam<double> {};

// The first point at 0 (-0.2: a sample accumulates to exactly 0): 0^0 is 1
// there without a report, and the curve of the constant 1 is drawn whole,
// along row trunc(220 - 10).
TEST_P(ZeroSampleTest, PolynomialAtZeroShowsNoBox) {
    auto state = StateWithPoints({{GetParam(), 0}, {1, 1}}, 2);
    state->OlsCoef[0] = 1;
    PowerReports reports;
    Canvas canvas;
    PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), canvas);
    EXPECT_TRUE(reports.Texts().empty());
    const int first = static_cast<int>(10 * GetParam() + 50);
    for (int x = first; x < 59; ++x) EXPECT_EQ(canvas.Pixel(x, 210), clGreen) << x;
}

INSTANTIATE_TEST_SUITE_P(FirstX, ZeroSampleTest, ::testing::Values(0.0, -0.2, -0.3, -1.0, 0.05));

TEST(CurvePlotTest, SplinePlotAtZeroRaisesNoReport) {
    auto state = StateWithPoints({{0, 0}, {1, 1}});
    state->SplineCoef[2] = 1;
    PowerReports reports;
    Canvas canvas;
    PlotSpline(SplineFigureOf(*state), canvas);
    EXPECT_TRUE(reports.Texts().empty());
}

// Plots that leave out samples off the picture paint what plotting every
// sample paints.
TEST(CurvePlotTest, PolynomialMatchesTheFullTrace) {
    struct Case {
        double first, last;
        std::vector<double> coef;
    };
    const Case cases[] = {
        {-2000.3, 1500, {3, 0.02}},
        {-700.25, 25, {10, 0.5}},
        {-40.05, 60, {100, 30}},          // steep: enters from below
        {-12, 12, {0, 0, 1}},             // a parabola leaving at the top
        {-300, -5.2, {5, 0.01}},          // wholly left
        {-6, 400, {2, 0.1, -0.004}},
        {30.8, 90, {4}},                  // right edge
        {-5.3, 31.2, {0, 1}},
    };
    for (const Case& c : cases) {
        auto state = StateWithPoints({{c.first, 0}, {c.last, 0}}, static_cast<int>(c.coef.size()) - 1);
        for (std::size_t i = 0; i < c.coef.size(); ++i) state->OlsCoef[i] = c.coef[i];
        const PolynomialFigure polynomial = PolynomialFigureOf(*state);
        Canvas plotted;
        PlotPolynomial(polynomial, LoadedPoints(*state), plotted);
        Canvas reference;
        ReferenceTrace(reference, clGreen, c.first, EvaluatePolynomial(polynomial, c.first), c.last,
                       [&](double x) { return EvaluatePolynomial(polynomial, x); });
        EXPECT_EQ(plotted.Bits(), reference.Bits()) << c.first << " .. " << c.last;
    }
}

TEST(CurvePlotTest, SplineMatchesTheFullTrace) {
    auto state = StateWithPoints({{-900, 2}, {-5.5, 8}, {12, -4}, {700, 1}});
    const double coef[] = {0, 0, 0.01, 8, 0.002, -0.05, 0.1, 6, 0, 0, -0.02, 3};
    for (int i = 0; i < 12; ++i) state->SplineCoef[i] = coef[i];
    const SplineFigure spline = SplineFigureOf(*state);
    Canvas plotted;
    PlotSpline(spline, plotted);
    Canvas reference;
    ReferenceTrace(reference, clBlue, -900, 2, 700, [&](double x) { return *EvaluateSpline(spline, x); });
    EXPECT_EQ(plotted.Bits(), reference.Bits());
    EXPECT_GT(CountOf(plotted, clBlue), 100);
}

TEST(CurvePlotTest, HugeValuesAreClampedNotFatal) {
    // Finite values far beyond the picture, both ways.
    auto steep = StateWithPoints({{-3, 0}, {3, 0}}, 1);
    steep->OlsCoef[1] = 1e300;
    Canvas canvas;
    PlotPolynomial(PolynomialFigureOf(*steep), LoadedPoints(*steep), canvas);
    EXPECT_GT(CountOf(canvas, clGreen), 0);  // the jump across the picture at x = 0

    // A power beyond the range of a double: reported once, then infinite.
    auto far = StateWithPoints({{-1e200, 0}, {1e200, 0}}, 2);
    far->OlsCoef[2] = 1;
    PowerReports reports;
    Canvas other;
    PlotPolynomial(PolynomialFigureOf(*far), LoadedPoints(*far), other);
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
}

TEST(CurvePlotTest, FaultOfAnEvaluationEndsThePlotAfterTheAxes) {
    auto state = StateWithPoints({{2, 0}, {4, 0}}, 1);
    state->OlsCoef[1] = 1e308;  // 2e308 does not fit a double when stored
    Canvas canvas;
    EXPECT_THROW(PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), canvas), EOverflow);
    Canvas axes;
    DrawAxes(axes);
    EXPECT_EQ(canvas.Bits(), axes.Bits());
    EXPECT_EQ(canvas.PenColor(), clGreen);  // set before the first point is computed
}

TEST(CurvePlotTest, FaultMidCurveKeepsWhatWasDrawn) {
    // y = 1e307 x is stored as a double up to x = 17.9..., not beyond.
    auto state = StateWithPoints({{-3, 0}, {25, 0}}, 1);
    state->OlsCoef[1] = 1e307;
    Canvas canvas;
    LineToCounter counter;
    canvas.SetObserver(&counter);
    EXPECT_THROW(PlotPolynomial(PolynomialFigureOf(*state), LoadedPoints(*state), canvas), EOverflow);
    // Samples -3 .. 17.9: 210 of them were drawn before the one that faulted.
    EXPECT_EQ(counter.Calls, kAxisLineTos + 210);
    EXPECT_GT(CountOf(canvas, clGreen), 0);
}


TEST(CurvePlotTest, OrdinaryRangesEvaluateSamplesOffThePicture) {
    // Every sample of an ordinary range is evaluated, also where its line
    // cannot reach the picture, so a fault there ends the plot as the loop
    // reads. Left of the picture: S_1(x) = 1e307 x + 1e308 no longer fits a
    // double for x below -27.9, while the first point and the last samples
    // left of column 0 (near -5.1) are harmless.
    auto left = StateWithPoints({{-45, 0}, {-30, 0}, {-5, 0}});
    left->SplineCoef[6] = 1e307;
    left->SplineCoef[7] = 1e308;
    Canvas canvas;
    EXPECT_THROW(PlotSpline(SplineFigureOf(*left), canvas), EOverflow);

    // Right of the picture: 3e306 x no longer fits a double from x = 59.93.
    auto right = StateWithPoints({{2, 0}, {61, 0}}, 1);
    right->OlsCoef[1] = 3e306;
    Canvas other;
    EXPECT_THROW(PlotPolynomial(PolynomialFigureOf(*right), LoadedPoints(*right), other), EOverflow);
}

}  // namespace
}  // namespace curvefit
