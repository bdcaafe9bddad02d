#include "plot/chart_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/checked_math.h"
#include "platform/convert.h"

namespace curvefit {

namespace {

constexpr Extended kLargest = std::numeric_limits<double>::max();

// The range's arithmetic runs in extended precision, where a width of two
// whole double ranges still fits; only the ends are stored.
double Stored(Extended value) { return static_cast<double>(std::clamp(value, -kLargest, kLargest)); }

Extended PowerOfTen(int exponent) { return std::pow(10.0L, static_cast<Extended>(exponent)); }

// mantissa x 10^exponent as an extended value; k x step is formed from the
// exact integer k x mantissa so that a tick is the double nearest its
// decimal value (0.3, not 0.1 + 0.1 + 0.1).
Extended Scaled(Extended integer, int exponent) {
    return exponent >= 0 ? integer * PowerOfTen(exponent) : integer / PowerOfTen(-exponent);
}

// n / 10^decimals written with exactly that many decimals.
std::string Decimal(std::uint64_t n, int decimals) {
    std::string digits = std::to_string(n);
    if (decimals <= 0) return digits;
    const std::size_t places = static_cast<std::size_t>(decimals);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, DecimalSeparator());
    return digits;
}

int DigitCount(std::uint64_t n) { return static_cast<int>(std::to_string(n).size()); }

struct Step {
    int Mantissa;
    int Exponent;
    Extended Value() const { return Scaled(Mantissa, Exponent); }
};

// The multiples k of step with min <= k x step <= max, as k's first and last.
std::pair<Extended, Extended> MultiplesWithin(AxisRange range, const Step& step) {
    const Extended size = step.Value();
    return {std::ceil(range.Min / size), std::floor(range.Max / size)};
}

std::vector<std::string> Labels(const std::vector<std::int64_t>& multiples, const Step& step) {
    std::uint64_t largest = 0;
    for (const std::int64_t m : multiples) largest = std::max(largest, static_cast<std::uint64_t>(std::llabs(m)));
    std::vector<std::string> labels;
    if (largest == 0) {
        labels.assign(multiples.size(), "0");
        return labels;
    }
    // The largest tick is about 10^top; the step's last digit is at 10^e.
    const int e = step.Exponent;
    const int top = e + DigitCount(largest) - 1;
    const int plainDigits = std::max(1, top + 1) + std::max(0, -e);
    const int scientificDigits = top - e + 1;
    const bool plain = plainDigits <= 6 || plainDigits <= scientificDigits;
    for (const std::int64_t m : multiples) {
        // Zero as its neighbours are written ("0.0" beside "0.5"), only
        // without an exponent.
        if (m == 0) {
            labels.push_back(plain ? Decimal(0, std::max(0, -e)) : "0");
            continue;
        }
        const std::uint64_t n = static_cast<std::uint64_t>(std::llabs(m));
        std::string text = m < 0 ? "-" : "";
        if (plain)
            text += e >= 0 ? std::to_string(n) + std::string(static_cast<std::size_t>(e), '0') : Decimal(n, -e);
        else
            text += Decimal(n, top - e) + "E" + std::to_string(top);
        labels.push_back(std::move(text));
    }
    return labels;
}

}  // namespace

double MinimumWidth(double lo, double hi) {
    const Extended magnitude = std::max(std::fabs(static_cast<Extended>(lo)), std::fabs(static_cast<Extended>(hi)));
    return Stored(std::max(magnitude * 1e-12L, 1e-300L));
}

AxisRange WithinLimits(AxisRange range) {
    if (std::isnan(range.Min) || std::isnan(range.Max)) return {-1, 1};
    Extended lo = std::min(range.Min, range.Max);
    Extended hi = std::max(range.Min, range.Max);
    lo = std::clamp(lo, -kLargest, kLargest);
    hi = std::clamp(hi, -kLargest, kLargest);
    const Extended least = MinimumWidth(Stored(lo), Stored(hi));
    if (hi - lo < least) {
        const Extended middle = lo / 2 + hi / 2;
        lo = middle - least / 2;
        hi = middle + least / 2;
        // Against an end of the double range: the width kept inside it.
        if (hi > kLargest) {
            hi = kLargest;
            lo = hi - least;
        }
        if (lo < -kLargest) {
            lo = -kLargest;
            hi = lo + least;
        }
    }
    return {Stored(lo), Stored(hi)};
}

AxisRange PaddedRange(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {-1, 1};
    Extended low = std::min(lo, hi);
    Extended high = std::max(lo, hi);
    if (low == high) {
        const Extended half = low == 0 ? 1.0L : std::fabs(low) * 0.1L;
        return WithinLimits({Stored(low - half), Stored(high + half)});
    }
    const Extended least = MinimumWidth(lo, hi);
    if (high - low < least) {
        const Extended middle = low / 2 + high / 2;
        low = middle - least / 2;
        high = middle + least / 2;
    }
    const Extended margin = (high - low) * static_cast<Extended>(kAxisMargin);
    return WithinLimits({Stored(low - margin), Stored(high + margin)});
}

AxisTicks ChooseTicks(AxisRange range, int maxTicks) {
    maxTicks = std::max(maxTicks, 2);
    const Extended width = static_cast<Extended>(range.Max) - range.Min;
    AxisTicks ticks;
    if (!(width > 0) || !std::isfinite(width)) return ticks;
    // Round steps from below the width / maxTicks upwards: the first that
    // puts at most maxTicks multiples in the range. A step 10 times the
    // first tried always does, and each step is at most 2.5 times the one
    // before, so the chosen one leaves at least maxTicks / 2.5 ticks.
    const int start = static_cast<int>(std::floor(std::log10(width / maxTicks))) - 1;
    Step chosen{1, start + 2};
    bool found = false;
    for (int e = start; e <= start + 2 && !found; ++e) {
        for (const int m : {1, 2, 5}) {
            const Step step{m, e};
            const auto [first, last] = MultiplesWithin(range, step);
            if (last - first + 1 <= maxTicks) {
                chosen = step;
                found = true;
                break;
            }
        }
    }
    ticks.Mantissa = chosen.Mantissa;
    ticks.Exponent = chosen.Exponent;
    const auto [first, last] = MultiplesWithin(range, chosen);
    // The range limits keep |k| far below 2^63: at most about 25 / 1e-12.
    if (!(std::fabs(first) < 1e17L && std::fabs(last) < 1e17L)) return ticks;
    std::vector<std::int64_t> multiples;
    for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k) {
        const double value = Stored(Scaled(static_cast<Extended>(k) * chosen.Mantissa, chosen.Exponent));
        // A multiple whose double rounds outside the range is not drawn.
        if (value < range.Min || value > range.Max) continue;
        multiples.push_back(k * chosen.Mantissa);
        ticks.Values.push_back(value == 0 ? 0.0 : value);  // never -0
    }
    ticks.Labels = Labels(multiples, chosen);
    return ticks;
}

AxisTicks ChooseTicks(AxisRange range, const LabelRoom& room, int maxTicks) {
    AxisTicks ticks = ChooseTicks(range, maxTicks);
    if (!(room.Length > 0) || !room.LabelLength) return ticks;
    for (int most = maxTicks; most > 2; --most) {
        if (most < maxTicks) ticks = ChooseTicks(range, most);
        double longest = 0;
        for (const std::string& label : ticks.Labels) longest = std::max(longest, room.LabelLength(label));
        if (static_cast<double>(ticks.Values.size()) * longest <= room.Length) return ticks;
    }
    return ChooseTicks(range, 2);
}

std::string ReadoutText(double value, double resolution) {
    if (!std::isfinite(value) || !std::isfinite(resolution) || !(resolution > 0)) return FloatToStr(value);
    const int decade = static_cast<int>(std::floor(std::log10(resolution)));
    const Extended rounded = Scaled(std::round(Scaled(value, -decade)), decade);
    return FloatToStr(Stored(rounded));
}

}  // namespace curvefit
