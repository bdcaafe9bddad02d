// Areas of the string grid as text for other programs: tab-separated lines
// for the clipboard, RFC 4180 CSV for files. Every cell is the exact text the
// grid holds, so the decimal separator is the one shown; only a cell that
// would break the format is quoted.
#pragma once

#include <optional>
#include <string>

#include "platform/grid_model.h"

namespace curvefit {

// A rectangle of cells, corners included, addressed like the grid's cells
// (column, row, header cells at 0). Always Col1 <= Col2 and Row1 <= Row2.
struct GridRect {
    int Col1 = 0;
    int Row1 = 0;
    int Col2 = 0;
    int Row2 = 0;

    // The rectangle spanned by two corners given in any order.
    static GridRect Spanning(int colA, int rowA, int colB, int rowB);
    // The smallest rectangle holding both.
    GridRect United(const GridRect& other) const;
    bool operator==(const GridRect&) const = default;
};

// From cell (0, 0) to the last row and the last column that hold a
// non-empty text: the header row and column and everything up to the last
// value, without the empty cells a command leaves beyond it. Nothing when
// every cell is empty.
std::optional<GridRect> UsedArea(const GridModel& grid);

// One line per row of the area, each ended by "\n", cells joined by TAB; a
// cell is quoted (quotes doubled) when it holds a TAB, a quote, CR or LF, so
// that it pastes into a spreadsheet as one cell.
std::string TabSeparatedText(const GridModel& grid, const GridRect& area);

// One record per row of the area, each ended by CR LF; a field is quoted
// (quotes doubled) when it holds a comma, a quote, CR or LF.
std::string CsvText(const GridModel& grid, const GridRect& area);

}  // namespace curvefit
