#include "ols/ols_eval.h"

#include <algorithm>

#include "platform/checked_math.h"
#include "platform/convert.h"
#include "platform/power.h"

namespace curvefit {

double EvaluatePolynomial(const ComputationState& state, double x) {
    // The degree comes from the last Run, which keeps it within the
    // coefficients; never read past them all the same.
    const int top = std::min(state.OlsDegree, kMaxDegree);
    double s = 0.0;
    // Term by term with explicit powers, lowest first, not Horner's rule;
    // the sequence gives each Power(x, i) without starting it afresh.
    PowerSequence powers(x);
    for (int i = 0; i <= top; ++i) s = Store(Add(Mul(powers.Next(), state.OlsCoef[i]), s));
    return s;
}

std::string PolynomialResultText(const ComputationState& state, const std::string& inputText) {
    if (inputText.empty()) return std::string();
    // Exactly "0": the constant term, without computing 0^0.
    if (inputText == "0") return FloatToStr(state.OlsCoef[0]);
    return FloatToStr(EvaluatePolynomial(state, StrToFloat(inputText)));
}

}  // namespace curvefit
