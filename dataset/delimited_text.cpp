#include "dataset/delimited_text.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "dataset/number_text.h"
#include "platform/display_text.h"
#include "platform/exception.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

using Field = TextField;
using Fields = std::vector<Field>;

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

bool IsNumber(const Field& field, char decimalSeparator) {
    return ReadNumber(field.Text, decimalSeparator).has_value();
}

// Written as a number, even one beyond the range of a double ("1e309").
bool IsWrittenAsNumber(const Field& field, char decimalSeparator) {
    bool beyondRange = false;
    return ReadNumber(field.Text, decimalSeparator, &beyondRange).has_value() || beyondRange;
}

// A line before the data is a header (names, units) only when no field of
// it is a number: the first line with one is the first data row, and a bad
// value in it is an error, as on any later row.
bool MayBeHeader(const Fields& fields, char decimalSeparator) {
    return std::none_of(fields.begin(), fields.end(),
                        [&](const Field& field) { return IsWrittenAsNumber(field, decimalSeparator); });
}

struct Candidate {
    Delimiter Separator;
    char Decimal;
};

// In the order that decides a tie: a tab or a semicolon is rarely there by
// chance, a space often; a comma-delimited text uses the decimal point.
constexpr Candidate kCandidates[] = {
    {Delimiter::Tab, '.'},   {Delimiter::Tab, ','},    {Delimiter::Semicolon, '.'}, {Delimiter::Semicolon, ','},
    {Delimiter::Comma, '.'}, {Delimiter::Spaces, '.'}, {Delimiter::Spaces, ','},
};

struct SampleRecord {
    TextRecord Record;
    SkippedLine::Kind Kind = SkippedLine::Kind::Header;  // Header: neither blank nor a comment
};

bool HoldsContent(const SampleRecord& record) { return record.Kind == SkippedLine::Kind::Header; }

struct Sample {
    std::vector<SampleRecord> Records;
    bool ReachedEnd = false;
};

// The lines of the start of a text, read once and handed out again from the
// start for every delimiter tried: each one's records are those its own
// quote rule makes of the same lines.
class SampleLines {
public:
    explicit SampleLines(ByteSource& source) : Reader(source, Utf16Text::Decode) {}

    TextEncoding Encoding() { return Reader.Encoding(); }
    // Whether a line read so far holds a quote; without one every delimiter
    // makes the same records of them.
    bool HeldQuote() const { return Quote; }

    // The lines from the start: those read already, then more from the text.
    class Replay : public LineSource {
    public:
        explicit Replay(SampleLines& lines) : Lines(lines), Bytes(lines.Reader.BytesRead()) {}
        bool Next(TextLine& line) override {
            if (Index == Lines.Read.size() && !Lines.ReadOneMore()) return false;
            line = Lines.Read[Index++];
            Bytes = line.BytesRead;
            return true;
        }
        TextEncoding Encoding() override { return Lines.Encoding(); }
        std::size_t BytesRead() const override { return Bytes; }

    private:
        SampleLines& Lines;
        std::size_t Index = 0;
        std::size_t Bytes;
    };

private:
    bool ReadOneMore() {
        // What reading the next line raised is raised again for every reader
        // that gets that far.
        if (Failure) std::rethrow_exception(Failure);
        if (Ended) return false;
        TextLine line;
        try {
            Ended = !Reader.Next(line);
        } catch (...) {
            Failure = std::current_exception();
            throw;
        }
        if (Ended) return false;
        Quote = Quote || line.Text.find('"') != std::string::npos;
        Read.push_back(std::move(line));
        return true;
    }

    LineReader Reader;
    std::vector<TextLine> Read;
    std::exception_ptr Failure;
    bool Ended = false;
    bool Quote = false;
};

Sample ReadSample(LineSource& lines, const std::string& what, Delimiter delimiter) {
    TextRecordReader reader(lines, what, delimiter);
    Sample sample;
    TextRecord record;
    while (static_cast<int>(sample.Records.size()) < kSampleRecords && reader.BytesRead() < kSampleBytes) {
        if (!reader.Next(record)) {
            sample.ReachedEnd = true;
            break;
        }
        SampleRecord sampled{std::move(record), SkippedLine::Kind::Header};
        if (IsBlank(sampled.Record.Text))
            sampled.Kind = SkippedLine::Kind::Blank;
        else if (IsComment(sampled.Record.Text))
            sampled.Kind = SkippedLine::Kind::Comment;
        sample.Records.push_back(std::move(sampled));
        record = TextRecord();
    }
    return sample;
}

// The sample each delimiter reads, or what reading it raised.
struct DelimiterSample {
    std::shared_ptr<const Sample> Read;
    std::exception_ptr Failure;
};

constexpr Delimiter kDelimiters[] = {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma, Delimiter::Spaces};

std::array<DelimiterSample, std::size(kDelimiters)> ReadSamples(SampleLines& lines, const std::string& what) {
    std::array<DelimiterSample, std::size(kDelimiters)> samples;
    for (std::size_t d = 0; d < std::size(kDelimiters); ++d) {
        // Text without a quote reads the same whatever the delimiter.
        if (d > 0 && !lines.HeldQuote()) {
            samples[d] = samples[0];
            continue;
        }
        try {
            SampleLines::Replay replay(lines);
            samples[d].Read = std::make_shared<const Sample>(ReadSample(replay, what, kDelimiters[d]));
        } catch (const Exception&) {
            samples[d].Failure = std::current_exception();
        }
    }
    return samples;
}

std::size_t IndexOf(Delimiter delimiter) {
    return static_cast<std::size_t>(std::find(std::begin(kDelimiters), std::end(kDelimiters), delimiter) -
                                    std::begin(kDelimiters));
}

// How well a candidate reads the sample: the rows with two numbers or more,
// and the fields of those rows that are text (fewer is better: "0,5;1,25"
// read at the commas leaves "5;1").
struct Score {
    int Rows = 0;
    int TextFields = 0;
    int SingleNumbers = 0;  // lines that are one number and nothing else
};

// The scores of the candidates with this delimiter (indexes into
// kCandidates), each record split once for all of them.
void ScoreDelimiter(const Sample& sample, Delimiter delimiter, std::span<Score> scores) {
    for (const SampleRecord& record : sample.Records) {
        if (!HoldsContent(record)) continue;
        const Fields fields = SplitFields(record.Record.Text, delimiter);
        for (std::size_t c = 0; c < std::size(kCandidates); ++c) {
            if (kCandidates[c].Separator != delimiter) continue;
            int numbers = 0;
            int texts = 0;
            for (const Field& field : fields) {
                if (IsNumber(field, kCandidates[c].Decimal))
                    ++numbers;
                else if (!field.Text.empty())
                    ++texts;
            }
            Score& score = scores[c];
            if (numbers >= 2) {
                ++score.Rows;
                score.TextFields += texts;
            } else if (numbers == 1 && texts == 0) {
                ++score.SingleNumbers;
            }
        }
    }
}

// The first two columns holding numbers in a row, if it has two.
std::optional<ColumnChoice> FirstTwoNumbers(const Fields& fields, char decimal) {
    int found[2];
    int count = 0;
    for (std::size_t i = 0; i < fields.size() && count < 2; ++i)
        if (IsNumber(fields[i], decimal)) found[count++] = static_cast<int>(i);
    if (count < 2) return std::nullopt;
    return ColumnChoice{found[0], found[1]};
}

bool HoldsNumbersAt(const Fields& fields, ColumnChoice columns, char decimal) {
    const auto at = [&](int column) {
        return static_cast<std::size_t>(column) < fields.size() && IsNumber(fields[column], decimal);
    };
    return at(columns.X) && at(columns.Y);
}

// The pair of columns most rows of the sample have as their first two
// numbers; on a tie the one seen first. A title line such as "Logger 3000
// serial 42" has its own pair, the data rows outnumber it. split: the
// fields of each record of the sample (none for a blank line or a comment).
ColumnChoice CommonColumns(const std::vector<Fields>& split, char decimal) {
    std::vector<std::pair<ColumnChoice, int>> counts;
    for (const Fields& fields : split) {
        const std::optional<ColumnChoice> pair = FirstTwoNumbers(fields, decimal);
        if (!pair) continue;
        const auto same = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) {
            return entry.first.X == pair->X && entry.first.Y == pair->Y;
        });
        if (same == counts.end())
            counts.push_back({*pair, 1});
        else
            ++same->second;
    }
    const auto best = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return best->first;
}

[[noreturn]] void RaiseNoPoints(const std::string& what, const Sample& sample) {
    if (sample.ReachedEnd)
        throw Exception(FillIn(Translate("DelimitedText", "%1 holds no points: none of its lines holds two numbers"),
                               {TheSource(what)}));
    throw Exception(
        FillIn(Translate("DelimitedText", "%1 holds no points: none of its first %2 lines holds two numbers"),
               {TheSource(what), std::to_string(sample.Records.size())}));
}

[[noreturn]] void RaiseOneColumn(const std::string& what) {
    throw Exception(FillIn(Translate("DelimitedText", "%1 has only one column of numbers; a point needs two, x and y"),
                           {TheSource(what)}));
}

// The names of the columns from the last line above the data, when it has
// a field for every column.
std::vector<std::string> ColumnNamesAbove(const std::vector<SkippedLine>& skipped, Delimiter delimiter,
                                          int columnCount) {
    for (auto line = skipped.rbegin(); line != skipped.rend(); ++line) {
        if (line->What == SkippedLine::Kind::Blank) continue;
        const std::string_view text =
            line->What == SkippedLine::Kind::Comment ? *CommentBody(line->Text) : std::string_view(line->Text);
        const Fields fields = SplitFields(text, delimiter);
        if (static_cast<int>(fields.size()) != columnCount) return {};
        std::vector<std::string> names;
        for (const Field& field : fields) names.push_back(field.Text);
        return names;
    }
    return {};
}

// A message about a row quotes up to three texts (the field, the line, the
// column's name); shortened like this they stay within what a box shows.
// A quoted field's TAB, CR and LF are shown escaped, so that a quote never
// breaks the line it stands in.
std::string QuoteText(const std::string& text) { return QuoteForMessage(EscapeTabsAndBreaks(text), 128, 64); }
std::string QuoteName(const std::string& name) { return QuoteForMessage(EscapeTabsAndBreaks(name), 24, 20); }

// A text of the preview, one line however long the text: a header of
// thousands of quoted line breaks shows as the start of one line.
std::string PreviewText(const std::string& text) {
    return QuoteForMessage(EscapeTabsAndBreaks(text), kPreviewTextLimit, kPreviewTextLimit - 4);
}

// "column 2", or with its name "column 2 (y)".
std::string ColumnLabel(const DelimitedLayout& layout, int column) {
    const std::string number = std::to_string(column + 1);
    if (static_cast<std::size_t>(column) < layout.ColumnNames.size() && !layout.ColumnNames[column].empty())
        return FillIn(Translate("DelimitedText", "column %1 (%2)"), {number, QuoteName(layout.ColumnNames[column])});
    return FillIn(Translate("DelimitedText", "column %1"), {number});
}

// An error at one row of the data, which knows its line.
class RowError : public Exception {
public:
    RowError(int line, std::string message) : Exception(std::move(message)), Line(line) {}
    int Line;
};

// The field that gives no value: the error naming its line and column.
[[noreturn]] void RaiseNoValue(const Fields& fields, int column, const TextRecord& record, const DelimitedLayout& layout,
                               bool beyondRange) {
    const std::string line = std::to_string(record.Line);
    const std::string label = ColumnLabel(layout, column);
    const std::string reads = QuoteText(record.Text);
    if (static_cast<std::size_t>(column) >= fields.size())
        throw RowError(record.Line, FillIn(Translate("DelimitedText", "Line %1 has no %2 (the line reads '%3')"), {line, label, reads}));
    const Field& field = fields[column];
    if (field.Text.empty())
        throw RowError(record.Line, FillIn(Translate("DelimitedText", "Line %1, %2 is empty (the line reads '%3')"), {line, label, reads}));
    const std::string shown = QuoteText(field.Text);
    if (beyondRange)
        throw RowError(record.Line, FillIn(
            Translate("DelimitedText", "Line %1, %2: '%3' is beyond the range of a double (the line reads '%4')"),
            {line, label, shown, reads}));
    throw RowError(record.Line, FillIn(Translate("DelimitedText", "Line %1, %2: '%3' is not a number (the line reads '%4')"),
                           {line, label, shown, reads}));
}

double ValueAt(const Fields& fields, int column, const TextRecord& record, const DelimitedLayout& layout) {
    bool beyondRange = false;
    if (static_cast<std::size_t>(column) < fields.size()) {
        if (const std::optional<double> value = ReadNumber(fields[column].Text, layout.DecimalSeparator, &beyondRange))
            return *value;
    }
    RaiseNoValue(fields, column, record, layout, beyondRange);
}

// The fields of a row up to its last that is not empty: "1,2," has two,
// like "1,2".
int UsedFields(const Fields& fields) {
    std::size_t used = fields.size();
    while (used > 0 && fields[used - 1].Text.empty() && !fields[used - 1].Quoted) --used;
    return static_cast<int>(used);
}

// A row with another number of fields than the first row.
[[noreturn]] void RaiseOtherColumnCount(const TextRecord& record, int fields, int firstLine, int firstFields) {
    const std::string line = std::to_string(record.Line);
    const std::string reads = QuoteText(record.Text);
    if (fields == 1)
        throw RowError(record.Line, FillIn(Translate("DelimitedText", "Line %1 has 1 column, but line %2 has %3 (the line reads '%4')"),
                               {line, std::to_string(firstLine), std::to_string(firstFields), reads}));
    throw RowError(record.Line, 
        FillIn(Translate("DelimitedText", "Line %1 has %2 columns, but line %3 has %4 (the line reads '%5')"),
               {line, std::to_string(fields), std::to_string(firstLine), std::to_string(firstFields), reads}));
}

// Too many rows: counts on, cheaply, to name how many there are.
[[noreturn]] void RaiseTooManyRows(TextRecordReader& reader, const std::string& what) {
    int rows = kMaxPoints + 1;  // the row just found
    bool exact = true;
    try {
        TextRecord record;
        while (exact) {
            if (rows >= kCountedRows || reader.BytesRead() >= kCountedBytes) {
                exact = false;
            } else if (!reader.Next(record)) {
                break;
            } else if (!IsBlank(record.Text) && !IsComment(record.Text)) {
                ++rows;
            }
        }
    } catch (const Exception&) {
        exact = false;  // binary data further on: the rows up to there are counted
    }
    const std::string counted = std::to_string(rows);
    const std::string most = std::to_string(kMaxPoints);
    if (exact)
        throw Exception(FillIn(Translate("DelimitedText", "%1 has %2 data rows; at most %3 points can be loaded"),
                               {TheSource(what), counted, most}));
    throw Exception(FillIn(Translate("DelimitedText", "%1 has at least %2 data rows; at most %3 points can be loaded"),
                           {TheSource(what), counted, most}));
}

}  // namespace

const char* KindName(SkippedLine::Kind kind) {
    switch (kind) {
        case SkippedLine::Kind::Blank: return TranslatableText("ImportPreview", "blank");
        case SkippedLine::Kind::Comment: return TranslatableText("ImportPreview", "comment");
        case SkippedLine::Kind::Header: return TranslatableText("ImportPreview", "header");
    }
    return "";
}

namespace {

std::string SeparatorText(Delimiter separator) {
    switch (separator) {
        case Delimiter::Comma: return Translate("DelimitedText", "comma-delimited");
        case Delimiter::Semicolon: return Translate("DelimitedText", "semicolon-delimited");
        case Delimiter::Tab: return Translate("DelimitedText", "tab-delimited");
        case Delimiter::Spaces: return Translate("DelimitedText", "columns separated by spaces");
    }
    return DelimiterName(separator);
}

// "1 header line", "2 comment lines", ...: one form for one line, one for more.
std::string SkippedCount(SkippedLine::Kind kind, std::size_t n) {
    const std::string count = std::to_string(n);
    switch (kind) {
        case SkippedLine::Kind::Header:
            return n == 1 ? Translate("DelimitedText", "1 header line")
                          : FillIn(Translate("DelimitedText", "%1 header lines"), {count});
        case SkippedLine::Kind::Comment:
            return n == 1 ? Translate("DelimitedText", "1 comment line")
                          : FillIn(Translate("DelimitedText", "%1 comment lines"), {count});
        case SkippedLine::Kind::Blank:
            return n == 1 ? Translate("DelimitedText", "1 blank line")
                          : FillIn(Translate("DelimitedText", "%1 blank lines"), {count});
    }
    return count;
}

}  // namespace

std::string LayoutSummary(const DelimitedLayout& layout) {
    const std::string decimal = layout.DecimalSeparator == ',' ? Translate("DelimitedText", "decimal comma")
                                                               : Translate("DelimitedText", "decimal point");
    std::vector<std::string> counts;
    for (const SkippedLine::Kind kind : {SkippedLine::Kind::Header, SkippedLine::Kind::Comment, SkippedLine::Kind::Blank}) {
        const auto n = std::count_if(layout.Skipped.begin(), layout.Skipped.end(),
                                     [kind](const SkippedLine& line) { return line.What == kind; });
        if (n > 0) counts.push_back(SkippedCount(kind, static_cast<std::size_t>(n)));
    }
    const std::string encoding = EncodingName(layout.Encoding);
    const std::string separator = SeparatorText(layout.Separator);
    const std::string line = std::to_string(layout.DataLine);
    //: %1 is the encoding ("UTF-8"), %2 how the columns are separated, %3 the decimal separator.
    if (counts.empty())
        return FillIn(Translate("DelimitedText", "%1, %2, %3; data from line %4"), {encoding, separator, decimal, line});
    //: %5 lists the lines skipped above the data ("1 header line and 2 comment lines").
    return FillIn(Translate("DelimitedText", "%1, %2, %3; data from line %4 after %5"),
                  {encoding, separator, decimal, line, ListText(counts)});
}

DelimitedPreview RecogniseDelimitedText(ByteSource& source, const std::string& what, int previewRows) {
    SampleLines lines(source);
    const TextEncoding encoding = lines.Encoding();
    const std::array<DelimiterSample, std::size(kDelimiters)> samples = ReadSamples(lines, what);

    std::array<Score, std::size(kCandidates)> scores{};
    for (std::size_t d = 0; d < std::size(kDelimiters); ++d)
        if (samples[d].Read) ScoreDelimiter(*samples[d].Read, kDelimiters[d], scores);
    const Candidate* best = nullptr;
    Score bestScore;
    bool singleNumbers = false;
    for (std::size_t c = 0; c < std::size(kCandidates); ++c) {
        const Score& score = scores[c];
        singleNumbers = singleNumbers || score.SingleNumbers > 0;
        if (score.Rows == 0) continue;
        if (!best || score.Rows > bestScore.Rows ||
            (score.Rows == bestScore.Rows && score.TextFields < bestScore.TextFields)) {
            best = &kCandidates[c];
            bestScore = score;
        }
    }
    if (!best) {
        // A text that no delimiter reads: what reading it raised first (binary
        // data, a line too long), else why it holds no points.
        for (const DelimiterSample& sample : samples)
            if (sample.Failure) std::rethrow_exception(sample.Failure);
        if (singleNumbers) RaiseOneColumn(what);
        RaiseNoPoints(what, *samples[0].Read);
    }

    const Sample& sample = *samples[IndexOf(best->Separator)].Read;
    std::vector<Fields> split;
    split.reserve(sample.Records.size());
    for (const SampleRecord& record : sample.Records)
        split.push_back(HoldsContent(record) ? SplitFields(record.Record.Text, best->Separator) : Fields());

    DelimitedPreview preview;
    DelimitedLayout& layout = preview.Layout;
    layout.Encoding = encoding;
    layout.Separator = best->Separator;
    layout.DecimalSeparator = best->Decimal;
    const ColumnChoice columns = CommonColumns(split, best->Decimal);
    layout.XColumn = columns.X;
    layout.YColumn = columns.Y;

    bool dataFound = false;
    for (std::size_t r = 0; r < sample.Records.size(); ++r) {
        const SampleRecord& record = sample.Records[r];
        const TextRecord& text = record.Record;
        const Fields& fields = split[r];
        if (!dataFound) {
            if (!HoldsContent(record) || MayBeHeader(fields, best->Decimal)) {
                layout.Skipped.push_back({text.Line, record.Kind, text.Text});
                continue;
            }
            dataFound = true;
            layout.DataLine = text.Line;
            for (const Field& field : fields) layout.NumericColumns.push_back(IsNumber(field, best->Decimal));
        }
        if (!HoldsContent(record)) continue;
        if (HoldsNumbersAt(fields, columns, best->Decimal))
            layout.ColumnCount = std::max(layout.ColumnCount, static_cast<int>(fields.size()));
        if (static_cast<int>(preview.Rows.size()) == previewRows) {
            preview.MoreRows = true;
            continue;
        }
        PreviewRow row{text.Line, {}};
        for (const Field& field : fields) row.Fields.push_back(PreviewText(field.Text));
        preview.Rows.push_back(std::move(row));
    }
    preview.MoreRows = preview.MoreRows || !sample.ReachedEnd;
    layout.NumericColumns.resize(static_cast<std::size_t>(layout.ColumnCount), false);
    layout.ColumnNames = ColumnNamesAbove(layout.Skipped, best->Separator, layout.ColumnCount);
    // Split into names above; from here on only shown.
    for (SkippedLine& line : layout.Skipped) line.Text = PreviewText(line.Text);
    for (std::string& name : layout.ColumnNames) name = PreviewText(name);
    return preview;
}

std::vector<DataPoint> ReadDelimitedPoints(ByteSource& source, const std::string& what,
                                           const DelimitedLayout& layout, ColumnChoice columns) {
    if (columns.X < 0 || columns.Y < 0 || columns.X == columns.Y)
        throw Exception(Translate("DelimitedText", "x and y must come from two different columns"));
    TextRecordReader reader(source, what, layout.Separator);
    std::vector<DataPoint> points;
    TextRecord record;
    int blankLine = 0;  // the first blank line after the last row
    int firstLine = 0;  // the first row, and how many fields it has
    int firstFields = 0;
    while (reader.Next(record)) {
        if (record.Line < layout.DataLine || IsComment(record.Text)) continue;
        if (IsBlank(record.Text)) {
            if (blankLine == 0) blankLine = record.Line;
            continue;
        }
        // Blank lines at the end are the end; a blank line inside the data
        // may part two data sets, which must not be merged unseen.
        if (blankLine != 0)
            throw RowError(blankLine, FillIn(Translate("DelimitedText", "Line %1 is blank, between data rows"), {std::to_string(blankLine)}));
        if (static_cast<int>(points.size()) == kMaxPoints) RaiseTooManyRows(reader, what);
        const Fields fields = SplitFields(record.Text, layout.Separator);
        const double x = ValueAt(fields, columns.X, record, layout);
        const double y = ValueAt(fields, columns.Y, record, layout);
        // A row with a field more or less than the first has a value in the
        // wrong column: a decimal comma in a comma-delimited text, a gap in
        // columns aligned with spaces. Read on, it would give wrong points.
        if (firstLine == 0) {
            firstLine = record.Line;
            firstFields = UsedFields(fields);
        } else if (UsedFields(fields) != firstFields) {
            RaiseOtherColumnCount(record, UsedFields(fields), firstLine, firstFields);
        }
        points.push_back({x, y});
    }
    if (points.empty()) throw Exception(FillIn(Translate("DelimitedText", "%1 holds no points"), {TheSource(what)}));
    return points;
}

std::optional<LoadProblem> FindLoadProblem(ByteSource& source, const std::string& what,
                                           const DelimitedLayout& layout, ColumnChoice columns) {
    try {
        ReadDelimitedPoints(source, what, layout, columns);
    } catch (const RowError& error) {
        return LoadProblem{error.Line, error.message()};
    } catch (const Exception& error) {
        return LoadProblem{0, error.message()};
    }
    return std::nullopt;
}

}  // namespace curvefit
