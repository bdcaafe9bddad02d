/*
 * Turns screen positions into chart values and back, for the plot and for the residual pane under
 * it. PlaceAt decides which area a position lies in, and NearestPoint, ReadoutAt, ZoomedAtPointer
 * and ZoomedToBand all start from it, so a position over neither area gives nothing in each of
 * them. Both areas share the view's x range. The plot's y is the view's y and the pane's y is the
 * residual range; AreaOf and YAxisOf choose between them by the place's InPane flag.
 */
#include "plot/chart_screen.h"

#include <algorithm>

#include "platform/checked_math.h"
#include "platform/convert.h"
#include "platform/translate.h"
#include "plot/chart_view.h"

namespace curvefit {

// The pane's share is floored at 150 units and capped at a third. Height 600 gives min(200,
// max(150, 180)) = 180, leaving 420 for the plot; height 300 gives min(100, 150) = 100, leaving
// 200, so the cap wins on short charts.
ChartHeights SplitChartHeight(double height) {
    constexpr double kPaneShare = 0.3;
    constexpr double kPaneLeast = 150;
    const double pane = std::min(height / 3, std::max(kPaneLeast, height * kPaneShare));
    return {height - pane, pane};
}

namespace {

// What one pixel spans along an axis drawn over `pixels` pixels.
double Resolution(AxisRange range, double pixels) {
    // With no pixels the read-out gets a resolution of zero. The width is taken in extended
    // precision so that a range spanning most of the double range does not overflow.
    return pixels > 0 ? (static_cast<Extended>(range.Max) - range.Min) / pixels : 0;
}

// The area a place lies in, and the y axis drawn there.
const ScreenRect& AreaOf(const ChartPlace& place, const ChartLayout& layout) {
    return place.InPane ? layout.Pane : layout.Plot;
}
AxisRange YAxisOf(const ChartPlace& place, const ChartFrame& frame) {
    return place.InPane ? frame.Residuals->Y : frame.View.Y;
}

}  // namespace

bool ScreenRect::Contains(ScreenPoint p) const {
    // A hidden pane has zero size, so this check keeps it from catching any position.
    if (Right() == Left || Bottom() == Top) return false;
    return !(p.X < Left || p.X > Right() || p.Y < Top || p.Y > Bottom());
}

std::optional<ChartPlace> PlaceAt(const ChartFrame& frame, const ChartLayout& layout, ScreenPoint at) {
    const AxisRange xs = frame.View.X;
    const ScreenRect& plot = layout.Plot;
    // The plot is tested first, so a position on an edge both areas share belongs to the plot.
    // Screen y grows downwards, which is why Bottom maps to Min and Top to Max.
    if (plot.Contains(at)) {
        return ChartPlace{ValueAt(xs, plot.Left, plot.Right(), at.X),
                          ValueAt(frame.View.Y, plot.Bottom(), plot.Top, at.Y), false};
    }
    const ScreenRect& pane = layout.Pane;
    if (frame.Residuals && pane.Contains(at)) {
        return ChartPlace{ValueAt(xs, pane.Left, pane.Right(), at.X),
                          ValueAt(frame.Residuals->Y, pane.Bottom(), pane.Top, at.Y), true};
    }
    return std::nullopt;
}

namespace {

std::optional<std::size_t> NearestPointTo(const std::vector<ChartPoint>& points, const ChartFrame& frame,
                                          const ChartLayout& layout, const ChartPlace& place, ScreenPoint at) {
    const ScreenRect& area = AreaOf(place, layout);
    const AxisRange xs = frame.View.X;
    const AxisRange ys = YAxisOf(place, frame);
    std::optional<std::size_t> nearest;
    // Squared distances avoid a square root. Starting at kNearPoint squared and comparing with <=
    // lets a point exactly 8 pixels away count, and lets a later, equally near point win. Over the
    // pane the k-th residual is read, so the residuals must line up one to one with the points.
    double best = kNearPoint * kNearPoint;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double y = place.InPane ? frame.Residuals->Residuals[k].Y : points[k].Y;
        const double dx = PositionOf(xs, area.Left, area.Right(), points[k].X) - at.X;
        const double dy = PositionOf(ys, area.Bottom(), area.Top, y) - at.Y;
        if (dx * dx + dy * dy <= best) {
            best = dx * dx + dy * dy;
            nearest = k;
        }
    }
    return nearest;
}

}  // namespace

std::optional<std::size_t> NearestPoint(const std::vector<ChartPoint>& points, const ChartFrame& frame,
                                        const ChartLayout& layout, ScreenPoint at) {
    const std::optional<ChartPlace> place = PlaceAt(frame, layout, at);
    if (!place) return std::nullopt;
    return NearestPointTo(points, frame, layout, *place, at);
}

std::optional<std::string> ReadoutAt(const std::vector<ChartPoint>& points, const ChartFrame& frame,
                                     const ChartLayout& layout, ScreenPoint at) {
    const std::optional<ChartPlace> place = PlaceAt(frame, layout, at);
    if (!place) return std::nullopt;
    if (const std::optional<std::size_t> nearest = NearestPointTo(points, frame, layout, *place, at)) {
        const ChartPoint& p = points[*nearest];
        // Points are numbered from 1 for the user: index 0 reads as point 1.
        const std::string number = std::to_string(*nearest + 1);
        if (frame.Residuals)
            return FillIn(Translate("Chart", "point %1: x = %2, y = %3, residual = %4"),
                          {number, FloatToStr(p.X), FloatToStr(p.Y), FloatToStr(frame.Residuals->Residuals[*nearest].Y)});
        return FillIn(Translate("Chart", "point %1: x = %2, y = %3"), {number, FloatToStr(p.X), FloatToStr(p.Y)});
    }
    const ScreenRect& area = AreaOf(*place, layout);
    // Away from any point, each value is written only as precisely as one pixel of that area
    // spans.
    const std::string x = ReadoutText(place->X, Resolution(frame.View.X, area.Width));
    const std::string y = ReadoutText(place->Y, Resolution(YAxisOf(*place, frame), area.Height));
    return FillIn(place->InPane ? Translate("Chart", "x = %1, residual = %2") : Translate("Chart", "x = %1, y = %2"),
                  {x, y});
}

ChartView ZoomedAboutMiddle(const ChartView& view, double factor) {
    // Halving each end before adding keeps the middle finite even when both ends lie near the
    // largest double.
    const double x = view.X.Min / 2 + view.X.Max / 2;
    const double y = view.Y.Min / 2 + view.Y.Max / 2;
    return {ZoomedAbout(view.X, factor, x), ZoomedAbout(view.Y, factor, y)};
}

std::optional<ChartView> ZoomedAtPointer(const ChartFrame& frame, const ChartLayout& layout, double factor,
                                         ScreenPoint at) {
    const std::optional<ChartPlace> place = PlaceAt(frame, layout, at);
    if (!place) return std::nullopt;
    const ChartView& view = frame.View;
    return ChartView{ZoomedAbout(view.X, factor, place->X),
                     place->InPane ? view.Y : ZoomedAbout(view.Y, factor, place->Y)};
}

bool IsZoomBand(int width, int height) { return width >= kLeastBand && height >= kLeastBand; }

std::optional<ChartView> ZoomedToBand(const ChartFrame& frame, const ChartLayout& layout, ScreenPoint from,
                                      ScreenPoint to) {
    const std::optional<ChartPlace> corner = PlaceAt(frame, layout, from);
    if (!corner) return std::nullopt;
    const ScreenRect& area = AreaOf(*corner, layout);
    // to is mapped with from's area even when it lies outside that area, extending the same line
    // as ValueAt allows.
    const double x = ValueAt(frame.View.X, area.Left, area.Right(), to.X);
    if (corner->InPane) return ChartView{Between(corner->X, x), frame.View.Y};
    const double y = ValueAt(frame.View.Y, area.Bottom(), area.Top, to.Y);
    return ChartView{Between(corner->X, x), Between(corner->Y, y)};
}

}  // namespace curvefit
