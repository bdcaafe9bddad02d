// The preview of Import...: the file's first lines as recognised (the
// layout in a sentence, the lines skipped before the data, the data rows cut
// into columns) and the choice of the columns for x and y. OK loads, Cancel
// leaves everything as it was. A row that would stop the load is marked, and
// the error it would give is shown, before OK.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "dataset/delimited_text.h"
#include "session/session.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace curvefit {

class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const std::string& fileName, const DelimitedPreview& preview, QWidget* parent);

    // The columns chosen now.
    ColumnChoice Chosen() const;

    QLabel* Summary = nullptr;
    QComboBox* XColumn = nullptr;
    QComboBox* YColumn = nullptr;
    QTableWidget* Rows = nullptr;
    // Why OK would fail with the chosen columns, in the words of the error
    // box; hidden when it would load. The row it names is marked.
    QLabel* Problem = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    // Marks the chosen columns in the table's header and cells, and the
    // problem loading them would meet; OK only for two different columns.
    void ShowChoice();
    void FitColumns();

    std::string FileName;
    DelimitedPreview Preview;
    int SkippedRows = 0;
};

// Shows the dialog modally: the columns chosen with OK, nothing on Cancel.
std::optional<ColumnChoice> AskImportColumns(const std::string& fileName, const DelimitedPreview& preview,
                                             QWidget* parent);

}  // namespace curvefit
