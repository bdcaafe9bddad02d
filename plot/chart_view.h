// Zooming and panning the chart: what each step does to the ranges shown,
// and where a value lies on the screen. Every result stays within the axis
// limits (chart_axes.h), so no step can make a range empty or infinite.
#pragma once

#include "plot/chart_axes.h"

namespace curvefit {

// The part of the data plane the chart shows.
struct ChartView {
    AxisRange X;
    AxisRange Y;
};

// The range's width divided by factor (above 1 zooms in, below 1 out) about
// the value at, which keeps its place on the screen. At the narrowest width
// (MinimumWidth) a further zoom in stops there.
AxisRange ZoomedAbout(AxisRange range, double factor, double at);

// The range moved by fraction of its width (positive: towards larger
// values); against an end of the double range it moves only up to it.
AxisRange Panned(AxisRange range, double fraction);

// The range from a to b in either order (a rubber band, a typed zoom),
// within the limits.
AxisRange Between(double a, double b);

// The value at a screen position on an axis drawn from position from (where
// Min lies) to position to (where Max lies), and back. Positions and values
// beyond the ends extend the same straight line.
double ValueAt(AxisRange range, double from, double to, double position);
double PositionOf(AxisRange range, double from, double to, double value);

}  // namespace curvefit
