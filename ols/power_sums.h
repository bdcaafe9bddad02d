// The sums of the normal equations, sum_k x_k^p and sum_k x_k^p y_k over the
// points in table order, written once over an arithmetic policy
// (platform/arithmetic.h): each term is formed in extended precision and
// added to the running sum, which is stored as a double after every term.
// The fit takes them checked, or unchecked where a bound allows, with the
// same bits.
#pragma once

#include <algorithm>

#include "core/computation_state.h"
#include "platform/arithmetic.h"

namespace curvefit {

using PointArray = double[kMaxPoints][2];

// sum + x^p, and sum + x^p y, as the fit adds a term. Always inlined: a
// call per term would cost more than the term.
template <class A>
[[gnu::always_inline]] inline double AddPower(typename A::Extended power, double sum) {
    return A::Store(A::Add(power, sum));
}
template <class A>
[[gnu::always_inline]] inline double AddPowerTimesY(typename A::Extended power, double y, double sum) {
    return A::Store(A::Add(A::Mul(power, y), sum));
}

// The next sum of x^p, or of x^p y, with powers[k] giving point k's powers
// in turn: one sum at a time, as the build's walk takes them.
template <class A>
double NextPowerSum(const PointArray& points, int n, typename A::Powers* powers, bool timesY) {
    double sum = 0.0;
    if (timesY) {
        for (int k = 0; k < n; ++k) sum = AddPowerTimesY<A>(powers[k].Next(), points[k][1], sum);
    } else {
        for (int k = 0; k < n; ++k) sum = AddPower<A>(powers[k].Next(), sum);
    }
    return sum;
}

// The same sums for the next xCount powers of x and the next xyCount powers
// times y at once (each sequence advanced max(xCount, xyCount) times), into
// sumX[0 ..] and sumXY[0 ..]: four exponents in each pass over the points,
// so that their dependent chains of sums overlap.
template <class A>
void SumNextPowers(const PointArray& points, int n, typename A::Powers* powers, int xCount, int xyCount, double* sumX,
                   double* sumXY) {
    constexpr int kBlock = 4;
    for (int done = 0; done < std::max(xCount, xyCount); done += kBlock) {
        const int xs = std::clamp(xCount - done, 0, kBlock);
        const int xys = std::clamp(xyCount - done, 0, kBlock);
        const int steps = std::max(xs, xys);
        double x[kBlock] = {};
        double xy[kBlock] = {};
        for (int k = 0; k < n; ++k) {
            // A copy of the point's sequence stays in registers for the pass.
            typename A::Powers sequence = powers[k];
            // Unrolled (as the copy at the end), so that the sums are
            // variables rather than an array in memory.
#pragma GCC unroll 4
            for (int i = 0; i < kBlock; ++i) {
                if (i < steps) {
                    const typename A::Extended power = sequence.Next();
                    if (i < xs) x[i] = AddPower<A>(power, x[i]);
                    if (i < xys) xy[i] = AddPowerTimesY<A>(power, points[k][1], xy[i]);
                }
            }
            powers[k] = sequence;
        }
#pragma GCC unroll 4
        for (int i = 0; i < kBlock; ++i) {
            if (i < xs) sumX[done + i] = x[i];
            if (i < xys) sumXY[done + i] = xy[i];
        }
    }
}

}  // namespace curvefit
