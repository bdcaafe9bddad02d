#include "report/report_table.h"

#include <optional>

#include "platform/convert.h"
#include "report/report_text.h"

namespace curvefit {

namespace {

const std::string kNotAvailable = "n/a";

std::string ValueOrNotAvailable(const std::optional<double>& value) {
    return value ? FloatToStr(*value) : kNotAvailable;
}

std::string LocatedText(const std::optional<LocatedMaximum>& largest, const std::string& absent) {
    return largest ? FloatToStr(largest->Value) + " at x = " + FloatToStr(largest->X) : absent;
}

std::string ConsistencyStatement(bool consistent) {
    if (consistent) {
        return "the solve is consistent: every jump at the inner knots, every error at the points and "
               "the curvature at both ends are within 1e-9 of the data's scale";
    }
    return "the solve is not consistent: jumps at the inner knots, errors at the points or the curvature "
           "at the ends exceed 1e-9 of the data's scale; the data are near the limits of the arithmetic";
}

ReportTable TableOf(const LeastSquaresReport& r) {
    ReportTable table;
    table.Summary = {
        {"Fit", "least-squares polynomial of degree " + IntToStr(r.Degree)},
        {"Points", IntToStr(r.PointCount)},
        {"Residual sum of squares", FloatToStr(r.ResidualSumOfSquares)},
        {"RMS residual", ValueOrNotAvailable(r.RootMeanSquare)},
        {"Largest |residual|", LocatedText(r.LargestResidual, kNotAvailable)},
        {"Residual standard deviation", ValueOrNotAvailable(r.ResidualSd)},
        {"R²", ValueOrNotAvailable(r.RSquared)},
        {"Adjusted R²", ValueOrNotAvailable(r.AdjustedRSquared)},
        {"Condition of the scaled normal matrix (1-norm)", ConditionText(r.Condition)},
        {"Fewest correct digits", IntToStr(r.ReliableDigits) + " of 15, in " + CoefficientName(r.WeakestCoefficient)},
    };
    table.Statement = DigitsStatement(r);
    table.CoefficientHeaders = {"value", "standard error", "correct digits"};
    for (const CoefficientFigures& c : r.Coefficients) {
        table.CoefficientRows.push_back({FloatToStr(c.Value), ValueOrNotAvailable(c.StandardError),
                                         c.Vouched ? IntToStr(c.CorrectDigits) : IntToStr(0) + " (not vouched for)"});
    }
    table.Headers = {"x", "y", "P(x)", "y - P(x)"};
    for (const PointResidual& p : r.Points) {
        table.Rows.push_back({FloatToStr(p.X), FloatToStr(p.Y), FloatToStr(p.Fitted), FloatToStr(p.Residual)});
    }
    return table;
}

ReportTable TableOf(const SplineReport& r) {
    const std::string noKnot = "n/a (no inner knot)";
    ReportTable table;
    table.Summary = {
        {"Fit", "natural cubic spline"},
        {"Points", IntToStr(r.PointCount)},
        {"Largest jump of S", LocatedText(r.LargestValueJump, noKnot)},
        {"Largest jump of S'", LocatedText(r.LargestSlopeJump, noKnot)},
        {"Largest jump of S''", LocatedText(r.LargestCurvatureJump, noKnot)},
        {"Largest |S(x) - y|", LocatedText(r.LargestPointError, kNotAvailable)},
        {"Largest |S''| at the ends", LocatedText(r.LargestEndCurvature, kNotAvailable)},
        {"Value scale: max |y|", FloatToStr(r.Scales.Value)},
        {"Slope scale: max |y| / shortest interval", FloatToStr(r.Scales.Slope)},
        {"Curvature scale: max |y| / shortest interval²", FloatToStr(r.Scales.Curvature)},
        {"Consistent", r.Consistent ? "yes" : "no"},
    };
    table.Statement = ConsistencyStatement(r.Consistent);
    table.Headers = {"x", "y", "S(x)", "|S(x) - y|", "jump of S", "jump of S'", "jump of S''"};
    // Point k (1 .. n - 2) is inner knot k - 1.
    for (std::size_t k = 0; k < r.Points.size(); ++k) {
        const SplinePointError& p = r.Points[k];
        std::vector<std::string> row = {FloatToStr(p.X), FloatToStr(p.Y), FloatToStr(p.Fitted), FloatToStr(p.Error)};
        if (k >= 1 && k <= r.Knots.size()) {
            const KnotJumps& knot = r.Knots[k - 1];
            row.insert(row.end(), {FloatToStr(knot.Value), FloatToStr(knot.Slope), FloatToStr(knot.Curvature)});
        } else {
            row.insert(row.end(), 3, std::string());
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace

ReportTable ReportTableOf(const FitReport& report) {
    return std::visit([](const auto& r) { return TableOf(r); }, report);
}

ReportTable NoFitReportTable(const std::string& reason) {
    ReportTable table;
    table.Statement = "no fit to report: " + reason;
    return table;
}

}  // namespace curvefit
