// Files nobody would choose on purpose, loaded through the window: each must
// end in the load's own message or error box, read no more of the file than
// the 201 lines it needs (and no line beyond the longest one read), and never
// crash or hang.
#include <QFile>
#include <cfloat>

#include <gtest/gtest.h>

#include "tests/support/read_counter.h"
#include "tests/support/utf16_text.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "dataset/point_file.h"
#include "form_fixture.h"
#include "platform/convert.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

constexpr qint64 kMiB = 1024 * 1024;

using testing::BytesReadSoFar;
using testing::Utf16;

std::string ConversionError(const std::string& quoted) {
    return "error: '" + quoted + "' is not a valid floating point value.";
}

class HostileFileTest : public FormTest {
protected:
    // A first good load, so that the boxes hold texts a refused load keeps.
    void SetUp() override {
        UseOls();
        Earlier = WriteFile("earlier.txt", "5,1\n7,2\n6,3\n");
        Load(Earlier);
        ASSERT_EQ(LoadBoxes(), (Strings{Earlier, "5", "7", "3"}));
        ASSERT_TRUE(Modal.Shown.empty());
    }

    // A file of head, then unit repeated up to size bytes, then tail; written
    // piece by piece so that the test never holds it whole.
    std::string WriteRepeated(const std::string& name, const std::string& head,
                              const std::string& unit, qint64 size, const std::string& tail = "") {
        const std::string path = WriteFile(name, head);
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::Append));
        std::string block;
        while (block.size() < 1024 * 1024) block += unit;
        qint64 written = static_cast<qint64>(head.size());
        while (written < size) {
            const qint64 piece = std::min<qint64>(size - written, static_cast<qint64>(block.size()));
            EXPECT_EQ(file.write(block.data(), piece), piece);
            written += piece;
        }
        file.write(tail.data(), static_cast<qint64>(tail.size()));
        return path;
    }

    // The load ended in exactly this box and changed nothing: the earlier
    // points and every box, the file name too, stay.
    void ExpectRefusedWith(const std::string& box) {
        EXPECT_EQ(Modal.Shown, Strings{box});
        EXPECT_EQ(State->PointCount, 3);
        EXPECT_EQ(LoadBoxes(), (Strings{Earlier, "5", "7", "3"}));
    }

    std::string Earlier;
};

TEST_F(HostileFileTest, HugeFileOfShortLinesIsRefusedAfterReadingItsStart) {
    const std::string path = WriteRepeated("huge.txt", "", "1,1\n", 64 * kMiB);
    const long long before = BytesReadSoFar();
    Load(path);
    const long long read = BytesReadSoFar() - before;
    // Refused like an unreadable file: even the file name stays the old one.
    EXPECT_EQ(Modal.Shown, Strings{"message: " + kTooManyLinesMessage});
    EXPECT_EQ(LoadBoxes(), (Strings{Earlier, "5", "7", "3"}));
    EXPECT_EQ(State->PointCount, 3);  // the earlier points stay
    if (before < 0) GTEST_SKIP() << "no read counter in /proc/self/io";
    // 201 lines of 4 bytes lie in the first read of the file.
    EXPECT_LT(read, kMiB) << "bytes read: " << read;
}

TEST_F(HostileFileTest, LongLineQuotesOnlyItsStart) {
    // Digits only, so the conversion has to look at the whole x text: far
    // beyond the range of a double, and just within the longest line.
    const std::string path = WriteRepeated("long-line.txt", "", "1234567890", 65000, ",1\n");
    Load(path);
    ExpectRefusedWith(ConversionError(std::string("1234567890123456789012345678901234567890") +
                                      "123456789012345678901234" + "..."));
}

TEST_F(HostileFileTest, LongYTextQuotesOnlyItsStart) {
    const std::string path = WriteRepeated("long-y.txt", "1,", "ab", 65000);
    Load(path);
    std::string start;
    while (start.size() < 64) start += "ab";
    ExpectRefusedWith(ConversionError(start + "..."));
    EXPECT_EQ(State->PointTable[0][0], 5.0);  // not even the x before it is stored
}

// Files that cannot be read as lines: refused like a file that cannot be
// opened (the boxes, the file name included, keep the earlier load), with
// one sentence that says why.
struct UnreadableCase {
    const char* name;
    std::string bytes;
    std::string reason;
};

class UnreadableFileTest : public HostileFileTest,
                           public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsRefusedWithTheReason) {
    const std::string path = WriteFile("unreadable.txt", GetParam().bytes);
    Load(path);
    EXPECT_EQ(Modal.Shown, Strings{"error: Cannot read file " + path + ": " + GetParam().reason + "."});
    EXPECT_EQ(State->PointCount, 3);  // the earlier points stay
    EXPECT_EQ(LoadBoxes(), (Strings{Earlier, "5", "7", "3"}));
}

const std::string kPoints = "3,1\r\n1,2\r\n2,5\r\n";
const std::string kUtf16 = "it is UTF-16 text; save it as UTF-8 to load it";

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFileTest,
    ::testing::Values(
        UnreadableCase{"line_of_64KiB_and_1", std::string(64 * 1024 + 1, '7') + ",1\n",
                       "line 1 is longer than 65536 bytes"},
        UnreadableCase{"long_line_3", "1,2\n3,4\n5," + std::string(64 * 1024, '6') + "\n7,8\n",
                       "line 3 is longer than 65536 bytes"},
        UnreadableCase{"utf16le_with_bom", "\xff\xfe" + Utf16(kPoints, false), kUtf16},
        UnreadableCase{"utf16be_with_bom", "\xfe\xff" + Utf16(kPoints, true), kUtf16},
        UnreadableCase{"utf16le_without_bom", Utf16(kPoints, false), kUtf16},
        UnreadableCase{"utf16be_without_bom", Utf16(kPoints, true), kUtf16}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// Files of one huge line, sparse (so that the test writes almost nothing):
// refused after reading little more than the longest line, in no time and
// memory, like a file that cannot be opened.
TEST_F(HostileFileTest, HugeLineIsRefusedWithoutReadingOn) {
    const struct {
        const char* name;
        const char* head;  // then NUL bytes up to the size
        qint64 size;
    } cases[] = {
        {"gigabyte-line.txt", "1234567890", 1024 * kMiB},
        // Only NUL bytes: one line of them, not UTF-16.
        {"zeros.txt", "", 64 * kMiB},
    };
    for (const auto& c : cases) {
        Modal.Shown.clear();
        const std::string path = WriteFile(c.name, c.head);
        {
            QFile file(QString::fromStdString(path));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.resize(c.size));
        }
        const long long before = BytesReadSoFar();
        Load(path);
        const long long read = BytesReadSoFar() - before;
        EXPECT_EQ(Modal.Shown,
                  Strings{"error: Cannot read file " + path + ": line 1 is longer than 65536 bytes."});
        EXPECT_EQ(State->PointCount, 3);  // the earlier points stay
        EXPECT_EQ(LoadBoxes(), (Strings{Earlier, "5", "7", "3"}));
        if (before >= 0) {
            EXPECT_LT(read, kMiB) << c.name << ": bytes read: " << read;
        }
    }
}

struct HostileCase {
    const char* name;
    std::string bytes;
    std::string box;  // the one box the load shows
};

class HostileContentTest : public HostileFileTest,
                           public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileContentTest, ShowsTheConversionErrorAndLeavesNoPoints) {
    const std::string path = WriteFile("hostile.txt", GetParam().bytes);
    Load(path);
    ExpectRefusedWith(GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, HostileContentTest,
    ::testing::Values(
        // Binary bytes go to the conversion as they are.
        HostileCase{"high_bytes", "\xfd\xfe\xff,1\n", ConversionError("\xfd\xfe\xff")},
        HostileCase{"high_bytes_in_y", "1,2\n3,\x80\x81\x82\n", ConversionError("\x80\x81\x82")},
        HostileCase{"control_bytes", "\x01\x02\x1b,\x7f\n", ConversionError("\x01\x02\x1b")},
        // A PNG: its first line holds no comma.
        HostileCase{"png_header", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ConversionError("")},
        // A NUL byte is a bad character of its line, never the end of the file.
        HostileCase{"nul_inside_the_y_text", std::string("1,2\n3,\0\n4,5\n", 12),
                    ConversionError(std::string(1, '\0'))},
        HostileCase{"nul_in_line_3", std::string("1,2\n3,4\n5\0,6\n7,8\n", 17),
                    ConversionError(std::string("5\0", 2))},
        HostileCase{"nul_after_the_number", std::string("1,2\n3,4\0garbage\n9,9\n", 21),
                    ConversionError(std::string("4\0garbage", 9))},
        // NUL bytes show as four characters each ("\x00"): 93 of them make
        // the text long as shown, and it is quoted short (found by fuzzing).
        HostileCase{"nul_padding", "5,1\n7,2.5" + std::string(93, '\0') + "\n",
                    ConversionError("2.5" + std::string(61, '\0') + "...")},
        // Lines of only commas or only spaces.
        HostileCase{"only_commas", ",,,,\n,,\n", ConversionError("")},
        HostileCase{"only_spaces", "      \n   \n", ConversionError("")},
        HostileCase{"space_comma_space", " , \n", ConversionError(" ")},
        HostileCase{"comma_then_more_commas", "1,,2\n", ConversionError(",2")},
        HostileCase{"good_lines_then_commas", "1,2\n3,4\n,,,\n", ConversionError("")},
        // Numbers beyond the range of a double.
        HostileCase{"x_beyond_double", "1e309,1\n", ConversionError("1e309")},
        HostileCase{"y_beyond_double", "1,2\n3,-1e400\n", ConversionError("-1e400")},
        HostileCase{"x_just_beyond_double", "1.8e308,0\n", ConversionError("1.8e308")},
        // The largest doubles show as this; the text itself lies beyond them.
        HostileCase{"largest_shown_value", "1.79769313486232E308,0\n",
                    ConversionError("1.79769313486232E308")},
        HostileCase{"huge_exponent", "1,1e99999999999999999999\n",
                    ConversionError("1e99999999999999999999")}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });


TEST_F(HostileFileTest, ValuesAtTheEdgesOfTheDoubleRangeLoad) {
    // Below the smallest double reads as 0; the largest double reads as itself.
    const std::string path =
        WriteFile("edges.txt", "1e-400,1\n1.7976931348623157e308,2\n-1.7976931348623157e308,3\n");
    Load(path);
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(LoadBoxes(), (Strings{path, "-1.79769313486232E308", "1.79769313486232E308", "3"}));
    EXPECT_EQ(State->PointTable[1][0], 0.0);
    EXPECT_EQ(State->PointTable[2][0], DBL_MAX);
}

// The decimal separator of the user's locale is the comma.
class DecimalCommaTest : public HostileFileTest {
protected:
    void SetUp() override {
        Saved = DecimalSeparator();
        SetDecimalSeparator(',');
        HostileFileTest::SetUp();
    }
    void TearDown() override { SetDecimalSeparator(Saved); }
    char Saved = '.';
};

TEST_F(DecimalCommaTest, TheSecondCommaIsTheDecimalSeparator) {
    const std::string path = WriteFile("comma.txt", "4,5,6\n1,2,3\n");
    Load(path);
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(LoadBoxes(), (Strings{path, "1", "4", "2"}));
    EXPECT_EQ(State->PointTable[0][0], 1.0);
    EXPECT_EQ(State->PointTable[0][1], 2.3);
    EXPECT_EQ(State->PointTable[1][1], 5.6);
}

TEST_F(DecimalCommaTest, PointsAndThirdCommasAreRefused) {
    const std::string dotted = WriteFile("dotted.txt", "1.5,2\n");
    Load(dotted);
    ExpectRefusedWith(ConversionError("1.5"));

    Modal.Shown.clear();
    const std::string third = WriteFile("third.txt", "1,5,2,5\n");
    Load(third);
    ExpectRefusedWith(ConversionError("5,2,5"));
}

TEST_F(DecimalCommaTest, TheRangeIsShownWithTheComma) {
    // An x text never holds the comma; an exponent still makes a fraction.
    const std::string path = WriteFile("fractions.txt", "25e-1,1,5\n5E-1,2\n");
    Load(path);
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(LoadBoxes(), (Strings{path, "0,5", "2,5", "2"}));
    EXPECT_EQ(State->PointTable[1][1], 1.5);
}

}  // namespace
}  // namespace curvefit::test
