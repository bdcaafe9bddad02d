// Helpers of the report tests: states as a Run leaves them and their reports,
// a points file loaded as the program loads it, and an independent 2-norm
// condition number.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/computation_state.h"
#include "dataset/point_file.h"
#include "ols/ols_fit.h"
#include "platform/grid_model.h"
#include "report/fit_report.h"
#include "spline/assembly.h"
#include "spline/spline_run.h"
#include "tests/support/state_support.h"

namespace curvefit::testing {

// The state after a least-squares Run of the given degree.
inline std::unique_ptr<ComputationState> LeastSquaresRun(const Points& points, int degree) {
    auto state = StateWithPoints(points, degree);
    GridModel grid(500, 500);
    FitLeastSquaresAndShow(*state, grid);
    return state;
}

// The state after a spline load and Run.
inline std::unique_ptr<ComputationState> SplineRun(const Points& points) {
    auto state = StateWithPoints(points);
    AssembleSplineSystem(*state);
    GridModel grid(500, 500);
    SolveSplineAndShow(*state, grid);
    return state;
}

// The report of the fit a Run left in the state, taken as the window takes it.
inline FitReport LeastSquaresReportOf(const ComputationState& state) {
    return ReportLeastSquares(LoadedPoints(state), PolynomialFigureOf(state));
}
inline FitReport SplineReportOf(const ComputationState& state) { return ReportSpline(SplineFigureOf(state)); }

// A file of data/ read, parsed and sorted as a load does.
inline Points DataFilePoints(const std::string& name) {
    auto state = StateWithPoints({});
    const LineList lines = ReadPointLines(std::string(CURVEFIT_DATA_DIR) + "/" + name);
    StorePoints(ParsePoints(lines), *state);
    SortPointsByX(*state);
    Points points;
    for (int k = 0; k < state->PointCount; ++k) points.push_back({state->PointTable[k][0], state->PointTable[k][1]});
    return points;
}

// lambda_max / lambda_min of a symmetric positive definite matrix by the
// cyclic Jacobi method in extended precision, rotating until every
// off-diagonal entry is negligible beside its diagonal entries
// (|a_ij| <= 1e-18 sqrt(a_ii a_jj)). That criterion makes the eigenvalues
// accurate relative to themselves, not merely to the largest, as long as
// the matrix scaled to a unit diagonal is well conditioned (Demmel and
// Veselic), so the smallest eigenvalue of a badly scaled moment matrix
// comes out right where an ordinary tridiagonal eigen solver's absolute
// error of about eps * lambda_max would swamp it.
inline long double JacobiConditionNumber(std::vector<std::vector<long double>> a) {
    const std::size_t n = a.size();
    for (int sweep = 0; sweep < 100; ++sweep) {
        bool rotated = false;
        for (std::size_t p = 0; p + 1 < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                if (std::fabs(a[p][q]) <= 1e-18L * std::sqrt(a[p][p] * a[q][q])) continue;
                rotated = true;
                const long double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
                const long double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                const long double c = 1 / std::sqrt(t * t + 1);
                const long double s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const long double kp = a[k][p], kq = a[k][q];
                    a[k][p] = c * kp - s * kq;
                    a[k][q] = s * kp + c * kq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const long double pk = a[p][k], qk = a[q][k];
                    a[p][k] = c * pk - s * qk;
                    a[q][k] = s * pk + c * qk;
                }
            }
        }
        if (!rotated) break;
    }
    long double largest = a[0][0], smallest = a[0][0];
    for (std::size_t k = 1; k < n; ++k) {
        largest = std::max(largest, a[k][k]);
        smallest = std::min(smallest, a[k][k]);
    }
    return largest / smallest;
}

}  // namespace curvefit::testing
