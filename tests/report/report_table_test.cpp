/*
 * Checks how ReportTableOf turns a least-squares or spline FitReport into label–value summary
 * lines, a statement, column headers and one row of cells per point, and what NoFitReportTable
 * gives when there is no fit. Each table is built from the state a Run leaves, through the support
 * helpers, and summary lines are looked up by label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/convert.h"
#include "report/fit_report.h"
#include "report/report_table.h"
#include "report_test_support.h"

namespace curvefit {
namespace {

using testing::LeastSquaresReportOf;
using testing::LeastSquaresRun;
using testing::SplineReportOf;
using testing::SplineRun;

// Returns the first line with the label; when none matches, the failure is recorded and an empty
// string comes back, so the test goes on.
std::string SummaryValue(const ReportTable& table, const std::string& label) {
    for (const auto& [l, v] : table.Summary) {
        if (l == label) return v;
    }
    ADD_FAILURE() << "no summary line " << label;
    return {};
}

// The same figures as the lines, as cells: the degree-0 fit of y = 1, 2, 3, 6.
TEST(ReportTableOf, LeastSquaresSummaryStatementAndRows) {
    // The degree-0 fit is the mean 3, so the residuals are -2, -1, 0, 3: sum of squares 14,
    // standard deviation sqrt(14 / 3) = 2.16024689946929, and R² 0.
    const ReportTable table = ReportTableOf(LeastSquaresReportOf(*LeastSquaresRun({{0, 1}, {1, 2}, {2, 3}, {3, 6}}, 0)));
    EXPECT_EQ(SummaryValue(table, "Fit"), "least-squares polynomial of degree 0");
    EXPECT_EQ(SummaryValue(table, "Points"), "4");
    EXPECT_EQ(SummaryValue(table, "Residual sum of squares"), "14");
    EXPECT_EQ(SummaryValue(table, "Largest |residual|"), "3 at x = 3");
    EXPECT_EQ(SummaryValue(table, "Residual standard deviation"), "2.16024689946929");
    EXPECT_EQ(SummaryValue(table, "R²"), "0");
    EXPECT_EQ(SummaryValue(table, "Condition of the scaled normal matrix (1-norm)"), "1");
    EXPECT_EQ(SummaryValue(table, "Fewest correct digits"), "15 of 15, in a0");
    EXPECT_EQ(table.Statement, "every coefficient has at least 15 correct significant digits; the weakest is a0");
    EXPECT_EQ(table.Headers, (std::vector<std::string>{"x", "y", "P(x)", "y - P(x)"}));
    const std::vector<std::vector<std::string>> rows = {
        {"0", "1", "3", "-2"}, {"1", "2", "3", "-1"}, {"2", "3", "3", "0"}, {"3", "6", "3", "3"}};
    EXPECT_EQ(table.Rows, rows);
}

TEST(ReportTableOf, LeastSquaresWithoutDigitsSaysSo) {
    testing::Points points;
    // Twenty points fitted with degree 19 leave no degree of freedom, hence "n/a" for adjusted R².
    for (int k = 1; k <= 20; ++k) points.push_back({static_cast<double>(k), 1.0 / k});
    const ReportTable table = ReportTableOf(LeastSquaresReportOf(*LeastSquaresRun(points, 19)));
    EXPECT_NE(table.Statement.find("no correct significant digit"), std::string::npos) << table.Statement;
    EXPECT_NE(table.Statement.find("lower degree"), std::string::npos) << table.Statement;
    EXPECT_EQ(SummaryValue(table, "Adjusted R²"), "n/a");
}

// One row per point; the jump columns are filled at the inner knots only.
TEST(ReportTableOf, SplineRowsPerPoint) {
    // Four points give inner knots at x = 3 and 4, rows 1 and 2, read as Knots[0] and Knots[1].
    const FitReport fit = SplineReportOf(*SplineRun({{1, 2}, {3, 4}, {4, 1}, {6, 0}}));
    const SplineReport& report = std::get<SplineReport>(fit);
    const ReportTable table = ReportTableOf(fit);
    EXPECT_EQ(SummaryValue(table, "Consistent"), "yes");
    EXPECT_EQ(SummaryValue(table, "Value scale: max |y|"), "4");
    // Only the first 27 characters are compared.
    EXPECT_EQ(table.Statement.substr(0, 27), "the solve is consistent: ev");
    ASSERT_EQ(table.Headers.size(), 7u);
    ASSERT_EQ(table.Rows.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& row = table.Rows[k];
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[0], FloatToStr(report.Points[k].X));
        EXPECT_EQ(row[3], FloatToStr(report.Points[k].Error));
        const bool inner = k == 1 || k == 2;
        EXPECT_EQ(row[4], inner ? FloatToStr(report.Knots[k - 1].Value) : "") << k;
        EXPECT_EQ(row[6], inner ? FloatToStr(report.Knots[k - 1].Curvature) : "") << k;
    }
}

TEST(ReportTableOf, TwoPointSplineHasNoJumpToShow) {
    // With two points the only rows are the two end points, so no jump cell is filled.
    const ReportTable table = ReportTableOf(SplineReportOf(*SplineRun({{0, 0}, {1, 1}})));
    EXPECT_EQ(SummaryValue(table, "Largest jump of S"), "n/a (no inner knot)");
    ASSERT_EQ(table.Rows.size(), 2u);
    EXPECT_EQ(table.Rows[1][4], "");
}

TEST(NoFitReportTable, OnlyTheReason) {
    // The reason is appended after the "no fit to report: " prefix, and everything else stays
    // empty.
    const ReportTable table = NoFitReportTable("the last Run was refused");
    EXPECT_EQ(table.Statement, "no fit to report: the last Run was refused");
    EXPECT_TRUE(table.Summary.empty());
    EXPECT_TRUE(table.Headers.empty());
    EXPECT_TRUE(table.Rows.empty());
}

}  // namespace
}  // namespace curvefit
