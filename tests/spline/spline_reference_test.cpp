/*
 * Compares solved splines with ReferenceNaturalSpline on seeded random point sets of two to 51
 * points. Each set is assembled, solved through SolveSplineAndShow, and evaluated through
 * EvaluateSpline at eight evenly spaced samples per interval and at the last point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/grid_model.h"
#include "spline/assembly.h"
#include "spline/spline_eval.h"
#include "spline/spline_run.h"
#include "spline_test_support.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::ReferenceNaturalSpline;
using testing::StateWithPoints;

// Random strictly ascending abscissae with gaps of at least a tenth of the
// mean, random ordinates.
Points RandomPoints(unsigned seed, int n, double start, double meanGap) {
    std::mt19937 random(seed);
    // Gaps are uniform on [0.1, 1.9] times meanGap, so their mean is meanGap and none falls below
    // a tenth of it; the seed fixes every case.
    std::uniform_real_distribution<double> gap(0.1 * meanGap, 1.9 * meanGap);
    std::uniform_real_distribution<double> value(-5.0, 5.0);
    Points points;
    double x = start;
    for (int k = 0; k < n; ++k) {
        points.push_back({x, value(random)});
        // The gap drawn after the last point is never used.
        x += gap(random);
    }
    return points;
}

// The global-x system with its elimination against the second-derivative
// form: values at the points and between them.
TEST(SplineReference, AgreesWithTheSecondDerivativeForm) {
    const struct {
        unsigned seed;
        int n;
        double start;
        double meanGap;
    } cases[] = {
        {1, 2, 0.0, 1.0},    {2, 3, -1.0, 1.0},  {3, 5, 1.0, 0.5},
        {4, 10, -3.0, 0.7},  {5, 20, 0.0, 0.25}, {6, 35, -2.0, 0.1},
        {7, 51, -1.0, 0.05}, {8, 51, 0.0, 0.02}, {9, 51, 2.0, 0.04},
    };
    for (const auto& c : cases) {
        const Points points = RandomPoints(c.seed, c.n, c.start, c.meanGap);
        auto state = StateWithPoints(points);
        AssembleSplineSystem(*state);
        GridModel grid;
        ClearGridForRun(grid);
        ASSERT_NO_THROW(SolveSplineAndShow(*state, grid)) << "seed " << c.seed;

        const ReferenceNaturalSpline reference(points);
        double low = points[0].second, high = low;
        for (const auto& p : points) {
            low = std::min(low, p.second);
            high = std::max(high, p.second);
        }
        // The tolerance scales with the ordinate range; the 1e-300 floor keeps it positive when
        // all ordinates are equal.
        const double tolerance = 1e-6 * std::max(high - low, 1e-300);
        const SplineFigure spline = SplineFigureOf(*state);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            for (int s = 0; s < 8; ++s) {
                // s runs 0..7, so samples include each left knot but not the right one; the last
                // knot is checked apart, against its own ordinate.
                const double x = points[i].first + (points[i + 1].first - points[i].first) * s / 8;
                const auto y = EvaluateSpline(spline, x);
                ASSERT_TRUE(y.has_value()) << x;
                EXPECT_NEAR(*y, static_cast<double>(reference(x)), tolerance)
                    << "seed " << c.seed << ", x = " << x;
            }
        }
        const auto end = EvaluateSpline(spline, points.back().first);
        ASSERT_TRUE(end.has_value());
        EXPECT_NEAR(*end, points.back().second, tolerance) << "seed " << c.seed;
    }
}

}  // namespace
}  // namespace curvefit
