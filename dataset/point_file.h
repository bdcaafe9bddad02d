// Reading a points file into the computation state: one "x,y" point per line,
// split at the first comma, ordered by x, repeated x detected.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "platform/grid_model.h"
#include "platform/line_list.h"
#include "platform/translate.h"

namespace curvefit {

// The filter of the file-open dialog. Filters are translated where a dialog
// shows them, messages where they are shown (Session::ShowMessage).
inline const std::string kPointFileFilter = TranslatableText("FileDialog", "文字檔（*.TXT）|*.TXT");

inline const std::string kTooManyLinesMessage = TranslatableText("Messages", "資料點不可超過 200 個！！");
inline const std::string kRepeatedXMessage = TranslatableText("Messages", "x值重複出現！！");

// Empties the output grid for a load: 300 columns, 301 rows, every cell "".
void ClearGridForLoad(GridModel& grid);

// Reads the file's lines, at most kMaxPoints + 1 of them (one more than fits,
// so that a longer file is recognised without reading the rest of it).
// Raises EFOpenError when the file cannot be opened, EReadError when it
// cannot be read as lines (a line longer than kMaxLineLength, UTF-16 text).
LineList ReadPointLines(const std::string& fileName);

// True when the file had more lines than PointTable holds.
bool ExceedsPointCapacity(const LineList& lines);

// A point read from a text before it goes into PointTable.
struct DataPoint {
    double X = 0;
    double Y = 0;
};

// Converts each line into a point (x before the first comma, y after it),
// in file order; x is converted before y. Raises EConvertError at the first
// text that is not a number, so that a load stores all the lines or none.
std::vector<DataPoint> ParsePoints(const LineList& lines);

// Puts the points into PointTable in their order and sets PointCount; more
// than kMaxPoints points store the first kMaxPoints.
void StorePoints(std::span<const DataPoint> points, ComputationState& state);

// Bubble sort of the first PointCount points by x, ascending; points with
// equal x keep their order.
void SortPointsByX(ComputationState& state);

// The first x that two neighbouring points (after sorting) share exactly,
// if there is one.
std::optional<double> RepeatedX(const ComputationState& state);
inline bool HasRepeatedX(const ComputationState& state) { return RepeatedX(state).has_value(); }

}  // namespace curvefit
