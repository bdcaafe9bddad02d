// Text as records: the encodings, the line breaks, quoted line breaks, and
// the same records whatever size the pieces of the source come in.
#include "dataset/text_records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dataset/number_text.h"
#include "platform/exception.h"
#include "tests/support/text_sources.h"
#include "tests/support/utf16_text.h"

namespace curvefit {
namespace {

using Strings = std::vector<std::string>;

using testing::MarkedUtf16;
using testing::PieceSource;

// "LINE:TEXT" for every record.
Strings Records(const std::string& bytes, std::size_t piece, Delimiter delimiter = Delimiter::Comma) {
    PieceSource source(bytes, piece);
    TextRecordReader reader(source, "file", delimiter);
    Strings records;
    TextRecord record;
    while (reader.Next(record)) records.push_back(std::to_string(record.Line) + ":" + record.Text);
    return records;
}

// The records of the lines (the lines themselves: platform/text_lines_test)
// are the same in pieces of any size.
TEST(TextRecords, QuotedLineBreaksStayInTheirRecordInPiecesOfAnySize) {
    const struct {
        const char* name;
        std::string bytes;
        Delimiter delimiter;
        Strings records;
    } cases[] = {
        {"lf", "a,1\nb,2\n", Delimiter::Comma, {"1:a,1", "2:b,2"}},
        {"empty_lines_count", "a\n\r\n\nb\n\n", Delimiter::Comma, {"1:a", "2:", "3:", "4:b", "5:"}},
        {"utf16_le", MarkedUtf16(u"\"t\r\n1\"\t1\r\n2\t2\r\n", true), Delimiter::Tab, {"1:\"t\n1\"\t1", "3:2\t2"}},
        // A line break inside quotes stays in its record; the next record
        // starts on its own line.
        {"quoted_break", "\"a\r\nb\",1\n2,3\n", Delimiter::Comma, {"1:\"a\nb\",1", "3:2,3"}},
        {"escaped_quotes", "\"a\"\"\n\"\"b\",1\nc\n", Delimiter::Comma, {"1:\"a\"\"\n\"\"b\",1", "3:c"}},
        {"quote_after_delimiter", "x;\"a\nb\"\ny\n", Delimiter::Semicolon, {"1:x;\"a\nb\"", "3:y"}},
        // A quote inside a field is an ordinary character.
        {"quote_inside_a_field", "5\" disk,1\n2,3\n", Delimiter::Comma, {"1:5\" disk,1", "2:2,3"}},
        {"quote_after_a_space_inside_a_field", "a \"b,1\n2,3\n", Delimiter::Comma, {"1:a \"b,1", "2:2,3"}},
        // A quote after another delimiter than the text's opens nothing.
        {"quote_after_another_delimiter", "x;\"a\nb\"\ny\n", Delimiter::Comma, {"1:x;\"a", "2:b\"", "3:y"}},
        // An unclosed quote runs to the end, a last line break with it.
        {"unclosed_quote", "\"a\nb", Delimiter::Comma, {"1:\"a\nb"}},
        {"unclosed_quote_and_a_last_break", "1,\"a\nb\n", Delimiter::Comma, {"1:1,\"a\nb\n"}},
        // A comment has no fields: its quote opens nothing.
        {"quote_in_a_comment", "# 5 \" apart\n1 2\n", Delimiter::Spaces, {"1:# 5 \" apart", "2:1 2"}},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            EXPECT_EQ(Records(c.bytes, piece, c.delimiter), c.records);
        }
    }
}

TEST(TextRecords, BinaryDataAndEndlessLinesAreRefused) {
    const struct {
        const char* name;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"nul", std::string("1,2\n\0", 5), "The file holds binary data, not text (a control character on line 2)"},
        {"escape", "1,2\n3,4\x1b\n", "The file holds binary data, not text (a control character on line 2)"},
        {"delete", "\x7f", "The file holds binary data, not text (a control character on line 1)"},
        {"utf16_nul", MarkedUtf16(std::u16string(u"1,2\n3\0", 6), true),
         "The file holds binary data, not text (a control character on line 2)"},
        {"long_line", std::string(kMaxRecordBytes + 1, '7'), "Line 1 is longer than 65536 bytes"},
        {"long_quoted_field", "1,2\n\"" + std::string(kMaxRecordBytes / 2, 'a') + "\n" +
                                  std::string(kMaxRecordBytes / 2, 'a'),
         "The quoted field that starts on line 2 runs on for more than 65536 bytes"},
        // Each character is looked at before it is counted.
        {"control_just_past_the_limit", std::string(kMaxRecordBytes, '7') + "\x01" + "8",
         "The file holds binary data, not text (a control character on line 1)"},
        {"control_two_past_the_limit", std::string(kMaxRecordBytes, '7') + "8\x01",
         "Line 1 is longer than 65536 bytes"},
        {"control_just_past_the_limit_of_a_quoted_field",
         "\"" + std::string(kMaxRecordBytes / 2, 'a') + "\n" + std::string(kMaxRecordBytes / 2 - 2, 'a') + "\x7f",
         "The file holds binary data, not text (a control character on line 2)"},
        // The line break that stays in a quoted field counts too.
        {"quoted_field_full_at_its_break", "\"" + std::string(kMaxRecordBytes - 1, 'a') + "\nb",
         "The quoted field that starts on line 1 runs on for more than 65536 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Records(c.bytes, 4096);
            ADD_FAILURE() << "no error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message(), c.error);
        }
    }
    // TAB, VT and FF are text; a line of exactly the limit is allowed.
    EXPECT_EQ(Records("a\tb\vc\fd\n", 7), Strings{"1:a\tb\vc\fd"});
    EXPECT_EQ(Records(std::string(kMaxRecordBytes, '7'), 4096).size(), 1u);
}

TEST(NumberText, TheFormsPeopleWriteAndNothingElse) {
    const struct {
        std::string text;
        char decimal;
        std::optional<double> value;
    } cases[] = {
        {"1e-3", '.', 1e-3},     {"-.5", '.', -0.5},       {"+2", '.', 2.0},         {"3.", '.', 3.0},
        {" 42 ", '.', 42.0},     {"\t7\t", '.', 7.0},      {"1E+2", '.', 100.0},     {"-0,25", ',', -0.25},
        {",5", ',', 0.5},        {"\xE2\x88\x92" "4", '.', -4.0},                    {"0.1", '.', 0.1},
        {"1e-400", '.', 0.0},
        {"", '.', std::nullopt}, {".", '.', std::nullopt}, {"-", '.', std::nullopt}, {"1e", '.', std::nullopt},
        {"1e+", '.', std::nullopt}, {"e5", '.', std::nullopt}, {"1.5", ',', std::nullopt},
        {"1,5", '.', std::nullopt}, {"1,000", '.', std::nullopt}, {"1 000", '.', std::nullopt},
        {"$5", '.', std::nullopt},  {"5%", '.', std::nullopt},    {"0x1A", '.', std::nullopt},
        {"inf", '.', std::nullopt}, {"nan", '.', std::nullopt},   {"1e999", '.', std::nullopt},
        {"--1", '.', std::nullopt}, {"+-1", '.', std::nullopt},   {"1.2.3", '.', std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> value = ReadNumber(c.text, c.decimal);
        EXPECT_EQ(value.has_value(), c.value.has_value());
        if (value && c.value) {
            EXPECT_EQ(*value, *c.value);
        }
    }
    bool beyond = false;
    EXPECT_FALSE(ReadNumber("-1e999", '.', &beyond));
    EXPECT_TRUE(beyond);
    EXPECT_FALSE(ReadNumber("abc", '.', &beyond));
    EXPECT_FALSE(beyond);
}

}  // namespace
}  // namespace curvefit
