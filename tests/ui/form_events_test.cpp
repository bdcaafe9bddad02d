// The window's change handlers, Refresh, Run's degree checks, Close and the
// design of the controls.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ui/batch/key_events.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

class EventsTest : public FormTest {
protected:
    // The worked example (1, 2), (3, 4), (4, 1), solved in spline mode with
    // the degree box emptied so that Run ends at the degree message.
    void LoadAndSolveSpline() {
        UseSpline();
        Load(WriteFile("example.txt", "1,2\n3,4\n4,1\n"));
        Run();
        ASSERT_EQ(Modal.Shown, Strings{});
        ASSERT_EQ(Grid().ColCount(), 5);
    }
};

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
    for (TEdit* edit : {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4})
        EXPECT_TRUE(edit->ReadOnly());
    for (TEdit* edit : {Form->Edit5, Form->Edit6, Form->Edit7, Form->Edit9, Form->Edit10})
        EXPECT_FALSE(edit->ReadOnly());
    EXPECT_EQ(Grid().ColCount(), 20);
    EXPECT_EQ(Grid().RowCount(), 20);
    EXPECT_EQ(Grid().DefaultColWidth(), 40);
    EXPECT_EQ(Grid().DefaultRowHeight(), 18);
    EXPECT_FALSE(Form->Image1->HasPicture());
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
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(expected[i - 1]->nextInFocusChain(), expected[i]) << i;
}

TEST_F(EventsTest, RefreshWithEmptyBoxesRunsNoChangeHandler) {
    Form->Button3->click();
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(Form->Edit5->Text(), "");  // the design's "1" is gone too
}

TEST_F(EventsTest, RefreshAfterASplineEvaluationEmptiesTheResultThroughTheHandler) {
    LoadAndSolveSpline();
    Paste(*Form->Edit6, "2");
    EXPECT_EQ(Form->Edit9->Text(), "4");
    ASSERT_EQ(Log, Strings{"Edit6Change"});

    Form->Button3->click();
    EXPECT_EQ(Log, (Strings{"Edit6Change", "Edit6Change"}));
    EXPECT_EQ(Form->Edit9->Text(), "");
    EXPECT_EQ(Form->Edit6->Text(), "");
    EXPECT_EQ(Form->Edit5->Text(), "");
    EXPECT_TRUE(Modal.Shown.empty());

    // The solution stays usable.
    Paste(*Form->Edit6, "2");
    EXPECT_EQ(Form->Edit9->Text(), "4");
}

TEST_F(EventsTest, RefreshRunsBothEvaluationHandlersInOrder) {
    Paste(*Form->Edit7, "0");
    Paste(*Form->Edit6, "1");
    Log.clear();
    Form->Button3->click();
    EXPECT_EQ(Log, (Strings{"Edit6Change", "Edit7Change"}));
    EXPECT_EQ(Form->Edit10->Text(), "");
    EXPECT_TRUE(Modal.Shown.empty());
}

TEST_F(EventsTest, RunAfterRefreshAsksForTheDegreeInEitherMode) {
    Form->Button3->click();
    UseSpline();
    Load(WriteFile("two.txt", "0,1\n1,3\n"));
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"message: 請輸入次方項！！"});
    // The spline table came first.
    EXPECT_EQ(Grid().Cell(4, 1), "1");

    Modal.Shown.clear();
    UseOls();
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"message: 請輸入次方項！！"});
    EXPECT_EQ(Grid().ColCount(), 500);
    EXPECT_TRUE(GridIsEmpty());

    // x = 0 would bring power reports into the fit; another data set.
    Load(WriteFile("ols.txt", "1,1\n2,3\n"));
    Modal.Shown.clear();
    TypeText(*Form->Edit5, "1");
    Run();
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(State->OlsDegree, 1);
    EXPECT_EQ(Grid().Cell(0, 2), "a1");
}

TEST_F(EventsTest, DegreeOutOfRangeKeepsTheOldDegree) {
    UseOls();
    Load(WriteFile("three.txt", "0,1\n1,2\n2,5\n"));
    Paste(*Form->Edit5, "1");
    Run();
    ASSERT_EQ(State->OlsDegree, 1);
    for (const char* degree : {"-1", "200"}) {
        Modal.Shown.clear();
        Paste(*Form->Edit5, degree);
        Run();
        EXPECT_EQ(Modal.Shown, Strings{"message: 次方項必須介於 0 到 199 之間！！"}) << degree;
        EXPECT_EQ(State->OlsDegree, 1);
    }
}

TEST_F(EventsTest, DegreeThatIsNoIntegerShowsTheConversionError) {
    UseOls();
    Paste(*Form->Edit5, "1.5");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"error: '1.5' is not a valid integer value."});
}

TEST_F(EventsTest, DegreeNotBelowTheDistinctXCountIsRefused) {
    UseOls();
    Load(WriteFile("two.txt", "0,1\n1,3\n"));
    Paste(*Form->Edit5, "2");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"message: 次方項必須小於不同 x 值的個數！！"});
    EXPECT_EQ(State->OlsDegree, 2);
    EXPECT_TRUE(GridIsEmpty());
}

TEST_F(EventsTest, SplineRunWithTooFewPointsEndsBeforeTheDegree) {
    UseSpline();
    Paste(*Form->Edit5, "");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"message: 三次樣條至少需要 2 個資料點！！"});
    EXPECT_EQ(Grid().ColCount(), 500);
}

// No key filter on the polynomial box: a negative number typed key by key
// shows nothing at its sign and then the value; a text that is no number
// shows the conversion error and leaves the result as it was.
TEST_F(EventsTest, PolynomialBoxTakesANumberBeingTypedAndRefusesANonNumber) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n"));
    Paste(*Form->Edit5, "1");
    Run();
    Paste(*Form->Edit10, "stale");
    TypeText(*Form->Edit7, "-");
    EXPECT_EQ(Form->Edit7->Text(), "-");
    EXPECT_EQ(Form->Edit10->Text(), "");
    TypeText(*Form->Edit7, "1");
    EXPECT_EQ(Form->Edit10->Text(), "5");  // 2 - 3 * (-1)
    for (const char* sign : {"+", "  -"}) {
        Paste(*Form->Edit7, sign);
        EXPECT_EQ(Form->Edit10->Text(), "") << sign;
    }
    EXPECT_TRUE(Modal.Shown.empty());
    Paste(*Form->Edit7, "2");
    Paste(*Form->Edit7, "abc");
    EXPECT_EQ(Modal.Shown, Strings{"error: 'abc' is not a valid floating point value."});
    EXPECT_EQ(Form->Edit10->Text(), "-4");
}

TEST_F(EventsTest, PolynomialEvaluationAfterAFit) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n"));
    Paste(*Form->Edit5, "1");
    Run();
    ASSERT_TRUE(Modal.Shown.empty());
    Paste(*Form->Edit7, "2");
    EXPECT_EQ(Form->Edit10->Text(), "-4");
    Paste(*Form->Edit7, "0");
    EXPECT_EQ(Form->Edit10->Text(), "2");
}

TEST_F(EventsTest, SplineInputEvaluatesAtEveryKeystroke) {
    LoadAndSolveSpline();
    TypeText(*Form->Edit6, "-");
    EXPECT_EQ(Form->Edit9->Text(), "");
    EXPECT_TRUE(Modal.Shown.empty());
    SendCharacter(*Form->Edit6, 8);
    TypeText(*Form->Edit6, "4");
    EXPECT_EQ(Form->Edit9->Text(), "1.00000000000001");  // S(4), y = 1 there
    TypeText(*Form->Edit6, "0");  // 40: beyond the last x
    EXPECT_EQ(Form->Edit9->Text(), "");
    EXPECT_EQ(Log.size(), 4u);
}

TEST_F(EventsTest, PastedTextThatIsNoNumberKeepsTheResult) {
    LoadAndSolveSpline();
    Paste(*Form->Edit6, "2");
    Paste(*Form->Edit6, "abc");
    EXPECT_EQ(Modal.Shown, Strings{"error: 'abc' is not a valid floating point value."});
    EXPECT_EQ(Form->Edit9->Text(), "4");
}

TEST_F(EventsTest, TypingIntoTheResultBoxesChangesNothingElse) {
    TypeText(*Form->Edit9, "abc");
    TypeText(*Form->Edit10, "x");
    EXPECT_EQ(Form->Edit9->Text(), "abc");
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Modal.Shown.empty());
}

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
        Form->show();
        ASSERT_TRUE(Form->isVisible());
        button->click();
        EXPECT_FALSE(Form->isVisible());
    }
    EXPECT_TRUE(Modal.Shown.empty());
}

}  // namespace
}  // namespace curvefit::test
