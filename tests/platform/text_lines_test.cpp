// The one line cutter and the decoding under it: encodings, line breaks and
// the two rules for a lone CR give the same lines in pieces of any size; a
// line too long is refused with its start; UTF-16 is refused or decoded as
// the reader chooses.
#include "platform/text_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/exception.h"
#include "tests/support/text_sources.h"
#include "tests/support/utf16_text.h"

namespace curvefit {
namespace {

using Strings = std::vector<std::string>;
using testing::MarkedUtf16;
using testing::PieceSource;

// "NUMBER:TEXT" for every line.
Strings Lines(const std::string& bytes, std::size_t piece, Utf16Text utf16 = Utf16Text::Decode,
              LoneCr cr = LoneCr::EndsLine, TextEncoding* encoding = nullptr) {
    PieceSource source(bytes, piece);
    LineReader reader(source, utf16, cr);
    Strings lines;
    TextLine line;
    while (reader.Next(line)) lines.push_back(std::to_string(line.Number) + ":" + line.Text);
    if (encoding) *encoding = reader.Encoding();
    return lines;
}

constexpr std::size_t kPieces[] = {1, 2, 3, std::size_t{1} << 20};

TEST(TextLines, EncodingsAndLineBreaksGiveTheSameLinesInPiecesOfAnySize) {
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        Strings lines;
    } cases[] = {
        {"lf", "a,1\nb,2\n", TextEncoding::Utf8, {"1:a,1", "2:b,2"}},
        {"crlf", "a,1\r\nb,2\r\n", TextEncoding::Utf8, {"1:a,1", "2:b,2"}},
        {"cr", "a,1\rb,2\r", TextEncoding::Utf8, {"1:a,1", "2:b,2"}},
        {"no_final_break", "a\nb", TextEncoding::Utf8, {"1:a", "2:b"}},
        {"empty_lines_count", "a\n\r\n\nb\n\n", TextEncoding::Utf8, {"1:a", "2:", "3:", "4:b", "5:"}},
        {"empty", "", TextEncoding::Utf8, {}},
        {"utf8_bom", "\xEF\xBB\xBFx\xC2\xB0,1\n", TextEncoding::Utf8WithBom, {"1:x\xC2\xB0,1"}},
        {"utf16_le", MarkedUtf16(u"t\u00B0\t1\r\n\U0001F600\t2\r\n", true), TextEncoding::Utf16LE,
         {"1:t\xC2\xB0\t1", "2:\xF0\x9F\x98\x80\t2"}},
        {"utf16_be", MarkedUtf16(u"a;1\nb;2", false), TextEncoding::Utf16BE, {"1:a;1", "2:b;2"}},
        // Broken UTF-16: a lone surrogate, an odd byte at the end.
        {"utf16_lone_surrogate", MarkedUtf16(u"a\xD800,1\n", true), TextEncoding::Utf16LE, {"1:a\xEF\xBF\xBD,1"}},
        {"utf16_odd_byte", MarkedUtf16(u"1,2\n", true) + "x", TextEncoding::Utf16LE, {"1:1,2", "2:\xEF\xBF\xBD"}},
        {"only_a_mark", "\xEF\xBB\xBF", TextEncoding::Utf8WithBom, {}},
        // A NUL is a byte of its line; the line cutter refuses nothing but
        // length.
        {"nul", std::string("1\0,2\n", 5), TextEncoding::Utf8, {std::string("1:1\0,2", 6)}},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : kPieces) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            TextEncoding encoding = TextEncoding::Utf8;
            EXPECT_EQ(Lines(c.bytes, piece, Utf16Text::Decode, LoneCr::EndsLine, &encoding), c.lines);
            EXPECT_EQ(EncodingName(encoding), EncodingName(c.encoding));
        }
    }
}

// A data file breaks lines at a CR alone; a script keeps one inside its
// line, and ends a line at CR only before LF or at the end.
TEST(TextLines, ALoneCrEndsALineOrStaysInIt) {
    const struct {
        std::string bytes;
        Strings endsLine;
        Strings staysInLine;
    } cases[] = {
        {"a\rb", {"1:a", "2:b"}, {"1:a\rb"}},
        {"a\r\nb", {"1:a", "2:b"}, {"1:a", "2:b"}},
        {"a\r", {"1:a"}, {"1:a"}},
        {"\r", {"1:"}, {"1:"}},
        {"a\r\r\nb", {"1:a", "2:", "3:b"}, {"1:a\r", "2:b"}},
        {"a\r\rb\r", {"1:a", "2:", "3:b"}, {"1:a\r\rb"}},
        {"\rx\n\r\n", {"1:", "2:x", "3:"}, {"1:\rx", "2:"}},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : kPieces) {
            SCOPED_TRACE(::testing::PrintToString(c.bytes) + " in pieces of " + std::to_string(piece));
            EXPECT_EQ(Lines(c.bytes, piece, Utf16Text::Decode, LoneCr::EndsLine), c.endsLine);
            EXPECT_EQ(Lines(c.bytes, piece, Utf16Text::Decode, LoneCr::StaysInLine), c.staysInLine);
        }
    }
}

// One rule tells UTF-16; the reader of 8-bit lines refuses it, a reader of
// text decodes it from its mark and takes unmarked UTF-16 as the bytes it
// is. The mark of UTF-8 stays a byte only for the reader of 8-bit lines.
TEST(TextLines, Utf16IsRefusedOrDecodedAsTheReaderChooses) {
    const std::string refused = "refused";
    const struct {
        const char* name;
        std::string bytes;
        Strings asBytes;  // or {refused}
        Strings decoded;
    } cases[] = {
        {"utf16le_with_mark", MarkedUtf16(u"1,2\n", true), {refused}, {"1:1,2"}},
        {"utf16be_with_mark", MarkedUtf16(u"1,2\n", false), {refused}, {"1:1,2"}},
        {"utf16le_without_mark", testing::Utf16("1,2\n", false), {refused},
         {std::string("1:1\0,\0" "2\0", 8), std::string("2:\0", 3)}},
        {"only_a_utf16_mark", "\xFE\xFF", {refused}, {}},
        {"utf8_mark", "\xEF\xBB\xBF" "1,2\n", {"1:\xEF\xBB\xBF" "1,2"}, {"1:1,2"}},
        {"a_mark_later_on", "1,2\n\xFF\xFE\n", {"1:1,2", "2:\xFF\xFE"}, {"1:1,2", "2:\xFF\xFE"}},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : kPieces) {
            SCOPED_TRACE(std::string(c.name) + " in pieces of " + std::to_string(piece));
            try {
                EXPECT_EQ(Lines(c.bytes, piece, Utf16Text::Refuse), c.asBytes);
            } catch (const TextRefusal& refusal) {
                EXPECT_EQ(refusal.message(), "it is UTF-16 text; save it as UTF-8 to load it");
                EXPECT_EQ(c.asBytes, Strings{refused});
            }
            EXPECT_EQ(Lines(c.bytes, piece, Utf16Text::Decode), c.decoded);
        }
    }
}

// The line that passes the limit is refused with its number and its first
// kMaxLineLength + 1 bytes, however the pieces fall; one of exactly the
// limit is read.
TEST(TextLines, ALineTooLongIsRefusedWithItsStart) {
    const std::string longest(kMaxLineLength, 'q');
    for (const std::size_t piece : {std::size_t{1000}, std::size_t{4096}, std::size_t{1} << 20}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        EXPECT_EQ(Lines("x\n" + longest + "\r\ny", piece), (Strings{"1:x", "2:" + longest, "3:y"}));
        for (const LoneCr cr : {LoneCr::EndsLine, LoneCr::StaysInLine}) {
            const std::string text = "x\n" + longest + "\x01" + "more\n";
            PieceSource source(text, piece);
            LineReader reader(source, Utf16Text::Decode, cr);
            TextLine line;
            ASSERT_TRUE(reader.Next(line));
            try {
                reader.Next(line);
                ADD_FAILURE() << "not refused";
            } catch (const LineTooLong& tooLong) {
                EXPECT_EQ(tooLong.message(), "line 2 is longer than 65536 bytes");
                EXPECT_EQ(tooLong.Line(), 2);
                EXPECT_EQ(tooLong.Start(), longest + "\x01");
            }
        }
    }
    // A CR that stays in its line counts.
    EXPECT_THROW(Lines(longest + "\rz", 4096, Utf16Text::Decode, LoneCr::StaysInLine), LineTooLong);
    EXPECT_EQ(Lines(longest + "\r\n", 4096, Utf16Text::Decode, LoneCr::StaysInLine), Strings{"1:" + longest});
}

// A reader of text takes no more than a mark needs before its first line, so
// a script typed at a terminal runs each line as it comes; a reader of
// 8-bit lines reads the start that tells unmarked UTF-16 first.
TEST(TextLines, TheFirstLineNeedsNoMoreThanItsBytes) {
    class Typed : public ByteSource {
    public:
        std::size_t Read(char* buffer, std::size_t size) override {
            if (Reads++ > 0) throw Exception("the terminal waits for more");
            const std::string line = "run\n";
            EXPECT_GE(size, line.size());
            line.copy(buffer, line.size());
            return line.size();
        }
        int Reads = 0;
    };
    Typed typed;
    LineReader text(typed, Utf16Text::Decode, LoneCr::StaysInLine);
    TextLine line;
    ASSERT_TRUE(text.Next(line));
    EXPECT_EQ(line.Text, "run");
    EXPECT_EQ(typed.Reads, 1);

    Typed again;
    LineReader bytes(again, Utf16Text::Refuse);
    EXPECT_THROW(bytes.Next(line), Exception);
}

// Each line tells how much of the source it took, and whether a break
// ended it.
TEST(TextLines, EachLineTellsWhatItTook) {
    const std::string text = "1,2\n" + std::string(100, '3') + "\n" + std::string(20, '4');
    PieceSource source(text, 10);
    LineReader reader(source, Utf16Text::Decode);
    TextLine line;
    std::vector<std::size_t> taken;
    std::vector<bool> broken;
    while (reader.Next(line)) {
        taken.push_back(line.BytesRead);
        broken.push_back(line.EndsWithBreak);
    }
    EXPECT_EQ(taken, (std::vector<std::size_t>{10, 110, text.size()}));
    EXPECT_EQ(broken, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace curvefit
