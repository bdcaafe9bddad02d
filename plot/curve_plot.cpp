#include "plot/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ols/ols_eval.h"
#include "platform/checked_math.h"
#include "spline/spline_eval.h"

namespace curvefit {

namespace {

// Pixel coordinates further out than this are clamped, so that the
// conversion to int is always defined; the canvas clips them anyway.
constexpr Extended kPixelLimit = 1000000;

constexpr double kSampleStep = 0.1;

// Ranges up to this width (200,000 samples) are sampled without thinning.
constexpr Extended kFullSamplingRange = 20000;

int ToPixel(Extended v) {
    if (std::isnan(v)) v = kPixelLimit;  // off the picture; any side will do
    v = std::clamp(v, -kPixelLimit, kPixelLimit);
    return static_cast<int>(v);  // truncates toward zero
}

// Far left of the picture a long run of samples is crossed in jumps rather
// than by adding 0.1 once per sample. Within one binade of x (|x| in [2^e, 2^(e+1)),
// x below -2^e - 1 so that x + 0.1 keeps that exponent) every x is a multiple
// of the binade's unit and x + 0.1 rounds, through the extended sum, to x plus
// a step that depends only on the parity of x in units; two equal successive
// steps therefore prove that the step stays the same through the binade.
// Returns the sample reached from x (whose successor is next) by as many such
// steps as keep every sample passed over at or below lastAllowed; at least
// next itself.
double JumpLeft(double x, double next, double lastAllowed) {
    if (!(x < 0)) return next;
    const int e = std::ilogb(x);
    // From 2^50 on x + 0.1 rounds back to x anyway; the unit arithmetic
    // below needs e <= 52.
    if (e < 3 || e > 52) return next;
    const double floorOfBinade = -std::ldexp(1.0, e) - 1;  // samples passed over stay at or below
    const double step = next - x;                           // exact: both are multiples of the unit
    if (!(step > 0) || next > floorOfBinade) return next;
    const double after = NextSampleX(next);
    if (after - next != step) return next;

    // Work in units of the binade: x = -X u, step = K u, both integers below 2^53.
    const int shift = 52 - e;
    const std::int64_t X = static_cast<std::int64_t>(std::ldexp(-x, shift));
    const std::int64_t K = static_cast<std::int64_t>(std::ldexp(step, shift));
    auto sampleAt = [&](std::int64_t n) {
        return -std::ldexp(static_cast<double>(X - n * K), -shift);
    };
    // n steps are allowed when every sample up to the n-th lies at or below
    // lastAllowed and the (n-1)-th still keeps its successor in the binade.
    auto allowed = [&](std::int64_t n) {
        return sampleAt(n) <= lastAllowed && sampleAt(n - 1) <= floorOfBinade;
    };
    const Extended bound = std::min<Extended>(lastAllowed, Extended(floorOfBinade) + step);
    const Extended estimate = std::floor((bound - Extended(x)) / step);
    std::int64_t n = static_cast<std::int64_t>(std::clamp<Extended>(estimate + 1, 1, Extended(X / K)));
    while (n > 1 && !allowed(n)) --n;
    if (n <= 1) return next;
    return sampleAt(n);
}

// Traces the curve through the samples of first .. last, value(x) giving each
// sample's y; the pen starts at the mapped (first, firstY()).
template <typename FirstY, typename Value>
void TraceCurve(Canvas& canvas, Rgb color, double first, FirstY firstY, double last,
                Value value) {
    canvas.SetPenColor(color);
    canvas.MoveTo(PlotColumn(first), PlotRow(firstY()));
    // An ordinary range is traced through every sample, so each is evaluated
    // (with whatever power reports and faults that brings) just as the loop
    // reads. Only a wider range is thinned to the samples that can reach the
    // picture, so that no data set can stall the plot.
    if (Extended(last) - Extended(first) <= kFullSamplingRange) {
        for (double x = first; x <= last;) {
            canvas.LineTo(PlotColumn(x), PlotRow(value(x)));
            const double next = NextSampleX(x);
            if (next == x) break;  // x + 0.1 rounds back to x: no further sample
            x = next;
        }
        return;
    }
    for (double x : PlotSampleXs(first, last, canvas.Width())) {
        const double y = value(x);
        canvas.LineTo(PlotColumn(x), PlotRow(y));
    }
}

}  // namespace

void DrawAxes(Canvas& canvas) {
    canvas.SetPenColor(clBlack);
    canvas.MoveTo(12, 220);
    canvas.LineTo(350, 220);  // x axis
    canvas.LineTo(342, 224);
    canvas.MoveTo(350, 220);
    canvas.LineTo(342, 216);
    canvas.MoveTo(50, 320);
    canvas.LineTo(50, 22);  // y axis, upwards
    canvas.LineTo(46, 30);
    canvas.MoveTo(50, 22);
    canvas.LineTo(54, 30);
}

int PlotColumn(double x) {
    return ToPixel(Extended(10) * x + 50);
}

int PlotRow(double y) {
    return ToPixel(220 - Extended(10) * y);
}

double NextSampleX(double x) {
    return Store(Add(x, kSampleStep));
}

std::vector<double> PlotSampleXs(double first, double last, int pictureWidth) {
    std::vector<double> samples;
    // -6 maps to column -10: a bound safely left of column 0 for the jumps.
    const double leftOfPicture = -6;
    double x = first;
    while (x <= last) {
        const double next = NextSampleX(x);
        // x + 0.1 == x would repeat this sample forever and draw nothing new.
        const bool hasNext = next != x && next <= last;
        if (hasNext && PlotColumn(x) < 0 && PlotColumn(next) < 0) {
            // The lines into x and out of x both lie left of the picture.
            x = JumpLeft(x, next, std::min(last, leftOfPicture));
            continue;
        }
        samples.push_back(x);
        // Columns only grow from here: every later line lies right of the picture.
        if (PlotColumn(x) >= pictureWidth || !hasNext) break;
        x = next;
    }
    return samples;
}

void PlotSpline(const SplineFigure& spline, Canvas& canvas) {
    DrawAxes(canvas);
    if (!spline.HasSpline()) return;
    const double first = spline.Knot(0).X;
    const double last = spline.Knot(spline.KnotCount() - 1).X;
    auto firstPoint = [&] { return spline.Knot(0).Y; };
    // Ascending knots leave no sample outside every interval; should one
    // be, the nearest end cubic continues the curve.
    TraceCurve(canvas, clBlue, first, firstPoint, last,
               [&](double x) { return EvaluateSplineContinued(spline, x); });
}

void PlotPolynomial(const PolynomialFigure& polynomial, PointRows points, Canvas& canvas) {
    DrawAxes(canvas);
    if (points.empty()) return;
    const double first = points.front()[0];
    const double last = points.back()[0];
    auto value = [&](double x) { return EvaluatePolynomial(polynomial, x); };
    TraceCurve(canvas, clGreen, first, [&] { return value(first); }, last, value);
}

}  // namespace curvefit
