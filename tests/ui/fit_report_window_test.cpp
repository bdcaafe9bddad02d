// The fit report's window follows the last Run, opens from the Output Table
// and copies like it, and never touches the state or shows a box of its own.
// What the report says after each load and Run: tests/session/.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollBar>

#include <cstring>
#include <functional>

#include "form_fixture.h"
#include "platform/convert.h"
#include "ui/fit_report_dialog.h"

namespace curvefit {
namespace {

using test::FormTest;
using Lines = std::vector<std::string>;

void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
}

class FitReportWindowTest : public FormTest {
protected:
    std::string FirstLine() const { return Form->FitReportLines().front(); }
};

// A Cancel or a refused file changes nothing, the report and its open
// window neither; a repeated x loads its points, and both say why there is
// no fit, down to the spline Run that then faults.
TEST_F(FitReportWindowTest, RefusedLoadsKeepTheReportARepeatedXSaysWhy) {
    std::string tooMany;
    for (int i = 0; i < 201; ++i) tooMany += std::to_string(i) + ",1\n";
    const std::string good = WriteFile("three.txt", "1,2\n3,4\n4,1\n");
    Load(good);
    Run();
    Form->ShowFitReport();
    const std::string statement = Form->ReportWindow()->Statement->text().toStdString();
    for (const std::string& path : {Scratch.path().toStdString() + "/missing.txt",
                                    WriteFile("bad.txt", "1,2\nabc,3\n"), WriteFile("many.txt", tooMany),
                                    std::string()}) {
        if (path.empty())
            LoadCancelled();
        else
            Load(path);
        EXPECT_EQ(FirstLine(), "report spline points 3") << path;
        EXPECT_EQ(Form->ReportWindow()->Statement->text().toStdString(), statement) << path;
        EXPECT_TRUE(Form->LastRunRecord().HasSpline()) << path;
    }
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[&] { Load(WriteFile("repeated.txt", "1,2\n1.0,3\n")); }, "the last load failed: x值重複出現！！"},
        {[&] { Run(); },
         "the last Run ended with an error: Invalid floating point operation; x = 1 repeats: a spline needs "
         "distinct x values"},
    };
    for (const auto& [step, reason] : steps) {
        step();
        EXPECT_EQ(FirstLine(), "report none: " + reason);
        EXPECT_EQ(Form->ReportWindow()->Statement->text().toStdString(), "no fit to report: " + reason);
    }
    // Too many points for a spline: they are loaded, only not assembled.
    std::string many;
    for (int i = 0; i < 52; ++i) many += std::to_string(i) + ",1\n";
    Load(WriteFile("fifty-two.txt", many));
    EXPECT_EQ(FirstLine(), "report none: no Run since the points were loaded");
    EXPECT_FALSE(Form->LastRunRecord().SplineSystemAssembled());
}

// The open window never keeps a fit that is not the last Run's: after a Run
// that faults or is refused, and after a load, it shows why there is none,
// and its grids hold nothing to copy.
TEST_F(FitReportWindowTest, TheOpenWindowDropsAFitThatIsNoLongerTheLastRuns) {
    std::string line;
    for (int i = 0; i < 200; ++i) line += std::to_string(i) + "," + std::to_string(i % 3) + "\n";
    const std::string points = WriteFile("two-hundred.txt", line);
    const struct {
        const char* name;
        std::function<void()> after;
        std::string reason;
    } cases[] = {
        {"a fault", [&] { Paste(*Form->Edit5, "150"); Run(); },
         "the last Run ended with an error: Floating point overflow"},
        {"a refusal", [&] { Paste(*Form->Edit5, ""); Run(); }, "the last Run was refused: 請輸入次方項！！"},
        {"a load", [&] { Load(points); }, "no Run since the points were loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseOls();
        Load(points);
        Paste(*Form->Edit5, "1");
        Run();
        Form->ShowFitReport();
        FitReportDialog* window = Form->ReportWindow();
        ASSERT_EQ(window->Summary->Model().Cell(1, 1), "least-squares polynomial of degree 1");
        c.after();
        EXPECT_EQ(window->Statement->text().toStdString(), "no fit to report: " + c.reason);
        for (TStringGrid* grid : {window->Summary, window->Coefficients, window->Table}) {
            EXPECT_TRUE(grid->isHidden());
            EXPECT_EQ(grid->Model().RowCount(), 1);
            EXPECT_EQ(grid->Model().Cell(0, 0), "");
        }
        Modal.Shown.clear();
    }
}

TEST_F(FitReportWindowTest, TheReportReadsTheStateWithoutABoxOrAChange) {
    UseOls();
    Load(WriteFile("zero.txt", "0,1\n1,2\n2,2.5\n"));
    Run();  // x = 0: 0^0 is 1, without a box
    ASSERT_TRUE(Modal.Shown.empty());
    const auto before = std::make_unique<ComputationState>(*State);
    const Lines lines = Form->FitReportLines();
    Form->ShowFitReport();
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(std::memcmp(before.get(), State.get(), sizeof(ComputationState)), 0);
    EXPECT_EQ(lines.front(), "report ols degree 1 points 3");
    // P(x) as the Result box shows it.
    Paste(*Form->Edit7, "2");
    EXPECT_EQ(lines.back().rfind("point\t2\t2.5\t" + Form->Edit10->Text() + "\t-0.0833", 0), 0u)
        << lines.back();
}

TEST_F(FitReportWindowTest, CtrlROnTheTableOpensAWindowThatFollowsEveryRun) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n4,-9\n"));
    Run();
    Key(*Form->StringGrid, Qt::Key_R, Qt::ControlModifier);
    FitReportDialog* window = Form->ReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->Summary->Model().Cell(1, 1), "least-squares polynomial of degree 1");
    EXPECT_EQ(window->Table->Model().RowCount(), 5);
    EXPECT_EQ(window->Table->Model().Cell(1, 0), "x");
    EXPECT_EQ(window->Table->Model().Cell(0, 4), "4");

    Paste(*Form->Edit5, "2");
    Run();
    EXPECT_EQ(window->Summary->Model().Cell(1, 1), "least-squares polynomial of degree 2");

    Load(WriteFile("other.txt", "5,1\n6,2\n"));
    EXPECT_EQ(window->Statement->text().toStdString(),
              "no fit to report: no Run since the points were loaded");
    EXPECT_TRUE(window->Table->isHidden());
}

TEST_F(FitReportWindowTest, TheReportGridsCopyAsTabSeparatedText) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n"));
    Run();
    Form->FitReportAction->trigger();  // the Output Table's menu entry
    FitReportDialog* window = Form->ReportWindow();
    ASSERT_NE(window, nullptr);
    Key(*window->Table, Qt::Key_A, Qt::ControlModifier);
    Key(*window->Table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "point\tx\ty\tP(x)\ty - P(x)\n"
              "1\t1\t-1\t-1\t0\n"
              "2\t2\t-4\t-4\t0\n"
              "3\t3\t-7\t-7\t0\n");
}

}  // namespace
}  // namespace curvefit

namespace curvefit {
namespace {

// The window opens beside the main one, never over it, shows the
// coefficients' grid between the summary and the points (least squares
// only), and stays where the user moved it. Where the screen leaves it room
// (not beside this test's small offscreen screen, so here on its own), it
// is wide enough to cut no value.
TEST_F(FitReportWindowTest, BesideTheMainWindowWithTheCoefficientsAndNothingCut) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4.5\n3,-7\n4,-9\n"));
    Paste(*Form->Edit5, "2");
    Run();
    Form->FitReportAction->trigger();
    FitReportDialog* window = Form->ReportWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->frameGeometry().intersects(Form->frameGeometry()));

    const GridModel& coefficients = window->Coefficients->Model();
    EXPECT_FALSE(window->Coefficients->isHidden());
    ASSERT_EQ(coefficients.RowCount(), 4);
    EXPECT_EQ(coefficients.Cell(0, 3), "a2");
    EXPECT_EQ(coefficients.Cell(3, 0), "correct digits");
    EXPECT_EQ(coefficients.Cell(1, 1), FloatToStr(State->OlsCoef[0]));
    FitReportDialog alone(App, nullptr);
    alone.resize(300, 500);  // narrower than any of its grids
    alone.ShowReport(Form->FitReportTable());
    alone.show();
    QApplication::processEvents();
    for (TStringGrid* grid : {alone.Summary, alone.Coefficients, alone.Table}) {
        for (int c = 0; c < grid->Model().ColCount(); ++c) {
            for (int r = 0; r < grid->Model().RowCount(); ++r) EXPECT_EQ(grid->ToolTipText(c, r), "") << r << "," << c;
        }
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "the grid scrolls sideways";
    }

    window->move(window->pos() + QPoint(30, 40));
    const QPoint moved = window->pos();
    window->hide();
    Form->FitReportAction->trigger();
    EXPECT_EQ(window->pos(), moved);

    UseSpline();
    Load(WriteFile("three.txt", "1,2\n3,4\n4,1\n"));
    Run();
    EXPECT_TRUE(window->Coefficients->isHidden());
}

}  // namespace
}  // namespace curvefit
