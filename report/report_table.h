// The fit report as the dialog shows it: a summary of (label, value) pairs,
// one plain statement, and a table (column headers and rows of cells), all
// text, ready to show and to copy as tab-separated values.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "report/fit_report.h"

namespace curvefit {

struct ReportTable {
    std::vector<std::pair<std::string, std::string>> Summary;
    std::string Statement;
    // Least squares only: one row per coefficient, named a0, a1, ...
    std::vector<std::string> CoefficientHeaders;
    std::vector<std::vector<std::string>> CoefficientRows;  // each as long as CoefficientHeaders
    std::vector<std::string> Headers;
    std::vector<std::vector<std::string>> Rows;  // each as long as Headers
};

// Least squares: one row per coefficient (value, standard error, correct
// digits) and one row per point (x, y, P(x), y - P(x)). Spline: no
// coefficient rows; one row per point (x, y, S(x), |S(x) - y|, then the
// jumps of S, S', S'' at an inner knot, empty at the two ends).
ReportTable ReportTableOf(const FitReport& report);

// No summary and no rows; the statement "no fit to report: REASON".
ReportTable NoFitReportTable(const std::string& reason);

}  // namespace curvefit
