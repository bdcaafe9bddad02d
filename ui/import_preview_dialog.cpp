/*
 * Builds the modal preview for importing points: the file name in bold, a one-sentence summary of
 * the detected layout, two column pickers, and a read-only table of the skipped lines followed by
 * the data rows. Each change of either picker runs ShowChoice. ShowChoice relabels and recolours
 * the table from the current choice and asks ImportFileProblem what loading would meet. It shows
 * that message, enables OK only for two different columns, and then has FitColumns size the
 * columns. AskImportColumns runs the dialog and returns the choice on OK. The table holds the
 * skipped lines first, so SkippedRows offsets every lookup into Preview.Rows.
 */
#include "ui/import_preview_dialog.h"

#include <QCoreApplication>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/exception.h"
#include "platform/qt/qt_text.h"

namespace curvefit {

namespace {

// A header's name for a column can be any length: at most this many
// characters of it are shown.
constexpr int kLongestName = 40;
// Nor does a long field widen its column beyond this.
constexpr int kWidestColumn = 320;

// Labels count columns from 1 and append a non-empty header name, cut to kLongestName characters
// plus an ellipsis: column 0 with header "time" gives "1: time", and a column past ColumnNames
// gives just "1".
QString ColumnName(const DelimitedLayout& layout, int column) {
    QString name = QString::number(column + 1);
    if (static_cast<std::size_t>(column) < layout.ColumnNames.size() && !layout.ColumnNames[column].empty()) {
        QString header = ToQString(layout.ColumnNames[column]);
        if (header.size() > kLongestName) header = header.left(kLongestName) + QStringLiteral("…");
        name += QStringLiteral(": ") + header;
    }
    return name;
}

// Lists every column in order, so an entry's index is the column index that Chosen later returns.
QComboBox* ColumnBox(const DelimitedLayout& layout, int chosen, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (int c = 0; c < layout.ColumnCount; ++c) box->addItem(ColumnName(layout, c));
    box->setCurrentIndex(chosen);
    // With two columns there is nothing to choose.
    box->setEnabled(layout.ColumnCount > 2);
    return box;
}

}  // namespace

ImportPreviewDialog::ImportPreviewDialog(const std::string& fileName, const DelimitedPreview& preview,
                                         QWidget* parent)
    : QDialog(parent), FileName(fileName), Preview(preview) {
    // Read from the member copy, the same one ShowChoice uses for the dialog's whole life.
    const DelimitedLayout& layout = Preview.Layout;
    setWindowTitle(QCoreApplication::translate("ImportPreview", "Import Points"));
    // The desktop's own font: this dialog is not part of the designed form.
    setFont(QApplication::font());

    // Only the file's name is shown; the full path is in its tooltip, and plain text keeps markup
    // characters in a name as typed.
    const QString path = ToQString(fileName);
    auto* file = new QLabel(this);
    file->setTextFormat(Qt::PlainText);
    file->setText(QFileInfo(path).fileName());
    file->setToolTip(path);
    QFont bold = file->font();
    bold.setBold(true);
    file->setFont(bold);

    Summary = new QLabel(ToQString(LayoutSummary(layout)), this);
    Summary->setTextFormat(Qt::PlainText);
    Summary->setWordWrap(true);

    // Both pickers start at the columns the layout detected.
    XColumn = ColumnBox(layout, layout.XColumn, this);
    YColumn = ColumnBox(layout, layout.YColumn, this);
    auto* choice = new QHBoxLayout;
    // The & marks the access key, and setBuddy sends it to the picker beside the label.
    auto* xLabel = new QLabel(QCoreApplication::translate("ImportPreview", "&x from column"), this);
    xLabel->setBuddy(XColumn);
    auto* yLabel = new QLabel(QCoreApplication::translate("ImportPreview", "&y from column"), this);
    yLabel->setBuddy(YColumn);
    choice->addWidget(xLabel);
    choice->addWidget(XColumn);
    choice->addSpacing(16);
    choice->addWidget(yLabel);
    choice->addWidget(YColumn);
    choice->addStretch(1);

    // The lines skipped before the data, each across the whole row, then the
    // data rows cut into their columns.
    Rows = new QTableWidget(this);
    // Kept for ShowChoice and FitColumns, which must tell skipped rows from data rows.
    SkippedRows = static_cast<int>(layout.Skipped.size());
    // At least one column, so skipped lines still have a cell when the layout found no columns.
    const int columns = std::max(layout.ColumnCount, 1);
    Rows->setColumnCount(columns);
    Rows->setRowCount(SkippedRows + static_cast<int>(Preview.Rows.size()));
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->setSelectionMode(QAbstractItemView::NoSelection);
    Rows->setWordWrap(false);
    // The last column takes the rest of the width, so that the skipped
    // lines have room to show.
    Rows->horizontalHeader()->setStretchLastSection(true);
    QStringList lineNumbers;
    int row = 0;
    for (const SkippedLine& line : layout.Skipped) {
        lineNumbers << QString::number(line.Line);
        // A skipped line shows its kind in parentheses before its text, in italic and the
        // placeholder colour, so it does not read as data.
        auto* item = new QTableWidgetItem(QCoreApplication::translate("ImportPreview", "(%1) %2")
                                                    .arg(QCoreApplication::translate("ImportPreview", KindName(line.What)),
                                                         ToQString(line.Text)));
        QFont italic = item->font();
        italic.setItalic(true);
        item->setFont(italic);
        item->setForeground(palette().color(QPalette::PlaceholderText));
        Rows->setItem(row, 0, item);
        // The span is needed only when there is more than one column.
        if (columns > 1) Rows->setSpan(row, 0, 1, columns);
        ++row;
    }
    for (const PreviewRow& data : Preview.Rows) {
        lineNumbers << QString::number(data.Line);
        // Fields beyond the column count are dropped; rows with fewer fields leave cells without
        // items, which ShowChoice fills.
        for (std::size_t c = 0; c < data.Fields.size() && static_cast<int>(c) < columns; ++c)
            Rows->setItem(row, static_cast<int>(c), new QTableWidgetItem(ToQString(data.Fields[c])));
        ++row;
    }
    // File line numbers, in the same order as the rows: the skipped lines, then the data.
    Rows->setVerticalHeaderLabels(lineNumbers);
    Rows->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // One line of text a row, as in a spreadsheet.
    Rows->verticalHeader()->setDefaultSectionSize(Rows->fontMetrics().height() + 6);

    // For example, 50 previewed rows with MoreRows set give "The first 50 data rows are shown; the
    // rest follow them."
    auto* more = new QLabel(this);
    const QString shown = QString::number(Preview.Rows.size());
    more->setText(Preview.MoreRows
                      ? QCoreApplication::translate("ImportPreview", "The first %1 data rows are shown; the rest follow them.")
                            .arg(shown)
                      : QCoreApplication::translate("ImportPreview", "All %1 data rows are shown.").arg(shown));

    // Starts empty; ShowChoice sets its text and visibility.
    Problem = new QLabel(this);
    Problem->setTextFormat(Qt::PlainText);
    Problem->setWordWrap(true);
    Problem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* page = new QVBoxLayout(this);
    page->addWidget(file);
    page->addWidget(Summary);
    page->addLayout(choice);
    page->addWidget(Rows, 1);
    page->addWidget(more);
    page->addWidget(Problem);
    page->addWidget(Buttons);

    // Connected after the pickers' initial indexes are set, so construction triggers no early
    // ShowChoice; the explicit call does the first marking and fitting before the size below is
    // measured.
    connect(XColumn, &QComboBox::currentIndexChanged, this, [this] { ShowChoice(); });
    connect(YColumn, &QComboBox::currentIndexChanged, this, [this] { ShowChoice(); });
    ShowChoice();
    Buttons->button(QDialogButtonBox::Ok)->setFocus();
    // Room for the lines and some columns, within reason and the screen.
    QSize wanted(std::clamp(Rows->horizontalHeader()->length() + Rows->verticalHeader()->width() + 60, 460, 760),
                 460);
    // The width is the fitted columns plus the line-number header plus 60, held between 460 and
    // 760, with a height of 460, then capped at 90% of the available screen. For example, columns
    // totalling 300 and a 30-wide header give 390, raised to 460.
    if (const QScreen* shown = parent ? parent->screen() : screen())
        wanted = wanted.boundedTo(shown->availableSize() * 9 / 10);
    resize(wanted);
}

// The pickers' indexes are column indexes, because each picker lists every column in order.
ColumnChoice ImportPreviewDialog::Chosen() const { return {XColumn->currentIndex(), YColumn->currentIndex()}; }

void ImportPreviewDialog::ShowChoice() {
    const ColumnChoice chosen = Chosen();
    const DelimitedLayout& layout = Preview.Layout;
    QStringList headers;
    for (int c = 0; c < Rows->columnCount(); ++c) {
        QString header = ColumnName(layout, c);
        // A column chosen for both gets both prefixes with y outermost, for example "y ← x ← 2".
        if (c == chosen.X) header = QStringLiteral("x \u2190 ") + header;
        if (c == chosen.Y) header = QStringLiteral("y \u2190 ") + header;
        headers << header;
    }
    Rows->setHorizontalHeaderLabels(headers);
    // The problem check runs only for two different columns; with the same column twice, no
    // problem is shown and OK is just disabled.
    const std::optional<LoadProblem> problem =
        chosen.X != chosen.Y ? ImportFileProblem(FileName, layout, chosen) : std::nullopt;
    Problem->setVisible(problem.has_value());
    if (problem) Problem->setText(ToQString(ErrorBoxText(problem->Message)));
    const QColor marked = palette().color(QPalette::Highlight).lighter(185);
    const QColor bad(255, 205, 205);
    for (int r = SkippedRows; r < Rows->rowCount(); ++r) {
        // A data row is marked when its file line equals the line the problem names, and r -
        // SkippedRows maps a table row back to Preview.Rows. Skipped rows are never coloured.
        const bool badRow = problem && Preview.Rows[static_cast<std::size_t>(r - SkippedRows)].Line == problem->Line;
        for (int c = 0; c < Rows->columnCount(); ++c) {
            QTableWidgetItem* item = Rows->item(r, c);
            // Missing cells get a blank item so the column colour still shows; its empty text
            // widens nothing in FitColumns.
            if (!item) Rows->setItem(r, c, item = new QTableWidgetItem);
            item->setBackground(badRow ? QBrush(bad) : c == chosen.X || c == chosen.Y ? QBrush(marked) : QBrush());
        }
    }
    // OK depends only on the columns differing, not on whether a problem was found.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen.X != chosen.Y);
    // Refitted after every relabel, since the x and y prefixes widen the chosen columns.
    FitColumns();
}

void ImportPreviewDialog::FitColumns() {
    // Each column as wide as its header and data; the skipped lines run
    // across the whole row and widen none of them.
    const QFontMetrics text = Rows->fontMetrics();
    const QFontMetrics header = Rows->horizontalHeader()->fontMetrics();
    constexpr int kPadding = 16;
    // A column's width is its widest header or data text, capped at kWidestColumn, plus kPadding.
    // For example, a 60 px header and 40 px cells give 76, and a 500 px field gives 336.
    for (int c = 0; c < Rows->columnCount(); ++c) {
        const QTableWidgetItem* title = Rows->horizontalHeaderItem(c);
        int width = title ? header.horizontalAdvance(title->text()) : 0;
        for (int r = SkippedRows; r < Rows->rowCount(); ++r)
            if (const QTableWidgetItem* item = Rows->item(r, c))
                width = std::max(width, text.horizontalAdvance(item->text()));
        Rows->horizontalHeader()->resizeSection(c, std::min(width, kWidestColumn) + kPadding);
    }
}

std::optional<ColumnChoice> AskImportColumns(const std::string& fileName, const DelimitedPreview& preview,
                                             QWidget* parent) {
    // Chosen is read after exec returns, while the dialog and its pickers still exist.
    ImportPreviewDialog dialog(fileName, preview, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace curvefit
