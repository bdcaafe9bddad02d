// The chart's axes: the range a set of values is shown over, round tick
// values inside it (1, 2 or 5 times a power of ten) and their labels, and
// the limits within which the range may be zoomed and panned.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace curvefit {

// What an axis shows, Min < Max, both finite.
struct AxisRange {
    double Min = 0;
    double Max = 1;
};

// The share of the values' width left free on each side.
constexpr double kAxisMargin = 0.05;

// The range that shows the values lo .. hi (lo <= hi, finite) with a margin
// of kAxisMargin of their width on each side. A single value (lo == hi)
// shows 10% of its magnitude either side (0: -1 .. 1); a width too narrow
// for distinct tick labels is widened about its middle to MinimumWidth.
// The ends stay within the range of a double.
AxisRange PaddedRange(double lo, double hi);

// The narrowest width an axis around these values may have: 1e-12 of their
// magnitude (tick labels of 15 significant digits still tell the ticks
// apart), and never below 1e-300.
double MinimumWidth(double lo, double hi);

// A range moved into the limits: ends in order, a width below MinimumWidth
// widened to it about the middle, and ends beyond the range of a double
// brought back to it (the width kept where it can be). A range within the
// limits comes back unchanged.
AxisRange WithinLimits(AxisRange range);

struct AxisTicks {
    // Step = Mantissa x 10^Exponent, Mantissa 1, 2 or 5.
    int Mantissa = 1;
    int Exponent = 0;
    std::vector<double> Values;       // ascending, Min <= value <= Max
    std::vector<std::string> Labels;  // one per value, as drawn
};

// The ticks of a range: the smallest round step that puts at most maxTicks
// multiples of itself inside it. With maxTicks 10 that gives 4 to 10 ticks.
// Labels: plain ("0.25", "1500") or, where that would take more digits,
// with one exponent for the whole axis ("1.5E6", "2.0E6", "-5E-7"), each
// with exactly the digits the step needs, the decimal separator the
// program's (the locale's); zero is written like its neighbours ("0.0"
// beside "0.5"), only without an exponent ("0" beside "0.5E6").
AxisTicks ChooseTicks(AxisRange range, int maxTicks = 10);

// How much room an axis gives its labels: its length (in pixels) and what
// one label takes along it, padding included. Empty: room for any labels.
struct LabelRoom {
    double Length = 0;
    std::function<double(const std::string&)> LabelLength;
};

// ChooseTicks with the most ticks, at most maxTicks, whose labels fit the
// room side by side: ticks x the longest label <= the length. A short axis
// gets fewer than 4 ticks, down to what ChooseTicks gives for at most 2.
AxisTicks ChooseTicks(AxisRange range, const LabelRoom& room, int maxTicks = 10);

// A value for the pointer's read-out: rounded to the decade of the
// resolution (what one pixel spans), plain or scientific as FloatToStr
// writes it.
std::string ReadoutText(double value, double resolution);

}  // namespace curvefit
