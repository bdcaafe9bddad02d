// The string grid's contents: ColCount x RowCount texts addressed by column
// then row, the default column width and row height, and which header column
// and row are fixed. No Qt here; a view observes it.
#pragma once

#include <string>
#include <vector>

namespace curvefit {

class GridObserver {
public:
    virtual ~GridObserver() = default;
    // Something changed. Called on every change, so it must be cheap (set a
    // flag, schedule one repaint).
    virtual void GridChanged() = 0;
};

class GridModel {
public:
    GridModel(int colCount = 20, int rowCount = 20, int defaultColWidth = 40,
              int defaultRowHeight = 18);

    int ColCount() const { return Cols; }
    int RowCount() const { return Rows; }
    // A count below 1 counts as 1; a count of 1 also removes the fixed header
    // column or row (it does not come back when the count grows again).
    // Cells inside both the old and new size keep their texts; new cells are
    // empty.
    void SetColCount(int count);
    void SetRowCount(int count);

    int FixedCols() const { return FixedColCount; }
    int FixedRows() const { return FixedRowCount; }

    int DefaultColWidth() const { return ColWidth; }
    int DefaultRowHeight() const { return RowHeight; }
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    // Counts the calls of SetDefaultColWidth and SetDefaultRowHeight, same
    // value or not: a view that lets the user resize columns puts them all
    // back to the default whenever a command has set the sizes. (Setting an
    // unchanged size alone notifies nobody; the commands that set sizes also
    // write cells, which does.)
    unsigned SizeGeneration() const { return SizesSet; }

    // Cells(col, row). Reading outside the grid gives the empty text; writing
    // outside it is ignored.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    void SetCell(int col, int row, std::string&& text);

    // Every cell, the header column and row included, becomes the empty
    // text; the counts and sizes stay. What setting each cell to "" does,
    // at the cost of the cells that held a text, not of the whole grid.
    void ClearCells();

    // Bounds of the texts: every cell in a column at or after TextColCount(),
    // or in a row at or after TextRowCount(), is empty (cells before them may
    // be empty too). A scan for texts need not look further.
    int TextColCount() const { return StoredCols; }
    int TextRowCount() const { return StoredRows; }

    // Back to what the constructor made: its counts and sizes, the header
    // column and row, every cell empty. The observer stays, and hears of it.
    void Reset();

    void SetObserver(GridObserver* observer) { Observer = observer; }

private:
    // The counts set, each at least 1; observers hear of a change.
    void SetSize(int cols, int rows);
    void Resize(int cols, int rows);
    template <class Text>
    void Write(int col, int row, Text&& text);
    // Makes room to store cell (col, row), which lies inside the grid.
    void Store(int col, int row);
    // Stores exactly cols x rows cells, keeping the texts inside both.
    void Relayout(int cols, int rows);
    std::string* StoredCell(int col, int row);
    void Notify() { if (Observer) Observer->GridChanged(); }

    int InitialCols;
    int InitialRows;
    int InitialColWidth;
    int InitialRowHeight;
    int Cols;
    int Rows;
    int FixedColCount = 1;
    int FixedRowCount = 1;
    int ColWidth;
    int RowHeight;
    unsigned SizesSet = 0;
    // Only the cells of columns 0 .. StoredCols - 1 and rows 0 ..
    // StoredRows - 1 are stored, column-major (Cells[col * StoredRows +
    // row]); every other cell is empty. A grid of 500 x 500 that shows a
    // table of 5 x 51 stores little more than that table.
    int StoredCols = 0;
    int StoredRows = 0;
    std::vector<std::string> Cells;
    GridObserver* Observer = nullptr;
};

}  // namespace curvefit
