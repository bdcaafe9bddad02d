/*
 * Turns the last run's record and the computation state into what the chart draws: either a reason
 * for drawing nothing, or a title, the loaded points and the fits as functions of x. The points
 * are copied in. The spline and the matching polynomial read the state by reference each time they
 * are sampled. A polynomial whose stored degree no longer matches its fit reads a copy of the
 * state instead.
 */
#include "ui/chart_source.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "ols/ols_eval.h"
#include "platform/arithmetic.h"
#include "spline/spline_eval.h"

namespace curvefit {

namespace {

// Keeps what follows the last '/', or the whole path when there is none; a path ending in '/'
// gives an empty title.
std::string FileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NoPointsReason(const LastRun& record) {
    switch (record.LastLoadOutcome()) {
        case LastRun::LoadOutcome::None: return "no points are loaded";
        case LastRun::LoadOutcome::Loading: return "the points are being loaded";
        case LastRun::LoadOutcome::Loaded: return "the file holds no points";
        case LastRun::LoadOutcome::Cancelled: return "the last load was cancelled: no points are loaded";
        case LastRun::LoadOutcome::Failed: return "the last load failed: " + record.LoadMessage();
    }
    return "no points are loaded";
}

}  // namespace

ChartContent ChartContentOf(const LastRun& record, const ComputationState& state, const std::string& path) {
    ChartContent content;
    // Clamped, so a negative count charts nothing and at most kMaxPoints rows of the table are
    // read.
    const int n = std::clamp(state.PointCount, 0, kMaxPoints);
    // While a load runs the state still holds the points it is replacing.
    if (n == 0 || record.LastLoadOutcome() == LastRun::LoadOutcome::Loading) {
        content.NoneReason = NoPointsReason(record);
        return content;
    }
    ChartInput& input = content.Input;
    input.Title = FileName(path);
    for (int k = 0; k < n; ++k) input.Points.push_back({state.PointTable[k][0], state.PointTable[k][1]});
    if (record.HasSpline()) {
        // Where the spline gives no value at x, the function yields NaN instead.
        input.Spline = [&state](double x) { return EvaluateSpline<QuietArithmetic>(state, x).value_or(std::nan("")); };
    }
    if (const std::optional<int> degree = record.PolynomialDegree()) {
        input.Degree = *degree;
        if (state.OlsDegree == *degree) {
            input.Polynomial = [&state](double x) { return EvaluatePolynomial<QuietArithmetic>(state, x); };
        } else {
            // A spline Run after the fit stored the degree box's value in
            // OlsDegree; OlsCoef still holds the fit, of its own degree.
            auto fit = std::make_shared<ComputationState>(state);
            // The copy is taken now, so later changes to the state do not reach this curve; the
            // shared_ptr keeps the copy alive for every copy of the function.
            fit->OlsDegree = *degree;
            input.Polynomial = [fit](double x) { return EvaluatePolynomial<QuietArithmetic>(*fit, x); };
        }
    }
    return content;
}

}  // namespace curvefit
