#include "ui/fit_report_dialog.h"

#include <QCoreApplication>
#include <QApplication>

#include <algorithm>
#include <functional>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/translate.h"
#include "platform/convert.h"
#include "platform/qt/qt_text.h"

namespace curvefit {

namespace {

constexpr int kRowHeight = 20;

// Every column as wide as its widest text.
void FitColumns(TStringGrid& grid) {
    grid.Flush();
    for (int c = 0; c < grid.Model().ColCount(); ++c) grid.FitColumn(c);
}

// The width that shows every column of the grid whole, with room for a
// vertical scroll bar.
int WholeWidth(const TStringGrid& grid) {
    int width = 2 * grid.frameWidth() + grid.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid.Model().ColCount(); ++c) width += grid.ColumnWidth(c);
    return width;
}

}  // namespace

void FillSummaryGrid(GridModel& grid, const ReportTable& report) {
    // At least two rows and columns, so that the header row and column stay.
    grid.SetColCount(2);
    grid.SetRowCount(static_cast<int>(report.Summary.size()) + 1);
    grid.SetDefaultRowHeight(kRowHeight);
    grid.SetCell(0, 0, std::string());
    grid.SetCell(1, 0, Translate("FitReport", "value"));
    for (std::size_t i = 0; i < report.Summary.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid.SetCell(0, row, report.Summary[i].first);
        grid.SetCell(1, row, report.Summary[i].second);
    }
}

// A grid of rows under column headers, each row led by its label, the
// corner naming what the rows are.
void FillLabelledGrid(GridModel& grid, const std::string& corner, const std::vector<std::string>& headers,
                      const std::vector<std::vector<std::string>>& rows,
                      const std::function<std::string(int)>& rowLabel) {
    grid.SetColCount(static_cast<int>(headers.size()) + 1);
    grid.SetRowCount(static_cast<int>(rows.size()) + 1);
    grid.SetDefaultRowHeight(kRowHeight);
    grid.SetCell(0, 0, corner);
    for (std::size_t c = 0; c < headers.size(); ++c) grid.SetCell(static_cast<int>(c) + 1, 0, headers[c]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.SetCell(0, row, rowLabel(static_cast<int>(r)));
        for (std::size_t c = 0; c < rows[r].size(); ++c) grid.SetCell(static_cast<int>(c) + 1, row, rows[r][c]);
    }
}

void FillCoefficientGrid(GridModel& grid, const ReportTable& report) {
    FillLabelledGrid(grid, Translate("FitReport", "coefficient"), report.CoefficientHeaders, report.CoefficientRows,
                     [](int index) { return "a" + IntToStr(index); });
}

void FillTableGrid(GridModel& grid, const ReportTable& report) {
    FillLabelledGrid(grid, Translate("FitReport", "point"), report.Headers, report.Rows, [](int index) { return IntToStr(index + 1); });
}

void FitReportDialog::WidenToShowEveryColumn() {
    // No value is cut: the window grows until every grid shows all its
    // columns, as far as the screen allows; it never shrinks what the user
    // widened.
    int needed = std::max({WholeWidth(*Summary), WholeWidth(*Table),
                           !Coefficients->isHidden() ? WholeWidth(*Coefficients) : 0});
    const QMargins margins = layout()->contentsMargins();
    needed += margins.left() + margins.right();
    if (const QScreen* screen = this->screen()) needed = std::min(needed, screen->availableGeometry().width() * 9 / 10);
    if (needed > width()) resize(needed, height());
}

FitReportDialog::FitReportDialog(Application& app, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("FitReport", "Fit Report"));
    setModal(false);
    // The desktop's own font: this window is not part of the designed form.
    setFont(QApplication::font());
    resize(600, 640);

    Statement = new QLabel(this);
    Statement->setTextFormat(Qt::PlainText);
    Statement->setWordWrap(true);
    Statement->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Summary = new TStringGrid(this, &app);
    Coefficients = new TStringGrid(this, &app);
    Table = new TStringGrid(this, &app);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Statement);
    layout->addWidget(Summary);
    layout->addWidget(Coefficients, 1);
    layout->addWidget(Table, 2);
}

void FitReportDialog::ShowReport(const ReportTable& report) {
    Statement->setText(ToQString(report.Statement));
    const bool fit = !report.Summary.empty();
    const bool coefficients = fit && !report.CoefficientRows.empty();
    Summary->setVisible(fit);
    Coefficients->setVisible(coefficients);
    Table->setVisible(fit);
    if (!fit) {
        // Nothing of an earlier fit stays behind, to be copied or saved.
        for (TStringGrid* grid : {Summary, Coefficients, Table}) {
            grid->Model().SetColCount(1);
            grid->Model().SetRowCount(1);
            grid->Model().ClearCells();
        }
        return;
    }
    FillSummaryGrid(Summary->Model(), report);
    FillTableGrid(Table->Model(), report);
    FitColumns(*Summary);
    FitColumns(*Table);
    if (coefficients) {
        FillCoefficientGrid(Coefficients->Model(), report);
        FitColumns(*Coefficients);
    }
    WidenToShowEveryColumn();
    // The summary shows all its rows (with room for a scroll bar, should the
    // window be narrowed); the table takes the rest and scrolls.
    Summary->setFixedHeight(Summary->Model().RowCount() * kRowHeight + 2 * Summary->frameWidth() +
                            Summary->horizontalScrollBar()->sizeHint().height());
}

}  // namespace curvefit
