#include "platform/grid_text.h"

#include <algorithm>

namespace curvefit {

namespace {

// The field as it is, or, when it holds one of `special`, in double quotes
// with each quote inside doubled: RFC 4180 for CSV, and what spreadsheets
// expect of tab-separated text pasted into them.
void AppendField(std::string& text, const std::string& field, const char* special) {
    if (field.find_first_of(special) == std::string::npos) {
        text += field;
        return;
    }
    text += '"';
    for (char ch : field) {
        if (ch == '"') text += '"';
        text += ch;
    }
    text += '"';
}

// The area's rows, each ended by lineEnd, cells joined by separator; a cell
// holding one of `special` quoted.
std::string AreaText(const GridModel& grid, const GridRect& area, char separator,
                     const char* lineEnd, const char* special) {
    std::string text;
    for (int r = area.Row1; r <= area.Row2; ++r) {
        for (int c = area.Col1; c <= area.Col2; ++c) {
            if (c > area.Col1) text += separator;
            AppendField(text, grid.Cell(c, r), special);
        }
        text += lineEnd;
    }
    return text;
}

}  // namespace

GridRect GridRect::Spanning(int colA, int rowA, int colB, int rowB) {
    return {std::min(colA, colB), std::min(rowA, rowB), std::max(colA, colB),
            std::max(rowA, rowB)};
}

GridRect GridRect::United(const GridRect& other) const {
    return {std::min(Col1, other.Col1), std::min(Row1, other.Row1), std::max(Col2, other.Col2),
            std::max(Row2, other.Row2)};
}

std::optional<GridRect> UsedArea(const GridModel& grid) {
    int lastCol = -1;
    int lastRow = -1;
    // No text lies beyond the bounds the grid keeps.
    const int cols = std::min(grid.ColCount(), grid.TextColCount());
    const int rows = std::min(grid.RowCount(), grid.TextRowCount());
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            if (grid.Cell(c, r).empty()) continue;
            lastCol = c;
            lastRow = std::max(lastRow, r);
        }
    }
    if (lastCol < 0) return std::nullopt;
    return GridRect{0, 0, lastCol, lastRow};
}

std::string TabSeparatedText(const GridModel& grid, const GridRect& area) {
    return AreaText(grid, area, '\t', "\n", "\t\"\r\n");
}

std::string CsvText(const GridModel& grid, const GridRect& area) {
    return AreaText(grid, area, ',', "\r\n", ",\"\r\n");
}

}  // namespace curvefit
