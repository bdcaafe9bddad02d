// The arithmetic policies. Every computation whose result must be the fit's
// bits (the power sums, the polynomial and the spline at an x, the
// elimination's factors and row update, the back substitution) is written
// once, as a template over one of these. All three compute the same
// operations on the same 64-bit-significand format, so they give the same
// bits wherever they return; they differ only in what happens at a fault:
//
// - CheckedArithmetic: division by zero, invalid operations and overflow
//   raise EZeroDivide, EInvalidOp, EOverflow at the operation that faults
//   (platform/checked_math.h), and the powers are the power function's, with
//   its reports (platform/power.h). What every command computes with.
// - QuietArithmetic: nothing is reported or raised: x^0 is 1 for every x, a
//   power beyond the range of a double is an infinity signed as the product,
//   and an operation that would fault gives the infinity or NaN it produces.
//   For what only looks at a fit (the fit report) without disturbing the
//   command that is running.
// - UncheckedArithmetic: the quiet operations, and powers as the power
//   function computes them before it looks at the range of a double, for
//   where a bound proves that nothing can fault and no power leave it.
//
// A policy is a type with static members: the extended type `Extended`; the
// operations `Add`, `Sub`, `Mul`, `Div`; `Store`, which rounds to double as a
// store does; the power sequence `Powers` (base^0, base^1, ... in turn) and
// `Power(base, exponent)`. The templates use nothing else, so an arithmetic
// in software with the same 64-bit significand would come in here, as the
// operations of these policies, without touching a template.
#pragma once

#include <cmath>

#include "platform/checked_math.h"
#include "platform/power.h"

namespace curvefit {

struct CheckedArithmetic {
    using Extended = curvefit::Extended;

    static Extended Add(Extended a, Extended b) { return curvefit::Add(a, b); }
    static Extended Sub(Extended a, Extended b) { return curvefit::Sub(a, b); }
    static Extended Mul(Extended a, Extended b) { return curvefit::Mul(a, b); }
    static Extended Div(Extended a, Extended b) { return curvefit::Div(a, b); }
    static double Store(Extended v) { return curvefit::Store(v); }

    // Every power, x^0 and an overflow included, is decided by the power
    // function alone: a change to what it reports is a change there.
    using Powers = PowerSequence;
    static Extended Power(double base, int exponent) { return curvefit::Power(base, exponent); }
};

struct QuietArithmetic {
    using Extended = curvefit::Extended;

    static Extended Add(Extended a, Extended b) { return a + b; }
    static Extended Sub(Extended a, Extended b) { return a - b; }
    static Extended Mul(Extended a, Extended b) { return a * b; }
    static Extended Div(Extended a, Extended b) { return a / b; }
    static double Store(Extended v) { return static_cast<double>(v); }

    // The power function's values wherever it returns one, at every
    // exponent: a power beyond the range of a double is its infinity, signed
    // as the product, while the running product goes on from the finite
    // extended value.
    class Powers : RunningPowers {
    public:
        using RunningPowers::RunningPowers;

        Extended Next() { return WithinDouble(RunningPowers::Next()); }
    };
    static Extended Power(double base, int exponent) { return WithinDouble(RunningPowers::Nth(base, exponent)); }

private:
    // A power as the power function returns it, without its report.
    static Extended WithinDouble(Extended power) {
        if (std::isinf(Store(power))) [[unlikely]] return std::copysign(HUGE_VALL, power);
        return power;
    }
};

struct UncheckedArithmetic : QuietArithmetic {
    using Powers = RunningPowers;
    static Extended Power(double base, int exponent) { return RunningPowers::Nth(base, exponent); }
};

}  // namespace curvefit
