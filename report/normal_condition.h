// How many digits the least-squares solve can be trusted to: an estimate of
// the condition number of the normal matrix, and the digits it leaves.
#pragma once

#include <string>
#include <vector>

#include "core/computation_state.h"

namespace curvefit {

// The norm the estimate is taken in, as the report names it.
inline const std::string kConditionNorm = "1-norm";

// An estimate of the 1-norm condition number ||A||_1 ||A^-1||_1 of the
// symmetric matrix A of the given size (row-major entries). A is factorised
// A = L L^T in extended precision (Eigen's LLT) and ||A^-1||_1 estimated from
// the factor by Hager's and Higham's method, as LAPACK's condition
// estimators do. Infinity when an entry is not finite or A is not positive
// definite to extended precision (the factorisation meets a pivot <= 0).
double SymmetricConditionEstimate(const std::vector<long double>& entries, int size);

// The estimate for the normal matrix of OlsDegree m as the fit builds it
// (entry (i, j) is the power sum of x^(i+j), before elimination), rebuilt
// here into scratch storage: the state's own NormalSystem has been
// eliminated by the Run.
double NormalMatrixCondition(const ComputationState& state);

// Significant digits of the 16 of a double that survive condition number
// kappa: K = floor(16 - log10(kappa)) clamped to 0 .. 16; 0 for an infinite
// or undefined kappa. A solve may lose about log10(kappa) digits.
int ReliableDigits(double condition);

// The plain statement for K reliable digits.
std::string ReliabilityStatement(int reliableDigits);

}  // namespace curvefit
