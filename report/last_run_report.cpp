/*
 * Builds the last Run's report from the record and the computation state. LastRunFitReport picks
 * the spline or least-squares figures by the record's LastFit, and the two renderers turn that
 * report into lines or a table, or fall back to the record's NoFitReason when there is none.
 */
#include "report/last_run_report.h"

#include "report/report_lines.h"

namespace curvefit {

std::optional<FitReport> LastRunFitReport(const LastRun& record, const ComputationState& state) {
    const std::optional<FitMethod> fit = record.LastFit();
    if (!fit) return std::nullopt;
    switch (*fit) {
        case FitMethod::Spline: return ReportSpline(SplineFigureOf(state));
        case FitMethod::LeastSquares: return ReportLeastSquares(LoadedPoints(state), PolynomialFigureOf(state));
    }
    // Reached only for a value outside FitMethod's two enumerators.
    return std::nullopt;
}

std::vector<std::string> LastRunReportLines(const LastRun& record, const ComputationState& state) {
    if (const std::optional<FitReport> report = LastRunFitReport(record, state)) return ReportLines(*report);
    return NoFitReportLines(record.NoFitReason());
}

ReportTable LastRunReportTable(const LastRun& record, const ComputationState& state) {
    if (const std::optional<FitReport> report = LastRunFitReport(record, state)) return ReportTableOf(*report);
    return NoFitReportTable(record.NoFitReason());
}

}  // namespace curvefit
