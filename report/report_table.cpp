/*
 * Renders a fit report as the dialog's translated table: summary label-value pairs, a statement,
 * coefficient rows for least squares, and a row per point. ReportTableOf dispatches on the
 * FitReport alternative to one of two TableOf overloads, and NoFitReportTable gives a table with
 * only the statement. Numbers go through FloatToStr as in the text lines; labels go through
 * Translate.
 */
#include "report/report_table.h"

#include <optional>

#include "platform/convert.h"
#include "platform/translate.h"
#include "report/report_text.h"

namespace curvefit {

namespace {

// Translated here, whereas the batch lines keep "n/a" fixed.
std::string NotAvailable() { return Translate("FitReport", "n/a"); }

std::string ValueOrNotAvailable(const std::optional<double>& value) {
    return value ? FloatToStr(*value) : NotAvailable();
}

// The caller supplies the absent text, so the spline's jump rows can say that there is no inner
// knot instead of a plain n/a.
std::string LocatedText(const std::optional<LocatedMaximum>& largest, const std::string& absent) {
    return largest ? FillIn(Translate("FitReport", "%1 at x = %2"), {FloatToStr(largest->Value), FloatToStr(largest->X)})
                   : absent;
}

std::string ConsistencyStatement(bool consistent) {
    if (consistent) {
        return Translate("FitReport",
                         "the solve is consistent: every jump at the inner knots, every error at the points and "
                         "the curvature at both ends are within 1e-9 of the data's scale");
    }
    return Translate("FitReport",
                     "the solve is not consistent: jumps at the inner knots, errors at the points or the curvature "
                     "at the ends exceed 1e-9 of the data's scale; the data are near the limits of the arithmetic");
}

ReportTable TableOf(const LeastSquaresReport& r) {
    ReportTable table;
    table.Summary = {
        {Translate("FitReport", "Fit"),
         FillIn(Translate("FitReport", "least-squares polynomial of degree %1"), {IntToStr(r.Degree)})},
        {Translate("FitReport", "Points"), IntToStr(r.PointCount)},
        {Translate("FitReport", "Residual sum of squares"), FloatToStr(r.ResidualSumOfSquares)},
        {Translate("FitReport", "RMS residual"), ValueOrNotAvailable(r.RootMeanSquare)},
        {Translate("FitReport", "Largest |residual|"), LocatedText(r.LargestResidual, NotAvailable())},
        {Translate("FitReport", "Residual standard deviation"), ValueOrNotAvailable(r.ResidualSd)},
        {Translate("FitReport", "R²"), ValueOrNotAvailable(r.RSquared)},
        {Translate("FitReport", "Adjusted R²"), ValueOrNotAvailable(r.AdjustedRSquared)},
        {Translate("FitReport", "Condition of the scaled normal matrix (1-norm)"), ConditionText(r.Condition)},
        {Translate("FitReport", "Fewest correct digits"),
         FillIn(Translate("FitReport", "%1 of 15, in %2"), {IntToStr(r.ReliableDigits), CoefficientName(r.WeakestCoefficient)})},
    };
    table.Statement = DigitsStatement(r);
    table.CoefficientHeaders = {Translate("FitReport", "value"), Translate("FitReport", "standard error"),
                                Translate("FitReport", "correct digits")};
    for (const CoefficientFigures& c : r.Coefficients) {
        // A coefficient not vouched for shows 0 with a note in place of its digit count.
        table.CoefficientRows.push_back({FloatToStr(c.Value), ValueOrNotAvailable(c.StandardError),
                                         c.Vouched ? IntToStr(c.CorrectDigits)
                                                   : FillIn(Translate("FitReport", "%1 (not vouched for)"), {IntToStr(0)})});
    }
    // The headers are left untranslated because they are formulas, not words.
    table.Headers = {"x", "y", "P(x)", "y - P(x)"};
    for (const PointResidual& p : r.Points) {
        table.Rows.push_back({FloatToStr(p.X), FloatToStr(p.Y), FloatToStr(p.Fitted), FloatToStr(p.Residual)});
    }
    return table;
}

ReportTable TableOf(const SplineReport& r) {
    // Shared by the three jump rows, which have no value when the spline has no inner knot.
    const std::string noKnot = Translate("FitReport", "n/a (no inner knot)");
    ReportTable table;
    table.Summary = {
        {Translate("FitReport", "Fit"), Translate("FitReport", "natural cubic spline")},
        {Translate("FitReport", "Points"), IntToStr(r.PointCount)},
        {Translate("FitReport", "Largest jump of S"), LocatedText(r.LargestValueJump, noKnot)},
        {Translate("FitReport", "Largest jump of S'"), LocatedText(r.LargestSlopeJump, noKnot)},
        {Translate("FitReport", "Largest jump of S''"), LocatedText(r.LargestCurvatureJump, noKnot)},
        {Translate("FitReport", "Largest |S(x) - y|"), LocatedText(r.LargestPointError, NotAvailable())},
        {Translate("FitReport", "Largest |S''| at the ends"), LocatedText(r.LargestEndCurvature, NotAvailable())},
        {Translate("FitReport", "Value scale: max |y|"), FloatToStr(r.Scales.Value)},
        {Translate("FitReport", "Slope scale: max |y| / shortest interval"), FloatToStr(r.Scales.Slope)},
        {Translate("FitReport", "Curvature scale: max |y| / shortest interval²"), FloatToStr(r.Scales.Curvature)},
        {Translate("FitReport", "Consistent"), r.Consistent ? Translate("FitReport", "yes") : Translate("FitReport", "no")},
    };
    table.Statement = ConsistencyStatement(r.Consistent);
    table.Headers = {"x", "y", "S(x)", "|S(x) - y|", Translate("FitReport", "jump of S"), Translate("FitReport", "jump of S'"),
                     Translate("FitReport", "jump of S''")};
    // Point k (1 .. n - 2) is inner knot k - 1.
    for (std::size_t k = 0; k < r.Points.size(); ++k) {
        const SplinePointError& p = r.Points[k];
        std::vector<std::string> row = {FloatToStr(p.X), FloatToStr(p.Y), FloatToStr(p.Fitted), FloatToStr(p.Error)};
        // For example, with 4 points and 2 knots, rows 1 and 2 take knots 0 and 1, while rows 0
        // and 3 (the ends) take blanks; the upper bound also keeps the index inside Knots.
        if (k >= 1 && k <= r.Knots.size()) {
            const KnotJumps& knot = r.Knots[k - 1];
            row.insert(row.end(), {FloatToStr(knot.Value), FloatToStr(knot.Slope), FloatToStr(knot.Curvature)});
        } else {
            // Three empty cells keep every row at the seven columns of Headers.
            row.insert(row.end(), 3, std::string());
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace

ReportTable ReportTableOf(const FitReport& report) {
    // std::visit picks the TableOf overload for the alternative held.
    return std::visit([](const auto& r) { return TableOf(r); }, report);
}

ReportTable NoFitReportTable(const std::string& reason) {
    ReportTable table;
    // Only the statement is set; the summary and both row lists stay empty.
    table.Statement = FillIn(Translate("FitReport", "no fit to report: %1"), {reason});
    return table;
}

}  // namespace curvefit
