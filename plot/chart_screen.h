// The chart on the screen: where its plot and residual pane lie (plain
// rectangles in the window's scene units), the value under the pointer, the
// point nearest it, the pointer's read-out, and the zooms the pointer asks
// for (about the pointer, to a dragged band). No Qt: the window hands over
// positions and rectangles and shows what comes back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/chart_frame.h"

namespace curvefit {

// The pointer is near a point within this many pixels.
constexpr double kNearPoint = 8;
// A dragged band smaller than this many pixels either way is a click.
constexpr int kLeastBand = 4;

struct ScreenPoint {
    double X = 0;
    double Y = 0;
};

// A rectangle as the scene gives it: its left and top edges, its width and
// height (not negative).
struct ScreenRect {
    double Left = 0, Top = 0;
    double Width = 0, Height = 0;
    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    // Edges included; a rectangle without area holds nothing.
    bool Contains(ScreenPoint p) const;
};

// Where the plot and the residual pane lie; the pane is empty while hidden.
struct ChartLayout {
    ScreenRect Plot;
    ScreenRect Pane;
};

// How the chart's height is shared between the plot and the residual pane
// under it: the pane takes 30% of the height, at least 150 units, but never
// more than a third, so that the plot keeps at least twice its height.
struct ChartHeights {
    double Plot = 0;
    double Pane = 0;
};
ChartHeights SplitChartHeight(double height);

// A value under the pointer: x, and y, or the residual in the pane.
struct ChartPlace {
    double X = 0;
    double Y = 0;
    bool InPane = false;
};

// The value under a screen position in the plot or (with residuals) the
// pane; nothing over neither.
std::optional<ChartPlace> PlaceAt(const ChartFrame& frame, const ChartLayout& layout, ScreenPoint at);

// Of the points drawn (over the pane: their residuals), the one nearest to
// at on the screen within kNearPoint, the later of two as near; nothing
// where none is that near or at lies over neither area.
std::optional<std::size_t> NearestPoint(const std::vector<ChartPoint>& points, const ChartFrame& frame,
                                        const ChartLayout& layout, ScreenPoint at);

// What the status line shows for the pointer at a screen position: near a
// point "point K: x = X, y = Y" (and ", residual = R" with residuals), else
// "x = X, y = Y" or over the pane "x = X, residual = R", each to what one
// pixel spans; nothing over neither area.
std::optional<std::string> ReadoutAt(const std::vector<ChartPoint>& points, const ChartFrame& frame,
                                     const ChartLayout& layout, ScreenPoint at);

// The view zoomed by factor (above 1 in) about its middle.
ChartView ZoomedAboutMiddle(const ChartView& view, double factor);

// The view zoomed by factor about the value under at, which keeps its
// place; over the pane only x, which the pane shares with the plot; nothing
// over neither area.
std::optional<ChartView> ZoomedAtPointer(const ChartFrame& frame, const ChartLayout& layout, double factor,
                                         ScreenPoint at);

// Whether a dragged band of width x height pixels zooms (it is no click).
bool IsZoomBand(int width, int height);

// The view a band dragged from one corner to the other zooms to. from must
// lie in the plot or the pane (nothing otherwise); to may lie beyond that
// area, on the same lines extended. A band in the pane changes only x.
std::optional<ChartView> ZoomedToBand(const ChartFrame& frame, const ChartLayout& layout, ScreenPoint from,
                                      ScreenPoint to);

}  // namespace curvefit
