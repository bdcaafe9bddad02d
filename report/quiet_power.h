// Integer powers computed exactly as the power function computes them, but
// without its reports and without its overflow fault: x^0 is 1 for every x
// (0 included) and a power beyond the range of a double is an infinity
// signed as the product. Nothing here touches the report hook or the
// command's "one overflow report" flag, so a report can evaluate the fit
// while the user's command goes on undisturbed.
#pragma once

#include <cmath>

#include "platform/checked_math.h"

namespace curvefit {

// base^0, base^1, base^2, ... in turn: a running product in extended
// precision, r = r * base per step, left to right, as the power function's
// repeated products. Where the power function returns a value, the value
// here is the same bits.
class QuietPowerSequence {
public:
    explicit QuietPowerSequence(double base) : base_(base) {}

    Extended Next() {
        if (started_) running_ *= base_;
        started_ = true;
        // Beyond a double: the power function's infinity, signed as the product.
        if (std::isinf(static_cast<double>(running_))) return std::copysign(HUGE_VALL, running_);
        return running_;
    }

private:
    double base_;
    Extended running_ = 1;
    bool started_ = false;
};

// base^exponent for 0 <= exponent, as the sequence gives it.
inline Extended QuietPower(double base, int exponent) {
    QuietPowerSequence powers(base);
    Extended power = powers.Next();
    for (int i = 0; i < exponent; ++i) power = powers.Next();
    return power;
}

}  // namespace curvefit
