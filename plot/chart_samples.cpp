#include "plot/chart_samples.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/checked_math.h"

namespace curvefit {

namespace {

constexpr Extended kLargest = std::numeric_limits<double>::max();

double Stored(Extended value) { return static_cast<double>(std::clamp(value, -kLargest, kLargest)); }

bool Finite(const ChartPoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

bool Inside(const ChartPoint& p, const ChartView& box) {
    return p.X >= box.X.Min && p.X <= box.X.Max && p.Y >= box.Y.Min && p.Y <= box.Y.Max;
}

bool Same(const ChartPoint& a, const ChartPoint& b) { return a.X == b.X && a.Y == b.Y; }

// Both on the top edge or both on the bottom edge of the box.
bool OnOneEdge(const ChartPoint& a, const ChartPoint& b, const ChartView& box) {
    return a.Y == b.Y && (a.Y == box.Y.Min || a.Y == box.Y.Max);
}

struct Segment {
    ChartPoint From;
    ChartPoint To;
};

// The part of p -> q inside the box (Liang and Barsky's clipping), in
// extended precision, since a curve's values may be near the double range.
// A point cut at an edge lies exactly on it.
std::optional<Segment> Clip(const ChartPoint& p, const ChartPoint& q, const ChartView& box) {
    const Extended x0 = p.X, y0 = p.Y;
    const Extended dx = static_cast<Extended>(q.X) - p.X;
    const Extended dy = static_cast<Extended>(q.Y) - p.Y;
    // For each edge: how fast the segment leaves (d) and its room (r);
    // inside where d t <= r.
    const Extended d[4] = {-dx, dx, -dy, dy};
    const Extended r[4] = {x0 - box.X.Min, box.X.Max - x0, y0 - box.Y.Min, box.Y.Max - y0};
    const double edges[4] = {box.X.Min, box.X.Max, box.Y.Min, box.Y.Max};
    Extended enter = 0, leave = 1;
    int enterEdge = -1, leaveEdge = -1;
    for (int i = 0; i < 4; ++i) {
        if (d[i] == 0) {
            if (r[i] < 0) return std::nullopt;
            continue;
        }
        const Extended t = r[i] / d[i];
        if (d[i] < 0) {
            if (t > enter) {
                enter = t;
                enterEdge = i;
            }
        } else if (t < leave) {
            leave = t;
            leaveEdge = i;
        }
    }
    if (enter > leave) return std::nullopt;
    const auto at = [&](Extended t, int edge, const ChartPoint& end) {
        if (edge < 0) return end;
        ChartPoint cut{Stored(x0 + t * dx), Stored(y0 + t * dy)};
        cut.X = std::clamp(cut.X, box.X.Min, box.X.Max);
        cut.Y = std::clamp(cut.Y, box.Y.Min, box.Y.Max);
        (edge < 2 ? cut.X : cut.Y) = edges[edge];
        return cut;
    };
    return Segment{at(enter, enterEdge, p), at(leave, leaveEdge, q)};
}

}  // namespace

std::vector<double> CurveSampleXs(double from, double to, AxisRange shown, int columns) {
    columns = std::clamp(columns, 1, kMaxSampleColumns);
    const double lo = std::max(from, shown.Min);
    const double hi = std::min(to, shown.Max);
    if (!(lo <= hi)) return {};
    if (lo == hi) return {lo};
    const Extended column = (static_cast<Extended>(shown.Max) - shown.Min) / columns;
    const Extended span = static_cast<Extended>(hi) - lo;
    // One interval more than the columns the span covers: each interval is
    // narrower than a column by a clear share (not by a rounding error), so
    // no column is stepped over.
    const auto intervals = static_cast<int>(std::min<Extended>(std::ceil(span / column) + 1, kMaxSampleColumns));
    std::vector<double> xs(static_cast<std::size_t>(intervals) + 1);
    for (int k = 0; k < intervals; ++k) xs[static_cast<std::size_t>(k)] = Stored(lo + span * k / intervals);
    xs.back() = hi;
    return xs;
}

std::vector<ChartPoint> SampleCurve(const std::vector<double>& xs, const std::function<double(double)>& curve) {
    std::vector<ChartPoint> samples;
    samples.reserve(xs.size());
    for (const double x : xs) samples.push_back({x, curve(x)});
    return samples;
}

std::vector<Polyline> TraceInBox(const std::vector<ChartPoint>& samples, const ChartView& box) {
    std::vector<Polyline> lines;
    Polyline line;
    const auto finish = [&] {
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
    };
    const std::size_t n = samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ChartPoint& p = samples[i];
        if (!Finite(p)) {
            finish();
            continue;
        }
        const bool before = i > 0 && Finite(samples[i - 1]);
        const bool after = i + 1 < n && Finite(samples[i + 1]);
        if (!before && !after) {
            // A sample alone between gaps: a dot, when inside.
            if (Inside(p, box)) lines.push_back({p});
            continue;
        }
        if (!after) continue;
        const std::optional<Segment> part = Clip(p, samples[i + 1], box);
        if (!part) continue;
        if (line.empty()) {
            line.push_back(part->From);
        } else if (!Same(line.back(), part->From)) {
            // Back inside after leaving: joined along the edge it crossed
            // twice, else a line of its own.
            if (!OnOneEdge(line.back(), part->From, box)) finish();
            line.push_back(part->From);
        }
        if (!Same(line.back(), part->To)) line.push_back(part->To);
    }
    finish();
    return lines;
}

ChartView Enlarged(const ChartView& view, double share) {
    const auto widen = [share](AxisRange range) {
        const Extended margin = (static_cast<Extended>(range.Max) - range.Min) * share;
        return AxisRange{Stored(range.Min - margin), Stored(range.Max + margin)};
    };
    return {widen(view.X), widen(view.Y)};
}

}  // namespace curvefit
