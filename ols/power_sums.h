// The sums of the normal equations, sum_k x_k^p and sum_k x_k^p y_k over the
// points in table order, written once over an arithmetic policy
// (platform/arithmetic.h): each term is formed in extended precision and
// added to the running sum, which is stored as a double after every term.
// The fit takes them checked, or unchecked where a bound allows; the fit
// report takes them quietly; all give the same bits.
#pragma once

#include <algorithm>

#include "core/computation_state.h"
#include "platform/arithmetic.h"

namespace curvefit {

using PointArray = double[kMaxPoints][2];

// sum + x^p, and sum + x^p y, as the fit adds a term.
template <class A>
double AddPower(typename A::Extended power, double sum) {
    return A::Store(A::Add(power, sum));
}
template <class A>
double AddPowerTimesY(typename A::Extended power, double y, double sum) {
    return A::Store(A::Add(A::Mul(power, y), sum));
}

// The sums of the next xCount powers of x, and of the next xyCount powers
// times y, with powers[k] giving point k's powers in turn (each sequence
// is advanced max(xCount, xyCount) times): sumX[i] is the sum of every
// point's (i+1)-th power taken here, sumXY[i] that times y. Four exponents
// are summed in each pass over the points, so that their dependent chains
// of sums overlap; each sum still adds its terms in table order.
template <class A>
void SumNextPowers(const PointArray& points, int n, typename A::Powers* powers, int xCount, int xyCount, double* sumX,
                   double* sumXY) {
    const int exponents = std::max(xCount, xyCount);
    for (int done = 0; done < exponents; done += 4) {
        const int xs = std::clamp(xCount - done, 0, 4);
        const int xys = std::clamp(xyCount - done, 0, 4);
        const int steps = std::max(xs, xys);
        double x4[4] = {0.0, 0.0, 0.0, 0.0};
        double xy4[4] = {0.0, 0.0, 0.0, 0.0};
        for (int k = 0; k < n; ++k) {
            typename A::Powers sequence = powers[k];  // in registers for the pass
            const double y = points[k][1];
            // Unrolled, so that the eight sums are eight variables rather
            // than an array in memory.
#pragma GCC unroll 4
            for (int i = 0; i < 4; ++i) {
                if (i < steps) {
                    const typename A::Extended power = sequence.Next();
                    if (i < xs) x4[i] = AddPower<A>(power, x4[i]);
                    if (i < xys) xy4[i] = AddPowerTimesY<A>(power, y, xy4[i]);
                }
            }
            powers[k] = sequence;
        }
        for (int i = 0; i < xs; ++i) sumX[done + i] = x4[i];
        for (int i = 0; i < xys; ++i) sumXY[done + i] = xy4[i];
    }
}

// sums[p] = sum_k x_k^p for p = 0 .. count - 1, over the first n points.
template <class A>
void SumPowersOfX(const PointArray& points, int n, int count, double* sums) {
    typename A::Powers powers[kMaxPoints];
    for (int k = 0; k < n; ++k) powers[k] = typename A::Powers(points[k][0]);
    SumNextPowers<A>(points, n, powers, count, 0, sums, nullptr);
}

}  // namespace curvefit
