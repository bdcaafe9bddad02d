// How many significant digits of each least-squares coefficient are correct,
// measured after the fact, and the figures that come from the same
// factorisation: the condition of the normal matrix and the factors of the
// coefficients' standard errors.
//
// The method: corrected seminormal equations on the QR factorisation of the
// column-scaled powers, with the residual in 113-bit arithmetic. The symbols:
// - X: the n x (m + 1) matrix of the powers x_k^j of the points as stored
//   (the doubles in the point table), j = 0 .. m; y: their y values; a: the
//   coefficients as the fit stored them; a*: the exact least-squares
//   coefficients of those points, the reference the digits are counted
//   against.
// - D: the diagonal matrix that scales each column of X to unit norm,
//   D_jj = 1 / ||X e_j||, so that X D does not see the units of x.
// - X D = Q R: Householder QR in extended precision, R upper triangular;
//   RᵀR = D XᵀX D is the normal matrix scaled to unit diagonal, and only R
//   is kept (hence seminormal: the solve goes through R and Rᵀ, never Q).
// - g = Xᵀ(y - X a): the normal equations' residual, formed in 113-bit
//   arithmetic, exact far below any error the fit can make.
// - RᵀR z = D g, δ = D z: one correction, δ ≈ a* - a.
// The correction is taken twice: δ₁ from a, δ₂ from a + δ₁. Where the second
// does not shrink against the first, the factorisation is too coarse for the
// problem and the coefficient is not vouched for; otherwise its error is
// estimated as |δ₁ + δ₂| against a* ≈ a + δ₁ + δ₂.
#pragma once

#include <cmath>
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

// 113-bit significand: the compiler's software quadruple precision (the
// runtime's soft-float routines; only + - * / and comparisons are used, so
// no maths library is needed and any x86-64 compiler builds it).
using Quad = __float128;

// What one coefficient's two corrections say of it.
struct CorrectionVerdict {
    bool Vouched = false;
    double ErrorEstimate = NAN;  // |δ₁ + δ₂| where vouched
    int CorrectDigits = 0;       // 0 where not vouched
};

// The verdict on a coefficient `fitted` from its corrections `first` (δ₁)
// and `second` (δ₂): vouched when both are finite and δ₂ shrank to at most
// half δ₁, or is below 1e-20 of the corrected coefficient (the residual's
// own rounding, whatever δ₁); the digits are those of δ₁ + δ₂ against
// fitted + δ₁ + δ₂.
CorrectionVerdict JudgeCorrections(Quad fitted, Quad first, Quad second);

// The digits of a coefficient whose estimated error is `error`, against the
// exact value `exact`: floor(-log10(|error| / |exact|)) within 0 .. 15, 15
// for no error, 0 for a non-zero error on an exact 0.
int CorrectDigitsOf(long double error, long double exact);

}  // namespace curvefit
