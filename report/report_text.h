// Phrases both renderings of the fit report share: the condition to three
// significant digits, a coefficient's name, and the statement of how many
// digits of the coefficients are correct.
#pragma once

#include <optional>
#include <string>

#include "report/fit_report.h"

namespace curvefit {

// Which condition number the report gives.
inline const std::string kConditionMatrix = "normal matrix scaled to unit diagonal, 1-norm estimate";

// v rounded to three significant digits, in the general float format below
// 1e6 ("446", "0.0123") and as d.ddEn above ("6.41E6"), the locale's
// decimal separator either way; "above 1E19" for none.
std::string ConditionText(const std::optional<double>& condition);

// "a" followed by the index: "a0", "a12".
std::string CoefficientName(int index);

// "every coefficient has at least K correct significant digits; the weakest
// is aI", or which coefficients have none (and which the estimate cannot
// vouch for) with the advice that holds for the case.
std::string DigitsStatement(const LeastSquaresReport& report);

}  // namespace curvefit
