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

// Each format quotes (quotes doubled) just the cells that would break it: a
// comma, a quote or a line break in CSV; a TAB, a quote or a line break in
// tab-separated text, which a spreadsheet then reads back as one cell.
TEST(GridTextTest, EachFormatQuotesOnlyTheCellsThatWouldBreakIt) {
    GridModel grid(4, 2);
    const struct {
        const char* cell;
        const char* tabSeparated;
        const char* csv;
    } cases[] = {
        {"2.5", "2.5", "2.5"},
        {"1,5", "1,5", "\"1,5\""},  // a decimal comma
        {"a\tb", "\"a\tb\"", "a\tb"},
        {"a\rb", "\"a\rb\"", "\"a\rb\""},
        {"a\nb", "\"a\nb\"", "\"a\nb\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\"", "\"\"\"\""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        grid.SetCell(1, 1, c.cell);
        grid.SetCell(2, 1, c.cell);
        const std::string tsv = c.tabSeparated;
        const std::string csv = c.csv;
        EXPECT_EQ(TabSeparatedText(grid, GridRect{1, 1, 2, 1}), tsv + "\t" + tsv + "\n") << c.cell;
        EXPECT_EQ(CsvText(grid, GridRect{1, 1, 2, 1}), csv + "," + csv + "\r\n") << c.cell;
    }
    grid.SetCell(0, 0, "h");
    grid.SetCell(1, 1, "x");
    grid.SetCell(2, 1, "");
    EXPECT_EQ(CsvText(grid, GridRect{0, 0, 2, 1}), "h,,\r\n,x,\r\n");
}

}  // namespace
}  // namespace curvefit
