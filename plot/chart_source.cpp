/*
 * Turns the record of the last load and Run, together with the state, into what the chart shows:
 * either a reason why there is nothing, or the title, the points and one function for each valid
 * fit. Each function owns the held figure it was made with, so it can be called without the state.
 */
#include "plot/chart_source.h"

#include <cmath>
#include <optional>

#include "ols/ols_eval.h"
#include "platform/arithmetic.h"
#include "platform/translate.h"
#include "spline/spline_eval.h"

namespace curvefit {

namespace {

// Splits on '/' only: "data/smooth.txt" gives "smooth.txt", and a path without a slash comes back
// whole.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NoPointsReason(const LastRun& record) {
    switch (record.LastLoadOutcome()) {
        case LastRun::LoadOutcome::None: return Translate("LastRun", "no points are loaded");
        case LastRun::LoadOutcome::Loading: return Translate("LastRun", "the points are being loaded");
        case LastRun::LoadOutcome::Loaded: return Translate("LastRun", "the file holds no points");
        case LastRun::LoadOutcome::Failed:
            return FillIn(Translate("LastRun", "the last load failed: %1"), {record.LoadMessage()});
    }
    // Reached only by an outcome outside the four listed cases.
    return Translate("LastRun", "no points are loaded");
}

}  // namespace

ChartContent ChartContentOf(const LastRun& record, const ComputationState& state, const std::string& path) {
    ChartContent content;
    const PointRows points = LoadedPoints(state);
    // While a load runs the state still holds the points it is replacing.
    if (points.empty() || record.LastLoadOutcome() == LastRun::LoadOutcome::Loading) {
        content.NoneReason = NoPointsReason(record);
        return content;
    }
    ChartInput& input = content.Input;
    input.Title = FileName(path);
    input.Points.reserve(points.size());
    // Each row's first two columns become x and y.
    for (const auto& point : points) input.Points.push_back({point[0], point[1]});
    if (record.HasSpline()) {
        input.Spline = [spline = HeldSpline(SplineFigureOf(state))](double x) {
            // Where the spline has no value (the optional is empty) the chart gets NaN, which
            // TraceInBox turns into a gap.
            return EvaluateSpline<QuietArithmetic>(spline.Figure(), x).value_or(std::nan(""));
        };
    }
    if (const std::optional<int> degree = record.PolynomialDegree()) {
        input.Degree = *degree;
        // Of the fit's own degree: a spline Run after the fit stored the
        // degree box's value in OlsDegree, and OlsCoef still holds the fit.
        input.Polynomial = [polynomial = HeldPolynomial(PolynomialFigure(*degree, state.OlsCoef))](double x) {
            return EvaluatePolynomial<QuietArithmetic>(polynomial.Figure(), x);
        };
    }
    return content;
}

std::string SuggestedName(const std::string& title) {
    // Without a dot, rfind gives npos and substr keeps the whole title, so "data" gives
    // "data-chart.png". ".txt" leaves an empty stem and so gives "chart.png". Only the last dot
    // counts.
    const std::string stem = title.substr(0, title.rfind('.'));
    return stem.empty() ? "chart.png" : stem + "-chart.png";
}

}  // namespace curvefit
