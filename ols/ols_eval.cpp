#include "ols/ols_eval.h"

#include "platform/convert.h"

namespace curvefit {

template <class A>
double EvaluatePolynomial(const PolynomialFigure& polynomial, double x) {
    double s = 0.0;
    // Term by term with explicit powers, lowest first, not Horner's rule;
    // the sequence gives each power without starting it afresh.
    typename A::Powers powers(x);
    for (const double coefficient : polynomial.Terms()) s = A::Store(A::Add(A::Mul(powers.Next(), coefficient), s));
    return s;
}

template double EvaluatePolynomial<CheckedArithmetic>(const PolynomialFigure& polynomial, double x);
template double EvaluatePolynomial<QuietArithmetic>(const PolynomialFigure& polynomial, double x);

double Residual(double y, double fitted) { return QuietArithmetic::Store(QuietArithmetic::Sub(y, fitted)); }

namespace {

// A sign alone, after any spaces: the first key of a number being typed.
bool IsLoneSign(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && first + 1 == text.size() && (text[first] == '-' || text[first] == '+');
}

}  // namespace

std::string PolynomialResultText(const PolynomialFigure& polynomial, const std::string& inputText) {
    if (inputText.empty() || IsLoneSign(inputText)) return std::string();
    // Exactly "0": the constant term, whatever the degree.
    if (inputText == "0") return FloatToStr(polynomial.Constant());
    return FloatToStr(EvaluatePolynomial(polynomial, StrToFloat(inputText)));
}

}  // namespace curvefit
