// Evaluating a least-squares polynomial (ols/polynomial_figure.h) at an x,
// and a point's residual from it.
#pragma once

#include <string>

#include "ols/polynomial_figure.h"
#include "platform/arithmetic.h"

namespace curvefit {

// sum = x^i * a_i + sum for each term i = 0 .. m, lowest power first,
// extended inside a term, stored as a double after each term. No terms
// (a negative degree) give 0. Checked, as the result box and the plot
// compute it, or quietly (the same bits wherever the checked one returns,
// and no report).
template <class A = CheckedArithmetic>
double EvaluatePolynomial(const PolynomialFigure& polynomial, double x);

extern template double EvaluatePolynomial<CheckedArithmetic>(const PolynomialFigure& polynomial, double x);
extern template double EvaluatePolynomial<QuietArithmetic>(const PolynomialFigure& polynomial, double x);

// The residual y - P(x) of a point, given P(x): extended, stored once,
// silently (an infinity or NaN as the operation gives it).
double Residual(double y, double fitted);

// What the polynomial result box shows for the text of its input box:
// "" for "" and for a sign alone after any spaces ("-", "  +": a number
// being typed), the constant coefficient for exactly "0", else the value.
// Raises EConvertError for a text that is not a number.
std::string PolynomialResultText(const PolynomialFigure& polynomial, const std::string& inputText);

}  // namespace curvefit
