/*
 * Checks GridModel, a grid of text cells with column and row counts, a header column and row,
 * default column width and row height, an optional observer and a size generation counter. Counts
 * below one become one, and a count of one removes that header until Reset restores the
 * constructed design. Resizes keep the overlapping texts and empty the rest, out-of-range writes
 * are ignored, and the observer hears once per real change only. TextColCount and TextRowCount
 * must bound every stored text through writes, resizes and clears.
 */
#include "platform/grid_model.h"

#include <string>

#include <gtest/gtest.h>

namespace curvefit {
namespace {

// Counts GridChanged calls so a test can tell how many repaints each step asks for.
class CountingObserver : public GridObserver {
public:
    void GridChanged() override { ++Calls; }
    int Calls = 0;
};

// A text that tells the cell it was written to.
std::string Tag(int col, int row) {
    return std::to_string(col) + ":" + std::to_string(row);
}

// Tag(c, r) goes into every cell, headers included, so a text left in the wrong cell after a
// resize shows as a mismatch.
void FillTagged(GridModel& grid) {
    for (int c = 0; c < grid.ColCount(); ++c)
        for (int r = 0; r < grid.RowCount(); ++r) grid.SetCell(c, r, Tag(c, r));
}

TEST(GridModelTest, StartsAtItsDesignWithEmptyCellsAndHeaders) {
    GridModel grid;
    EXPECT_EQ(grid.ColCount(), 20);
    EXPECT_EQ(grid.RowCount(), 20);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.DefaultColWidth(), 40);
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 20; ++r) EXPECT_EQ(grid.Cell(c, r), "");
}

// requested goes to SetColCount or SetRowCount; expected is the resulting count and expectedFixed
// the header count on that axis.
struct CountCase {
    int requested;
    int expected;
    int expectedFixed;
};

class GridCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(GridCountTest, ColCountBelowOneCountsAsOneAndOneDropsTheHeaderColumn) {
    const CountCase& c = GetParam();
    GridModel grid;
    grid.SetColCount(c.requested);
    EXPECT_EQ(grid.ColCount(), c.expected);
    EXPECT_EQ(grid.FixedCols(), c.expectedFixed);
    EXPECT_EQ(grid.RowCount(), 20);
    EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_P(GridCountTest, RowCountBelowOneCountsAsOneAndOneDropsTheHeaderRow) {
    const CountCase& c = GetParam();
    GridModel grid;
    grid.SetRowCount(c.requested);
    EXPECT_EQ(grid.RowCount(), c.expected);
    EXPECT_EQ(grid.FixedRows(), c.expectedFixed);
    EXPECT_EQ(grid.ColCount(), 20);
    EXPECT_EQ(grid.FixedCols(), 1);
}

// The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
// int; 2 is the smallest count that keeps the header.
INSTANTIATE_TEST_SUITE_P(Counts, GridCountTest,
                         ::testing::Values(CountCase{-5, 1, 0}, CountCase{-2147483647 - 1, 1, 0},
                                           CountCase{0, 1, 0}, CountCase{1, 1, 0},
                                           CountCase{2, 2, 1}, CountCase{20, 20, 1},
                                           CountCase{301, 301, 1}));

// Counts 0 and 1 drop both headers, and growing back to 300 and 301 still leaves zero fixed
// columns and rows.
TEST(GridModelTest, RemovedHeaderStaysRemovedWhenTheCountGrowsAgain) {
    GridModel grid;
    grid.SetColCount(0);
    grid.SetRowCount(1);
    grid.SetColCount(300);
    grid.SetRowCount(301);
    EXPECT_EQ(grid.ColCount(), 300);
    EXPECT_EQ(grid.RowCount(), 301);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.FixedRows(), 0);
}

// The constructor takes columns then rows and applies the setters' rule: 0 becomes 1, and both
// headers go.
TEST(GridModelTest, ConstructedWithCountsBelowTwoHasNoHeader) {
    GridModel grid(0, 1);
    EXPECT_EQ(grid.ColCount(), 1);
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.FixedRows(), 0);
}

struct ResizeCase {
    int cols;
    int rows;
};

class GridResizeTest : public ::testing::TestWithParam<ResizeCase> {};

// From a tagged 7 x 5 grid: every cell inside both sizes keeps its text,
// every other cell of the new size is empty.
TEST_P(GridResizeTest, KeepsTheOverlapAndEmptiesTheRest) {
    const ResizeCase& rc = GetParam();
    GridModel grid(7, 5);
    FillTagged(grid);
    grid.SetColCount(rc.cols);
    grid.SetRowCount(rc.rows);
    ASSERT_EQ(grid.ColCount(), rc.cols);
    ASSERT_EQ(grid.RowCount(), rc.rows);
    for (int c = 0; c < rc.cols; ++c) {
        for (int r = 0; r < rc.rows; ++r) {
            const bool kept = c < 7 && r < 5;
            EXPECT_EQ(grid.Cell(c, r), kept ? Tag(c, r) : "") << c << "," << r;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GridResizeTest,
                         ::testing::Values(ResizeCase{7, 5}, ResizeCase{9, 5}, ResizeCase{3, 5},
                                           ResizeCase{7, 8}, ResizeCase{7, 2}, ResizeCase{10, 9},
                                           ResizeCase{2, 3}, ResizeCase{2, 9}, ResizeCase{12, 1},
                                           ResizeCase{1, 1}));

// A shrink must discard what it cuts off: after 4 by 4, then 2 by 2, then 4 by 4 again, only the
// cells with c and r below 2 keep their tags.
TEST(GridModelTest, ShrinkThenGrowBringsBackEmptyCellsNotOldTexts) {
    GridModel grid(4, 4);
    FillTagged(grid);
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetColCount(4);
    grid.SetRowCount(4);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.Cell(c, r), c < 2 && r < 2 ? Tag(c, r) : "");
}

TEST(GridModelTest, OutOfRangeAccessIsHarmless) {
    GridModel grid(3, 4);
    FillTagged(grid);
    CountingObserver observer;
    grid.SetObserver(&observer);
    // Each pair misses the 3 by 4 grid on at least one side, from -1 and one past the end to the
    // smallest and largest int.
    const int outside[][2] = {{-1, 0}, {0, -1}, {3, 0}, {0, 4}, {3, 4}, {-2147483647 - 1, 2},
                              {1, 2147483647}};
    for (const auto& at : outside) {
        // A temporary and a named string are both written at every pair; zero calls and intact
        // tags afterwards show neither reached the observer or a cell.
        grid.SetCell(at[0], at[1], std::string("x"));
        const std::string text = "y";
        grid.SetCell(at[0], at[1], text);
        EXPECT_EQ(grid.Cell(at[0], at[1]), "");
    }
    EXPECT_EQ(observer.Calls, 0);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.Cell(c, r), Tag(c, r));
}

// Each setter that changes something costs exactly one call; SetColCount(1) counts once although
// it changes both the count and the header column.
TEST(GridModelTest, ObserverHearsOfEveryChange) {
    GridModel grid;
    CountingObserver observer;
    grid.SetObserver(&observer);

    grid.SetCell(1, 1, std::string("a"));
    EXPECT_EQ(observer.Calls, 1);
    const std::string b = "b";
    grid.SetCell(1, 1, b);
    EXPECT_EQ(observer.Calls, 2);
    grid.SetColCount(30);
    EXPECT_EQ(observer.Calls, 3);
    grid.SetRowCount(25);
    EXPECT_EQ(observer.Calls, 4);
    grid.SetDefaultColWidth(64);
    EXPECT_EQ(observer.Calls, 5);
    grid.SetDefaultRowHeight(24);
    EXPECT_EQ(observer.Calls, 6);
    EXPECT_EQ(grid.DefaultColWidth(), 64);
    EXPECT_EQ(grid.DefaultRowHeight(), 24);
    grid.SetColCount(1);  // fewer columns, and the header column goes
    EXPECT_EQ(observer.Calls, 7);
    grid.SetCell(0, 0, std::string(""));  // cell (0, 0) is empty already
    EXPECT_EQ(observer.Calls, 7);
}

// Rewriting the same text, writing an empty text to an empty cell and setting the current 20, 20,
// 40 and 18 must all stay silent.
TEST(GridModelTest, UnchangedSettingsNeedNoRepaint) {
    GridModel grid;
    grid.SetCell(2, 3, std::string("same"));
    CountingObserver observer;
    grid.SetObserver(&observer);
    grid.SetCell(2, 3, std::string("same"));
    grid.SetCell(4, 4, std::string());
    grid.SetColCount(20);
    grid.SetRowCount(20);
    grid.SetDefaultColWidth(40);
    grid.SetDefaultRowHeight(18);
    EXPECT_EQ(observer.Calls, 0);
    EXPECT_EQ(grid.Cell(2, 3), "same");
}

// Unlike the observer, SizeGeneration rises on every default-size setting even when the value is
// unchanged, and cell writes or count changes leave it alone.
TEST(GridModelTest, EverySettingOfTheDefaultSizesCounts) {
    GridModel grid;
    const unsigned before = grid.SizeGeneration();
    grid.SetDefaultColWidth(40);  // unchanged, but set
    grid.SetDefaultRowHeight(18);
    EXPECT_EQ(grid.SizeGeneration(), before + 2);
    grid.SetCell(1, 1, std::string("x"));
    grid.SetColCount(5);
    EXPECT_EQ(grid.SizeGeneration(), before + 2);
}

// The first grid already has one row and no header row, so a repeated SetRowCount(1) is no change;
// the second loses its header column going from 20 columns to 1.
TEST(GridModelTest, DroppingTheHeaderAloneIsAChange) {
    GridModel grid(1, 5);  // one column, no header column
    grid.SetRowCount(1);
    CountingObserver observer;
    grid.SetObserver(&observer);
    grid.SetRowCount(1);
    EXPECT_EQ(observer.Calls, 0);
    GridModel other(20, 1);
    EXPECT_EQ(other.FixedRows(), 0);
    other.SetObserver(&observer);
    other.SetColCount(1);
    EXPECT_EQ(observer.Calls, 1);
    EXPECT_EQ(other.FixedCols(), 0);
}

// At 300 by 301 the last cell is (299, 300); its neighbours (298, 300) and (299, 299) stay empty,
// so each write landed in its own cell.
TEST(GridModelTest, LargeGridIsAddressedColumnByColumn) {
    GridModel grid;
    grid.SetColCount(300);
    grid.SetRowCount(301);
    grid.SetCell(299, 300, std::string("corner"));
    grid.SetCell(0, 300, std::string("left"));
    grid.SetCell(299, 0, std::string("top"));
    EXPECT_EQ(grid.Cell(299, 300), "corner");
    EXPECT_EQ(grid.Cell(0, 300), "left");
    EXPECT_EQ(grid.Cell(299, 0), "top");
    EXPECT_EQ(grid.Cell(298, 300), "");
    EXPECT_EQ(grid.Cell(299, 299), "");
    grid.SetRowCount(300);
    EXPECT_EQ(grid.Cell(299, 300), "");
    EXPECT_EQ(grid.Cell(299, 0), "top");
}

// Clearing empties every cell, headers included, keeps the counts and sizes,
// and tells the observer only when a text went.
TEST(GridModelTest, ClearCellsEmptiesEveryCellAndKeepsTheRest) {
    // The last two arguments are the default sizes, as DefaultColWidth reads back 33; dropping the
    // header column first shows that ClearCells keeps FixedCols at 0.
    GridModel grid(7, 5, 33, 21);
    grid.SetColCount(1);  // the header column goes
    grid.SetColCount(7);
    FillTagged(grid);
    CountingObserver observer;
    grid.SetObserver(&observer);
    grid.ClearCells();
    EXPECT_EQ(observer.Calls, 1);
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r < 5; ++r) EXPECT_EQ(grid.Cell(c, r), "") << c << ":" << r;
    EXPECT_EQ(grid.ColCount(), 7);
    EXPECT_EQ(grid.RowCount(), 5);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.DefaultColWidth(), 33);
    // Nothing to clear: nothing changed.
    grid.ClearCells();
    grid.SetCell(3, 3, "");
    EXPECT_EQ(observer.Calls, 1);
    grid.SetCell(6, 4, "last");
    EXPECT_EQ(grid.Cell(6, 4), "last");
}

// Reset undoes the dropped header column, the counts and the default sizes, returning to the 9 by
// 4 grid with headers and sizes 30 and 15.
TEST(GridModelTest, ResetGoesBackToTheConstructedGrid) {
    GridModel grid(9, 4, 30, 15);
    grid.SetColCount(1);
    grid.SetRowCount(300);
    grid.SetDefaultColWidth(64);
    grid.SetDefaultRowHeight(24);
    FillTagged(grid);
    CountingObserver observer;
    grid.SetObserver(&observer);
    const unsigned sizes = grid.SizeGeneration();
    grid.Reset();
    EXPECT_EQ(observer.Calls, 1);
    EXPECT_NE(grid.SizeGeneration(), sizes);  // a view drops the widths it was given
    EXPECT_EQ(grid.ColCount(), 9);
    EXPECT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.FixedCols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.DefaultColWidth(), 30);
    EXPECT_EQ(grid.DefaultRowHeight(), 15);
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.Cell(c, r), "");
}

// The bounds of the texts hold whatever the order of writes, resizes and
// clears; a scan within them finds every text.
TEST(GridModelTest, TextBoundsHoldEveryText) {
    GridModel grid;
    EXPECT_EQ(grid.TextColCount(), 0);
    EXPECT_EQ(grid.TextRowCount(), 0);
    grid.SetColCount(500);
    grid.SetRowCount(500);
    EXPECT_EQ(grid.TextColCount(), 0);  // a larger grid stores nothing more
    const int writes[][2] = {{0, 0}, {4, 50}, {2, 3}, {120, 7}, {499, 499}, {1, 200}};
    for (const auto& at : writes) {
        grid.SetCell(at[0], at[1], Tag(at[0], at[1]));
        for (const auto& done : writes) {
            // Comparing array addresses stops the inner loop after the current write, so only
            // writes already made are checked.
            if (&done > &at) break;
            EXPECT_LT(done[0], grid.TextColCount());
            EXPECT_LT(done[1], grid.TextRowCount());
            EXPECT_EQ(grid.Cell(done[0], done[1]), Tag(done[0], done[1]));
        }
        EXPECT_LE(grid.TextColCount(), grid.ColCount());
        EXPECT_LE(grid.TextRowCount(), grid.RowCount());
    }
    // Cutting to 100 rows must bring TextRowCount to at most 100, as the texts in rows 200 and 499
    // go while row 50 stays.
    grid.SetRowCount(100);
    EXPECT_LE(grid.TextRowCount(), 100);
    EXPECT_EQ(grid.Cell(4, 50), Tag(4, 50));
    grid.SetRowCount(500);
    EXPECT_EQ(grid.Cell(1, 200), "");  // gone with the rows, not back
    EXPECT_EQ(grid.Cell(499, 499), "");
    grid.ClearCells();
    EXPECT_EQ(grid.TextColCount(), 0);
    EXPECT_EQ(grid.TextRowCount(), 0);
}

}  // namespace
}  // namespace curvefit
