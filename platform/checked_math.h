// Checked extended arithmetic. Every operation is carried out in long double
// (64-bit significand, round to nearest) and a value is rounded to double
// only where it is stored. Division by zero, invalid operations and overflow
// raise the matching EMathError at the operation that faults; underflow and
// inexact results are silent. Value checks, not traps: the checks cost a few
// comparisons and leave the FPU state alone.
#pragma once

#include <cmath>
#include <limits>

#include "platform/exception.h"

namespace curvefit {

using Extended = long double;

// Only the x87 extended format gives the results this arithmetic promises;
// elsewhere (aarch64 Linux: 113 bits, many others: plain double) every
// result would differ silently. CMakeLists.txt refuses such a platform too.
static_assert(std::numeric_limits<Extended>::radix == 2 && std::numeric_limits<Extended>::digits == 64,
              "long double must be the x87 extended format (64-bit significand): the results must "
              "match the documented extended-precision arithmetic");

namespace detail {
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseOverflow();

// After a + b, a - b or a * b: a NaN from non-NaN operands is an invalid
// operation, an infinity from finite operands an overflow.
inline Extended CheckResult(Extended r, Extended a, Extended b) {
    if (!std::isfinite(r)) [[unlikely]] {
        if (std::isnan(r)) {
            if (!std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();
        } else if (std::isfinite(a) && std::isfinite(b)) {
            RaiseOverflow();
        }
    }
    return r;
}
}  // namespace detail

inline Extended Add(Extended a, Extended b) { return detail::CheckResult(a + b, a, b); }
inline Extended Sub(Extended a, Extended b) { return detail::CheckResult(a - b, a, b); }
inline Extended Mul(Extended a, Extended b) { return detail::CheckResult(a * b, a, b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0) [[unlikely]] {
        if (std::isnan(a)) return a / b;
        if (a == 0) detail::RaiseInvalidOp();
        detail::RaiseZeroDivide();
    }
    return detail::CheckResult(a / b, a, b);
}

// Rounds to double as a store does; a finite value beyond the range of a
// double is an overflow.
inline double Store(Extended v) {
    double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v)) [[unlikely]] detail::RaiseOverflow();
    return d;
}

}  // namespace curvefit
