// Delimited text as people have it: the layout recognised from its start,
// the points read from the chosen columns, and a sentence of its own for
// every way it can fail.
#include "dataset/delimited_text.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "tests/support/text_sources.h"

namespace curvefit {
namespace {

using Points = std::vector<std::pair<double, double>>;
using Strings = std::vector<std::string>;

std::string Fixture(const std::string& name) {
    const std::string bytes = testing::LayoutFixture(name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

DelimitedPreview Recognise(const std::string& text, int rows = 20) {
    TextByteSource source(text);
    return RecogniseDelimitedText(source, "file", rows);
}

Points Read(const std::string& text, const DelimitedLayout& layout, ColumnChoice columns) {
    TextByteSource source(text);
    Points points;
    for (const DataPoint& point : ReadDelimitedPoints(source, "file", layout, columns))
        points.push_back({point.X, point.Y});
    return points;
}

Points ReadAsRecognised(const std::string& text) {
    const DelimitedLayout layout = Recognise(text).Layout;
    return Read(text, layout, {layout.XColumn, layout.YColumn});
}

// The message of the error reading the text raises, or "" when none.
std::string ErrorOf(const std::string& text) {
    try {
        ReadAsRecognised(text);
    } catch (const Exception& error) {
        return error.message();
    }
    return std::string();
}

// One small file of each layout people bring: what is recognised and the
// points read.
struct LayoutCase {
    const char* fixture;
    Delimiter delimiter;
    char decimal;
    TextEncoding encoding;
    int dataLine;
    Strings skipped;  // the lines before the data, as "LINE kind"
    int columns;
    Strings names;
    ColumnChoice chosen;  // the columns the user picks (the recognised ones where they are the same)
    Points points;
};

TEST(DelimitedText, RealWorldLayoutsAreRecognisedAndRead) {
    const LayoutCase cases[] = {
        {"spreadsheet-export.csv", Delimiter::Comma, '.', TextEncoding::Utf8WithBom, 2, {"1 header"}, 2,
         {"time", "temperature"}, {0, 1}, {{0, 20.5}, {1.5, 21.25}, {3, 22}, {4.5, 21.75}}},
        {"semicolon-decimal-comma.csv", Delimiter::Semicolon, ',', TextEncoding::Utf8, 2, {"1 header"}, 2,
         {"Zeit", "Temperatur"}, {0, 1}, {{0.5, 1.25}, {1, 2.5}, {1.5, -0.75}}},
        {"clipboard-lf.tsv", Delimiter::Tab, '.', TextEncoding::Utf8, 1, {}, 2, {}, {0, 1},
         {{1, 2.5}, {2, 3.5}, {3, 1e-3}}},
        {"clipboard-crlf.tsv", Delimiter::Tab, ',', TextEncoding::Utf8, 1, {}, 2, {}, {0, 1},
         {{1, 2.5}, {2, 3.5}, {3, 4}}},
        {"instrument-log.txt", Delimiter::Spaces, '.', TextEncoding::Utf8, 4, {"1 comment", "2 comment", "3 comment"},
         2, {}, {0, 1}, {{0, -0.5}, {0.25, 2}, {0.5, 1.5e-3}, {0.75, 0.25}}},
        {"three-columns.csv", Delimiter::Comma, '.', TextEncoding::Utf8, 2, {"1 header"}, 3, {"x", "ignored", "y"},
         {0, 2}, {{1, 2}, {2, 4}, {3, 1}}},
        {"utf16.txt", Delimiter::Tab, '.', TextEncoding::Utf16LE, 2, {"1 header"}, 2, {"x", "y"}, {0, 1},
         {{1, 2}, {2, 3}, {2.5, -1}}},
        {"quoted.csv", Delimiter::Comma, '.', TextEncoding::Utf8, 2, {"1 header"}, 2,
         {"Sample \"A\"", "Value, in mV"}, {0, 1}, {{1.5, 2}, {2.5, 3.25}, {3.5, 4}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string text = Fixture(c.fixture);
        const DelimitedLayout layout = Recognise(text).Layout;
        EXPECT_EQ(DelimiterName(layout.Separator), DelimiterName(c.delimiter));
        EXPECT_EQ(layout.DecimalSeparator, c.decimal);
        EXPECT_EQ(EncodingName(layout.Encoding), EncodingName(c.encoding));
        EXPECT_EQ(layout.DataLine, c.dataLine);
        Strings skipped;
        for (const SkippedLine& line : layout.Skipped)
            skipped.push_back(std::to_string(line.Line) + " " + KindName(line.What));
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(layout.ColumnCount, c.columns);
        EXPECT_EQ(layout.ColumnNames, c.names);
        EXPECT_EQ(Read(text, layout, c.chosen), c.points);
    }
}

// The columns offered first are the first two that hold numbers, even when
// a column of dates or names comes before them.
TEST(DelimitedText, TheFirstTwoColumnsOfNumbersAreChosen) {
    const DelimitedPreview preview = Recognise("date,t,T\n2024-03-01,0,20\n2024-03-02,1,21\n");
    EXPECT_EQ(preview.Layout.XColumn, 1);
    EXPECT_EQ(preview.Layout.YColumn, 2);
    EXPECT_EQ(preview.Layout.NumericColumns, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(ReadAsRecognised("date,t,T\n2024-03-01,0,20\n2024-03-02,1,21\n"), (Points{{0, 20}, {1, 21}}));
}

// Small texts whose reading hinges on one rule each.
TEST(DelimitedText, AmbiguousTextsReadAsTheirWritersMeant) {
    const struct {
        const char* name;
        std::string text;
        Points points;
    } cases[] = {
        // A comma-delimited text uses the decimal point: three columns.
        {"comma_means_columns", "1,2,3\n4,5,6\n", {{1, 2}, {4, 5}}},
        {"spaces_after_commas", "1, 2\n3, 4\n", {{1, 2}, {3, 4}}},
        {"decimal_comma_with_spaces", "0,5 1,5\n2,5 3\n", {{0.5, 1.5}, {2.5, 3}}},
        {"tab_and_decimal_comma", "1,5\t2,5\n3\t4\n", {{1.5, 2.5}, {3, 4}}},
        {"semicolon_and_point", "1.5;2\n3;4.25\n", {{1.5, 2}, {3, 4.25}}},
        {"trailing_delimiter", "1,2,\n3,4,\n", {{1, 2}, {3, 4}}},
        {"trailing_delimiter_on_some_rows", "1,2,\n3,4\n5,6,,\n", {{1, 2}, {3, 4}, {5, 6}}},
        {"comments_between_rows", "1,2\n# pause\n% note\n// more\n3,4\n", {{1, 2}, {3, 4}}},
        {"blank_lines_at_the_end", "1,2\n3,4\n\n  \n\n", {{1, 2}, {3, 4}}},
        {"blank_lines_before_the_data", "\n\nx,y\n\n1,2\n", {{1, 2}}},
        {"cr_only", "x;y\r1;2\r3;4", {{1, 2}, {3, 4}}},
        {"no_final_line_break", "1\t2\n3\t4", {{1, 2}, {3, 4}}},
        {"one_row", "4,7\n", {{4, 7}}},
        {"number_forms", "1e-3,-.5\n+2,3.\n1E+2,-0\n", {{1e-3, -0.5}, {2, 3}, {100, -0.0}}},
        {"unicode_minus", "1,\xE2\x88\x92" "2\n", {{1, -2}}},
        {"quoted_line_break_in_header", "\"time\n(s)\",y\n1,2\n", {{1, 2}}},
        {"units_row_under_the_names", "t;U\n[s];[V]\n1;2\n3;4\n", {{1, 2}, {3, 4}}},
        {"header_of_words_beside_a_date_column", "date,t,T\nday,s,K\n2024-03-01,0,20\n", {{0, 20}}},
        {"quoted_delimiter_in_field", "\"a;b\";1;2\n\"c;d\";3;4\n", {{1, 2}, {3, 4}}},
        // An empty quoted field is a field: both rows have three.
        {"quoted_fields_and_an_empty_one", "1,2,\"a\"\n3,4,\"\"\n", {{1, 2}, {3, 4}}},
        {"too_small_reads_as_zero", "1e-400,1\n", {{0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAsRecognised(c.text), c.points);
    }
}

TEST(DelimitedText, EveryBadInputHasItsOwnSentence) {
    std::string tooMany = "x,y\n";
    for (int i = 0; i < 365; ++i) tooMany += std::to_string(i) + "," + std::to_string(i % 7) + "\n";
    const struct {
        const char* name;
        std::string text;
        std::string error;
    } cases[] = {
        {"bad_row", Fixture("bad-row.csv"),
         "Line 3, column 2 (y): 'abc' is not a number (the line reads '2,abc')"},
        {"empty_field", "1;2\n3;\n", "Line 2, column 2 is empty (the line reads '3;')"},
        {"missing_column", "1,2\n3\n", "Line 2 has no column 2 (the line reads '3')"},
        {"quoted_thousands_separator", "1,2\n\"1,000.5\",3\n",
         "Line 2, column 1: '1,000.5' is not a number (the line reads '\"1,000.5\",3')"},
        {"thousands_separator_and_decimal_comma", "1;2\n1.000,5;3\n",
         "Line 2, column 1: '1.000,5' is not a number (the line reads '1.000,5;3')"},
        {"currency", "x;y\n1;2\n3;$5\n", "Line 3, column 2 (y): '$5' is not a number (the line reads '3;$5')"},
        {"beyond_double", "1,2\n3,1e999\n",
         "Line 2, column 2: '1e999' is beyond the range of a double (the line reads '3,1e999')"},
        {"blank_line_inside", "1,2\n\n3,4\n", "Line 2 is blank, between data rows"},
        // A line before the data with a number in it is no header: the first
        // data row, and its bad value the error.
        {"first_row_not_a_header", "x,y\n1,2x\n3,4\n5,6\n7,8\n",
         "Line 2, column 2 (y): '2x' is not a number (the line reads '1,2x')"},
        {"rows_with_a_gap_not_headers", "x,y\n1,n/a\n2,n/a\n3,4\n5,6\n",
         "Line 2, column 2 (y): 'n/a' is not a number (the line reads '1,n/a')"},
        {"first_row_beyond_double", "1e309,1\n2,3\n4,5\n",
         "Line 1, column 1: '1e309' is beyond the range of a double (the line reads '1e309,1')"},
        {"title_with_numbers", "Logger 3000 serial 42\n1 2\n3 4\n5 6\n",
         "Line 1, column 1: 'Logger' is not a number (the line reads 'Logger 3000 serial 42')"},
        // Quoted TAB, CR and LF are shown escaped: no line of its own.
        {"quoted_line_break_in_a_row", "x,y\n1,2\n3,\"4\nmessage: INJECTED\"\n",
         "Line 3, column 2 (y): '4\\nmessage: INJECTED' is not a number (the line reads "
         "'3,\"4\\nmessage: INJECTED\"')"},
        // A quoted CR is read as a line break, as LF.
        {"quoted_cr_and_tab", "1;2\n3;\"4\r\t5\"\n",
         "Line 2, column 2: '4\\n\\t5' is not a number (the line reads '3;\"4\\n\\t5\"')"},
        {"tabs_of_a_pasted_row", "x\ty\n1\t2\n3\tabc\n",
         "Line 3, column 2 (y): 'abc' is not a number (the line reads '3\\tabc')"},
        // A row with a field too many or too few would give a point from
        // the wrong column.
        {"decimal_comma_in_a_comma_file", "time,temperature\n0,20.5\n1.5,21,25\n",
         "Line 3 has 3 columns, but line 2 has 2 (the line reads '1.5,21,25')"},
        {"gap_in_aligned_columns", "1.0  2.0  3.0\n4.0       6.0\n",
         "Line 2 has 2 columns, but line 1 has 3 (the line reads '4.0       6.0')"},
        {"one_field_short", "1;2;3\n4;5\n", "Line 2 has 2 columns, but line 1 has 3 (the line reads '4;5')"},
        {"too_many_rows", tooMany, "The file has 365 data rows; at most 200 points can be loaded"},
        {"no_points", Fixture("no-points.txt"), "The file holds no points: none of its lines holds two numbers"},
        {"empty", "", "The file holds no points: none of its lines holds two numbers"},
        {"only_blank_lines", "\n\n  \n", "The file holds no points: none of its lines holds two numbers"},
        {"one_column", Fixture("one-column.txt"), "The file has only one column of numbers; a point needs two, x and y"},
        {"binary", Fixture("binary.png"), "The file holds binary data, not text (a control character on line 2)"},
        {"nul_in_data", std::string("1,2\n3,\0\n", 8),
         "The file holds binary data, not text (a control character on line 2)"},
        {"utf16_without_its_mark", std::string("1\0,\0002\0\n\0", 8),
         "The file holds binary data, not text (a control character on line 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.text), c.error);
    }
}

// A message quotes the field, the line and the column's name, each cut
// short when long, so that the box never has to show a whole huge line.
TEST(DelimitedText, LongTextsAreQuotedShort) {
    const std::string name(100, 'n');
    const std::string field(300, 'z');
    const std::string error = ErrorOf("x," + name + "\n1,2\n3," + field + "\n");
    EXPECT_EQ(error, "Line 3, column 2 (" + std::string(20, 'n') + "...): '" + std::string(64, 'z') +
                         "...' is not a number (the line reads '3," + std::string(62, 'z') + "...')");
    EXPECT_LE(error.size(), 400u);
}

// A source that counts what is taken from it and makes up lines without
// end, so a reader that does not stop would never return.
class EndlessRows : public ByteSource {
public:
    explicit EndlessRows(std::string row) : Row(std::move(row)) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        for (std::size_t i = 0; i < size; ++i) buffer[i] = Row[(Taken + i) % Row.size()];
        Taken += size;
        return size;
    }
    std::size_t Taken = 0;

private:
    std::string Row;
};

TEST(DelimitedText, ReadingAHugeTextTakesOnlyItsStart) {
    EndlessRows preview("1.25;2.5\n");
    const DelimitedPreview recognised = RecogniseDelimitedText(preview, "file", 20);
    EXPECT_EQ(recognised.Rows.size(), 20u);
    EXPECT_TRUE(recognised.MoreRows);
    EXPECT_LE(preview.Taken, 2 * kSampleBytes);

    // Too many rows: counted up to a bound of rows or of bytes, then named
    // as "at least".
    EndlessRows rows("1;2,5\n");
    try {
        ReadDelimitedPoints(rows, "clipboard", Recognise("1;2,5\n").Layout, {0, 1});
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message(), "The clipboard has at least " + std::to_string(kCountedRows) +
                                       " data rows; at most 200 points can be loaded");
    }
    EXPECT_LE(rows.Taken, kCountedBytes + 2 * 64 * 1024);
    EndlessRows wide("1;" + std::string(1000, ' ') + "2\n");
    try {
        ReadDelimitedPoints(wide, "file", Recognise("1;2,5\n").Layout, {0, 1});
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message().rfind("The file has at least 4", 0), 0u) << error.message();
    }
    EXPECT_LE(wide.Taken, kCountedBytes + 2 * 64 * 1024);

    // Lines without end: refused at the line limit.
    EndlessRows digits("1234567890");
    try {
        RecogniseDelimitedText(digits, "file", 20);
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.message(), "Line 1 is longer than 65536 bytes");
    }
    EXPECT_LE(digits.Taken, kMaxRecordBytes + 64 * 1024);
}

TEST(DelimitedText, ThePreviewShowsTheFirstRowsAsSplit) {
    const DelimitedPreview preview = Recognise(Fixture("quoted.csv"), 2);
    ASSERT_EQ(preview.Rows.size(), 2u);
    EXPECT_EQ(preview.Rows[0].Line, 2);
    EXPECT_EQ(preview.Rows[0].Fields, (Strings{"1.5", "2"}));
    EXPECT_EQ(preview.Rows[1].Fields, (Strings{"2.5", "3.25"}));
    EXPECT_TRUE(preview.MoreRows);
    EXPECT_FALSE(Recognise(Fixture("quoted.csv"), 3).MoreRows);
}

// The preview shows a quoted line break as "\n", each text on one line and
// cut short: a header of 60,000 line breaks is one short line.
TEST(DelimitedText, ThePreviewShowsEachTextOnOneShortLine) {
    const std::string header = "\"" + std::string(60000, '\n') + "\",y\n";
    const DelimitedPreview preview = Recognise(header + "1,\"a\tb\rc\nd\"\n2,3\n");
    ASSERT_EQ(preview.Layout.Skipped.size(), 1u);
    const std::string& shown = preview.Layout.Skipped[0].Text;
    EXPECT_EQ(shown.find_first_of("\r\n\t"), std::string::npos);
    EXPECT_LE(shown.size(), kPreviewTextLimit);
    EXPECT_EQ(shown.substr(0, 7), "\"\\n\\n\\n");
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    ASSERT_EQ(preview.Rows.size(), 2u);
    EXPECT_EQ(preview.Rows[0].Fields, (Strings{"1", "a\\tb\\nc\\nd"}));
    EXPECT_EQ(preview.Layout.ColumnNames[1], "y");
    EXPECT_LE(preview.Layout.ColumnNames[0].size(), kPreviewTextLimit);
}

// Before OK, the preview finds what the load would meet: the error it would
// raise, word for word, and the line it names.
TEST(DelimitedText, TheProblemALoadWouldMeetIsFoundBeforeIt) {
    std::string tooMany = "x,y\n";
    for (int i = 0; i < 250; ++i) tooMany += std::to_string(i) + ",1\n";
    const struct {
        const char* name;
        std::string text;
        int line;  // -1: no problem
    } cases[] = {
        {"bad_row", "x,y\n1,2\n3,abc\n", 3},
        {"first_row_no_header", "x,y\n1,2x\n3,4\n", 2},
        {"mixed_column_count", "1;2;3\n4;5;6\n7;8\n", 3},
        {"blank_line_inside", "1,2\n\n3,4\n", 2},
        {"too_many_rows", tooMany, 0},
        {"good", "x,y\n1,2\n3,4\n", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DelimitedLayout layout = Recognise(c.text).Layout;
        TextByteSource source(c.text);
        const std::optional<LoadProblem> problem =
            FindLoadProblem(source, "file", layout, {layout.XColumn, layout.YColumn});
        if (c.line < 0) {
            EXPECT_EQ(problem, std::nullopt);
            continue;
        }
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->Line, c.line);
        EXPECT_EQ(problem->Message, ErrorOf(c.text));
    }
}

TEST(DelimitedText, ColumnsMustDiffer) {
    const std::string text = "1,2\n";
    EXPECT_THROW(Read(text, Recognise(text).Layout, {1, 1}), Exception);
}

}  // namespace
}  // namespace curvefit
