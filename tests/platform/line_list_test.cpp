#include "platform/line_list.h"

#include <gtest/gtest.h>

#include "tests/support/read_counter.h"
#include "tests/support/utf16_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/exception.h"

namespace curvefit {
namespace {

using Lines = std::vector<std::string>;
using testing::BytesReadSoFar;
using testing::Utf16;

Lines AllLines(const LineList& list) {
    Lines lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Strings(i));
    return lines;
}

// The size of one read in LineList: the boundary cases are placed around it.
constexpr std::size_t ReadChunk = 64 * 1024;

// A fresh directory per test, removed with its files afterwards.
class LineListFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "line_list_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
    }
    void TearDown() override {
        for (const auto& file : Created) std::remove(file.c_str());
        rmdir(Dir.c_str());
    }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Dir + "/" + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        Created.push_back(path);
        return path;
    }

    Lines Load(const std::string& bytes, std::size_t maxLines = static_cast<std::size_t>(-1)) {
        LineList list;
        list.LoadFromFile(Write("data.txt", bytes), maxLines);
        return AllLines(list);
    }

    std::string Dir;
    std::vector<std::string> Created;
};

struct TextLines {
    std::string Text;
    Lines Expected;
};

const std::vector<TextLines>& LineRuleCases() {
    static const std::vector<TextLines> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"1,2\r\n3,4\r\n", {"1,2", "3,4"}},
        // Two final breaks: the last line is empty.
        {"a\n\n", {"a", ""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\r", {"a", ""}},
        {"\n", {""}},
        {"\n\n", {"", ""}},
        {"\r\n", {""}},
        // Empty lines inside count.
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        // A NUL is a byte of its line like any other: the file goes on.
        {std::string("a\0b", 3), {std::string("a\0b", 3)}},
        {std::string("a\nb\0c\nd\n", 8), {"a", std::string("b\0c", 3), "d"}},
        {std::string("a\n\0b\n", 5), {"a", std::string("\0b", 2)}},
        {std::string("a\r\0\nb", 5), {"a", std::string(1, '\0'), "b"}},
        {std::string("\0a\n", 3), {std::string("\0a", 2)}},
        {std::string("12\0\0\0\0\n", 7), {std::string("12\0\0\0\0", 6)}},
        // Bytes pass unchanged: 8-bit text, spaces and tabs kept.
        {"\xe9\xff\x80,1\n", {"\xe9\xff\x80,1"}},
        {" 1, 2 \t\n", {" 1, 2 \t"}},
    };
    return cases;
}

TEST(LineListTest, SetTextLineRules) {
    for (const auto& c : LineRuleCases()) {
        LineList list;
        list.SetText(c.Text);
        EXPECT_EQ(AllLines(list), c.Expected) << ::testing::PrintToString(c.Text);
    }
}

TEST_F(LineListFileTest, LoadFromFileLineRules) {
    for (const auto& c : LineRuleCases())
        EXPECT_EQ(Load(c.Text), c.Expected) << ::testing::PrintToString(c.Text);
}

TEST(LineListTest, SetTextLineLimit) {
    LineList list;
    list.SetText("a\nb\nc", 2);
    EXPECT_EQ(AllLines(list), (Lines{"a", "b"}));
    list.SetText("a\nb\nc\n", 3);
    EXPECT_EQ(AllLines(list), (Lines{"a", "b", "c"}));
    list.SetText("a\nb\nc\n", 0);
    EXPECT_EQ(list.Count(), 0);
    // The limit counts empty lines too.
    list.SetText("\n\n\n\n", 2);
    EXPECT_EQ(AllLines(list), (Lines{"", ""}));
}

TEST(LineListTest, SetTextReplacesTheList) {
    LineList list;
    list.SetText("a\nb\nc");
    list.SetText("d");
    EXPECT_EQ(AllLines(list), (Lines{"d"}));
    EXPECT_THROW(list.Strings(1), std::out_of_range);
}

std::string NumberedLines(int count) {
    std::ostringstream text;
    for (int i = 0; i < count; ++i) text << i << ',' << i * 2 << "\r\n";
    return text.str();
}

TEST_F(LineListFileTest, LineLimitOnAFile) {
    const Lines lines = Load(NumberedLines(1000), 201);
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines.front(), "0,0");
    EXPECT_EQ(lines.back(), "200,400");
    // Fewer lines than the limit: all of them.
    EXPECT_EQ(Load(NumberedLines(200), 201).size(), 200u);
    EXPECT_EQ(Load(NumberedLines(200) + "\r\n", 201).size(), 201u);
    EXPECT_EQ(Load(NumberedLines(1000), 0).size(), 0u);
}

TEST_F(LineListFileTest, LineLimitReadsOnlyWhatTheLinesNeed) {
    // 201 short lines followed by 16 MiB of further lines.
    std::string text = NumberedLines(201);
    const std::string filler(1023, 'x');
    while (text.size() < 16u * 1024 * 1024) text += filler + "\n";
    const std::string path = Write("huge.txt", text);

    const long long before = BytesReadSoFar();
    if (before < 0) GTEST_SKIP() << "no read counter in /proc/self/io";
    LineList list;
    list.LoadFromFile(path, 201);
    const long long read = BytesReadSoFar() - before;
    EXPECT_EQ(list.Count(), 201);
    EXPECT_EQ(list.Strings(200), "200,400");
    // One read of a chunk (plus the counter file itself), not the 16 MiB.
    EXPECT_LT(read, 2 * static_cast<long long>(ReadChunk)) << "bytes read: " << read;

    // A line limit further into the file reads about as far as that.
    const long long beforeAll = BytesReadSoFar();
    list.LoadFromFile(path, 10000);
    EXPECT_EQ(list.Count(), 10000);
    const long long readMore = BytesReadSoFar() - beforeAll;
    EXPECT_LT(readMore, 10000LL * 1024 + 2 * static_cast<long long>(ReadChunk));
}

// A CR LF split by the chunk boundary is one break, whichever side of the
// boundary each byte falls on.
TEST_F(LineListFileTest, CrLfAcrossTheReadBoundary) {
    // A short line first, so that the second one, which ends at the read's
    // boundary, stays within the longest line.
    const std::string head(100, 'h');
    for (std::size_t crAt = ReadChunk - 3; crAt <= ReadChunk + 1; ++crAt) {
        const std::string first(crAt - head.size() - 1, 'a');
        const std::string text = head + "\n" + first;
        EXPECT_EQ(Load(text + "\r\nb\r\n"), (Lines{head, first, "b"})) << "CR at " << crAt;
        // A lone CR at the boundary followed by another break.
        EXPECT_EQ(Load(text + "\r\r\nb"), (Lines{head, first, "", "b"})) << "CR at " << crAt;
        EXPECT_EQ(Load(text + "\r\n\nb"), (Lines{head, first, "", "b"})) << "CR at " << crAt;
        // Ending right after the CR.
        EXPECT_EQ(Load(text + "\r"), (Lines{head, first})) << "CR at " << crAt;
    }
    // The CR is the very last byte of the first chunk and the LF the first of
    // the next.
    const std::string first(ReadChunk - 1, '7');
    EXPECT_EQ(Load(first + "\r\n" + "8\r\n"), (Lines{first, "8"}));
}

TEST_F(LineListFileTest, NulAcrossTheReadBoundary) {
    const std::string first(ReadChunk - 1, 'a');
    const std::string nul(1, '\0');
    EXPECT_EQ(Load(first + "\r" + nul + "\nb"), (Lines{first, nul, "b"}));
    EXPECT_EQ(Load("h\n" + first.substr(2) + "b" + nul + "c\n"), (Lines{"h", first.substr(2) + "b" + nul + "c"}));
}

TEST_F(LineListFileTest, LinesUpToTheLimitSpanningReads) {
    const std::string longest(kMaxLineLength, 'q');
    EXPECT_EQ(Load("x\n" + longest + "\ny"), (Lines{"x", longest, "y"}));
    EXPECT_EQ(Load(longest + "\r\n" + longest), (Lines{longest, longest}));
}

// 600 bytes of short lines: more than the start that decides UTF-16.
std::string NumberedLinesForRefusal() {
    std::string text;
    for (int i = 0; text.size() < 600; ++i) text += std::to_string(i) + "," + std::to_string(2 * i) + "\n";
    return text;
}

// What is refused, in a file and in memory alike: the reason names the line.
struct RefusedText {
    const char* Name;
    std::string Text;
    std::string Reason;
};

const std::vector<RefusedText>& RefusedTexts() {
    const std::string tooLong(kMaxLineLength + 1, '1');
    const std::string points = "1,2\r\n3,4\r\n5,6\r\n";
    static const std::vector<RefusedText> cases = {
        {"line_of_64KiB_and_1", tooLong, "line 1 is longer than 65536 bytes"},
        {"long_line_3", "1,2\n3,4\n" + tooLong + "\n7,8\n", "line 3 is longer than 65536 bytes"},
        {"long_line_without_end", "1,2\n" + std::string(3 * kMaxLineLength, '7'),
         "line 2 is longer than 65536 bytes"},
        // A line of NUL bytes is a line like any other.
        {"long_line_of_nuls", std::string(kMaxLineLength + 1, '\0'), "line 1 is longer than 65536 bytes"},
        {"utf16le_with_bom", "\xff\xfe" + Utf16(points, false), "it is UTF-16 text; save it as UTF-8 to load it"},
        {"utf16be_with_bom", "\xfe\xff" + Utf16(points, true), "it is UTF-16 text; save it as UTF-8 to load it"},
        {"utf16le_without_bom", Utf16(points, false), "it is UTF-16 text; save it as UTF-8 to load it"},
        {"utf16be_without_bom", Utf16(points, true), "it is UTF-16 text; save it as UTF-8 to load it"},
        {"utf16le_one_point", Utf16("1,2", false), "it is UTF-16 text; save it as UTF-8 to load it"},
        {"utf16le_long", Utf16(NumberedLinesForRefusal(), false), "it is UTF-16 text; save it as UTF-8 to load it"},
        {"only_a_bom", "\xfe\xff", "it is UTF-16 text; save it as UTF-8 to load it"},
    };
    return cases;
}

TEST(LineListTest, SetTextRefusals) {
    for (const RefusedText& c : RefusedTexts()) {
        LineList list;
        list.SetText("kept");
        try {
            list.SetText(c.Text);
            ADD_FAILURE() << c.Name << ": not refused";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.message(), "Cannot read the text: " + c.Reason) << c.Name;
        }
        EXPECT_EQ(AllLines(list), Lines{"kept"}) << c.Name;
    }
}

TEST_F(LineListFileTest, LoadFromFileRefusals) {
    for (const RefusedText& c : RefusedTexts()) {
        const std::string path = Write(std::string(c.Name) + ".txt", c.Text);
        LineList list;
        try {
            list.LoadFromFile(path);
            ADD_FAILURE() << c.Name << ": not refused";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.message(), "Cannot read file " + path + ": " + c.Reason) << c.Name;
        }
    }
}

// Texts near the refusals that are read as lines.
TEST(LineListTest, NotUtf16) {
    const std::vector<TextLines> cases = {
        // Every other byte NUL, but the others too: no text at all.
        {std::string(8, '\0'), {std::string(8, '\0')}},
        // A NUL at one even place only.
        {std::string("\0,1\n", 4), {std::string("\0,1", 3)}},
        // The other byte-order mark (UTF-8) stays a byte of line 1.
        {"\xef\xbb\xbf" "1,2\n", {"\xef\xbb\xbf" "1,2"}},
        // Only a BOM at the very start counts.
        {"1,2\n\xff\xfe\n", {"1,2", "\xff\xfe"}},
        {"\xff", {"\xff"}},
    };
    for (const auto& c : cases) {
        LineList list;
        list.SetText(c.Text);
        EXPECT_EQ(AllLines(list), c.Expected) << ::testing::PrintToString(c.Text);
    }
}

// A file that is one huge line: refused after reading little more than the
// limit, whatever the file's size. The file is sparse (all NUL bytes but its
// first line), so that the test writes almost nothing.
TEST_F(LineListFileTest, AHugeLineIsRefusedWithoutReadingOn) {
    const std::string path = Write("one-line.txt", "1,2\n3");
    ASSERT_EQ(truncate(path.c_str(), 1LL << 30), 0);
    const long long before = BytesReadSoFar();
    LineList list;
    EXPECT_THROW(list.LoadFromFile(path), EReadError);
    const long long read = BytesReadSoFar() - before;
    if (before < 0) GTEST_SKIP() << "no read counter in /proc/self/io";
    EXPECT_LT(read, static_cast<long long>(kMaxLineLength + 2 * ReadChunk)) << "bytes read: " << read;
}

std::string OpenErrorMessage(const std::string& path) {
    LineList list;
    try {
        list.LoadFromFile(path);
    } catch (const EFOpenError& error) {
        return error.message();
    }
    return "no error";
}

TEST_F(LineListFileTest, MissingFile) {
    const std::string path = Dir + "/missing.txt";
    EXPECT_EQ(OpenErrorMessage(path), "Cannot open file " + path);
}

// A name is bytes: one that is not UTF-8 opens as it is, and a message shows
// its bad bytes escaped.
TEST_F(LineListFileTest, NameThatIsNotUtf8) {
    const std::string path = Write("bad\xff" "name.txt", "1,2\n");
    LineList list;
    list.LoadFromFile(path);
    EXPECT_EQ(AllLines(list), Lines{"1,2"});
    EXPECT_EQ(OpenErrorMessage(Dir + "/gone\xff\x1b.txt"), "Cannot open file " + Dir + "/gone\\xFF\\x1B.txt");
}

TEST_F(LineListFileTest, Directory) {
    EXPECT_EQ(OpenErrorMessage(Dir), "Cannot open file " + Dir);
}

TEST_F(LineListFileTest, NamedPipeIsRefusedWithoutWaiting) {
    const std::string path = Dir + "/pipe";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Created.push_back(path);
    EXPECT_EQ(OpenErrorMessage(path), "Cannot open file " + path);
}

TEST_F(LineListFileTest, FileWithoutReadPermission) {
    if (geteuid() == 0) GTEST_SKIP() << "root may read any file";
    const std::string path = Write("locked.txt", "1,2\n");
    ASSERT_EQ(chmod(path.c_str(), 0200), 0);
    EXPECT_EQ(OpenErrorMessage(path), "Cannot open file " + path);
}

TEST_F(LineListFileTest, LongFileNameIsShortenedInTheMessage) {
    const std::string path = Dir + "/" + std::string(250, 'n') + "/" + std::string(40, 'm');
    EXPECT_EQ(OpenErrorMessage(path), "Cannot open file " + path.substr(0, 64) + "...");
}

TEST_F(LineListFileTest, FailedLoadKeepsTheLines) {
    LineList list;
    list.LoadFromFile(Write("good.txt", "1,2\n3,4\n"));
    EXPECT_THROW(list.LoadFromFile(Dir + "/missing.txt"), EFOpenError);
    EXPECT_EQ(AllLines(list), (Lines{"1,2", "3,4"}));
}

}  // namespace
}  // namespace curvefit
