// Quotes mean the same to the record reader (where a line break ends a
// record) and to the field splitter (where a field ends), for every
// delimiter, wherever the quote stands and whatever the line break; and a
// text with a stray quote loads as its delimiter says.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/delimited_fields.h"
#include "dataset/delimited_text.h"
#include "dataset/text_records.h"
#include "platform/exception.h"
#include "tests/support/text_sources.h"

namespace curvefit {
namespace {

using Strings = std::vector<std::string>;
using Points = std::vector<std::pair<double, double>>;

struct DelimiterText {
    Delimiter Separator;
    std::string Text;
    std::string Other;  // another delimiter's character, an ordinary one here
};
const DelimiterText kDelimiters[] = {{Delimiter::Comma, ",", ";"},
                                     {Delimiter::Semicolon, ";", ","},
                                     {Delimiter::Tab, "\t", ";"},
                                     {Delimiter::Spaces, " ", ";"}};

// The fields as "a/b/c", a quoted field in brackets: "1/[a\nb]/2".
std::string Shown(const std::vector<TextField>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += "/";
        text += fields[i].Quoted ? "[" + fields[i].Text + "]" : fields[i].Text;
    }
    return text;
}

// "LINE:FIELDS" for every record the reader gives, split by the splitter.
Strings RecordsAsSplit(const std::string& text, Delimiter delimiter, std::size_t piece) {
    testing::PieceSource source(text, piece);
    TextRecordReader reader(source, "file", delimiter);
    Strings records;
    TextRecord record;
    while (reader.Next(record)) {
        const std::vector<TextField> fields = SplitFields(record.Text, delimiter);
        // A line break inside a record is always inside a quoted field.
        for (const TextField& field : fields)
            EXPECT_TRUE(field.Quoted || field.Text.find('\n') == std::string::npos)
                << "line " << record.Line << ": " << ::testing::PrintToString(field.Text);
        records.push_back(std::to_string(record.Line) + ":" + Shown(fields));
    }
    return records;
}

// In a text, "|" stands for the delimiter, "^" for another delimiter's
// character and "~" for the line break; in the records expected, "|" and
// "^" too (inside a field a line break reads "\n", whatever the break was).
std::string Filled(const std::string& text, const DelimiterText& delimiter, const std::string& lineBreak) {
    std::string out;
    for (const char c : text) {
        if (c == '|')
            out += delimiter.Text;
        else if (c == '^')
            out += delimiter.Other;
        else if (c == '~')
            out += lineBreak;
        else
            out += c;
    }
    return out;
}

TEST(QuotedFields, ReaderAndSplitterAgreeForEveryDelimiterQuotePositionAndLineBreak) {
    const struct {
        const char* position;
        const char* text;
        Strings records;
    } cases[] = {
        {"at a field's start", "1|\"a~b\"|2~3|4~", {"1:1/[a\nb]/2", "3:3/4"}},
        {"at the record's start", "\"a~b\"|2~3|4~", {"1:[a\nb]/2", "3:3/4"}},
        {"after spaces at a field's start", "1|  \"a~b\"|2~3|4~", {"1:1/[a\nb]/2", "3:3/4"}},
        {"doubled inside quotes", "1|\"a\"\"~\"\"b\"|2~3|4~", {"1:1/[a\"\n\"b]/2", "3:3/4"}},
        {"closing at the line's end", "1|\"a\"~3|4~", {"1:1/[a]", "2:3/4"}},
        {"two line breaks inside", "1|\"a~~b\"|2~3|4~", {"1:1/[a\n\nb]/2", "4:3/4"}},
        {"inside a field", "1|x\"a~b\"|2~3|4~", {"1:1/x\"a", "2:b\"/2", "3:3/4"}},
        {"after a closing quote", "1|\"x\"y\"a~b\"|2~3|4~", {"1:1/[xy\"a]", "2:b\"/2", "3:3/4"}},
        {"after another delimiter's character", "1|x^\"a~b\"|2~3|4~", {"1:1/x^\"a", "2:b\"/2", "3:3/4"}},
        {"unclosed", "1|\"a~3|4~", {"1:1/[a\n3|4\n]"}},
        {"in a comment", "# |\"a~1|2~", {"1:#/[a]", "2:1/2"}},
    };
    const std::string breaks[] = {"\n", "\r\n", "\r"};
    for (const auto& c : cases) {
        for (const DelimiterText& delimiter : kDelimiters) {
            for (const std::string& lineBreak : breaks) {
                const std::string text = Filled(c.text, delimiter, lineBreak);
                Strings expected;
                for (const std::string& record : c.records) expected.push_back(Filled(record, delimiter, "\n"));
                for (const std::size_t piece : {std::size_t{1}, std::size_t{1} << 20}) {
                    SCOPED_TRACE(std::string(c.position) + ", " + DelimiterName(delimiter.Separator) + ", " +
                                 ::testing::PrintToString(text) + " in pieces of " + std::to_string(piece));
                    EXPECT_EQ(RecordsAsSplit(text, delimiter.Separator, piece), expected);
                }
            }
        }
    }
}

TEST(QuotedFields, TheSplitterFindsTheFields) {
    const struct {
        std::string record;
        Delimiter delimiter;
        std::string fields;
    } cases[] = {
        {"1\t\t\"2\"", Delimiter::Tab, "1//[2]"},
        {"1,2,", Delimiter::Comma, "1/2/"},
        {"  1   2  ", Delimiter::Spaces, "1/2"},
        {" 1 ; 2 ", Delimiter::Semicolon, "1/2"},
        {"\"a;b\";1", Delimiter::Semicolon, "[a;b]/1"},
        {"\"a;b\";1", Delimiter::Comma, "[a;b;1]"},
        {"\" a \" ,1", Delimiter::Comma, "[ a ]/1"},
        {"\"a\" b ,1", Delimiter::Comma, "[ab]/1"},
        {"\"a\"b\"c 1", Delimiter::Spaces, "[ab\"c]/1"},
        {"\"\",1", Delimiter::Comma, "[]/1"},
        {"1,\"unclosed, still", Delimiter::Comma, "1/[unclosed, still]"},
        {"x\t\v\"q\"", Delimiter::Comma, "x\t\v\"q\""},
        {",\v\"q\"", Delimiter::Comma, "/[q]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.record) + " split at " + DelimiterName(c.delimiter));
        EXPECT_EQ(Shown(SplitFields(c.record, c.delimiter)), c.fields);
    }
    // An empty record: one empty field at a delimiter character, none in
    // columns separated by spaces.
    EXPECT_EQ(SplitFields("", Delimiter::Comma).size(), 1u);
    EXPECT_EQ(SplitFields(" \t ", Delimiter::Spaces).size(), 0u);
}

// What Import... and Paste Points make of a text: the delimiter recognised,
// the preview's rows, and the points or the error of the load.
struct Loaded {
    std::string Delimiter;
    Strings Rows;
    Points PointsRead;
    std::string Error;
};

Loaded Load(const std::string& text) {
    Loaded loaded;
    TextByteSource start(text);
    const DelimitedPreview preview = RecogniseDelimitedText(start, "file", 20);
    loaded.Delimiter = DelimiterName(preview.Layout.Separator);
    for (const PreviewRow& row : preview.Rows) {
        std::string shown = std::to_string(row.Line) + ":";
        for (std::size_t i = 0; i < row.Fields.size(); ++i) shown += (i > 0 ? "/" : "") + row.Fields[i];
        loaded.Rows.push_back(shown);
    }
    try {
        TextByteSource whole(text);
        for (const DataPoint& point : ReadDelimitedPoints(whole, "file", preview.Layout,
                                                          {preview.Layout.XColumn, preview.Layout.YColumn}))
            loaded.PointsRead.push_back({point.X, point.Y});
    } catch (const Exception& error) {
        loaded.Error = error.message();
    }
    return loaded;
}

TEST(QuotedFields, TextsWithAStrayQuoteLoadAsTheirDelimiterSays) {
    const struct {
        const char* name;
        std::string text;
        Loaded expected;
    } cases[] = {
        // A quote after a semicolon in a tab-separated note is part of the
        // note: the rows after it stay rows.
        {"tab_separated_note", "x\ty\tnote\n1\t2\tok\n3\t4\tnote;\"x\n5\t6\tfine\n",
         {"tab", {"2:1/2/ok", "3:3/4/note;\"x", "4:5/6/fine"}, {{1, 2}, {3, 4}, {5, 6}}, ""}},
        // In columns separated by spaces a quote after a space opens a
        // quoted field: its line break stays in line 3's second field.
        {"space_separated_quote", "x y\n1 2\n3 \"4\n\"\n5 6\n",
         {"spaces", {"2:1/2", "3:3/4\\n", "5:5/6"}, {},
          "Line 3, column 2 (y): '4\\n' is not a number (the line reads '3 \"4\\n\"')"}},
        {"quoted_line_break_between_tabs", "1\t\"a\nb\"\t2\n3\tc\t4\n",
         {"tab", {"1:1/a\\nb/2", "3:3/c/4"}, {{1, 2}, {3, 4}}, ""}},
        // A quote in a comment opens nothing, whatever the delimiter.
        {"quote_in_a_comment", "# 12\" pipe, \"bent\n# more\n1 2\n3 4\n",
         {"spaces", {"3:1/2", "4:3/4"}, {{1, 2}, {3, 4}}, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.text);
        EXPECT_EQ(loaded.Delimiter, c.expected.Delimiter);
        EXPECT_EQ(loaded.Rows, c.expected.Rows);
        EXPECT_EQ(loaded.PointsRead, c.expected.PointsRead);
        EXPECT_EQ(loaded.Error, c.expected.Error);
    }
}

}  // namespace
}  // namespace curvefit
