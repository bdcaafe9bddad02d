/*
 * Range arithmetic for zooming, panning and screen mapping, done in extended precision. Stored
 * clamps each result to the finite double range, and WithinLimits then keeps it inside the axis
 * limits.
 */
#include "plot/chart_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/checked_math.h"

namespace curvefit {

namespace {

constexpr Extended kLargest = std::numeric_limits<double>::max();

double Stored(Extended value) { return static_cast<double>(std::clamp(value, -kLargest, kLargest)); }

}  // namespace

AxisRange ZoomedAbout(AxisRange range, double factor, double at) {
    // A factor that is not positive and finite, or a value at that is not finite, leaves the range
    // as it was.
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(at)) return range;
    const Extended width = static_cast<Extended>(range.Max) - range.Min;
    const Extended least = MinimumWidth(range.Min, range.Max);
    Extended scale = 1.0L / factor;
    // Never narrower than the limit: a zoom in that would pass it stops at it.
    if (width * scale < least) scale = std::min(1.0L, least / width);
    // Each end moves towards at by scale: [0, 10] at 4 with factor 2 becomes [2, 7], and 4 stays
    // 40% of the way across.
    const Extended lo = at + (range.Min - static_cast<Extended>(at)) * scale;
    const Extended hi = at + (range.Max - static_cast<Extended>(at)) * scale;
    return WithinLimits({Stored(lo), Stored(hi)});
}

AxisRange Panned(AxisRange range, double fraction) {
    if (!std::isfinite(fraction)) return range;
    const Extended width = static_cast<Extended>(range.Max) - range.Min;
    Extended shift = width * fraction;
    // The shift stops where either end would pass the largest double; in the ordinary case [0, 10]
    // by 0.25 gives [2.5, 12.5].
    shift = std::min(shift, kLargest - range.Max);
    shift = std::max(shift, -kLargest - range.Min);
    return WithinLimits({Stored(range.Min + shift), Stored(range.Max + shift)});
}

AxisRange Between(double a, double b) { return WithinLimits({std::min(a, b), std::max(a, b)}); }

double ValueAt(AxisRange range, double from, double to, double position) {
    // The share of the way from from to to: range [0, 10] drawn over positions 100 to 300 puts
    // position 150 at 2.5. PositionOf inverts this.
    const Extended share = (static_cast<Extended>(position) - from) / (static_cast<Extended>(to) - from);
    return Stored(range.Min + share * (static_cast<Extended>(range.Max) - range.Min));
}

double PositionOf(AxisRange range, double from, double to, double value) {
    const Extended share = (static_cast<Extended>(value) - range.Min) / (static_cast<Extended>(range.Max) - range.Min);
    return Stored(from + share * (static_cast<Extended>(to) - from));
}

}  // namespace curvefit
