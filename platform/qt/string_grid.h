// The string grid: a GridModel shown in a table view. Row 0 and column 0, when
// fixed, are the view's header sections, so they stay in place while the body
// scrolls. The view follows the model lazily: every change only marks it
// dirty, and one queued refresh brings the view up to date when control
// returns to an event loop, so a command that writes 250,000 cells costs one
// refresh, not 250,000.
//
// Getting results out: a cell that its column cuts shows its whole text as a
// tooltip; columns can be dragged wider or narrower at the right border of
// their header (the fixed column at the right border of the corner cell), and
// a double-click there fits the column to its widest text; cells can be
// selected, copied as tab-separated text and the table saved as CSV.
#pragma once

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/grid_model.h"
#include "platform/grid_text.h"
#include "platform/translate.h"

class QAction;

namespace curvefit {

inline const std::string kTableFileFilter = TranslatableText("FileDialog", "CSV files (*.csv)|*.csv");
inline const std::string kTableFileName = "table.csv";

// The table-model face of a GridModel, as of the last Sync(): counts are
// frozen between syncs so that the view never sees them change under it;
// texts are read live.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // toolTip gives the tooltip of a cell in grid coordinates.
    GridTableModel(const GridModel& grid, std::function<QString(int col, int row)> toolTip,
                   QObject* parent = nullptr);

    void Sync();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int FixedCols() const { return FixedColCount; }
    int FixedRows() const { return FixedRowCount; }

private:
    const GridModel& Grid;
    std::function<QString(int, int)> ToolTip;
    int Cols = 0;
    int Rows = 0;
    int FixedColCount = 0;
    int FixedRowCount = 0;
};

class GridCorner;

class TStringGrid : public QTableView, private GridObserver {
    Q_OBJECT
public:
    // app, when given, runs the context menu's commands inside its guard and
    // asks its save dialog; without it the table cannot be saved.
    explicit TStringGrid(QWidget* parent, Application* app = nullptr);
    ~TStringGrid() override;

    GridModel& Model() { return Grid; }
    const GridModel& Model() const { return Grid; }

    // Brings the view up to date now (the queued refresh does the same).
    void Flush();
    bool RefreshPending() const { return Dirty; }

    // The view's own table model, for checking what it shows.
    const GridTableModel& TableModel() const { return *Table; }

    // Column widths as shown, by grid column (the fixed column included).
    int ColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    // The double-click on a column's border: wide enough for every text of
    // the column, its header cell included.
    void FitColumn(int col);
    // The whole text of a cell when its column cuts it; empty otherwise.
    std::string ToolTipText(int col, int row) const;

    // The selection's bounding rectangle in grid coordinates, or nothing.
    std::optional<GridRect> SelectionBounds() const;
    // Selects a rectangle of the grid (clipped to it); one that reaches row
    // 0 or column 0 takes the header cells in.
    void SelectRect(const GridRect& area);
    // Ctrl+A: the used area, headers included; nothing when the grid is empty.
    void SelectUsedArea();
    // Ctrl+C: the selection's bounding rectangle as tab-separated lines on
    // the clipboard; nothing is copied when nothing is selected.
    void CopySelection();
    // "Save Table As...": asks for a file name and writes the used area as
    // CSV, whole or not at all; a file that cannot be written raises
    // "Cannot create file <name>: <reason>".
    void SaveTableAs();
    // The menu's command: SaveTableAs inside the application's guard.
    void SaveTableCommand();

    // More commands for the context menu, after the grid's own.
    void AddContextAction(QAction* action);
    const std::vector<QAction*>& ContextActions() const { return ExtraActions; }

    // Back to the grid as it was made: the model's reset (counts, sizes,
    // headers, every cell empty), no column the user widened, nothing
    // selected, scrolled to the top left.
    void ResetToStart();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

private:
    void GridChanged() override;
    void PlaceCorner();
    int HeaderTextMargin() const;
    int CellTextMargin() const;
    // What a cell's text needs beside its own width.
    struct TextMeasure {
        QFontMetrics Metrics;
        int HeaderExtra;  // header margins
        int CellExtra;    // cell margins and the grid line
    };
    TextMeasure Measure() const;
    // The width a cell needs to show its whole text.
    int NeededWidth(const TextMeasure& measure, int col, int row) const;
    bool IsHeaderCell(int col, int row) const;

    GridModel Grid;
    Application* App = nullptr;
    GridTableModel* Table = nullptr;
    GridCorner* Corner = nullptr;
    bool Dirty = false;
    bool Syncing = false;  // the view itself is resizing sections
    unsigned ShownSizeGeneration = 0;
    int FixedColumnWidth = 0;
    // Widths the user gave columns (0 where the default holds), kept across
    // refreshes until a command sets the default sizes again.
    std::vector<int> CustomWidths;
    // The rectangle last chosen by SelectRect, while the selection is still
    // the one it made; it may take in header cells, which the view's own
    // selection cannot hold.
    std::optional<GridRect> ChosenRect;
    bool Selecting = false;
    std::vector<QAction*> ExtraActions;
};

}  // namespace curvefit
