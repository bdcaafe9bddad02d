// What the chart draws for one view at one resolution: the axes and their
// ticks, the points, each valid fit traced through the view, and the
// residuals of the least-squares fit for the pane under the plot; and the
// lines that describe it (`print chart`). No Qt: the window only turns a
// frame into series.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plot/chart_axes.h"
#include "plot/chart_samples.h"
#include "plot/chart_view.h"

namespace curvefit {

// What there is to draw.
struct ChartInput {
    std::string Title;
    std::vector<ChartPoint> Points;  // ascending x
    // The valid fits, evaluated silently (no box, no fault); empty when
    // there is none. The spline gives NaN where it has no value.
    std::function<double(double)> Spline;
    std::function<double(double)> Polynomial;
    int Degree = 0;
};

// A fit over the points' x range as far as the view shows it.
struct CurveTrace {
    std::size_t Samples = 0;
    std::vector<Polyline> Lines;  // clipped to the view, broken at gaps
};

// The pane under the plot: y - P(x) at each point, sharing the plot's x.
struct ResidualPane {
    std::vector<ChartPoint> Residuals;  // x and its residual, every point
    AxisRange Y;
    AxisTicks YTicks;
};

struct ChartFrame {
    ChartView View;
    AxisTicks XTicks;
    AxisTicks YTicks;
    std::optional<CurveTrace> Spline;
    std::optional<CurveTrace> Polynomial;
    std::optional<ResidualPane> Residuals;  // with a least-squares fit only
};

// Share of the view's width and height by which curves reach past it, so
// that their clipped ends and joins lie outside the plot.
constexpr double kTraceOverhang = 0.02;

// Share of the points' height by which the first view lets a curve reach
// beyond them before it is clipped.
constexpr double kCurveAllowance = 0.5;

// Ticks on the residual pane's y axis, which is short.
constexpr int kResidualMaxTicks = 5;

// The room the labels of each axis have (chart_axes.h); empty: any.
struct ChartRoom {
    LabelRoom X;
    LabelRoom Y;
    LabelRoom PaneY;
};

// The frame for view, or with no view the first one: the points' x range
// with a margin, and their y range with a margin, widened to take in the
// curves as far as kCurveAllowance of the points' height. The curves are
// sampled over `columns` pixel columns of the view's width; the ticks fit
// the room. Requires at least one point.
ChartFrame BuildChartFrame(const ChartInput& input, const std::optional<ChartView>& view, int columns,
                           const ChartRoom& room = {});

// The frame's ticks chosen afresh for the room (its view and curves stay).
void ChooseFrameTicks(ChartFrame& frame, const ChartRoom& room);

// y - P(x) at each point, in extended precision, stored once.
std::vector<ChartPoint> Residuals(const std::vector<ChartPoint>& points, const std::function<double(double)>& polynomial);

// `print chart`: "chart x-axis MIN MAX ticks T1 T2 ...", "chart y-axis ...",
// "chart points N", "chart spline SAMPLES" or "chart spline none", "chart
// polynomial degree M SAMPLES" or "chart polynomial none", "chart residuals
// MIN MAX" (the smallest and largest residual) or "chart residuals none".
// Numbers as FloatToStr writes them, tick labels as drawn.
std::vector<std::string> ChartLines(const ChartInput& input, const ChartFrame& frame);

// "chart none: REASON".
std::vector<std::string> NoChartLines(const std::string& reason);

}  // namespace curvefit
