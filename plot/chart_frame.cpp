/*
 * Turns chart input and an optional kept view into a ChartFrame: axis ranges, curves sampled and
 * traced inside a slightly enlarged view box, an optional residual pane and ticks fitted to the
 * labels' room. BuildChartFrame is the entry point and ends by calling ChooseFrameTicks, which can
 * be called again alone to refit ticks to new room without resampling. ChartLines then writes a
 * frame as plain text lines, one per axis, points, curve and residuals.
 */
#include "plot/chart_frame.h"

#include <algorithm>
#include <cmath>

#include "ols/ols_eval.h"
#include "platform/checked_math.h"
#include "platform/convert.h"

namespace curvefit {

namespace {

// Running bounds of finite values only: offering 3, NaN and 1 leaves Lo 1, Hi 3; with nothing
// finite offered Any stays false and Lo, Hi stay 0.
struct Extent {
    double Lo = 0;
    double Hi = 0;
    bool Any = false;
    void Offer(double v) {
        if (!std::isfinite(v)) return;
        Lo = Any ? std::min(Lo, v) : v;
        Hi = Any ? std::max(Hi, v) : v;
        Any = true;
    }
};

// No curve gives no trace; samplesOut, when given, receives the samples after they are traced.
std::optional<CurveTrace> Trace(const std::function<double(double)>& curve, const std::vector<double>& xs,
                                const ChartView& view, std::vector<ChartPoint>* samplesOut) {
    if (!curve) return std::nullopt;
    std::vector<ChartPoint> samples = SampleCurve(xs, curve);
    CurveTrace trace;
    trace.Samples = samples.size();
    trace.Lines = TraceInBox(samples, Enlarged(view, kTraceOverhang));
    if (samplesOut) *samplesOut = std::move(samples);
    return trace;
}

// The first view's y: the points with a margin, taking in the curves as far
// as they stay near the points.
AxisRange FirstY(const std::vector<ChartPoint>& points, const std::vector<std::vector<ChartPoint>>& curves) {
    Extent ys;
    for (const ChartPoint& p : points) ys.Offer(p.Y);
    const AxisRange alone = PaddedRange(ys.Lo, ys.Hi);
    // A single y value has no height of its own, so the padded range's width is used instead.
    const Extended height = ys.Hi > ys.Lo ? static_cast<Extended>(ys.Hi) - ys.Lo
                                          : static_cast<Extended>(alone.Max) - alone.Min;
    const Extended reach = height * static_cast<Extended>(kCurveAllowance);
    Extended lo = ys.Lo, hi = ys.Hi;
    for (const auto& samples : curves) {
        for (const ChartPoint& s : samples) {
            if (!std::isfinite(s.Y)) continue;
            // Each curve sample widens the range, but by at most reach beyond the points' own
            // ends, so a curve shooting off stays clipped near the points.
            lo = std::min<Extended>(lo, std::max<Extended>(s.Y, ys.Lo - reach));
            hi = std::max<Extended>(hi, std::min<Extended>(s.Y, ys.Hi + reach));
        }
    }
    // Curves that stay within the points keep the plain padded range.
    if (lo == ys.Lo && hi == ys.Hi) return alone;
    return PaddedRange(static_cast<double>(lo), static_cast<double>(hi));
}

ResidualPane Pane(const std::vector<ChartPoint>& residuals, AxisRange shownX, const LabelRoom& room) {
    ResidualPane pane;
    pane.Residuals = residuals;
    // The residuals of the points in view, and zero, so the zero line shows.
    Extent shown, all;
    // Zero is offered first so the pane always spans the zero line: residuals 2 to 5 give a range
    // padded from 0 to 5.
    shown.Offer(0);
    all.Offer(0);
    bool anyShown = false;
    for (const ChartPoint& r : residuals) {
        all.Offer(r.Y);
        if (r.X >= shownX.Min && r.X <= shownX.Max && std::isfinite(r.Y)) {
            shown.Offer(r.Y);
            anyShown = true;
        }
    }
    // With no residual inside the shown x range, all residuals set the pane's range.
    const Extent& used = anyShown ? shown : all;
    pane.Y = PaddedRange(used.Lo, used.Hi);
    pane.YTicks = ChooseTicks(pane.Y, room, kResidualMaxTicks);
    return pane;
}

std::string AxisLine(const char* name, AxisRange range, const AxisTicks& ticks) {
    std::string line = std::string("chart ") + name + " " + FloatToStr(range.Min) + " " + FloatToStr(range.Max) + " ticks";
    for (const std::string& label : ticks.Labels) line += " " + label;
    return line;
}

}  // namespace

std::vector<ChartPoint> Residuals(const std::vector<ChartPoint>& points, const std::function<double(double)>& polynomial) {
    std::vector<ChartPoint> residuals;
    residuals.reserve(points.size());
    // One residual per point, in the points' order.
    for (const ChartPoint& p : points) residuals.push_back({p.X, Residual(p.Y, polynomial(p.X))});
    return residuals;
}

ChartFrame BuildChartFrame(const ChartInput& input, const std::optional<ChartView>& view, int columns,
                           const ChartRoom& room) {
    ChartFrame frame;
    // Needs at least one point; the first and last x bound the sampled stretch.
    const double first = input.Points.front().X;
    const double last = input.Points.back().X;
    frame.View.X = view ? view->X : PaddedRange(first, last);
    const std::vector<double> xs = CurveSampleXs(first, last, frame.View.X, columns);
    // A kept view fixes both ranges, so curves are traced at once.
    if (view) {
        frame.View.Y = view->Y;
        frame.Spline = Trace(input.Spline, xs, frame.View, nullptr);
        frame.Polynomial = Trace(input.Polynomial, xs, frame.View, nullptr);
    } else {
        // The y range waits for the samples; they are traced once it is known.
        std::vector<std::vector<ChartPoint>> samples;
        for (const auto* curve : {&input.Spline, &input.Polynomial})
            if (*curve) samples.push_back(SampleCurve(xs, *curve));
        frame.View.Y = FirstY(input.Points, samples);
        const ChartView box = Enlarged(frame.View, kTraceOverhang);
        // samples holds only the present curves, in Spline then Polynomial order; next walks the
        // same order so each trace gets its own curve's samples.
        std::size_t next = 0;
        for (auto [curve, trace] : {std::pair{&input.Spline, &frame.Spline}, std::pair{&input.Polynomial, &frame.Polynomial}}) {
            if (!*curve) continue;
            const std::vector<ChartPoint>& s = samples[next++];
            *trace = CurveTrace{s.size(), TraceInBox(s, box)};
        }
    }
    // The residual pane exists only with a polynomial and its range follows the points inside the
    // view's x range.
    if (input.Polynomial) frame.Residuals = Pane(Residuals(input.Points, input.Polynomial), frame.View.X, room.PaneY);
    ChooseFrameTicks(frame, room);
    return frame;
}

// Overwrites all tick sets, the residual pane's included, so it can rerun when only the room
// changes.
void ChooseFrameTicks(ChartFrame& frame, const ChartRoom& room) {
    frame.XTicks = ChooseTicks(frame.View.X, room.X);
    frame.YTicks = ChooseTicks(frame.View.Y, room.Y);
    if (frame.Residuals) frame.Residuals->YTicks = ChooseTicks(frame.Residuals->Y, room.PaneY, kResidualMaxTicks);
}

std::vector<std::string> ChartLines(const ChartInput& input, const ChartFrame& frame) {
    std::vector<std::string> lines;
    lines.push_back(AxisLine("x-axis", frame.View.X, frame.XTicks));
    lines.push_back(AxisLine("y-axis", frame.View.Y, frame.YTicks));
    lines.push_back("chart points " + std::to_string(input.Points.size()));
    lines.push_back(frame.Spline ? "chart spline " + std::to_string(frame.Spline->Samples) : "chart spline none");
    lines.push_back(frame.Polynomial ? "chart polynomial degree " + std::to_string(input.Degree) + " " +
                                           std::to_string(frame.Polynomial->Samples)
                                     : "chart polynomial none");
    if (frame.Residuals) {
        // NaN is passed over; an infinity counts.
        double lo = NAN, hi = NAN;
        for (const ChartPoint& r : frame.Residuals->Residuals) {
            if (std::isnan(r.Y)) continue;
            // If every residual is NaN, lo and hi stay NaN and are written as such.
            lo = std::isnan(lo) ? r.Y : std::min(lo, r.Y);
            hi = std::isnan(hi) ? r.Y : std::max(hi, r.Y);
        }
        lines.push_back("chart residuals " + FloatToStr(lo) + " " + FloatToStr(hi));
    } else {
        lines.push_back("chart residuals none");
    }
    return lines;
}

// One line holding the reason in place of every chart line.
std::vector<std::string> NoChartLines(const std::string& reason) { return {"chart none: " + reason}; }

}  // namespace curvefit
