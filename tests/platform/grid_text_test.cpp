#include "platform/grid_text.h"

#include <gtest/gtest.h>

namespace curvefit {
namespace {

TEST(GridTextTest, UsedAreaReachesTheLastNonEmptyRowAndColumnFromTheCorner) {
    GridModel grid(500, 500);
    EXPECT_FALSE(UsedArea(grid).has_value());
    grid.SetCell(3, 1, "x");   // last column
    grid.SetCell(1, 7, "y");   // last row, in another column
    EXPECT_EQ(UsedArea(grid), (GridRect{0, 0, 3, 7}));
    GridModel headerOnly(20, 20);
    headerOnly.SetCell(0, 0, "corner");
    EXPECT_EQ(UsedArea(headerOnly), (GridRect{0, 0, 0, 0}));
}

TEST(GridTextTest, RectanglesFromCornersInAnyOrder) {
    EXPECT_EQ(GridRect::Spanning(4, 1, 2, 3), (GridRect{2, 1, 4, 3}));
    EXPECT_EQ((GridRect{0, 5, 1, 6}).United(GridRect{3, 0, 3, 2}), (GridRect{0, 0, 3, 6}));
}

TEST(GridTextTest, TabSeparatedKeepsEveryCellAndEmptyOnes) {
    GridModel grid(5, 3);
    grid.SetCell(1, 0, "a");
    grid.SetCell(2, 0, "b");
    grid.SetCell(0, 1, "1");
    grid.SetCell(1, 1, "-0.333333333333333");
    grid.SetCell(2, 2, "1,5");
    EXPECT_EQ(TabSeparatedText(grid, GridRect{0, 0, 2, 2}),
              "\ta\tb\n1\t-0.333333333333333\t\n\t\t1,5\n");
    EXPECT_EQ(TabSeparatedText(grid, GridRect{1, 1, 1, 1}), "-0.333333333333333\n");
}

// A cell that would split into several when pasted into a spreadsheet is
// quoted as the spreadsheet reads it back; every other cell, a comma in it
// too, stays as it is.
TEST(GridTextTest, TabSeparatedQuotesOnlyCellsThatWouldSplit) {
    GridModel grid(4, 2);
    const struct {
        const char* cell;
        const char* field;
    } cases[] = {
        {"2.5", "2.5"},
        {"1,5", "1,5"},
        {"a\tb", "\"a\tb\""},
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},  // quotes doubled
        {"\"", "\"\"\"\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        grid.SetCell(1, 1, c.cell);
        grid.SetCell(2, 1, c.cell);
        EXPECT_EQ(TabSeparatedText(grid, GridRect{1, 1, 2, 1}),
                  std::string(c.field) + "\t" + c.field + "\n")
            << c.cell;
    }
}

TEST(GridTextTest, CsvQuotesOnlyFieldsThatNeedIt) {
    GridModel grid(4, 2);
    const struct {
        const char* cell;
        const char* field;
    } cases[] = {
        {"2.5", "2.5"},
        {"1,5", "\"1,5\""},                 // a decimal comma
        {"say \"hi\"", "\"say \"\"hi\"\"\""},  // quotes doubled
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        grid.SetCell(1, 1, c.cell);
        EXPECT_EQ(CsvText(grid, GridRect{1, 1, 1, 1}), std::string(c.field) + "\r\n") << c.cell;
    }
    grid.SetCell(0, 0, "h");
    grid.SetCell(1, 1, "x");
    EXPECT_EQ(CsvText(grid, GridRect{0, 0, 2, 1}), "h,,\r\n,x,\r\n");
}

}  // namespace
}  // namespace curvefit
