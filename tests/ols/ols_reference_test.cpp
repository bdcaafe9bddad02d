/*
 * Checks the program's normal-equation fit against an independent least-squares solution computed
 * by Householder QR in long double. The reference builds the Vandermonde system, reflects it to
 * upper-triangular form and back-substitutes. The test runs noisy cubic data through degrees 0 to
 * 5 and demands agreement within a tolerance scaled to the largest reference coefficient.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ols/ols_fit.h"
#include "tests/support/state_support.h"
#include "platform/grid_model.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::StateWithPoints;

// Least squares by Householder QR of the Vandermonde matrix in long double:
// never forms the normal equations.
std::vector<long double> HouseholderLeastSquares(const Points& points, int degree) {
    const int rows = static_cast<int>(points.size());
    const int cols = degree + 1;
    // Row r of A is 1, x, x^2, ... for point r, and b holds the y values.
    std::vector<std::vector<long double>> A(rows, std::vector<long double>(cols));
    std::vector<long double> b(rows);
    for (int r = 0; r < rows; ++r) {
        long double power = 1;
        for (int c = 0; c < cols; ++c) {
            A[r][c] = power;
            power *= points[r].first;
        }
        b[r] = points[r].second;
    }
    // Column k's reflection zeroes A below row k, leaving R in the top cols rows.
    for (int k = 0; k < cols; ++k) {
        long double norm = 0;
        for (int r = k; r < rows; ++r) norm += A[r][k] * A[r][k];
        norm = std::sqrt(norm);
        // Taking alpha opposite in sign to A[k][k] makes v[k] a sum of like-signed magnitudes, so
        // it never cancels.
        const long double alpha = A[k][k] > 0 ? -norm : norm;
        std::vector<long double> v(rows, 0);
        v[k] = A[k][k] - alpha;
        for (int r = k + 1; r < rows; ++r) v[r] = A[r][k];
        long double vv = 0;
        for (int r = k; r < rows; ++r) vv += v[r] * v[r];
        // vv is zero only when column k is zero from row k down, so there is nothing to reflect.
        if (vv == 0) continue;
        // Applies I - 2 v v^T / vv through an accessor yielding a reference, so one body serves
        // each column of A and b.
        auto reflect = [&](auto&& get) {
            long double dot = 0;
            for (int r = k; r < rows; ++r) dot += v[r] * get(r);
            const long double scale = 2 * dot / vv;
            for (int r = k; r < rows; ++r) get(r) -= scale * v[r];
        };
        for (int c = k; c < cols; ++c) reflect([&](int r) -> long double& { return A[r][c]; });
        reflect([&](int r) -> long double& { return b[r]; });
    }
    std::vector<long double> x(cols);
    // Back substitution solves R x = Q^T b from the last coefficient up.
    for (int i = cols - 1; i >= 0; --i) {
        long double s = b[i];
        for (int j = i + 1; j < cols; ++j) s -= A[i][j] * x[j];
        x[i] = s / A[i][i];
    }
    return x;
}

TEST(OlsReference, NormalEquationsAgreeWithHouseholderQr) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> abscissa(-2.0, 2.0);
        std::uniform_real_distribution<double> noise(-0.5, 0.5);
        Points points;
        for (int k = 0; k < 40; ++k) {
            const double x = abscissa(random);
            points.push_back({x, 1 - 2 * x + 0.5 * x * x * x + noise(random)});
        }
        for (int m = 0; m <= 5; ++m) {
            auto state = StateWithPoints(points, m);
            GridModel grid(500, 500);
            FitLeastSquaresAndShow(*state, grid);
            const std::vector<long double> reference = HouseholderLeastSquares(points, m);
            long double scale = 0;
            for (long double c : reference) scale = std::max(scale, std::fabs(c));
            for (int i = 0; i <= m; ++i) {
                // With coefficients up to about 2, the tolerance is about 2e-9.
                EXPECT_NEAR(state->OlsCoef[i], static_cast<double>(reference[i]),
                            1e-9 * static_cast<double>(scale))
                    << "seed " << seed << ", degree " << m << ", a" << i;
            }
        }
    }
}

}  // namespace
}  // namespace curvefit
