// The fit report as text lines for the batch runner: every figure as the
// Result boxes show numbers (FloatToStr), fields of a table row separated
// by tabs.
#pragma once

#include <string>
#include <vector>

#include "report/fit_report.h"

namespace curvefit {

// Least squares: "report ols degree M points N", "rss V", "rms V",
// "max-residual V at x X", "r2 V", "adjusted-r2 V", "condition V 1-norm",
// "reliable-digits K", then "point\tx\ty\tP(x)\tresidual" per point.
// Spline: "report spline points N", "max-jump-value V at x X",
// "max-jump-slope ...", "max-jump-curvature ...", "max-point-error ...",
// "consistent yes" or "consistent no", then "knot\tx\tjump\tslope
// jump\tcurvature jump" per inner knot.
// A figure that does not exist reads "n/a" in place of its value (and of
// "V at x X"): r2 where TSS is 0, adjusted-r2 without degrees of freedom,
// the max-jump lines of a spline with no inner knot (two points).
std::vector<std::string> ReportLines(const FitReport& report);

// "report none: REASON".
std::vector<std::string> NoFitReportLines(const std::string& reason);

}  // namespace curvefit
