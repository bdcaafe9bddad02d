/*
 * Tests how point text becomes the sorted point table of a ComputationState. ParsePoints turns a
 * LineList of "x,y" lines into points, StorePoints writes them into PointTable and PointCount, and
 * SortPointsByX orders the first PointCount rows by x, keeping equal x in file order. HasRepeatedX
 * is checked on that ordered table. The fixture pins the decimal separator to "." for each test
 * and restores the earlier one afterwards, since parsing reads numbers with the current separator.
 * Disk tests write temporary files and read them back with ReadPointLines, and ClearGridForLoad is
 * checked for the grid's final size and the order of its changes.
 */
#include "dataset/point_file.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "platform/exception.h"

namespace curvefit {
namespace {

using Point = std::pair<double, double>;
using Points = std::vector<Point>;

// Reset runs after construction so each test starts from a fresh table; the failure tests expect
// its first three rows to read zero.
std::unique_ptr<ComputationState> FreshState() {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    return state;
}

// Copies the first count rows of PointTable as (x, y) pairs; count may exceed PointCount, so a
// test can see rows that a sort or a failed parse left alone.
Points Stored(const ComputationState& state, int count) {
    Points points;
    for (int i = 0; i < count; ++i) points.push_back({state.PointTable[i][0], state.PointTable[i][1]});
    return points;
}

// Each test starts from the "." separator and leaves it so.
class PointFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the change so TearDown can put back whatever separator was set before this
        // test.
        SavedSeparator = DecimalSeparator();
        SetDecimalSeparator('.');
        State = FreshState();
    }
    void TearDown() override { SetDecimalSeparator(SavedSeparator); }

    // Parse, count and order, as a load does.
    void Load(const std::string& text) {
        LineList lines;
        lines.SetText(text);
        StorePoints(ParsePoints(lines), *State);
        SortPointsByX(*State);
    }

    // Parse only, expecting the conversion error with this message.
    void ExpectParseFailure(const std::string& text, const std::string& message) {
        LineList lines;
        lines.SetText(text);
        try {
            // StorePoints runs only if ParsePoints returns, so a throwing parse leaves PointCount
            // at 0, as checked below.
            StorePoints(ParsePoints(lines), *State);
            ADD_FAILURE() << "no conversion error for " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), message);
        }
        EXPECT_EQ(State->PointCount, 0);
    }

    char SavedSeparator = '.';
    std::unique_ptr<ComputationState> State;
};

TEST_F(PointFileTest, PointsAreOrderedByXWithTheirY) {
    // Traced: the x values 3, 1, 2 sort to 1, 2, 3, and each y travels with its x, giving (1,2),
    // (2,5), (3,1).
    Load("3,1\n1,2\n2,5");
    EXPECT_EQ(State->PointCount, 3);
    EXPECT_EQ(Stored(*State, 3), (Points{{1, 2}, {2, 5}, {3, 1}}));
    EXPECT_FALSE(HasRepeatedX(*State));
}

TEST_F(PointFileTest, DescendingFileLoadsAscending) {
    // CRLF breaks and a trailing break parse like plain LF: five lines give five points.
    Load("9,-1\r\n7.5,2\r\n4,0.25\r\n-3,8\r\n-10,6\r\n");
    EXPECT_EQ(State->PointCount, 5);
    EXPECT_EQ(Stored(*State, 5), (Points{{-10, 6}, {-3, 8}, {4, 0.25}, {7.5, 2}, {9, -1}}));
}

TEST_F(PointFileTest, EqualXKeepFileOrder) {
    // Three points share x = 2, and the stable order keeps their y as 9, 8, 7, as in the file.
    Load("2,9\n1,1\n2,8\n0,4\n2,7");
    EXPECT_EQ(Stored(*State, 5), (Points{{0, 4}, {1, 1}, {2, 9}, {2, 8}, {2, 7}}));
    EXPECT_TRUE(HasRepeatedX(*State));
}

TEST_F(PointFileTest, SortLooksOnlyAtPointCount) {
    LineList lines;
    lines.SetText("5,1\n4,2\n3,3\n2,4");
    StorePoints(ParsePoints(lines), *State);
    // With PointCount at 2, only rows 0 and 1 are swapped; rows 2 and 3 keep (3,3) and (2,4).
    State->PointCount = 2;
    SortPointsByX(*State);
    EXPECT_EQ(Stored(*State, 4), (Points{{4, 2}, {5, 1}, {3, 3}, {2, 4}}));
    // A single point is already ordered, so a count of 1 changes nothing.
    State->PointCount = 1;
    SortPointsByX(*State);
    EXPECT_EQ(Stored(*State, 2), (Points{{4, 2}, {5, 1}}));
    State->PointCount = 0;
    EXPECT_FALSE(HasRepeatedX(*State));
}

TEST_F(PointFileTest, SpacesAroundNumbersAreAccepted) {
    Load("1, 2\n 3 ,4 ");
    EXPECT_EQ(Stored(*State, 2), (Points{{1, 2}, {3, 4}}));
}

TEST_F(PointFileTest, SecondCommaBelongsToTheYText) {
    // With "." as the separator, the split is at the first comma, so "2,3" becomes the y text and
    // fails.
    ExpectParseFailure("1,2,3", "'2,3' is not a valid floating point value");
    EXPECT_EQ(State->PointTable[0][0], 0);  // not even the x is stored

    // With "," as the decimal separator, the same text reads x = 1 and y = 2.3.
    SetDecimalSeparator(',');
    State = FreshState();
    Load("1,2,3");
    EXPECT_EQ(Stored(*State, 1), (Points{{1, 2.3}}));
}

TEST_F(PointFileTest, LineBreakAfterTheLastLineAddsNoPoint) {
    // A break after the last line adds no empty line, both for LF and for a lone CR.
    Load("1,2\n3,4\n");
    EXPECT_EQ(State->PointCount, 2);
    State = FreshState();
    Load("1,2\r3,4\r");
    EXPECT_EQ(State->PointCount, 2);
}

// One bad input: the suffix of the test name, the text, and the expected conversion message.
struct FailureCase {
    const char* name;
    const char* text;
    const char* message;
};

class PointFileFailureTest : public PointFileTest,
                             public ::testing::WithParamInterface<FailureCase> {};

// All lines or none: not even the points of the lines before the bad text
// are stored.
TEST_P(PointFileFailureTest, StopsAtTheFirstBadTextAndStoresNothing) {
    const FailureCase& c = GetParam();
    ExpectParseFailure(c.text, c.message);
    // Three rows are checked, which covers the good lines before each bad one, so none of them may
    // have been written.
    EXPECT_EQ(Stored(*State, 3), Points(3, {0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PointFileFailureTest,
    ::testing::Values(
        FailureCase{"empty_line", "1,2\n\n5,6", "'' is not a valid floating point value"},
        FailureCase{"two_breaks_at_the_end", "1,2\n3,4\n\n", "'' is not a valid floating point value"},
        FailureCase{"no_comma", "1,2\n34\n5,6", "'' is not a valid floating point value"},
        FailureCase{"leading_comma", "1,2\n,4", "'' is not a valid floating point value"},
        FailureCase{"trailing_comma", "1,2\n3,\n5,6", "'' is not a valid floating point value"},
        FailureCase{"bad_x", "1,2\n3,4\nx7,8", "'x7' is not a valid floating point value"},
        FailureCase{"bad_y", "1,2\n-3.5,4y", "'4y' is not a valid floating point value"},
        FailureCase{"header_line", "x,y\n1,2", "'x' is not a valid floating point value"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(PointFileTest, ZeroAndNegativeZeroAreTheSameX) {
    // 0 and -0 compare equal as doubles, so they count as a repeat whichever comes first.
    Load("0,1\n-0,2");
    EXPECT_TRUE(HasRepeatedX(*State));
    State = FreshState();
    Load("-0,2\n5,5\n0,1");
    EXPECT_TRUE(HasRepeatedX(*State));
}

TEST_F(PointFileTest, RepeatedXIsFoundAfterOrdering) {
    Load("1,2\n1.0,3");
    EXPECT_TRUE(HasRepeatedX(*State));
    EXPECT_EQ(State->PointCount, 2);
    State = FreshState();
    Load("4,1\n1,1\n3,3\n2,2\n4.0e0,2");  // the repeats are far apart in the file
    EXPECT_TRUE(HasRepeatedX(*State));
    State = FreshState();
    // The neighbours of 1 that are one unit in the last place away are distinct values, so only
    // exact matches count as repeats.
    Load("1,2\n1.0000000000000002,3\n0.9999999999999999,1");
    EXPECT_FALSE(HasRepeatedX(*State));
}

TEST_F(PointFileTest, ParseNeverWritesPastThePointTable) {
    std::string text;
    // Writes kMaxPoints + 1 lines, one more than the table holds; the x of line i is i.
    for (int i = 0; i < kMaxPoints + 1; ++i) text += std::to_string(i) + ",1\n";
    LineList lines;
    lines.SetText(text);
    ASSERT_TRUE(ExceedsPointCapacity(lines));
    StorePoints(ParsePoints(lines), *State);
    // Only the first kMaxPoints lines are stored, so the last stored x is kMaxPoints - 1.
    EXPECT_EQ(State->PointCount, kMaxPoints);
    EXPECT_EQ(State->PointTable[kMaxPoints - 1][0], kMaxPoints - 1);
    // The next array starts right after the table and stays zero.
    EXPECT_EQ(State->SplineSystem[0][0], 0);
    EXPECT_EQ(State->SplineSystem[0][1], 0);
}

// Point files on disk, removed afterwards.
class PointFileDiskTest : public PointFileTest {
protected:
    std::string Write(const std::string& text) {
        std::string name = ::testing::TempDir() + "points_XXXXXX";
        // mkstemp replaces XXXXXX in place, so name holds the real path. The descriptor is closed
        // and the file reopened as a binary stream so that line breaks are written unchanged.
        const int fd = mkstemp(name.data());
        EXPECT_GE(fd, 0);
        close(fd);
        std::ofstream(name, std::ios::binary) << text;
        // Recorded so that TearDown removes the file even if the test fails later.
        Files.push_back(name);
        return name;
    }
    void TearDown() override {
        // Files are removed before the base TearDown restores the separator.
        for (const auto& name : Files) std::remove(name.c_str());
        PointFileTest::TearDown();
    }
    std::vector<std::string> Files;
};

std::string NumberedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + "," + std::to_string(2 * i) + "\r\n";
    return text;
}

TEST_F(PointFileDiskTest, ReadsTheLinesOfAFile) {
    const LineList lines = ReadPointLines(Write("3,1\n1,2\n2,5\n"));
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Strings(0), "3,1");
    EXPECT_EQ(lines.Strings(2), "2,5");
    EXPECT_FALSE(ExceedsPointCapacity(lines));
}

TEST_F(PointFileDiskTest, TwoHundredLinesFitAndOneMoreDoesNot) {
    const LineList full = ReadPointLines(Write(NumberedLines(kMaxPoints)));
    EXPECT_EQ(full.Count(), kMaxPoints);
    EXPECT_FALSE(ExceedsPointCapacity(full));

    const LineList over = ReadPointLines(Write(NumberedLines(kMaxPoints + 1)));
    EXPECT_EQ(over.Count(), kMaxPoints + 1);
    EXPECT_TRUE(ExceedsPointCapacity(over));
}

TEST_F(PointFileDiskTest, LongFileIsReadOnlyAsFarAsNeeded) {
    // A 5000-line file yields only kMaxPoints + 1 lines, since one past capacity is enough to tell
    // that the file is too long.
    const LineList lines = ReadPointLines(Write(NumberedLines(5000)));
    EXPECT_EQ(lines.Count(), kMaxPoints + 1);
    EXPECT_TRUE(ExceedsPointCapacity(lines));
}

TEST_F(PointFileDiskTest, MissingFileRaisesTheOpenError) {
    const std::string name = ::testing::TempDir() + "no_such_points_file.TXT";
    // The file is removed first so the open is sure to fail.
    std::remove(name.c_str());
    try {
        ReadPointLines(name);
        ADD_FAILURE() << "no open error";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.message(), "Cannot open file " + name);
    }
}

TEST(ClearGridForLoadTest, LeavesThreeHundredColumnsByThreeHundredOneRowsAllEmpty) {
    GridModel grid;
    grid.SetCell(0, 0, std::string("header"));
    grid.SetCell(5, 7, std::string("old"));
    // The grid is made wider than 300 with a filled far cell, so the clear must also shrink it.
    grid.SetColCount(400);
    grid.SetRowCount(2);
    grid.SetCell(399, 1, std::string("far"));
    ClearGridForLoad(grid);
    EXPECT_EQ(grid.ColCount(), 300);
    EXPECT_EQ(grid.RowCount(), 301);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    // Every cell of the new size, including the fixed row and column, must be empty.
    for (int c = 0; c < 300; ++c)
        for (int r = 0; r < 301; ++r) ASSERT_EQ(grid.Cell(c, r), "") << c << "," << r;
}

TEST(ClearGridForLoadTest, SetsColumnsBeforeRows) {
    // The order shows in the size after the first change.
    class SizeLog : public GridObserver {
    public:
        explicit SizeLog(const GridModel& grid) : Grid(grid) {}
        // Records a size only when it differs from the last one, so repeated notifications for one
        // change count once.
        void GridChanged() override {
            if (Sizes.empty() || Sizes.back() != std::pair(Grid.ColCount(), Grid.RowCount()))
                Sizes.push_back({Grid.ColCount(), Grid.RowCount()});
        }
        const GridModel& Grid;
        std::vector<std::pair<int, int>> Sizes;
    };
    GridModel grid(4, 5);
    SizeLog log(grid);
    grid.SetObserver(&log);
    ClearGridForLoad(grid);
    ASSERT_GE(log.Sizes.size(), 2u);
    // Columns change first: the first new size still has the old 5 rows.
    EXPECT_EQ(log.Sizes[0], std::pair(300, 5));
    EXPECT_EQ(log.Sizes[1], std::pair(300, 301));
}

}  // namespace
}  // namespace curvefit
