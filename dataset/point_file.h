// Reading a points file into the computation state: one "x,y" point per line,
// split at the first comma, ordered by x, repeated x detected.
#pragma once

#include <span>
#include <string>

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

// Converts line r into PointTable[r] (x before the first comma, y after it),
// in file order; x is stored before y is converted. Raises EConvertError at
// the first text that is not a number, with the earlier points stored.
// Does not touch PointCount. Requires lines.Count() <= kMaxPoints.
void ParsePoints(const LineList& lines, ComputationState& state);

// A point read from a text before it goes into PointTable.
struct DataPoint {
    double X = 0;
    double Y = 0;
};

// Puts the points into PointTable in their order and sets PointCount, as
// ParsePoints and the count do for a points file. Requires at most
// kMaxPoints points.
void StorePoints(std::span<const DataPoint> points, ComputationState& state);

// Bubble sort of the first PointCount points by x, ascending; points with
// equal x keep their order.
void SortPointsByX(ComputationState& state);

// True when two neighbouring points (after sorting) have exactly equal x.
bool HasRepeatedX(const ComputationState& state);

}  // namespace curvefit
