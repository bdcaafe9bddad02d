// Evaluating the fitted polynomial at an x.
#pragma once

#include <string>

#include "core/computation_state.h"
#include "platform/arithmetic.h"

namespace curvefit {

// sum = x^i * OlsCoef[i] + sum for i = 0 .. OlsDegree, lowest power first,
// extended inside a term, stored as a double after each term. A negative
// degree gives 0. Checked, as the result box and the plot compute it, or
// quietly (the same bits wherever the checked one returns, and no report).
template <class A = CheckedArithmetic>
double EvaluatePolynomial(const ComputationState& state, double x);

extern template double EvaluatePolynomial<CheckedArithmetic>(const ComputationState& state, double x);
extern template double EvaluatePolynomial<QuietArithmetic>(const ComputationState& state, double x);

// What the polynomial result box shows for the text of its input box:
// "" for "" and for a sign alone after any spaces ("-", "  +": a number
// being typed), the constant coefficient for exactly "0", else the value.
// Raises EConvertError for a text that is not a number.
std::string PolynomialResultText(const ComputationState& state, const std::string& inputText);

}  // namespace curvefit
