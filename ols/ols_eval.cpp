#include "ols/ols_eval.h"

#include <algorithm>

#include "platform/convert.h"

namespace curvefit {

template <class A>
double EvaluatePolynomial(const ComputationState& state, double x) {
    // The degree comes from the last Run, which keeps it within the
    // coefficients; never read past them all the same.
    const int top = std::min(state.OlsDegree, kMaxDegree);
    double s = 0.0;
    // Term by term with explicit powers, lowest first, not Horner's rule;
    // the sequence gives each power without starting it afresh.
    typename A::Powers powers(x);
    for (int i = 0; i <= top; ++i) s = A::Store(A::Add(A::Mul(powers.Next(), state.OlsCoef[i]), s));
    return s;
}

template double EvaluatePolynomial<CheckedArithmetic>(const ComputationState& state, double x);
template double EvaluatePolynomial<QuietArithmetic>(const ComputationState& state, double x);

std::string PolynomialResultText(const ComputationState& state, const std::string& inputText) {
    if (inputText.empty()) return std::string();
    // Exactly "0": the constant term, without computing 0^0.
    if (inputText == "0") return FloatToStr(state.OlsCoef[0]);
    return FloatToStr(EvaluatePolynomial(state, StrToFloat(inputText)));
}

}  // namespace curvefit
