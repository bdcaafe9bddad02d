// Points from delimited text as people have it: a spreadsheet's CSV export
// with a header row, a semicolon file with decimal commas, the tab-separated
// text a spreadsheet puts on the clipboard, an instrument's log of columns
// aligned with spaces under comment lines.
//
// The layout is recognised from the start of the text (at most
// kSampleRecords records): the delimiter (comma, semicolon, tab or runs of
// spaces), the decimal separator (point or comma; a comma-delimited text
// uses the point), the header and comment lines ("#", "%", "//") before the
// data, and the columns that hold numbers. Fields may be quoted (RFC 4180):
// each delimiter is tried on the records its own quote rule gives
// (delimited_fields.h), and the points are read by the rule of the one
// recognised.
// Reading the points then stops at the row after the last that fits
// PointTable, so a huge text costs only its start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dataset/delimited_fields.h"
#include "dataset/point_file.h"
#include "dataset/text_records.h"
#include "platform/byte_source.h"
#include "platform/text_decoder.h"

namespace curvefit {

// The records the recognition looks at, and the bytes it reads at most
// (it stops at whichever comes first).
constexpr int kSampleRecords = 200;
constexpr std::size_t kSampleBytes = 1024 * 1024;

// The longest text of the preview (a field, a name, a line before the
// data), counted as shown; a longer one is cut short and ends in "...".
constexpr std::size_t kPreviewTextLimit = 256;

// A line before the data that is not data: blank, a comment, or a header,
// none of whose fields is a number. Its text as shown (see PreviewRow).
struct SkippedLine {
    enum class Kind { Blank, Comment, Header };
    int Line = 0;
    Kind What = Kind::Blank;
    std::string Text;
};

// "blank", "comment", "header".
const char* KindName(SkippedLine::Kind kind);

struct DelimitedLayout {
    TextEncoding Encoding = TextEncoding::Utf8;
    Delimiter Separator = Delimiter::Comma;
    char DecimalSeparator = '.';
    // The line of the first data row, counted from 1.
    int DataLine = 1;
    // The lines before it, in order.
    std::vector<SkippedLine> Skipped;
    // The most fields a data row of the sample has.
    int ColumnCount = 0;
    // A name per column from the header (or comment) line just above the
    // data when it has as many fields; otherwise empty. As shown.
    std::vector<std::string> ColumnNames;
    // The columns that hold a number in the first data row.
    std::vector<bool> NumericColumns;
    // The columns chosen unless the user chooses others, counted from 0:
    // the first two that hold numbers in most rows of the sample.
    int XColumn = 0;
    int YColumn = 1;
};

// One data row of the preview: its line and its fields, unquoted, as shown:
// TAB, CR and LF written "\t", "\r", "\n", and cut short beyond
// kPreviewTextLimit.
struct PreviewRow {
    int Line = 0;
    std::vector<std::string> Fields;
};

struct DelimitedPreview {
    DelimitedLayout Layout;
    // The first data rows of the sample.
    std::vector<PreviewRow> Rows;
    // True when the sample has more data rows than Rows shows.
    bool MoreRows = false;
};

struct ColumnChoice {
    int X = 0;  // counted from 0
    int Y = 1;
};

// Recognises the layout from the start of the text and keeps its first
// previewRows data rows. what: "file" or "clipboard", as the messages name
// the source. Raises Exception with a sentence of its own when the text is
// binary data, when it holds no line of two numbers, when its numbers stand
// in one column only, and for a line beyond kMaxRecordBytes.
DelimitedPreview RecogniseDelimitedText(ByteSource& source, const std::string& what, int previewRows);

// The points of the text in the given layout, x and y from the chosen
// columns, in the order of the text. Reads the text from its start again and
// stops at the row after the kMaxPoints-th. Raises Exception, naming the
// line and column and showing the text, at the first data row that does not
// give a point or has more or fewer fields than the first (empty fields at
// the end aside); when there are more than kMaxPoints rows (naming the limit
// and how many it counted: exactly up to kCountedRows rows, "more than"
// beyond); and for the text's own faults as RecogniseDelimitedText does.
std::vector<DataPoint> ReadDelimitedPoints(ByteSource& source, const std::string& what,
                                           const DelimitedLayout& layout, ColumnChoice columns);

// What loading the text would raise, found before the load is asked for:
// the error's message and the line it names (0 when it names none, as for
// too many rows).
struct LoadProblem {
    int Line = 0;
    std::string Message;
};

// Reads the points as ReadDelimitedPoints does and returns its error, if
// any, instead of raising it.
std::optional<LoadProblem> FindLoadProblem(ByteSource& source, const std::string& what,
                                           const DelimitedLayout& layout, ColumnChoice columns);

// The layout in one line, as the preview states it: "UTF-8 with BOM,
// comma-delimited, decimal point; data from line 2 after 1 header line".
std::string LayoutSummary(const DelimitedLayout& layout);

// How far the count of rows goes when there are too many: this many rows,
// or this many bytes read, whichever comes first.
constexpr int kCountedRows = 10000;
constexpr std::size_t kCountedBytes = 4 * 1024 * 1024;

}  // namespace curvefit
