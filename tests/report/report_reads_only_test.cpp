// The report only reads: the state stays bit for bit, no power report is
// raised (not even for x = 0), and the user's command keeps its one
// overflow report.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/power.h"
#include "report/fit_report.h"
#include "report/report_lines.h"
#include "report/report_table.h"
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

TEST(FitReport, LeavesTheStateAndThePowerReportsAlone) {
    // noisy-line.txt starts at x = 0.
    const auto lsq = LeastSquaresRun(DataFilePoints("noisy-line.txt"), 3);
    const auto overflow = OverflowingFit();
    const auto spline = SplineRun({{0, 1}, {1, 3}, {2, 2}});
    struct Case {
        const ComputationState* state;
        FitReport (*report)(const ComputationState&);
    } cases[] = {{lsq.get(), ReportLeastSquares}, {overflow.get(), ReportLeastSquares}, {spline.get(), ReportSpline}};
    for (const Case& c : cases) {
        const auto before = std::make_unique<ComputationState>(*c.state);
        PowerReportRecorder reports;
        const FitReport report = c.report(*c.state);
        ReportLines(report);
        ReportTableOf(report);
        EXPECT_TRUE(reports.Texts().empty());
        EXPECT_EQ(std::memcmp(before.get(), c.state, sizeof(ComputationState)), 0);
    }
}

// A report between the start of a command and its first overflow does not
// use up that command's overflow report.
TEST(FitReport, KeepsTheCommandsOverflowReport) {
    const auto overflow = OverflowingFit();
    PowerReportRecorder reports;
    ReportLeastSquares(*overflow);
    Power(1e300, 2.0);
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
}

}  // namespace
}  // namespace curvefit
