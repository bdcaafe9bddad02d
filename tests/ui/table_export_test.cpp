// Getting results out of the Output Table and the picture: tooltips for cut
// cells, column widths, selection, copy, CSV save, copy of the picture.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "form_fixture.h"
#include "platform/convert.h"
#include "platform/grid_text.h"
#include "tests/support/file_size_limit.h"

namespace curvefit {
namespace {

using test::FormTest;

// The text on the system clipboard, as the copy commands leave it.
std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }

// Returns the whole file, or a marker that no expected text equals, so an unopenable file fails
// the comparison instead of the run.
std::string ReadFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return "(unreadable)";
    return file.readAll().toStdString();
}

// sendEvent delivers synchronously, so the key's effect is visible as soon as this returns.
void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&target, &release);
}

// View is the form's string grid widget; its cells are in grid coordinates, with the fixed row and
// column included.
class TableExportTest : public FormTest {
protected:
    TStringGrid& View() { return *Form->StringGrid; }

    // The spline through (1, 2), (3, 4), (4, 1), solved: a 5 x 3 table of
    // 50-pixel columns whose coefficients are longer than that.
    void SplineTable() {
        UseSpline();
        Load(WriteFile("three.txt", "1,2\n3,4\n4,1\n"));
        Run();
        View().Flush();
    }

    // A click on body cell (col, row) of the grid, with modifiers.
    void Click(int col, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Grid coordinates include the fixed row and column, so the body index is (row - 1, col -
        // 1).
        const QModelIndex index = View().TableModel().index(row - 1, col - 1);
        const QPoint at = View().visualRect(index).center();
        // The press carries the left button as held and the release as no longer held, as a real
        // click does.
        QMouseEvent press(QEvent::MouseButtonPress, at, View().viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, modifiers);
        QApplication::sendEvent(View().viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, View().viewport()->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(View().viewport(), &release);
    }
};

TEST_F(TableExportTest, ACutCellShowsItsWholeTextAsTooltipAndAFittedColumnNone) {
    SplineTable();
    // Grid cell (1, 1) holds the first coefficient, which is wider than its 50-pixel column.
    const std::string coefficient = Grid().Cell(1, 1);
    ASSERT_EQ(coefficient, "-0.333333333333333");
    EXPECT_EQ(View().ToolTipText(1, 1), coefficient);
    EXPECT_EQ(View().ToolTipText(1, 0), "");  // "a" fits
    EXPECT_EQ(View().ToolTipText(0, 1), "");  // "1" fits
    // What Qt's tooltip machinery asks the model.
    const QAbstractItemModel& table = View().TableModel();
    // Body index (0, 0) is grid cell (1, 1), so Qt's tooltip request gets the full coefficient.
    // Header 0 holds "a", which fits, so it gets an invalid variant rather than an empty string.
    EXPECT_EQ(table.data(table.index(0, 0), Qt::ToolTipRole).toString().toStdString(), coefficient);
    EXPECT_FALSE(table.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

    // Fitting column 1 widens it to its widest text, after which no cell in it is cut.
    View().FitColumn(1);
    for (int row = 0; row < Grid().RowCount(); ++row) EXPECT_EQ(View().ToolTipText(1, row), "");
    // The fit is tight: one pixel less cuts the widest text again.
    View().SetColumnWidth(1, View().ColumnWidth(1) - 1);
    // The widest coefficient is in row 1 or row 2, so the joined tooltips are non-empty if either
    // one is cut.
    EXPECT_NE(View().ToolTipText(1, 1) + View().ToolTipText(1, 2), "");
}

// Numbers of nearly equal width: the fitted column is the widest's exact
// width, whichever it is, so none is cut and one pixel less cuts one.
TEST_F(TableExportTest, AFittedColumnOfNumbersFitsTheWidestExactly) {
    GridModel& model = View().Model();
    const char* const numbers[] = {"1", "-0.00123456789012345", "12345.6789012345", "1.11111111111111E-15",
                                   "-1.23456789012345E-300", "8.88888888888888", "-0.444444444444444",
                                   "WWW", "1,25"};
    // Rows 1 to 9 of column 1, with exponents, a decimal comma and wide letters, so the texts
    // differ in glyph widths rather than in length.
    for (int row = 0; row < static_cast<int>(std::size(numbers)); ++row) model.SetCell(1, row + 1, numbers[row]);
    View().Flush();
    View().FitColumn(1);
    // The row is streamed into the failure message to show which cell was cut.
    for (int row = 0; row < Grid().RowCount(); ++row) EXPECT_EQ(View().ToolTipText(1, row), "") << row;
    View().SetColumnWidth(1, View().ColumnWidth(1) - 1);
    std::string cut;
    for (int row = 0; row < Grid().RowCount(); ++row) cut += View().ToolTipText(1, row);
    EXPECT_NE(cut, "");
}

TEST_F(TableExportTest, HeaderCellsGetTooltipsAndTheFixedColumnResizesToo) {
    GridModel& model = View().Model();
    // (0, 0) is the corner, (2, 0) a column header and (0, 3) a row label: all three are fixed
    // cells.
    model.SetCell(0, 0, "a corner text far too wide");
    model.SetCell(2, 0, "a header text far too wide");
    model.SetCell(0, 3, "a row label far too wide");
    View().Flush();
    EXPECT_EQ(View().ToolTipText(2, 0), "a header text far too wide");
    EXPECT_EQ(View().ToolTipText(0, 3), "a row label far too wide");
    EXPECT_EQ(View().ToolTipText(0, 0), "a corner text far too wide");
    const QAbstractItemModel& table = View().TableModel();
    // Header sections are shifted by one: grid column 2 is horizontal section 1, and grid row 3 is
    // vertical section 2.
    EXPECT_EQ(table.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "a header text far too wide");
    EXPECT_EQ(table.headerData(2, Qt::Vertical, Qt::ToolTipRole).toString(),
              "a row label far too wide");

    View().FitColumn(0);
    // 40 is the default column width, so the fit must widen the column.
    EXPECT_GT(View().ColumnWidth(0), 40);
    // The vertical header draws the fixed column, so it follows the new width.
    EXPECT_EQ(View().verticalHeader()->width(), View().ColumnWidth(0));
    EXPECT_EQ(View().ToolTipText(0, 0), "");
    EXPECT_EQ(View().ToolTipText(0, 3), "");
}

TEST_F(TableExportTest, WidenedColumnsStayUntilACommandSetsTheDefaultSizes) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n"));
    Run();
    View().Flush();
    // These widths are set by hand; the default after a fitting Run is 100, as checked below.
    View().SetColumnWidth(1, 230);
    View().SetColumnWidth(0, 70);
    // A refresh of cells alone keeps them.
    View().Model().SetCell(1, 5, "x");
    View().Flush();
    EXPECT_EQ(View().ColumnWidth(1), 230);
    EXPECT_EQ(View().ColumnWidth(0), 70);
    // A Run with an empty degree box clears the grid but sets no sizes.
    Paste(*Form->Edit5, "");
    Run();
    View().Flush();
    EXPECT_EQ(View().ColumnWidth(1), 230);
    // A Run that fits sets them: every column is back at 100.
    Paste(*Form->Edit5, "1");
    Run();
    View().Flush();
    // Column 0 is checked both as the grid's width and as the header's section size.
    EXPECT_EQ(View().ColumnWidth(1), 100);
    EXPECT_EQ(View().ColumnWidth(0), 100);
    EXPECT_EQ(View().horizontalHeader()->sectionSize(0), 100);
}

TEST_F(TableExportTest, CtrlASelectsTheUsedAreaAndCtrlCCopiesItAsTabSeparatedText) {
    SplineTable();
    QGuiApplication::clipboard()->clear();
    // Ctrl+A selects only the area holding text. As (left, top, right, bottom) that is (0, 0, 4,
    // 2): the label column and the columns a to d, over the header row and two rows of
    // coefficients.
    Key(View(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(View().SelectionBounds(), (GridRect{0, 0, 4, 2}));
    Key(View(), Qt::Key_C, Qt::ControlModifier);
    // Cells are tab-separated and every row ends with a newline, the last one included; the empty
    // corner gives the leading tab.
    EXPECT_EQ(ClipboardText(),
              "\ta\tb\tc\td\n"
              "1\t-0.333333333333333\t0.999999999999998\t1.33333333333333\t-1.87350135405495E-16\n"
              "2\t0.666666666666665\t-7.99999999999998\t28.3333333333332\t-26.9999999999999\n");
    // A Run replaces the table: nothing stays selected.
    Run();
    View().Flush();
    EXPECT_FALSE(View().SelectionBounds().has_value());
}

TEST_F(TableExportTest, MouseAndKeyboardSelectionsCopyTheirBoundingRectangle) {
    SplineTable();
    Click(1, 1);
    // Ctrl+click starts a second block. The copy takes the bounding rectangle of both, so the
    // unselected cell (2, 1) is copied too.
    Click(3, 2, Qt::ControlModifier);  // a separate block
    const QAbstractItemModel& table = View().TableModel();
    // Body index (row 0, column 1) is grid cell (2, 1).
    EXPECT_FALSE(View().selectionModel()->isSelected(table.index(0, 1)));  // cell (2, 1)
    EXPECT_EQ(View().SelectionBounds(), (GridRect{1, 1, 3, 2}));
    View().CopySelection();
    EXPECT_EQ(ClipboardText(),
              "-0.333333333333333\t0.999999999999998\t1.33333333333333\n"
              "0.666666666666665\t-7.99999999999998\t28.3333333333332\n");

    Click(2, 1);
    // Shift+arrow keys extend from the clicked cell (2, 1) to (3, 2); a Shift+click then extends
    // from the same anchor to (4, 2).
    Key(View(), Qt::Key_Down, Qt::ShiftModifier);
    Key(View(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(View().SelectionBounds(), (GridRect{2, 1, 3, 2}));
    Click(4, 2, Qt::ShiftModifier);
    EXPECT_EQ(View().SelectionBounds(), (GridRect{2, 1, 4, 2}));
}

TEST_F(TableExportTest, AChosenRectangleTakesInHeaderCellsUntilTheUserSelects) {
    SplineTable();
    // SelectRect can cover fixed cells. Row 0, columns 0 to 2, copies as the empty corner, then a
    // and b.
    View().SelectRect(GridRect{0, 0, 2, 0});  // header cells only
    View().CopySelection();
    EXPECT_EQ(ClipboardText(), "\ta\tb\n");
    // (9, 9) lies past the used area and is cut back to column 4, row 2.
    View().SelectRect(GridRect{2, 0, 9, 9});  // clipped to the grid
    EXPECT_EQ(View().SelectionBounds(), (GridRect{2, 0, 4, 2}));
    // A user click replaces the chosen rectangle with that one cell.
    Click(1, 2);
    EXPECT_EQ(View().SelectionBounds(), (GridRect{1, 2, 1, 2}));
}

TEST_F(TableExportTest, NothingSelectedCopiesNothing) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n"));  // the grid stays empty
    QGuiApplication::clipboard()->setText("kept");
    Key(View(), Qt::Key_A, Qt::ControlModifier);
    Key(View(), Qt::Key_C, Qt::ControlModifier);
    // With nothing selected, Ctrl+C leaves the clipboard as it was.
    EXPECT_EQ(ClipboardText(), "kept");
}

TEST_F(TableExportTest, SaveTableWritesTheUsedAreaAsCsv) {
    SplineTable();
    const std::string path = WriteFile("old.csv", "old contents");
    // The file already exists, so the save has to replace its contents.
    Modal.Answer(path);
    View().SaveTableCommand();
    // A successful save shows no message box.
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(Modal.Filters.back(), "CSV files (*.csv)|*.csv");
    EXPECT_EQ(Modal.SuggestedNames.back(), "table.csv");
    // CSV rows end in CR LF, unlike the clipboard's LF, and the empty corner gives the leading
    // comma.
    EXPECT_EQ(ReadFile(path),
              ",a,b,c,d\r\n"
              "1,-0.333333333333333,0.999999999999998,1.33333333333333,-1.87350135405495E-16\r\n"
              "2,0.666666666666665,-7.99999999999998,28.3333333333332,-26.9999999999999\r\n");

    // Cancelled: nothing written.
    const std::string before = ReadFile(path);
    View().SaveTableCommand();
    EXPECT_EQ(ReadFile(path), before);
}

TEST_F(TableExportTest, AFileThatCannotBeWrittenNamesItselfAndTheReason) {
    SplineTable();
    const std::vector<std::string> cells = {Grid().Cell(1, 1), Grid().Cell(4, 2)};
    // The folder "missing" does not exist, so the file cannot be created.
    const std::string path = Scratch.filePath("missing/table.csv").toStdString();
    Modal.Answer(path);
    View().SaveTableCommand();
    EXPECT_EQ(Modal.Shown, (std::vector<std::string>{"error: Cannot create file " + path +
                                                     ": No such file or directory."}));
    // A failed save leaves the grid's cells unchanged.
    EXPECT_EQ(Grid().Cell(1, 1), cells[0]);
    EXPECT_EQ(Grid().Cell(4, 2), cells[1]);
}

// A disk that fills up while the table is written: the old file stays as it
// was, no temporary file is left beside it, and the box says why.
TEST_F(TableExportTest, AFailedWriteKeepsTheOldFile) {
    SplineTable();
    const std::string path = WriteFile("kept.csv", "old contents");
    Modal.Answer(path);
    {
        // The limit holds only inside this block, and the CSV text is longer than 20, so the write
        // fails partway.
        const testing::ScopedFileSizeLimit limit(20);
        View().SaveTableCommand();
    }
    EXPECT_EQ(Modal.Shown, (std::vector<std::string>{"error: Cannot create file " + path +
                                                     ": File too large."}));
    EXPECT_EQ(ReadFile(path), "old contents");
    // Only the old file and the spline's input file remain, with no leftover temporary file,
    // hidden or not.
    EXPECT_EQ(QDir(Scratch.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .join(',')
                  .toStdString(),
              "kept.csv,three.txt");
}

class DecimalCommaTableTest : public TableExportTest {
protected:
    // TearDown puts back the decimal point that the test main sets for every other test.
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(DecimalCommaTableTest, ADecimalCommaIsCopiedAsShownAndQuotedInCsv) {
    UseOls();
    Load(WriteFile("two.txt", "0,1,5\n1,2\n"));  // y = 1.5 and 2
    // Degree 0 fits a constant: the mean of 1.5 and 2, which is 1.75.
    Paste(*Form->Edit5, "0");
    Run();
    ASSERT_EQ(Grid().Cell(1, 1), "1,75");
    Key(View(), Qt::Key_A, Qt::ControlModifier);
    Key(View(), Qt::Key_C, Qt::ControlModifier);
    // The used area is two by two: row 0 is empty, row 1 is labelled a0, and the comma is kept as
    // shown.
    EXPECT_EQ(ClipboardText(), "\t\na0\t1,75\n");
    const std::string path = Scratch.filePath("comma.csv").toStdString();
    Modal.Answer(path);
    View().SaveTableCommand();
    // In CSV the value with a comma is quoted, so it stays one field.
    EXPECT_EQ(ReadFile(path), ",\r\na0,\"1,75\"\r\n");
}

TEST_F(TableExportTest, CopyPictureCopiesTheWholeBitmapOnceThereIsOne) {
    QGuiApplication::clipboard()->setText("kept");
    Form->Image1->CopyPicture();
    // Before any plot there is no bitmap to copy, so the clipboard keeps its text.
    EXPECT_EQ(ClipboardText(), "kept");
    SplineTable();
    Form->Button5->click();  // black axes, a blue curve
    Form->Image1->CopyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(359, 334));
    // Pixel for pixel the bitmap, opaque.
    const Canvas& bitmap = Form->Image1->Bitmap();
    int different = 0, blue = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x) {
            const QRgb pixel = copied.pixel(x, y);
            // The alpha must be 255 and the RGB bits must equal the bitmap's pixel; the mask drops
            // the alpha byte.
            different += qAlpha(pixel) != 255 || (pixel & 0xFFFFFFu) != bitmap.Pixel(x, y);
            // Counting blue pixels shows that the curve was drawn, so the comparison is not
            // against a blank image.
            blue += (pixel & 0xFFFFFFu) == clBlue;
        }
    EXPECT_EQ(different, 0);
    EXPECT_GT(blue, 0);
}

}  // namespace
}  // namespace curvefit
