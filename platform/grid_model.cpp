#include "platform/grid_model.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace curvefit {

namespace {

const std::string kEmptyText;

std::size_t CellIndex(int col, int row, int rows) {
    return static_cast<std::size_t>(col) * static_cast<std::size_t>(rows) +
           static_cast<std::size_t>(row);
}

}  // namespace

GridModel::GridModel(int colCount, int rowCount, int defaultColWidth, int defaultRowHeight)
    : Cols(std::max(colCount, 1)),
      Rows(std::max(rowCount, 1)),
      ColWidth(defaultColWidth),
      RowHeight(defaultRowHeight),
      Cells(static_cast<std::size_t>(Cols) * static_cast<std::size_t>(Rows)) {
    if (Cols == 1) FixedColCount = 0;
    if (Rows == 1) FixedRowCount = 0;
}

void GridModel::SetColCount(int count) {
    const int cols = std::max(count, 1);
    bool changed = false;
    if (cols == 1 && FixedColCount != 0) {
        FixedColCount = 0;
        changed = true;
    }
    if (cols != Cols) {
        Resize(cols, Rows);
        changed = true;
    }
    if (changed) Notify();
}

void GridModel::SetRowCount(int count) {
    const int rows = std::max(count, 1);
    bool changed = false;
    if (rows == 1 && FixedRowCount != 0) {
        FixedRowCount = 0;
        changed = true;
    }
    if (rows != Rows) {
        Resize(Cols, rows);
        changed = true;
    }
    if (changed) Notify();
}

void GridModel::SetDefaultColWidth(int width) {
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

const std::string& GridModel::Cell(int col, int row) const {
    if (col < 0 || col >= Cols || row < 0 || row >= Rows) return kEmptyText;
    return Cells[CellIndex(col, row, Rows)];
}

void GridModel::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || col >= Cols || row < 0 || row >= Rows) return;
    std::string& cell = Cells[CellIndex(col, row, Rows)];
    if (cell == text) return;  // emptying an empty grid must stay cheap
    cell = text;
    Notify();
}

void GridModel::SetCell(int col, int row, std::string&& text) {
    if (col < 0 || col >= Cols || row < 0 || row >= Rows) return;
    std::string& cell = Cells[CellIndex(col, row, Rows)];
    if (cell == text) return;
    cell = std::move(text);
    Notify();
}

void GridModel::Resize(int cols, int rows) {
    const std::size_t newSize = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    if (rows == Rows) {
        // Column-major: whole columns are appended or dropped at the end.
        Cells.resize(newSize);
    } else {
        std::vector<std::string> cells(newSize);
        const int keepCols = std::min(cols, Cols);
        const int keepRows = std::min(rows, Rows);
        for (int c = 0; c < keepCols; ++c) {
            for (int r = 0; r < keepRows; ++r) {
                cells[CellIndex(c, r, rows)] = std::move(Cells[CellIndex(c, r, Rows)]);
            }
        }
        Cells = std::move(cells);
    }
    Cols = cols;
    Rows = rows;
}

}  // namespace curvefit
