// The fit report of the last Run: the figures of the fit it made, read from
// the state as it left it, or why there is none. Only reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "report/fit_report.h"
#include "report/last_run.h"
#include "report/report_table.h"

namespace curvefit {

// The figures of the last Run's fit; nothing when it made none.
std::optional<FitReport> LastRunFitReport(const LastRun& record, const ComputationState& state);

// Its two renderings: the batch runner's lines and the dialog's table, each
// with the record's reason when there is no fit.
std::vector<std::string> LastRunReportLines(const LastRun& record, const ComputationState& state);
ReportTable LastRunReportTable(const LastRun& record, const ComputationState& state);

}  // namespace curvefit
