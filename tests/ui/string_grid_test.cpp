/*
 * Tests for the string grid, which keeps its cells in a GridModel addressed (column, row) and
 * shows them through GridTableModel. The fixed first row and column become the horizontal and
 * vertical headers, and the remaining cells are the body, shifted by one in each direction. Writes
 * go to the model and reach the table model only on a refresh: Flush forces one, and otherwise a
 * single queued refresh runs when posted events are delivered, seen as one modelReset. The tests
 * cover sizes, the header/body split, counts clamped to one, default section sizes, the batching
 * of refreshes, and reads from a table model that is older than the grid.
 */
#include "platform/qt/string_grid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <gtest/gtest.h>

namespace curvefit {
namespace {

// Reads body text the way a view does; the helper takes (column, row), but QModelIndex takes (row,
// column), so the order is swapped here.
QString Shown(const GridTableModel& table, int column, int row) {
    return table.data(table.index(row, column), Qt::DisplayRole).toString();
}

// With a fixed row and column, horizontal section 0 is grid column 1 and vertical section 0 is
// grid row 1.
QString Header(const GridTableModel& table, Qt::Orientation orientation, int section) {
    return table.headerData(section, orientation, Qt::DisplayRole).toString();
}

TEST(StringGrid, StartsAsTwentyByTwentyWithFixedHeaderRowAndColumn) {
    TStringGrid grid(nullptr);
    const GridModel& model = grid.Model();
    EXPECT_EQ(model.ColCount(), 20);
    EXPECT_EQ(model.RowCount(), 20);
    EXPECT_EQ(model.DefaultColWidth(), 40);
    EXPECT_EQ(model.DefaultRowHeight(), 18);
    // The table model counts body cells only: 20 grid columns minus the fixed one gives 19.
    EXPECT_EQ(grid.TableModel().columnCount(), 19);
    EXPECT_EQ(grid.TableModel().rowCount(), 19);
    EXPECT_FALSE(grid.horizontalHeader()->isHidden());
    EXPECT_FALSE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.horizontalHeader()->defaultSectionSize(), 40);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), 18);
}

TEST(StringGrid, FixedCellsShowAsHeadersAndTheRestAsBody) {
    TStringGrid grid(nullptr);
    GridModel& model = grid.Model();
    model.SetColCount(5);
    model.SetRowCount(3);
    model.SetCell(1, 0, "a");
    model.SetCell(4, 0, "d");
    // Column 0 of row 2 is a fixed cell, so it becomes vertical header section 1 (row 2 minus the
    // fixed row).
    model.SetCell(0, 2, "2");
    model.SetCell(3, 2, "1.5");
    grid.Flush();
    const GridTableModel& table = grid.TableModel();
    EXPECT_EQ(table.columnCount(), 4);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(Header(table, Qt::Horizontal, 0), "a");
    EXPECT_EQ(Header(table, Qt::Horizontal, 3), "d");
    EXPECT_EQ(Header(table, Qt::Vertical, 1), "2");
    // Grid cell (3, 2) becomes body index (row 1, column 2) once the fixed row and column are
    // taken away.
    EXPECT_EQ(Shown(table, 2, 1), "1.5");
    EXPECT_EQ(Shown(table, 0, 0), "");
    // Body cells can be selected but not edited in place.
    EXPECT_FALSE(table.flags(table.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(table.flags(table.index(0, 0)) & Qt::ItemIsSelectable);
}

TEST(StringGrid, CountsBelowOneCountAsOneAndRemoveTheFixedHeaderForGood) {
    TStringGrid grid(nullptr);
    GridModel& model = grid.Model();
    // Counts of zero or below become one. A one-by-one grid has room for no fixed row or column,
    // so both headers hide.
    model.SetColCount(0);
    model.SetRowCount(-5);
    grid.Flush();
    EXPECT_EQ(model.ColCount(), 1);
    EXPECT_EQ(model.RowCount(), 1);
    EXPECT_EQ(model.FixedCols(), 0);
    EXPECT_EQ(model.FixedRows(), 0);
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.TableModel().columnCount(), 1);
    EXPECT_EQ(grid.TableModel().rowCount(), 1);

    // Growing again keeps them scrolling body cells.
    model.SetColCount(3);
    // The fixed counts stay at zero after growing, so grid cell (0, 0) is now body cell (0, 0).
    model.SetRowCount(2);
    model.SetCell(0, 0, "corner");
    grid.Flush();
    EXPECT_EQ(model.FixedCols(), 0);
    EXPECT_EQ(grid.TableModel().columnCount(), 3);
    EXPECT_EQ(grid.TableModel().rowCount(), 2);
    EXPECT_EQ(Shown(grid.TableModel(), 0, 0), "corner");
}

// Only the row count shrinks. One row leaves no body under a fixed row, so the horizontal header
// goes while the vertical one keeps row 0's label "x"; grid cell (2, 0) is body column 1.
TEST(StringGrid, OneFixedRowCanGoWhileTheFixedColumnStays) {
    TStringGrid grid(nullptr);
    GridModel& model = grid.Model();
    model.SetRowCount(1);
    model.SetCell(0, 0, "x");
    model.SetCell(2, 0, "y");
    grid.Flush();
    EXPECT_TRUE(grid.horizontalHeader()->isHidden());
    EXPECT_FALSE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.TableModel().rowCount(), 1);
    EXPECT_EQ(Header(grid.TableModel(), Qt::Vertical, 0), "x");
    EXPECT_EQ(Shown(grid.TableModel(), 1, 0), "y");
}

TEST(StringGrid, DefaultSizesReachTheView) {
    TStringGrid grid(nullptr);
    grid.Model().SetDefaultColWidth(200);
    grid.Model().SetDefaultRowHeight(18);
    grid.Flush();
    // Each body section takes the default size: 200 for a column, 18 for a row.
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(3), 200);
    EXPECT_EQ(grid.verticalHeader()->sectionSize(3), 18);
    // The headers stand for the fixed column and row, so their limits follow the same defaults.
    EXPECT_EQ(grid.verticalHeader()->maximumWidth(), 200);  // the fixed column
    EXPECT_EQ(grid.horizontalHeader()->maximumHeight(), 18);  // the fixed row
}

TEST(StringGrid, ManyWritesLeadToOneQueuedRefresh) {
    TStringGrid grid(nullptr);
    GridModel& model = grid.Model();
    int resets = 0;
    // Each refresh resets the whole table model, so counting modelReset counts refreshes.
    QObject::connect(&grid.TableModel(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    model.SetColCount(500);
    model.SetRowCount(500);
    for (int c = 0; c < 500; ++c)
        for (int r = 0; r < 500; ++r) model.SetCell(c, r, "");
    model.SetCell(499, 499, "last");

    // Nothing reaches the view until the event loop runs.
    EXPECT_TRUE(grid.RefreshPending());
    EXPECT_EQ(resets, 0);
    // Still the first 19 body rows: no refresh has run yet.
    EXPECT_EQ(grid.TableModel().rowCount(), 19);

    // Delivering the posted events runs the one queued refresh.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(grid.RefreshPending());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(grid.TableModel().rowCount(), 499);
    EXPECT_EQ(grid.TableModel().columnCount(), 499);
    // Grid cell (499, 499) is body cell (498, 498).
    EXPECT_EQ(Shown(grid.TableModel(), 498, 498), "last");

    // A later change schedules the next refresh.
    model.SetCell(1, 1, "again");
    // The refresh cleared the pending flag, so a new write queues a fresh refresh.
    EXPECT_TRUE(grid.RefreshPending());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(resets, 2);
}

TEST(StringGrid, StaleViewReadsNoCellOutsideTheGrid) {
    TStringGrid grid(nullptr);
    GridModel& model = grid.Model();
    model.SetCell(10, 10, "old");
    grid.Flush();
    model.SetColCount(2);
    model.SetRowCount(2);
    // Before the refresh the view still has 19 x 19 body cells; reading them
    // gives empty texts for cells that no longer exist.
    EXPECT_EQ(grid.TableModel().rowCount(), 19);
    // Body (9, 9) would be grid cell (10, 10), which held "old" and now lies outside the 2 x 2
    // grid.
    EXPECT_EQ(Shown(grid.TableModel(), 9, 9), "");
    // Horizontal section 15 would be grid column 16, which is past the new column count.
    EXPECT_EQ(Header(grid.TableModel(), Qt::Horizontal, 15), "");
}

}  // namespace
}  // namespace curvefit
