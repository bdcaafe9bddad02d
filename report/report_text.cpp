#include "report/report_text.h"

#include <cmath>
#include <vector>

#include "platform/convert.h"

namespace curvefit {

namespace {

// "a1", "a1 and a4", "a1, a4 and a5".
std::string NameList(const std::vector<int>& indices) {
    std::string list;
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (k > 0) list += k + 1 == indices.size() ? " and " : ", ";
        list += CoefficientName(indices[k]);
    }
    return list;
}

std::string AdviceText(DigitsAdvice advice) {
    switch (advice) {
        case DigitsAdvice::LowerDegree: return "a lower degree keeps more digits";
        case DigitsAdvice::MoveXNearerZero:
            return "the size of x costs them, so x values moved nearer 0 (for example by subtracting their "
                   "mean) keep more";
        case DigitsAdvice::MoveXAndLowerDegree:
            return "x values moved nearer 0 (for example by subtracting their mean) and a lower degree keep "
                   "more";
        case DigitsAdvice::None: break;
    }
    return std::string();
}

}  // namespace

std::string ConditionText(const std::optional<double>& condition) {
    if (!condition) return "above 1E19";
    const double value = *condition;
    if (!(value > 0) || !std::isfinite(value)) return FloatToStr(value);
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = std::round(value / std::pow(10.0, exponent) * 100) / 100;
    if (mantissa >= 10) {  // 9.996 rounds up to 10.0
        mantissa /= 10;
        ++exponent;
    }
    if (exponent < 6) return FloatToStr(mantissa * std::pow(10.0, exponent));
    return FloatToStr(mantissa) + "E" + IntToStr(exponent);
}

std::string CoefficientName(int index) { return "a" + IntToStr(index); }

std::string DigitsStatement(const LeastSquaresReport& report) {
    if (report.Coefficients.empty()) return std::string();
    if (report.ReliableDigits > 0) {
        return "every coefficient has at least " + IntToStr(report.ReliableDigits) +
               " correct significant digit" + (report.ReliableDigits == 1 ? "" : "s") + "; the weakest is " +
               CoefficientName(report.WeakestCoefficient);
    }
    std::vector<int> lost, unvouched;
    for (int i = 0; i < static_cast<int>(report.Coefficients.size()); ++i) {
        const CoefficientFigures& c = report.Coefficients[i];
        if (!c.Vouched)
            unvouched.push_back(i);
        else if (c.CorrectDigits == 0)
            lost.push_back(i);
    }
    std::string text;
    if (!lost.empty()) {
        text = NameList(lost) + (lost.size() == 1 ? " has" : " have") + " no correct significant digit";
    }
    if (!unvouched.empty()) {
        if (!text.empty()) text += "; ";
        text += "for " + NameList(unvouched) +
                " the error estimate itself cannot be trusted at this condition, so no digit is claimed";
    }
    return text + "; " + AdviceText(report.Advice);
}

}  // namespace curvefit
