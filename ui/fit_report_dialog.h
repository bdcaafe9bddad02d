// The "Fit Report" window: a modeless dialog beside the main window that
// describes the last Run's fit. A plain statement on top, then the summary,
// the coefficients (least squares only) and the per-point table, each in a
// string grid, so that they select, copy (tab-separated) and save (CSV) the
// way the Output Table does.
#pragma once

#include <QDialog>

#include "platform/application.h"
#include "platform/qt/string_grid.h"
#include "report/report_table.h"

class QLabel;

namespace curvefit {

class FitReportDialog : public QDialog {
    Q_OBJECT
public:
    FitReportDialog(Application& app, QWidget* parent);

    // Replaces what the dialog shows; without a fit, only the statement why,
    // and the grids hidden and emptied.
    void ShowReport(const ReportTable& report);

    QLabel* Statement = nullptr;
    TStringGrid* Summary = nullptr;
    TStringGrid* Coefficients = nullptr;
    TStringGrid* Table = nullptr;

private:
    void WidenToShowEveryColumn();
};

// The summary as a grid: a header row ("", "value"), then one row per
// figure, its label in the fixed column.
void FillSummaryGrid(GridModel& grid, const ReportTable& report);

// The coefficients as a grid: their column headers in the fixed row, the
// coefficient's name (a0, a1, ...) in the fixed column.
void FillCoefficientGrid(GridModel& grid, const ReportTable& report);

// The table as a grid: the column headers in the fixed row, the point
// number (from 1) in the fixed column.
void FillTableGrid(GridModel& grid, const ReportTable& report);

}  // namespace curvefit
