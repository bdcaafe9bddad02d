// Shared helpers of the spline tests: a copy of a state and an independent
// natural spline.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "core/computation_state.h"
#include "tests/support/state_support.h"

namespace curvefit::testing {

inline std::unique_ptr<ComputationState> CopyOf(const ComputationState& state) {
    return std::make_unique<ComputationState>(state);
}

// The natural cubic spline through the points by the classic second-derivative
// form: a tridiagonal system for the second derivatives at the points (zero at
// both ends), solved in long double, each piece evaluated relative to its left
// point. Shares nothing with the global-x system under test.
class ReferenceNaturalSpline {
public:
    explicit ReferenceNaturalSpline(const Points& points) {
        for (const auto& [x, y] : points) {
            X.push_back(x);
            Y.push_back(y);
        }
        const std::size_t n = X.size();
        Second.assign(n, 0.0L);
        if (n < 3) return;
        // Thomas algorithm on the inner unknowns 1 .. n-2.
        std::vector<long double> diag(n), upper(n), rhs(n);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const long double hl = X[i] - X[i - 1];
            const long double hr = X[i + 1] - X[i];
            diag[i] = 2.0L * (hl + hr);
            upper[i] = hr;
            rhs[i] = 6.0L * ((Y[i + 1] - Y[i]) / hr - (Y[i] - Y[i - 1]) / hl);
        }
        for (std::size_t i = 2; i + 1 < n; ++i) {
            const long double lower = X[i] - X[i - 1];
            const long double w = lower / diag[i - 1];
            diag[i] -= w * upper[i - 1];
            rhs[i] -= w * rhs[i - 1];
        }
        for (std::size_t i = n - 2; i >= 1; --i) {
            Second[i] = (rhs[i] - upper[i] * Second[i + 1]) / diag[i];
            if (i == 1) break;
        }
    }

    long double operator()(long double x) const {
        std::size_t i = 0;
        while (i + 2 < X.size() && x > X[i + 1]) ++i;
        const long double h = X[i + 1] - X[i];
        const long double left = X[i + 1] - x;
        const long double right = x - X[i];
        return Second[i] * left * left * left / (6.0L * h) +
               Second[i + 1] * right * right * right / (6.0L * h) +
               (Y[i] / h - Second[i] * h / 6.0L) * left +
               (Y[i + 1] / h - Second[i + 1] * h / 6.0L) * right;
    }

private:
    std::vector<long double> X, Y, Second;
};

}  // namespace curvefit::testing
