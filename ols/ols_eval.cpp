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

namespace {

// A sign alone, after any spaces: the first key of a number being typed.
bool IsLoneSign(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first != std::string::npos && first + 1 == text.size() && (text[first] == '-' || text[first] == '+');
}

}  // namespace

std::string PolynomialResultText(const ComputationState& state, const std::string& inputText) {
    if (inputText.empty() || IsLoneSign(inputText)) return std::string();
    // Exactly "0": the constant term, whatever the degree.
    if (inputText == "0") return FloatToStr(state.OlsCoef[0]);
    return FloatToStr(EvaluatePolynomial(state, StrToFloat(inputText)));
}

}  // namespace curvefit
