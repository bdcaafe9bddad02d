/*
 * Estimates how well conditioned the least-squares normal matrix is and turns the estimate into a
 * count of reliable digits and a sentence. NormalMatrixCondition rebuilds the matrix from power
 * sums of the loaded x values, and SymmetricConditionEstimate factorises it with Eigen's Cholesky
 * and inverts the reciprocal condition estimate. ReliableDigits and ReliabilityStatement then
 * convert that number for the report.
 */
#include "report/normal_condition.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <algorithm>
#include <cmath>

#include "ols/power_sums.h"
#include "platform/arithmetic.h"
#include "platform/convert.h"

namespace curvefit {

namespace {

using ExtendedMatrix = Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic>;

// Clamped so that a stray degree cannot size the matrix beyond what the fit allows.
int FittedDegree(const ComputationState& state) { return std::clamp(state.OlsDegree, 0, kMaxDegree); }

int UsablePointCount(const ComputationState& state) { return std::clamp(state.PointCount, 0, kMaxPoints); }

}  // namespace

double SymmetricConditionEstimate(const std::vector<long double>& entries, int size) {
    // A wrong size or entry count is treated like a singular matrix: infinity.
    if (size <= 0 || entries.size() != static_cast<std::size_t>(size) * size) return HUGE_VAL;
    if (!std::all_of(entries.begin(), entries.end(), [](long double v) { return std::isfinite(v); })) {
        return HUGE_VAL;
    }
    const ExtendedMatrix A = Eigen::Map<const Eigen::Matrix<Extended, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>>(
        entries.data(), size, size);
    const Eigen::LLT<ExtendedMatrix> factor(A);
    if (factor.info() != Eigen::Success) return HUGE_VAL;
    const Extended reciprocal = factor.rcond();
    // Written as a negation so that a NaN estimate also gives infinity.
    if (!(reciprocal > 0)) return HUGE_VAL;
    // For example, rcond 1e-6 gives a condition estimate of 1e6.
    return static_cast<double>(1.0L / reciprocal);
}

double NormalMatrixCondition(const ComputationState& state) {
    const int size = FittedDegree(state) + 1;
    // The fit's own sums, silently: x^0 is 1, an overflow an infinity.
    std::vector<double> sums(2 * size - 1);
    SumPowersOfX<QuietArithmetic>(state.PointTable, UsablePointCount(state), 2 * size - 1, sums.data());
    std::vector<long double> entries(static_cast<std::size_t>(size) * size);
    for (int i = 0; i < size; ++i) {
        // Entry (i, j) depends only on i + j, so (0, 2) and (1, 1) both hold the sum of x^2.
        for (int j = 0; j < size; ++j) entries[static_cast<std::size_t>(i) * size + j] = sums[i + j];
    }
    return SymmetricConditionEstimate(entries, size);
}

int ReliableDigits(double condition) {
    if (!std::isfinite(condition)) return 0;
    // For example, kappa 1e6 gives floor(10) = 10, kappa 1e20 gives -4 and clamps to 0, and kappa
    // 0.5 gives floor(16.3) = 16.
    const double digits = std::floor(16.0 - std::log10(condition));
    return static_cast<int>(std::clamp(digits, 0.0, 16.0));
}

std::string ReliabilityStatement(int reliableDigits) {
    if (reliableDigits < 1) {
        return "the normal equations have lost every digit at this degree: the coefficients are not "
               "reliable; a lower degree, or x values nearer 0, helps";
    }
    return "about " + IntToStr(reliableDigits) + " of the 16 significant digits of the coefficients are reliable";
}

}  // namespace curvefit
