// How many significant digits of each least-squares coefficient are correct,
// measured after the fact, and the figures that come from the same
// factorisation: the condition of the normal matrix and the factors of the
// coefficients' standard errors.
//
// The estimate compares the coefficients with the exact least-squares
// polynomial of the points as stored (the doubles in the point table): the
// normal equations' residual Xᵀ(y - X a) is formed in 113-bit arithmetic, so
// that it is exact to far below any error the fit can make, and one solve
// with a QR factorisation of the column-scaled X in extended precision turns
// it into a correction δ ≈ a* - a. A second residual and solve from a + δ
// checks the first: where the correction does not shrink, the factorisation
// is too coarse for the problem and the coefficient is not vouched for.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace curvefit {

// The largest number of correct significant digits claimed: all that the
// general float format shows.
inline constexpr int kMaxCorrectDigits = 15;

// Beyond this the condition is not estimated (extended precision carries
// about 19 digits): "above 1E19".
inline constexpr double kConditionLimit = 1e19;

struct CoefficientAccuracy {
    // Per coefficient a_0 .. a_m.
    std::vector<double> ErrorEstimate;  // |a_i - a*_i| as estimated; NaN where not vouched for
    std::vector<int> CorrectDigits;     // 0 .. kMaxCorrectDigits; 0 where not vouched for
    std::vector<bool> Vouched;          // whether the estimate can be trusted
    // sqrt([(XᵀX)⁻¹]_ii): the standard error of a_i is the residual standard
    // deviation times this. None where X has no full column rank in
    // extended precision.
    std::vector<std::optional<double>> StandardErrorFactor;
    // 1-norm condition estimate of the normal matrix scaled to unit
    // diagonal; none when it is above kConditionLimit or cannot be formed.
    std::optional<double> ScaledCondition;
    // Only looked at where some coefficient has no correct digit: whether
    // moving the x values to their mean would make the scaled normal matrix
    // at least a hundred times better conditioned (the loss comes from the
    // size of x), and whether it would then be within reach of the fit's
    // arithmetic.
    bool CenteringHelps = false;
    bool CenteredStillTooIll = false;
};

// x, y: the points (equal lengths, at least one); coefficients: a_0 .. a_m
// as the fit stored them (m + 1 of them, at most x.size()).
CoefficientAccuracy EstimateCoefficientAccuracy(std::span<const double> x, std::span<const double> y,
                                                std::span<const double> coefficients);

// The digits of a coefficient whose estimated error is `error`, against the
// exact value `exact`: floor(-log10(|error| / |exact|)) within 0 .. 15, 15
// for no error, 0 for a non-zero error on an exact 0.
int CorrectDigitsOf(long double error, long double exact);

}  // namespace curvefit
