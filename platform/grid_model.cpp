/*
 * Keeps the grid's texts in one column-major vector that covers only a stored top-left block, and
 * reads every other cell as empty. Writes grow that block through Store, Grown and Relayout,
 * capped at the grid's counts. Count changes shrink it through Resize, so storage never exceeds
 * the grid. Every visible change ends in Notify.
 */
#include "platform/grid_model.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace curvefit {

namespace {

const std::string kEmptyText;

// The index is multiplied in size_t so that a large grid does not overflow int; with 51 stored
// rows, cell (2, 3) is at 105.
std::size_t CellIndex(int col, int row, int rows) {
    return static_cast<std::size_t>(col) * static_cast<std::size_t>(rows) +
           static_cast<std::size_t>(row);
}

// A stored extent grown to hold `needed`: at least doubled, so that a table
// written cell by cell is moved a few times, not once per row or column.
int Grown(int stored, int needed, int limit) {
    // From 0, storage grows to exactly what is needed, since twice 0 adds nothing.
    if (needed <= stored) return stored;
    return std::min(limit, std::max(needed, 2 * stored));
}

}  // namespace

// The requested counts are kept unclamped for Reset, while the live counts are at least 1.
GridModel::GridModel(int colCount, int rowCount, int defaultColWidth, int defaultRowHeight)
    : InitialCols(colCount),
      InitialRows(rowCount),
      InitialColWidth(defaultColWidth),
      InitialRowHeight(defaultRowHeight),
      Cols(std::max(colCount, 1)),
      Rows(std::max(rowCount, 1)),
      ColWidth(defaultColWidth),
      RowHeight(defaultRowHeight) {
    if (Cols == 1) FixedColCount = 0;
    if (Rows == 1) FixedRowCount = 0;
}

void GridModel::SetColCount(int count) { SetSize(std::max(count, 1), Rows); }

void GridModel::SetRowCount(int count) { SetSize(Cols, std::max(count, 1)); }

void GridModel::SetSize(int cols, int rows) {
    bool changed = false;
    // A grid of one column (row) has no fixed one.
    for (auto [count, fixed] : {std::pair{cols, &FixedColCount}, std::pair{rows, &FixedRowCount}}) {
        // Only an actual drop to zero notifies, so setting a one-column grid to one column again
        // stays silent.
        if (count == 1 && *fixed != 0) {
            *fixed = 0;
            changed = true;
        }
    }
    if (cols != Cols || rows != Rows) {
        Resize(cols, rows);
        changed = true;
    }
    if (changed) Notify();
}

void GridModel::SetDefaultColWidth(int width) {
    // Counted before the equality test, so an unchanged size still moves the generation.
    ++SizesSet;
    if (width == ColWidth) return;
    ColWidth = width;
    Notify();
}

void GridModel::SetDefaultRowHeight(int height) {
    ++SizesSet;
    if (height == RowHeight) return;
    RowHeight = height;
    Notify();
}

std::string* GridModel::StoredCell(int col, int row) {
    // Callers check for non-negative, in-grid coordinates first; nullptr here means the cell lies
    // outside storage only.
    if (col >= StoredCols || row >= StoredRows) return nullptr;
    return &Cells[CellIndex(col, row, StoredRows)];
}

const std::string& GridModel::Cell(int col, int row) const {
    if (col < 0 || col >= Cols || row < 0 || row >= Rows) return kEmptyText;
    if (col >= StoredCols || row >= StoredRows) return kEmptyText;
    return Cells[CellIndex(col, row, StoredRows)];
}

template <class Text>
void GridModel::Write(int col, int row, Text&& text) {
    if (col < 0 || col >= Cols || row < 0 || row >= Rows) return;
    std::string* cell = StoredCell(col, row);
    if (!cell) {
        // An unstored cell is empty: emptying it must stay cheap.
        if (text.empty()) return;
        // Store may reallocate Cells, so the pointer is looked up again afterwards.
        Store(col, row);
        cell = StoredCell(col, row);
    }
    // For equal text nothing is moved or written, and no observer is called.
    if (*cell == text) return;
    *cell = std::forward<Text>(text);
    Notify();
}

void GridModel::SetCell(int col, int row, const std::string& text) { Write(col, row, text); }

void GridModel::SetCell(int col, int row, std::string&& text) { Write(col, row, std::move(text)); }

void GridModel::ClearCells() {
    // Checked before the cells are discarded, so clearing an already empty grid notifies nobody.
    const bool hadText = std::any_of(Cells.begin(), Cells.end(), [](const std::string& cell) { return !cell.empty(); });
    Cells = std::vector<std::string>();
    StoredCols = 0;
    StoredRows = 0;
    if (hadText) Notify();
}

void GridModel::Reset() {
    Cells = std::vector<std::string>();
    StoredCols = 0;
    StoredRows = 0;
    Cols = std::max(InitialCols, 1);
    Rows = std::max(InitialRows, 1);
    FixedColCount = Cols == 1 ? 0 : 1;
    FixedRowCount = Rows == 1 ? 0 : 1;
    ColWidth = InitialColWidth;
    RowHeight = InitialRowHeight;
    // Bumped so that views drop user-resized column widths; Reset notifies even when nothing
    // differed.
    ++SizesSet;
    Notify();
}

void GridModel::Store(int col, int row) {
    // In a 20 x 20 grid storing 5 x 10, writing (7, 3) gives Grown(5, 8, 20) = 10 and Grown(10, 4,
    // 20) = 10, so Relayout(10, 10).
    Relayout(Grown(StoredCols, col + 1, Cols), Grown(StoredRows, row + 1, Rows));
}

void GridModel::Relayout(int cols, int rows) {
    if (cols == StoredCols && rows == StoredRows) return;
    // With an unchanged row stride, every kept cell keeps its index, and an empty store has
    // nothing to move. Otherwise the stride changes and the texts are moved into a new vector.
    if (rows == StoredRows || StoredCols == 0) {
        // Column-major: whole columns are appended or dropped at the end.
        Cells.resize(CellIndex(cols, 0, rows));
    } else {
        std::vector<std::string> cells(CellIndex(cols, 0, rows));
        const int keepCols = std::min(cols, StoredCols);
        const int keepRows = std::min(rows, StoredRows);
        for (int c = 0; c < keepCols; ++c) {
            for (int r = 0; r < keepRows; ++r) {
                cells[CellIndex(c, r, rows)] = std::move(Cells[CellIndex(c, r, StoredRows)]);
            }
        }
        Cells = std::move(cells);
    }
    // Updated only after the copy, which indexes the old vector with the old StoredRows.
    StoredCols = cols;
    StoredRows = rows;
}

void GridModel::Resize(int cols, int rows) {
    // Cells beyond the new size go, so that growing again brings back empty
    // cells; nothing is stored for the cells a larger grid adds.
    Relayout(std::min(StoredCols, cols), std::min(StoredRows, rows));
    Cols = cols;
    Rows = rows;
}

}  // namespace curvefit
