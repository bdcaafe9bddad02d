// Tracing a curve for the chart: where to sample it so that every pixel
// column it crosses gets a sample, and the samples cut into the lines that
// can be drawn: a gap at every value that is not finite, and each line
// clipped to the box it is drawn in, so that a curve shooting far beyond
// the points ends at the edge instead of widening the plot.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "plot/chart_axes.h"
#include "plot/chart_view.h"

namespace curvefit {

struct ChartPoint {
    double X = 0;
    double Y = 0;
};

using Polyline = std::vector<ChartPoint>;

// Most samples a curve takes, whatever the columns asked for.
constexpr int kMaxSampleColumns = 20000;

// The xs at which a curve defined from `from` to `to` is sampled on an axis
// showing `shown` over `columns` pixel columns: from max(from, shown.Min)
// to min(to, shown.Max), both ends included, evenly spaced less than one
// column apart, so every column the curve crosses holds a sample. Nothing
// when the two ranges do not meet; one x when they meet in a single value.
std::vector<double> CurveSampleXs(double from, double to, AxisRange shown, int columns);

// The curve at each x.
std::vector<ChartPoint> SampleCurve(const std::vector<double>& xs, const std::function<double(double)>& curve);

// The samples as lines inside box: cut where a value is not finite (a gap),
// each segment clipped to the box. Where the curve leaves the box and comes
// back through the same edge (top or bottom) the two parts are joined along
// that edge, so a curve breaks into separate lines only at gaps; draw it in
// a box a little larger than the view, and the joins lie outside the view.
std::vector<Polyline> TraceInBox(const std::vector<ChartPoint>& samples, const ChartView& box);

// The box a little larger than the view that curves are traced in: each
// range widened by share of its width on both sides.
ChartView Enlarged(const ChartView& view, double share);

}  // namespace curvefit
