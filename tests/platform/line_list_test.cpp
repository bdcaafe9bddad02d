#include "platform/line_list.h"

#include <gtest/gtest.h>

#include "tests/support/read_counter.h"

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
        // Reading stops at the first NUL.
        {std::string("a\0b", 3), {"a"}},
        {std::string("a\nb\0c\nd\n", 8), {"a", "b"}},
        {std::string("a\n\0b\n", 5), {"a"}},
        {std::string("a\r\0\nb", 5), {"a"}},
        {std::string("\0a\n", 3), {}},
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

using testing::BytesReadSoFar;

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
    for (std::size_t crAt = ReadChunk - 3; crAt <= ReadChunk + 1; ++crAt) {
        const std::string first(crAt, 'a');
        EXPECT_EQ(Load(first + "\r\nb\r\n"), (Lines{first, "b"})) << "CR at " << crAt;
        // A lone CR at the boundary followed by another break.
        EXPECT_EQ(Load(first + "\r\r\nb"), (Lines{first, "", "b"})) << "CR at " << crAt;
        EXPECT_EQ(Load(first + "\r\n\nb"), (Lines{first, "", "b"})) << "CR at " << crAt;
        // Ending right after the CR.
        EXPECT_EQ(Load(first + "\r"), (Lines{first})) << "CR at " << crAt;
    }
    // The CR is the very last byte of the first chunk and the LF the first of
    // the next.
    const std::string first(ReadChunk - 1, '7');
    EXPECT_EQ(Load(first + "\r\n" + "8\r\n"), (Lines{first, "8"}));
}

TEST_F(LineListFileTest, NulAcrossTheReadBoundary) {
    const std::string first(ReadChunk - 1, 'a');
    EXPECT_EQ(Load(first + "\r" + std::string(1, '\0') + "\nb"), (Lines{first}));
    EXPECT_EQ(Load(first + "b" + std::string(1, '\0') + "c\n"), (Lines{first + "b"}));
}

TEST_F(LineListFileTest, LongLinesSpanningManyReads) {
    const std::string longLine(3 * ReadChunk + 17, 'q');
    EXPECT_EQ(Load("x\n" + longLine + "\ny"), (Lines{"x", longLine, "y"}));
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
