/*
 * Builds the fit report's shared phrases: the condition number rounded to three significant
 * digits, coefficient names, and the statement of how many coefficient digits are correct.
 * DigitsStatement names coefficients through CoefficientName and NameList, and ends a no-digits
 * statement with the clause from AdviceText. The statements' wording passes through Translate in
 * the context "FitReport", and FillIn puts names and counts into its %1 and %2 slots.
 */
#include "report/report_text.h"

#include <cmath>
#include <vector>

#include "platform/convert.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

// "a1", "a1 and a4", "a1, a4 and a5".
std::string NameList(const std::vector<int>& indices) {
    std::vector<std::string> names;
    // Each index becomes its aN name in the order given; nothing is sorted or merged here.
    for (const int index : indices) names.push_back(CoefficientName(index));
    return ListText(names);
}

// Gives the clause that follows the last semicolon of a no-digits statement; None gives an empty
// clause.
std::string AdviceText(DigitsAdvice advice) {
    switch (advice) {
        case DigitsAdvice::LowerDegree: return Translate("FitReport", "a lower degree keeps more digits");
        case DigitsAdvice::MoveXNearerZero:
            return Translate("FitReport",
                             "the size of x costs them, so x values moved nearer 0 (for example by subtracting their "
                             "mean) keep more");
        case DigitsAdvice::MoveXAndLowerDegree:
            return Translate("FitReport",
                             "x values moved nearer 0 (for example by subtracting their mean) and a lower degree keep "
                             "more");
        case DigitsAdvice::None: break;
    }
    return std::string();
}

}  // namespace

// A positive finite value is split into a decimal exponent and a mantissa rounded to two decimals:
// 6413700 gives exponent 6 and mantissa round(641.37)/100 = 6.41, shown as 6.41E6.
std::string ConditionText(const std::optional<double>& condition) {
    if (!condition) return Translate("FitReport", "above 1E19");
    const double value = *condition;
    // Zero, negatives, NaN and infinities have no finite base-10 logarithm, so they skip the
    // rounding and go straight to the float format.
    if (!(value > 0) || !std::isfinite(value)) return FloatToStr(value);
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = std::round(value / std::pow(10.0, exponent) * 100) / 100;
    // Renormalising keeps the mantissa below 10: 9996 gives exponent 3 and mantissa 10.0, then 1.0
    // with exponent 4, shown as 10000.
    if (mantissa >= 10) {  // 9.996 rounds up to 10.0
        mantissa /= 10;
        ++exponent;
    }
    // Below 1e6 the rounded value itself is printed, so 0.012345 (exponent -2, mantissa 1.23)
    // shows as 0.0123.
    if (exponent < 6) return FloatToStr(mantissa * std::pow(10.0, exponent));
    return FloatToStr(mantissa) + "E" + IntToStr(exponent);
}

std::string CoefficientName(int index) { return "a" + IntToStr(index); }

std::string DigitsStatement(const LeastSquaresReport& report) {
    // A report with no coefficients gets the empty statement.
    if (report.Coefficients.empty()) return std::string();
    // ReliableDigits and WeakestCoefficient are taken from the report as given; only the wording
    // depends on whether the count is 1.
    if (report.ReliableDigits > 0) {
        const std::string weakest = CoefficientName(report.WeakestCoefficient);
        if (report.ReliableDigits == 1)
            return FillIn(
                Translate("FitReport", "every coefficient has at least 1 correct significant digit; the weakest is %1"),
                {weakest});
        return FillIn(
            Translate("FitReport", "every coefficient has at least %1 correct significant digits; the weakest is %2"),
            {IntToStr(report.ReliableDigits), weakest});
    }
    std::vector<int> lost, unvouched;
    for (int i = 0; i < static_cast<int>(report.Coefficients.size()); ++i) {
        const CoefficientFigures& c = report.Coefficients[i];
        // A coefficient the estimate does not vouch for goes only into unvouched, whatever its
        // CorrectDigits; a vouched one with digits above 0 is named in neither list.
        if (!c.Vouched)
            unvouched.push_back(i);
        else if (c.CorrectDigits == 0)
            lost.push_back(i);
    }
    std::string text;
    if (!lost.empty()) {
        text = FillIn(lost.size() == 1 ? Translate("FitReport", "%1 has no correct significant digit")
                                       : Translate("FitReport", "%1 have no correct significant digit"),
                      {NameList(lost)});
    }
    if (!unvouched.empty()) {
        const std::string untrusted = FillIn(
            Translate("FitReport",
                      "for %1 the error estimate itself cannot be trusted at this condition, so no digit is claimed"),
            {NameList(unvouched)});
        // With both lists filled the clauses join as "a1 has no correct significant digit; for a4
        // the error estimate ...".
        text = text.empty() ? untrusted : FillIn(Translate("FitReport", "%1; %2"), {text, untrusted});
    }
    // The advice clause closes every statement of this branch.
    return FillIn(Translate("FitReport", "%1; %2"), {text, AdviceText(report.Advice)});
}

}  // namespace curvefit
