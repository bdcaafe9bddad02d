// The math library's power function as the program uses it: a double base,
// the (integer) exponent as a double, the result with a 64-bit significand.
// x^0 is 1 for every x, 0 included; a result beyond the range of a double
// reports "pow: OVERFLOW error" and returns an infinity signed as the true
// result. Reports go to one replaceable hook.
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "platform/checked_math.h"

namespace curvefit {

using PowerReportHook = std::function<void(const std::string& text)>;

// Replaces the hook; an empty hook drops reports. Returns the previous one.
PowerReportHook SetPowerReportHook(PowerReportHook hook);

// Starts a new user command: the next overflow is reported again. One
// command shows at most one "pow: OVERFLOW error" (a fit with large x could
// otherwise raise thousands of boxes).
void BeginPowerReportCommand();

// Integral exponents 0 .. kMaxRepeatedExponent are computed by repeated
// multiplication in extended precision: r = 1, then r = r * base, exponent
// times, left to right. That is exact while the true power fits 64 bits
// (3^40, (-2)^3) and otherwise carries at most one rounding of 2^-64 per
// step, below half a double ulp for exponents under 400. Other exponents go
// to the library's powl.
inline constexpr int kMaxRepeatedExponent = 4096;

Extended Power(double base, double exponent);

// The powers base^0, base^1, base^2, ... in turn, each bit-identical to
// Power(base, exponent) and with the same reports at the same call. The
// running product is kept apart from the value returned, so a power beyond
// the range of a double comes back as an infinity while the next one is
// still the product of the finite extended value.
class PowerSequence {
public:
    // Base 0 with nothing taken yet; assign a sequence before use.
    PowerSequence() = default;
    explicit PowerSequence(double base) : base_(base) {}

    Extended Next() {
        const int exponent = next_++;
        if (exponent > 0 && exponent <= kMaxRepeatedExponent) [[likely]] {
            running_ *= base_;
            // Rounds to a finite double: no report, the product as it is.
            if (!std::isinf(static_cast<double>(running_))) [[likely]] return running_;
        }
        return NextOutOfLine(exponent);
    }

private:
    Extended NextOutOfLine(int exponent) const;

    double base_ = 0;
    Extended running_ = 1;  // base^(next_ - 1), unreported
    int next_ = 0;
};

}  // namespace curvefit
