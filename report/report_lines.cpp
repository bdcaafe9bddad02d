/*
 * Renders a fit report as fixed English text lines for the batch runner. ReportLines dispatches on
 * which report FitReport holds to one of two LinesOf overloads; each starts with a header line,
 * then gives one name-value line per summary figure, then tab-separated rows for coefficients,
 * points or knots. NoFitReportLines gives the single line used when there is no fit.
 */
#include "report/report_lines.h"

#include <iterator>
#include <optional>
#include <utility>

#include "platform/convert.h"
#include "report/report_text.h"

namespace curvefit {

namespace {

// Left untranslated so the batch output stays the same in every language.
const std::string kNotAvailable = "n/a";

std::string ValueOrNotAvailable(const std::optional<double>& value) {
    return value ? FloatToStr(*value) : kNotAvailable;
}

std::string LocatedOrNotAvailable(const std::optional<LocatedMaximum>& largest) {
    return largest ? FloatToStr(largest->Value) + " at x " + FloatToStr(largest->X) : kNotAvailable;
}

// The tag comes first, then each value preceded by a tab, for example "point\t1\t2\t2.1\t-0.1".
std::string TabRow(const std::string& tag, std::initializer_list<double> values) {
    std::string row = tag;
    for (double v : values) row += "\t" + FloatToStr(v);
    return row;
}

std::vector<std::string> LinesOf(const LeastSquaresReport& r) {
    std::vector<std::string> lines = {
        "report ols degree " + IntToStr(r.Degree) + " points " + IntToStr(r.PointCount),
        "rss " + FloatToStr(r.ResidualSumOfSquares),
        "rms " + ValueOrNotAvailable(r.RootMeanSquare),
        "residual-sd " + ValueOrNotAvailable(r.ResidualSd),
        "max-residual " + LocatedOrNotAvailable(r.LargestResidual),
        "r2 " + ValueOrNotAvailable(r.RSquared),
        "adjusted-r2 " + ValueOrNotAvailable(r.AdjustedRSquared),
        "condition " + ConditionText(r.Condition) + " " + kConditionMatrix,
        "reliable-digits " + IntToStr(r.ReliableDigits),
        "weakest-coefficient " + CoefficientName(r.WeakestCoefficient),
    };
    for (std::size_t i = 0; i < r.Coefficients.size(); ++i) {
        const CoefficientFigures& c = r.Coefficients[i];
        // One tab-separated row per coefficient in vector order: index, value, standard error or
        // n/a, and correct digits.
        lines.push_back("coefficient\t" + IntToStr(static_cast<int>(i)) + "\t" + FloatToStr(c.Value) + "\t" +
                        ValueOrNotAvailable(c.StandardError) + "\t" + IntToStr(c.CorrectDigits));
    }
    for (const PointResidual& p : r.Points) lines.push_back(TabRow("point", {p.X, p.Y, p.Fitted, p.Residual}));
    return lines;
}

// The spline's largest figures, each with its line's name, in line order.
constexpr std::pair<const char*, std::optional<LocatedMaximum> SplineReport::*> kSplineMaxima[] = {
    {"max-jump-value ", &SplineReport::LargestValueJump},
    {"max-jump-slope ", &SplineReport::LargestSlopeJump},
    {"max-jump-curvature ", &SplineReport::LargestCurvatureJump},
    {"max-point-error ", &SplineReport::LargestPointError},
    {"max-end-curvature ", &SplineReport::LargestEndCurvature},
};

std::vector<std::string> LinesOf(const SplineReport& r) {
    std::vector<std::string> lines;
    // The reservation covers the five maxima, the header and consistency lines, and one line per
    // knot.
    lines.reserve(std::size(kSplineMaxima) + 2 + r.Knots.size());
    lines.push_back("report spline points " + IntToStr(r.PointCount));
    // Each entry pairs a line name with a pointer to the member it reads, so r.*figure picks that
    // figure.
    for (const auto& [name, figure] : kSplineMaxima) lines.push_back(name + LocatedOrNotAvailable(r.*figure));
    lines.push_back(std::string("consistent ") + (r.Consistent ? "yes" : "no"));
    for (const KnotJumps& k : r.Knots) lines.push_back(TabRow("knot", {k.X, k.Value, k.Slope, k.Curvature}));
    return lines;
}

}  // namespace

std::vector<std::string> ReportLines(const FitReport& report) {
    // std::visit calls the LinesOf overload that matches the report alternative held.
    return std::visit([](const auto& r) { return LinesOf(r); }, report);
}

std::vector<std::string> NoFitReportLines(const std::string& reason) { return {"report none: " + reason}; }

}  // namespace curvefit
