// What the chart is given: the points, the fits the record calls valid as
// values taken when asked (evaluated quietly, with the Result boxes' bits),
// or why there is nothing; and the name a saved chart is offered.
#include "plot/chart_source.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ols/ols_eval.h"
#include "spline/spline_eval.h"
#include "tests/support/state_support.h"

namespace curvefit {
namespace {

using testing::PowerReportRecorder;
using testing::SameBits;
using testing::StateWithPoints;

// Three points with spline and polynomial coefficients of degree 1 in the state.
std::unique_ptr<ComputationState> FittedState() {
    auto state = StateWithPoints({{0, 1}, {1, 3}, {2, 2}}, 1);
    const double spline[] = {0.5, 0, 1.5, 1, -0.5, 3, -1.5, 2};
    for (int i = 0; i < 8; ++i) state->SplineCoef[i] = spline[i];
    state->OlsCoef[0] = 1.5;
    state->OlsCoef[1] = 0.5;
    state->OlsCoef[2] = 7;  // beyond degree 1
    return state;
}

// A record after a load, then a spline Run and a least-squares Run of the
// given degree (each when asked for).
LastRun Record(bool spline, std::optional<int> degree) {
    LastRun record;
    record.Load([&] { record.PointsLoaded(FitMethod::Spline, true); });
    if (spline) record.Run(FitMethod::Spline, [&] {
        record.SolvingSpline();
        record.SplineSolved();
    });
    if (degree) record.Run(FitMethod::LeastSquares, [&] {
        record.FittingPolynomial(*degree);
        record.PolynomialFitted();
    });
    return record;
}

TEST(ChartSource, WhyThereIsNothingToChart) {
    const auto state = FittedState();
    const auto none = StateWithPoints({});
    LastRun failed;
    failed.Load([&] { failed.LoadFailed("x值重複出現！！"); });
    LastRun loaded;
    loaded.Load([&] { loaded.PointsLoaded(FitMethod::Spline, false); });
    const LastRun fresh;
    const struct {
        const LastRun& record;
        const ComputationState& state;
        std::string reason;
    } cases[] = {
        {fresh, *none, "no points are loaded"},
        {loaded, *none, "the file holds no points"},
        {failed, *none, "the last load failed: x值重複出現！！"},
        // Kept by a load that failed: drawn.
        {failed, *state, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartContentOf(c.record, c.state, "/d/p.txt").NoneReason, c.reason) << c.reason;

    // While a load runs, the state still holds the points it replaces.
    LastRun loading;
    loading.Load([&] { EXPECT_EQ(ChartContentOf(loading, *state, "p.txt").NoneReason, "the points are being loaded"); });
}

TEST(ChartSource, ThePointsAndTheFitsTheRecordCallsValidWithTheResultBoxesBits) {
    const auto state = FittedState();
    const ChartContent content = ChartContentOf(Record(true, 1), *state, "/data/smooth.txt");
    EXPECT_EQ(content.Input.Title, "smooth.txt");
    ASSERT_EQ(content.Input.Points.size(), 3u);
    EXPECT_EQ(content.Input.Points[1].X, 1);
    EXPECT_EQ(content.Input.Points[1].Y, 3);
    EXPECT_EQ(content.Input.Degree, 1);
    ASSERT_TRUE(content.Input.Spline && content.Input.Polynomial);
    const double xs[] = {0.0, 0.5, 1.0, 1.75, 2.0, 1e200};
    std::vector<double> splineValues, polynomialValues;
    {
        // Silently, even where the boxes' evaluation would report.
        PowerReportRecorder reports;
        for (const double x : xs) {
            splineValues.push_back(content.Input.Spline(x));
            polynomialValues.push_back(content.Input.Polynomial(x));
        }
        EXPECT_TRUE(reports.Texts().empty());
    }
    for (std::size_t k = 0; k + 1 < std::size(xs); ++k) {
        EXPECT_TRUE(SameBits(splineValues[k], *EvaluateSpline(SplineFigureOf(*state), xs[k]))) << xs[k];
        EXPECT_TRUE(SameBits(polynomialValues[k], EvaluatePolynomial(PolynomialFigureOf(*state), xs[k]))) << xs[k];
    }
    // Outside the knots the spline has no value.
    EXPECT_TRUE(std::isnan(splineValues.back()));
    EXPECT_EQ(polynomialValues.back(), 0.5e200);

    const ChartContent splineOnly = ChartContentOf(Record(true, std::nullopt), *state, "p.txt");
    EXPECT_TRUE(splineOnly.Input.Spline);
    EXPECT_FALSE(splineOnly.Input.Polynomial);
    const ChartContent polynomialOnly = ChartContentOf(Record(false, 1), *state, "p.txt");
    EXPECT_FALSE(polynomialOnly.Input.Spline);
    EXPECT_TRUE(polynomialOnly.Input.Polynomial);
}

// After a least-squares fit a spline Run stores the degree box's value as
// OlsDegree: the chart draws the fit of its own degree.
TEST(ChartSource, ThePolynomialIsTheFitOfItsOwnDegree) {
    const auto state = FittedState();
    state->OlsDegree = 2;
    const ChartContent content = ChartContentOf(Record(true, 1), *state, "p.txt");
    EXPECT_EQ(content.Input.Degree, 1);
    EXPECT_EQ(content.Input.Polynomial(2), 2.5);  // 1.5 + 0.5 x, not + 7 x^2
}

// The content holds the fits as they were when it was taken: what the state
// holds later (a Run writing new coefficients, a load, the state gone)
// changes nothing the chart draws until it asks again.
TEST(ChartSource, TheContentKeepsTheFitsAsTheyWereAndOutlivesTheState) {
    auto state = FittedState();
    const ChartContent content = ChartContentOf(Record(true, 1), *state, "p.txt");
    const double spline = content.Input.Spline(0.5);
    const double polynomial = content.Input.Polynomial(0.5);
    for (double& c : state->SplineCoef) c = 100;
    for (double& c : state->OlsCoef) c = 100;
    state->PointTable[0][0] = -5;
    EXPECT_EQ(content.Input.Spline(0.5), spline);
    EXPECT_EQ(content.Input.Polynomial(0.5), polynomial);
    state.reset();
    EXPECT_EQ(content.Input.Spline(0.5), spline);
    EXPECT_EQ(content.Input.Polynomial(0.5), polynomial);
    EXPECT_EQ(content.Input.Points[0].X, 0);
}

TEST(ChartSource, ASavedChartIsOfferedTheTitlesStemWithChartPng) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"smooth.txt", "smooth-chart.png"},
        {"a.b.csv", "a.b-chart.png"},
        {"points", "points-chart.png"},
        {".txt", "chart.png"},
        {"", "chart.png"},
        {"(clipboard)", "(clipboard)-chart.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(SuggestedName(c.title), c.name) << c.title;
}

}  // namespace
}  // namespace curvefit
