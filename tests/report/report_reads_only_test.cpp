// The report only reads: through the window's own path (the last Run's
// record and a state it could write to) the state stays byte for byte, no
// power report is raised (not even for x = 0), and the user's command keeps
// its one overflow report.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/power.h"
#include "report/last_run_report.h"
#include "report_test_support.h"

namespace curvefit {
namespace {

using testing::DataFilePoints;
using testing::LeastSquaresRun;
using testing::PowerReportRecorder;
using testing::SplineRun;
using testing::StateWithPoints;

std::unique_ptr<ComputationState> OverflowingFit() {
    auto state = StateWithPoints({{0, 1}, {1e200, 2}, {2e200, 3}}, 2);
    for (int i = 0; i <= 2; ++i) state->OlsCoef[i] = 1;
    return state;
}

// The record the window keeps after a load and a Run that made this fit.
LastRun RecordOfAFit(FitMethod method, int degree) {
    LastRun record;
    record.Load([&] { record.PointsLoaded(method, method == FitMethod::Spline); });
    record.Run(method, [&] {
        if (method == FitMethod::Spline) {
            record.SolvingSpline();
            record.SplineSolved();
        } else {
            record.FittingPolynomial(degree);
            record.PolynomialFitted();
        }
    });
    return record;
}

// What the window does to show the report and to print it. The state is
// passed as the window holds it, writable.
void ReportAsTheWindowDoes(const LastRun& record, ComputationState& state) {
    LastRunReportLines(record, state);
    LastRunReportTable(record, state);
}

TEST(FitReport, LeavesTheStateAndThePowerReportsAlone) {
    // noisy-line.txt starts at x = 0.
    const auto lsq = LeastSquaresRun(DataFilePoints("noisy-line.txt"), 3);
    const auto overflow = OverflowingFit();
    const auto spline = SplineRun({{0, 1}, {1, 3}, {2, 2}});
    const LastRun none;
    struct Case {
        ComputationState* state;
        LastRun record;
    } cases[] = {
        {lsq.get(), RecordOfAFit(FitMethod::LeastSquares, 3)},
        {overflow.get(), RecordOfAFit(FitMethod::LeastSquares, 2)},
        {spline.get(), RecordOfAFit(FitMethod::Spline, 0)},
        {lsq.get(), none},
    };
    for (Case& c : cases) {
        ASSERT_EQ(LastRunFitReport(c.record, *c.state).has_value(), c.record.LastFit().has_value());
        const auto before = std::make_unique<ComputationState>(*c.state);
        PowerReportRecorder reports;
        ReportAsTheWindowDoes(c.record, *c.state);
        EXPECT_TRUE(reports.Texts().empty());
        EXPECT_EQ(std::memcmp(before.get(), c.state, sizeof(ComputationState)), 0);
    }
}

// A report between the start of a command and its first overflow does not
// use up that command's overflow report.
TEST(FitReport, KeepsTheCommandsOverflowReport) {
    const auto overflow = OverflowingFit();
    const LastRun record = RecordOfAFit(FitMethod::LeastSquares, 2);
    PowerReportRecorder reports;
    ReportAsTheWindowDoes(record, *overflow);
    Power(1e300, 2.0);
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
}

}  // namespace
}  // namespace curvefit
