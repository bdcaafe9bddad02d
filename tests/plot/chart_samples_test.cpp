// Tracing curves for the chart: a sample in every pixel column the curve
// crosses, gaps where a value is not finite, and clipping that keeps an
// exploding curve at the plot's edge.
#include "plot/chart_samples.h"

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace curvefit {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

int ColumnOf(double x, AxisRange shown, int columns) {
    const long double share = (static_cast<long double>(x) - shown.Min) / (static_cast<long double>(shown.Max) - shown.Min);
    return std::min(columns - 1, static_cast<int>(std::floor(share * columns)));
}

TEST(ChartSamples, EveryPixelColumnTheCurveCrossesHoldsASample) {
    struct Case {
        std::string name;
        double from, to;
        AxisRange shown;
        int columns;
    } cases[] = {
        {"the points' range with margins", 1, 22, {-0.05, 23.05}, 640},
        {"one column", 0, 1, {0, 1}, 1},
        {"odd widths", -3, 7, {-3.5, 7.25}, 1283},
        {"zoomed into the middle", -1, 1, {-0.013, 0.0271}, 977},
        {"the curve's start and end out of view", 0, 100, {40.5, 41.5}, 800},
        {"far from zero", 1e6, 1e6 + 1, {1e6 - 0.05, 1e6 + 1.05}, 1600},
        {"huge", -1e300, 1e300, {-1.1e300, 1.1e300}, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> xs = CurveSampleXs(c.from, c.to, c.shown, c.columns);
        ASSERT_GE(xs.size(), 2u);
        EXPECT_EQ(xs.front(), std::max(c.from, c.shown.Min));
        EXPECT_EQ(xs.back(), std::min(c.to, c.shown.Max));
        std::set<int> reached;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (i > 0) {
                EXPECT_LT(xs[i - 1], xs[i]);
            }
            reached.insert(ColumnOf(xs[i], c.shown, c.columns));
        }
        const int first = ColumnOf(xs.front(), c.shown, c.columns);
        const int last = ColumnOf(xs.back(), c.shown, c.columns);
        EXPECT_EQ(static_cast<int>(reached.size()), last - first + 1);
        // Not more than about two samples a column.
        EXPECT_LE(xs.size(), static_cast<std::size_t>(2 * (last - first + 1) + 2));
    }
}

TEST(ChartSamples, ACurveOutOfViewHasNoSamplesAndOneTouchingItHasOne) {
    EXPECT_TRUE(CurveSampleXs(0, 1, {2, 3}, 100).empty());
    EXPECT_TRUE(CurveSampleXs(5, 6, {2, 3}, 100).empty());
    EXPECT_EQ(CurveSampleXs(0, 2, {2, 3}, 100), std::vector<double>{2});
    // A single point's curve: one sample.
    EXPECT_EQ(CurveSampleXs(4, 4, {3.6, 4.4}, 100), std::vector<double>{4});
    // No columns at all still samples the ends; absurd column counts are capped.
    EXPECT_GE(CurveSampleXs(0, 1, {0, 1}, 0).size(), 2u);
    EXPECT_LE(CurveSampleXs(0, 1, {0, 1}, 1 << 30).size(), static_cast<std::size_t>(kMaxSampleColumns) + 1);
}

TEST(ChartSamples, SamplesAreTheCurvesValues) {
    const std::vector<ChartPoint> samples = SampleCurve({-1, 0, 2}, [](double x) { return x * x + 1; });
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].Y, 2);
    EXPECT_EQ(samples[1].Y, 1);
    EXPECT_EQ(samples[2].X, 2);
    EXPECT_EQ(samples[2].Y, 5);
}

const ChartView kBox{{0, 10}, {-1, 1}};

std::vector<ChartPoint> Samples(std::initializer_list<double> ys) {
    std::vector<ChartPoint> samples;
    double x = 0;
    for (const double y : ys) samples.push_back({x++, y});
    return samples;
}

TEST(ChartSamples, ValuesThatAreNotFiniteLeaveGaps) {
    const double nan = std::nan("");
    struct Case {
        std::string name;
        std::vector<ChartPoint> samples;
        std::vector<std::size_t> lineSizes;
    } cases[] = {
        {"no gap", Samples({0, 0.5, 0, -0.5}), {4}},
        {"a NaN in the middle", Samples({0, 0.5, nan, 0, -0.5}), {2, 2}},
        {"an infinity in the middle", Samples({0, 0.5, kInf, 0, -0.5}), {2, 2}},
        {"two gaps", Samples({0, 0.5, nan, 0, -kInf, 0.2, 0.3, 0.4}), {2, 1, 3}},
        {"gaps at the ends", Samples({nan, 0, 0.5, 0.25, nan}), {3}},
        {"nothing finite", Samples({nan, kInf, -kInf}), {}},
        {"a lone sample between gaps is a dot", Samples({nan, 0.5, nan}), {1}},
        {"a lone sample outside is nothing", Samples({nan, 5, nan}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Polyline> lines = TraceInBox(c.samples, kBox);
        ASSERT_EQ(lines.size(), c.lineSizes.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), c.lineSizes[i]) << i;
            for (const ChartPoint& p : lines[i]) EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
        }
    }
    // The gap lies where the NaN was: the lines end and begin at its neighbours.
    const std::vector<Polyline> split = TraceInBox(Samples({0, 0.5, nan, 0, -0.5}), kBox);
    EXPECT_EQ(split[0].back().X, 1);
    EXPECT_EQ(split[1].front().X, 3);
}

bool InBox(const ChartPoint& p, const ChartView& box) {
    return p.X >= box.X.Min && p.X <= box.X.Max && p.Y >= box.Y.Min && p.Y <= box.Y.Max;
}

// A polynomial of high degree between its points: x^40 reaches 1e12 at the
// ends of [-2, 2] and is below 1 only for |x| < 1. Traced in a box of y
// from -0.5 to 2, it enters and leaves through the top edge, and what lies
// inside is the curve itself.
TEST(ChartSamples, AnExplodingCurveIsClippedAtTheEdge) {
    const ChartView box{{-2, 2}, {-0.5, 2}};
    std::vector<double> xs;
    for (int i = 0; i <= 4000; ++i) xs.push_back(-2 + i / 1000.0);
    const auto curve = [](double x) { return std::pow(x, 40); };
    const std::vector<Polyline> lines = TraceInBox(SampleCurve(xs, curve), box);
    ASSERT_EQ(lines.size(), 1u);
    const Polyline& line = lines.front();
    for (const ChartPoint& p : line) EXPECT_TRUE(InBox(p, box)) << p.X << " " << p.Y;
    // Enters and leaves exactly on the top edge, where x^40 = 2.
    EXPECT_EQ(line.front().Y, 2);
    EXPECT_EQ(line.back().Y, 2);
    const double edge = std::pow(2.0, 1.0 / 40);
    EXPECT_NEAR(line.front().X, -edge, 1e-3);
    EXPECT_NEAR(line.back().X, edge, 1e-3);
    // Inside, the samples themselves.
    std::size_t inside = 0;
    for (const ChartPoint& p : line)
        if (p.Y < 2) {
            EXPECT_DOUBLE_EQ(p.Y, curve(p.X));
            ++inside;
        }
    EXPECT_GT(inside, 1900u);
}

// A curve swinging between +-1e300 crosses the box steeply many times; each
// crossing is kept, cut at both edges, and the parts outside are joined
// along the edges, so it stays one line.
TEST(ChartSamples, ACurveSwingingFarBeyondTheBoxCrossesItAtTheRightPlaces) {
    const ChartView box{{0, 20}, {-1, 1}};
    std::vector<double> xs;
    for (int i = 0; i <= 2000; ++i) xs.push_back(i / 100.0);
    const auto swing = [](double x) { return 1e300 * std::sin(x); };
    const std::vector<Polyline> lines = TraceInBox(SampleCurve(xs, swing), box);
    ASSERT_EQ(lines.size(), 1u);
    int crossings = 0;
    const Polyline& line = lines.front();
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_TRUE(InBox(line[i], box));
        if (i > 0 && line[i - 1].Y != line[i].Y) {
            ++crossings;
            // Every steep part lies where sin crosses zero: at a multiple of pi.
            const double middle = (line[i - 1].X + line[i].X) / 2;
            EXPECT_NEAR(std::remainder(middle, M_PI), 0.0, 0.01) << middle;
        }
    }
    EXPECT_EQ(crossings, 7);  // 0, pi, 2 pi, ..., 6 pi below 20
}

TEST(ChartSamples, ASegmentThroughTheBoxIsCutAtBothEdges) {
    const std::vector<Polyline> lines = TraceInBox({{0, -3}, {4, 5}}, kBox);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].Y, -1);
    EXPECT_DOUBLE_EQ(lines[0][0].X, 1);
    EXPECT_EQ(lines[0][1].Y, 1);
    EXPECT_DOUBLE_EQ(lines[0][1].X, 2);
    // Wholly outside: nothing.
    EXPECT_TRUE(TraceInBox({{0, 3}, {4, 5}, {8, 2}}, kBox).empty());
}

TEST(ChartSamples, TheTraceBoxReachesPastTheView) {
    const ChartView box = Enlarged({{0, 10}, {-1, 3}}, 0.02);
    EXPECT_DOUBLE_EQ(box.X.Min, -0.2);
    EXPECT_DOUBLE_EQ(box.X.Max, 10.2);
    EXPECT_DOUBLE_EQ(box.Y.Min, -1.08);
    EXPECT_DOUBLE_EQ(box.Y.Max, 3.08);
}

}  // namespace
}  // namespace curvefit
