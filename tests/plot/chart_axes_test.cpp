// The chart's axes: padded ranges, round ticks and their labels, from tiny
// to huge, negative, a single value and a zero-width range.
#include "plot/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/convert.h"

namespace curvefit {
namespace {

using Labels = std::vector<std::string>;

constexpr double kMax = std::numeric_limits<double>::max();

// The label read back as a number.
double LabelValue(std::string label) {
    for (char& c : label)
        if (c == DecimalSeparator()) c = '.';
    return std::strtod(label.c_str(), nullptr);
}

// What every set of ticks must be: 4 to 10 round values inside the range,
// ascending, one step apart, each label naming its value.
void ExpectWellFormed(const AxisRange& range, const AxisTicks& ticks, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_LT(range.Min, range.Max);
    EXPECT_TRUE(std::isfinite(range.Min) && std::isfinite(range.Max));
    ASSERT_GE(ticks.Values.size(), 4u);
    ASSERT_LE(ticks.Values.size(), 10u);
    ASSERT_EQ(ticks.Labels.size(), ticks.Values.size());
    EXPECT_TRUE(ticks.Mantissa == 1 || ticks.Mantissa == 2 || ticks.Mantissa == 5);
    const long double step = ticks.Mantissa * std::pow(10.0L, ticks.Exponent);
    for (std::size_t i = 0; i < ticks.Values.size(); ++i) {
        const double v = ticks.Values[i];
        EXPECT_GE(v, range.Min);
        EXPECT_LE(v, range.Max);
        // A whole multiple of the step, as near as a double next to v can be.
        const double spacing = std::nextafter(std::fabs(v), kMax) - std::fabs(v);
        const double tolerance = std::max(1e-6, static_cast<double>(2 * spacing / step));
        const long double k = v / step;
        EXPECT_NEAR(static_cast<double>(k - std::round(k)), 0.0, tolerance) << v;
        if (i > 0) {
            EXPECT_NEAR(static_cast<double>((v - ticks.Values[i - 1]) / step), 1.0, 2 * tolerance);
        }
        EXPECT_NEAR(LabelValue(ticks.Labels[i]), v, static_cast<double>(step) * tolerance) << ticks.Labels[i];
    }
    EXPECT_EQ(std::set<std::string>(ticks.Labels.begin(), ticks.Labels.end()).size(), ticks.Labels.size());
}

TEST(ChartAxes, TicksAndLabelsForATableOfRanges) {
    struct Case {
        std::string name;
        double lo, hi;  // the values shown
        Labels labels;
    } cases[] = {
        {"small whole numbers", 0, 10, {"0", "2", "4", "6", "8", "10"}},
        {"negative", -7, -2.4, {"-7.0", "-6.5", "-6.0", "-5.5", "-5.0", "-4.5", "-4.0", "-3.5", "-3.0", "-2.5"}},
        {"across zero", -1, 1, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        {"Filip's y", 0.7606, 0.9555, {"0.80", "0.85", "0.90", "0.95"}},
        {"Pontius's x", 150000, 3000000, {"0.5E6", "1.0E6", "1.5E6", "2.0E6", "2.5E6", "3.0E6"}},
        {"six digits stay plain",
         100000,
         500000,
         {"100000", "150000", "200000", "250000", "300000", "350000", "400000", "450000", "500000"}},
        {"tiny", 1e-9, 3e-9, {"1.0E-9", "1.5E-9", "2.0E-9", "2.5E-9", "3.0E-9"}},
        {"tiny across zero", -2e-7, 3e-7, {"-2E-7", "-1E-7", "0", "1E-7", "2E-7", "3E-7"}},
        {"a single value", 5, 5, {"4.6", "4.8", "5.0", "5.2", "5.4"}},
        {"a zero-width range at zero", 0, 0, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        {"a single negative huge value",
         -4e200,
         -4e200,
         {"-4.4E200", "-4.3E200", "-4.2E200", "-4.1E200", "-4.0E200", "-3.9E200", "-3.8E200", "-3.7E200", "-3.6E200"}},
        {"huge", -1e308, 1e308, {"-1.0E308", "-0.5E308", "0", "0.5E308", "1.0E308"}},
        // Apart by less than labels of 15 digits can show: widened.
        {"narrower than the labels can tell",
         1e6,
         1e6 + 1e-9,
         {"999999.9999996", "999999.9999998", "1000000.0000000", "1000000.0000002", "1000000.0000004"}},
    };
    for (const Case& c : cases) {
        const AxisRange range = PaddedRange(c.lo, c.hi);
        EXPECT_LE(range.Min, c.lo) << c.name;
        EXPECT_GE(range.Max, c.hi) << c.name;
        const AxisTicks ticks = ChooseTicks(range);
        ExpectWellFormed(range, ticks, c.name);
        EXPECT_EQ(ticks.Labels, c.labels) << c.name;
    }
}

// Every range a zoom can reach gets 4 to 10 well-formed ticks: widths from
// the narrowest allowed to the whole double range, at many offsets.
TEST(ChartAxes, EveryRangeGetsFourToTenTicks) {
    for (int e = -300; e <= 307; e += 7) {
        for (const double mantissa : {1.0, 1.3, 2.2, 3.7, 4.99, 7.5}) {
            const double width = mantissa * std::pow(10.0, e);
            for (const double offset : {0.0, -0.37, 3.1, -1e3, 12345.678}) {
                const double lo = offset * std::pow(10.0, e + 1) - width / 3;
                const AxisRange range = WithinLimits({lo, lo + width});
                ExpectWellFormed(range, ChooseTicks(range),
                                 std::to_string(lo) + " + " + std::to_string(width));
            }
        }
    }
    ExpectWellFormed({-kMax, kMax}, ChooseTicks({-kMax, kMax}), "the whole double range");
}

TEST(ChartAxes, PaddingLeavesAMarginAndKeepsTheEndsFinite) {
    const AxisRange smooth = PaddedRange(1, 22);
    EXPECT_DOUBLE_EQ(smooth.Min, 1 - 21 * kAxisMargin);
    EXPECT_DOUBLE_EQ(smooth.Max, 22 + 21 * kAxisMargin);
    const AxisRange whole = PaddedRange(-kMax, kMax);
    EXPECT_EQ(whole.Min, -kMax);
    EXPECT_EQ(whole.Max, kMax);
    const AxisRange top = PaddedRange(kMax, kMax);
    EXPECT_EQ(top.Max, kMax);
    EXPECT_LT(top.Min, top.Max);
    // The smallest values: widened to the narrowest width allowed.
    const AxisRange tiny = PaddedRange(0, std::numeric_limits<double>::denorm_min());
    EXPECT_GE(tiny.Max - tiny.Min, 1e-300);
}

TEST(ChartAxes, LimitsWidenOnlyWhatIsTooNarrow) {
    const AxisRange fine{-3.25, 17.5};
    const AxisRange kept = WithinLimits(fine);
    EXPECT_EQ(kept.Min, fine.Min);
    EXPECT_EQ(kept.Max, fine.Max);
    const AxisRange swapped = WithinLimits({2, 1});
    EXPECT_EQ(swapped.Min, 1);
    EXPECT_EQ(swapped.Max, 2);
    const AxisRange narrow = WithinLimits({5, 5});
    // As near as doubles beside 5 can hold it.
    EXPECT_NEAR(narrow.Max - narrow.Min, MinimumWidth(5, 5), 2e-15);
    EXPECT_DOUBLE_EQ((narrow.Min + narrow.Max) / 2, 5);
    const AxisRange beyond = WithinLimits({-std::numeric_limits<double>::infinity(), 0});
    EXPECT_EQ(beyond.Min, -kMax);
}

// With little room the ticks thin out until their labels fit side by side:
// 8 pixels a character here.
TEST(ChartAxes, TicksThinOutUntilTheirLabelsFit) {
    const auto eightEach = [](const std::string& label) { return 8.0 * static_cast<double>(label.size()); };
    const AxisRange range = PaddedRange(150000, 3000000);
    struct Case {
        double length;
        Labels labels;
    } cases[] = {
        {1000, {"0.5E6", "1.0E6", "1.5E6", "2.0E6", "2.5E6", "3.0E6"}},  // room for all
        {0, {"0.5E6", "1.0E6", "1.5E6", "2.0E6", "2.5E6", "3.0E6"}},     // no limit given
        {200, {"1E6", "2E6", "3E6"}},
        {60, {"2E6"}},  // the fewest: at most 2
    };
    for (const Case& c : cases) {
        const AxisTicks ticks = ChooseTicks(range, LabelRoom{c.length, eightEach});
        EXPECT_EQ(ticks.Labels, c.labels) << c.length;
    }
    // A short vertical axis, 18 pixels a label: the residual pane's.
    const auto line = [](const std::string&) { return 18.0; };
    const AxisTicks pane = ChooseTicks(PaddedRange(-4.5e-4, 4.5e-4), LabelRoom{90, line}, 5);
    EXPECT_EQ(pane.Labels, (Labels{"-0.0004", "-0.0002", "0.0000", "0.0002", "0.0004"}));
    const AxisTicks shorter = ChooseTicks(PaddedRange(-4.5e-4, 4.5e-4), LabelRoom{60, line}, 5);
    EXPECT_LE(shorter.Values.size() * 18.0, 60.0);
    EXPECT_GE(shorter.Values.size(), 1u);
}

TEST(ChartAxes, LabelsUseTheProgramsDecimalSeparator) {
    const char saved = DecimalSeparator();
    SetDecimalSeparator(',');
    const AxisTicks ticks = ChooseTicks(PaddedRange(-1, 1));
    const AxisTicks scientific = ChooseTicks(PaddedRange(150000, 3000000));
    SetDecimalSeparator(saved);
    EXPECT_EQ(ticks.Labels, (Labels{"-1,0", "-0,5", "0,0", "0,5", "1,0"}));
    EXPECT_EQ(scientific.Labels.front(), "0,5E6");
}

TEST(ChartAxes, ReadoutRoundsToWhatOnePixelSpans) {
    struct Case {
        double value, resolution;
        std::string text;
    } cases[] = {
        {3.14159265, 0.01, "3.14"},
        {3.14159265, 0.004, "3.142"},
        {123456.7, 100, "123500"},
        {-0.000123456, 1e-7, "-0.0001235"},
        {1.23456e-9, 1e-12, "1.235E-9"},
        {2.5e20, 1e17, "2.5E20"},
        {7, 0, "7"},  // no resolution: as FloatToStr writes it
        {std::numeric_limits<double>::infinity(), 1, "INF"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadoutText(c.value, c.resolution), c.text) << c.value;
}

}  // namespace
}  // namespace curvefit
