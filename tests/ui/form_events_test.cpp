// The window's design, the wiring of its events to the commands (a Refresh
// runs both change handlers nested, in order), and Close. The commands
// themselves are tested without widgets in tests/session/.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ui/batch/key_events.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

// Each test gets a fresh TForm1 from FormTest, whose Log records Edit6Change and Edit7Change as
// they run.
class EventsTest : public FormTest {
protected:
    // The worked example (1, 2), (3, 4), (4, 1), solved in spline mode with
    // the degree box emptied so that Run ends at the degree message.
    void LoadAndSolveSpline() {
        UseSpline();
        Load(WriteFile("example.txt", "1,2\n3,4\n4,1\n"));
        Run();
        // Nothing in the load or the Run may have shown a box, or the later checks would be
        // reading a failed solve.
        ASSERT_EQ(Modal.Shown, Strings{});
        // The Run replaced the design's 20 columns with 5, which later tests use as the sign that
        // a result is on the grid.
        ASSERT_EQ(Grid().ColCount(), 5);
    }
};

// The window's state before any command runs: the first page, Cublic Spline chosen, degree "1",
// and every other box empty.
TEST_F(EventsTest, WindowStartsAsDesigned) {
    EXPECT_EQ(Form->windowTitle(), "Form1");
    EXPECT_EQ(Form->PageControl1->ActivePageIndex(), 0);
    EXPECT_EQ(Form->PageControl1->count(), 3);
    EXPECT_EQ(Form->PageControl1->tabText(0), "Input Page");
    EXPECT_EQ(Form->PageControl1->tabText(1), "Output Table");
    EXPECT_EQ(Form->PageControl1->tabText(2), "Figure");
    EXPECT_TRUE(Form->rbt1->Checked());
    EXPECT_FALSE(Form->rbt2->Checked());
    EXPECT_EQ(Form->Edit5->Text(), "1");
    for (TEdit* edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4, Form->Edit6,
                        Form->Edit7, Form->Edit9, Form->Edit10})
        EXPECT_EQ(edit->Text(), "");
    // Edit1 to Edit4 are the boxes a load writes, so the user cannot type into them.
    for (TEdit* edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4})
        EXPECT_TRUE(edit->ReadOnly());
    for (TEdit* edit : {Form->Edit5, Form->Edit6, Form->Edit7, Form->Edit9, Form->Edit10})
        EXPECT_FALSE(edit->ReadOnly());
    EXPECT_EQ(Grid().ColCount(), 20);
    EXPECT_EQ(Grid().RowCount(), 20);
    EXPECT_EQ(Grid().DefaultColWidth(), 40);
    EXPECT_EQ(Grid().DefaultRowHeight(), 18);
    EXPECT_FALSE(Form->Image1->HasPicture());
    // Sizes, positions and texts are compared exactly, spaces included, so any change to the
    // layout or the captions shows up here.
    EXPECT_EQ(Form->Image1->size(), QSize(359, 334));
    EXPECT_EQ(Form->Edit6->geometry(), QRect(68, 118, 77, 24));
    EXPECT_EQ(Form->Edit6->parentWidget(), Form->GroupBox2);
    EXPECT_EQ(Form->Button2->geometry(), QRect(163, 362, 65, 25));
    EXPECT_EQ(Form->StringGrid->geometry(), QRect(12, 10, 354, 397));
    EXPECT_EQ(Form->Label1->pos(), QPoint(6, 25));
    EXPECT_EQ(Form->Label1->text(), "Fopen:");
    EXPECT_EQ(Form->GroupBox3->title(), "Range of  X ");
    EXPECT_EQ(Form->Label7->text(), "OLS ");
    EXPECT_EQ(Form->rbt1->text(), "Cublic Spline");
    EXPECT_EQ(Form->Button1->text(), "...");
}

TEST_F(EventsTest, TabOrderFollowsTheDesign) {
    const QWidget* expected[] = {Form->Button2, Form->Button3, Form->Button4, Form->Edit4,
                                 Form->Edit6,   Form->Edit7,   Form->Edit5,   Form->Edit2,
                                 Form->Edit3,   Form->Edit9,   Form->Edit10,  Form->Button1,
                                 Form->Edit1,   Form->rbt1,    Form->rbt2};
    // Starting at 1 compares each adjacent pair, giving 14 links for 15 widgets; the last widget's
    // successor is not checked.
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(expected[i - 1]->nextInFocusChain(), expected[i]) << i;
}

TEST_F(EventsTest, RefreshRunsBothEvaluationHandlersInOrder) {
    Paste(*Form->Edit7, "0");
    Paste(*Form->Edit6, "1");
    // The two Pastes above already ran the logged handlers, so the log is cleared to keep only
    // what Refresh runs.
    Log.clear();
    Form->Button3->click();
    EXPECT_EQ(Log, (Strings{"Edit6Change", "Edit7Change"}));
    // With no points loaded, Refresh leaves the result box empty and raises no box.
    EXPECT_EQ(Form->Edit10->Text(), "");
    EXPECT_TRUE(Modal.Shown.empty());
}

// Edit9 and Edit10 have no logged handler, so typing any text, even "abc", runs none and shows
// nothing.
TEST_F(EventsTest, TypingIntoTheResultBoxesChangesNothingElse) {
    TypeText(*Form->Edit9, "abc");
    TypeText(*Form->Edit10, "x");
    EXPECT_EQ(Form->Edit9->Text(), "abc");
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Modal.Shown.empty());
}

// Switching to OLS keeps the grid's 5 columns and its cells.
TEST_F(EventsTest, ChoosingAMethodChangesNothing) {
    LoadAndSolveSpline();
    const std::string cell = Grid().Cell(1, 1);
    UseOls();
    EXPECT_EQ(Grid().ColCount(), 5);
    EXPECT_EQ(Grid().Cell(1, 1), cell);
    EXPECT_TRUE(Modal.Shown.empty());
}

TEST_F(EventsTest, PlotButtonsDrawOnThePicture) {
    LoadAndSolveSpline();
    EXPECT_FALSE(Form->Image1->HasPicture());
    Form->Button5->click();
    ASSERT_TRUE(Form->Image1->HasPicture());
    const Canvas& canvas = Form->Image1->Bitmap();
    // Pixel (100, 220) lies on the x axis, which is drawn in black.
    EXPECT_EQ(canvas.Pixel(100, 220), clBlack);  // the x axis
    bool blue = false;
    for (Rgb pixel : canvas.Bits()) blue = blue || pixel == clBlue;
    EXPECT_TRUE(blue);
    Form->Button6->click();
    bool green = false;
    for (Rgb pixel : canvas.Bits()) green = green || pixel == clGreen;
    EXPECT_TRUE(green);
}

TEST_F(EventsTest, EitherCloseButtonClosesTheWindow) {
    for (TButton* button : {Form->Button4, Form->Button7}) {
        // The Form is shown again before each button, because the previous click hid it.
        Form->show();
        ASSERT_TRUE(Form->isVisible());
        button->click();
        EXPECT_FALSE(Form->isVisible());
    }
    EXPECT_TRUE(Modal.Shown.empty());
}

}  // namespace
}  // namespace curvefit::test
