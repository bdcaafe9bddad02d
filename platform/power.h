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

// base^0, base^1, base^2, ... in turn as the power function computes them,
// before it looks at the range of a double: the running product up to
// kMaxRepeatedExponent, powl past it. A power beyond the range of a double
// comes back as it is, and the product goes on from it. Power, the power
// sequence and the powers of every arithmetic policy (platform/arithmetic.h)
// are computed here.
class RunningPowers {
public:
    // Base 0 with nothing taken yet; assign a sequence before use.
    RunningPowers() = default;
    explicit RunningPowers(double base) : base_(base) {}

    double Base() const { return base_; }

    Extended Next() {
        const int exponent = next_++;
        if (exponent > 0 && exponent <= kMaxRepeatedExponent) [[likely]] return running_ *= base_;
        if (exponent == 0) return running_;  // 1, whatever the base
        return OutsideRepeatedRange(base_, exponent);
    }

    // base^exponent, as the sequence gives it where it reaches.
    static Extended Nth(double base, int exponent) {
        if (exponent < 0 || exponent > kMaxRepeatedExponent) return OutsideRepeatedRange(base, exponent);
        RunningPowers powers(base);
        for (int i = 0; i < exponent; ++i) (void)powers.Next();
        return powers.Next();
    }

private:
    static Extended OutsideRepeatedRange(double base, int exponent) {
        return std::pow(static_cast<Extended>(base), static_cast<Extended>(exponent));
    }

    double base_ = 0;
    int next_ = 0;          // the exponent of the power Next returns
    Extended running_ = 1;  // base^(next_ - 1) while in the repeated range
};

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
    explicit PowerSequence(double base) : powers_(base) {}

    Extended Next() {
        const Extended power = powers_.Next();
        // Rounds to a finite double (or is a NaN): no report, the power as it is.
        if (!std::isinf(static_cast<double>(power))) [[likely]] return power;
        return BeyondDouble(power);
    }

private:
    // A power that rounds to an infinite double, as Power returns it.
    Extended BeyondDouble(Extended power) const;

    RunningPowers powers_;
};

}  // namespace curvefit
