// The batch runner's keys, focus, windows, dialog folder, chart layout and
// typed save: each prints what the window does, on a window shown (and so
// active), as curvefit-batch shows it.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "batch_run.h"


namespace curvefit::test {
namespace {

using Shown = Outcome;

// Runs the script on a shown window, so focus, Tab and the Alt and Ctrl keys act as they do on an
// active window.
Shown RunShown(const std::string& script) { return RunScript(script, Window::Shown); }

class BatchKeyboardTest : public ::testing::Test {
protected:
    // Joins a name to the fixture's temporary folder, so each test writes only into a folder of
    // its own.
    std::string Path(const std::string& name) const { return Folder.path().toStdString() + "/" + name; }
    // Writes five x,y points, one per line; a failed open is recorded as a test failure, but the
    // path is returned all the same.
    std::string PointsFile() {
        const std::string path = Path("line.txt");
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0,1\n1,3\n2,2\n3,5\n4,4\n");
        return path;
    }
    QTemporaryDir Folder;
};

TEST_F(BatchKeyboardTest, KeysMoveTheFocusAndThePages) {
    // Focus starts on PageControl1 at page 0; focusing StringGrid brings up its page, page 1,
    // before each key that follows it.
    const Shown shown = RunShown(
        "print focus\npress Tab\nprint focus\npress Ctrl+Tab\nprint focus\n"
        "focus StringGrid\nprint focus\npress Ctrl+PgDown\nprint focus\n"
        "focus StringGrid\npress Shift+Tab\nprint focus\nfocus StringGrid\npress Ctrl+Shift+Tab\nprint focus\n");
    EXPECT_EQ(shown.Err, "");
    EXPECT_EQ(shown.Out,
              "focus: PageControl1, page 0\n"
              "focus: Button2, page 0\n"
              "focus: PageControl1, page 1\n"
              "focus: StringGrid, page 1\n"
              "focus: PageControl1, page 2\n"
              "focus: PageControl1, page 1\n"
              "focus: PageControl1, page 0\n");
}

TEST_F(BatchKeyboardTest, BadKeysAndControlsEndTheScript) {
    // Unknown key names, two chords at once, a label and a control that does not exist are all
    // refused.
    for (const char* line : {"press Ctrl+Nowhere", "press Ctrl+A,Ctrl+B", "focus Label1", "focus Nothing"}) {
        const Shown shown = RunShown(std::string(line) + "\nprint focus\n");
        // Status 2 ends the script, so the print after the bad line never runs and Out stays
        // empty.
        EXPECT_EQ(shown.Status, 2) << line;
        EXPECT_EQ(shown.Out, "") << line;
    }
}

TEST_F(BatchKeyboardTest, AltAndCtrlKeysWorkFromAnyControl) {
    // The Alt and Ctrl keys are pressed with the focus in an edit box, which must pass them on to
    // the window.
    const Shown shown = RunShown("open " + PointsFile() +
                                 "\nfocus Edit7\npress Alt+R\nprint grid\nfocus Edit6\npress Alt+E\nprint Edit5\n"
                                 "print windows\nfocus Edit6\npress Ctrl+R\nprint focus\n");
    EXPECT_EQ(shown.Err, "");
    // Alt+R ran the spline (a coefficient table); Alt+E emptied the degree.
    EXPECT_NE(shown.Out.find("grid 5 x 5"), std::string::npos) << shown.Out;
    EXPECT_NE(shown.Out.find("Edit5: \n"), std::string::npos) << shown.Out;
    // The windows are listed before Ctrl+R; after Ctrl+R the focus is in the report window.
    EXPECT_NE(shown.Out.find("window report closed\nwindow chart closed\n"), std::string::npos) << shown.Out;
    EXPECT_NE(shown.Out.find("focus: report window, page 0\n"), std::string::npos) << shown.Out;
}

TEST_F(BatchKeyboardTest, SaveChartAsGivesTheChosenTypesEnding) {
    const std::string open = "open " + PointsFile() + "\nrun\nchart\n";
    // A name with no ending gets the chosen type's ending; a name that already ends in a known
    // ending keeps it.
    const Shown shown = RunShown(open + "save-chart-as pdf " + Path("Filip-chart") + "\nsave-chart-as png " +
                                 Path("typed.svg") + " 300 200\nprint dialog-folder\n");
    EXPECT_EQ(shown.Err, "");
    // The dialog folder becomes the folder the charts were saved in.
    EXPECT_EQ(shown.Out, "chart saved as Filip-chart.pdf\nchart saved as typed.svg\ndialog-folder: " +
                             Folder.path().toStdString() + "\n");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("Filip-chart.pdf"))));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("typed.svg"))));
    // A type word that names no known chart format ends the script with status 2.
    EXPECT_EQ(RunShown(open + "save-chart-as gif " + Path("x")).Status, 2);
}

TEST_F(BatchKeyboardTest, TheResidualPaneTakesAtMostAThird) {
    const Shown shown = RunShown("method ols\nopen " + PointsFile() +
                                 "\nset Edit5 1\nrun\nchart\nprint chart-layout 420 320\nprint chart-layout 760 560\n");
    EXPECT_EQ(shown.Err, "");
    // Captures the window's width and height, then the top and height of the plot and of the
    // residual pane.
    const std::regex line(R"(chart-layout (\d+) x (\d+): plot \d+ (\d+) \d+ x (\d+), residuals \d+ (\d+) \d+ x (\d+))");
    std::istringstream lines(shown.Out);
    std::string text;
    int seen = 0;
    while (std::getline(lines, text)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        ++seen;
        const int height = std::stoi(m[2]);
        // The pane's bottom is its top plus its height; in the 420 x 320 layout it must be at most
        // 320.
        const int paneBottom = std::stoi(m[5]) + std::stoi(m[6]);
        EXPECT_LT(std::stoi(m[6]), std::stoi(m[4])) << text;  // the pane's plot area below the plot's
        EXPECT_LE(paneBottom, height) << text;
        // The pane starts below the plot's bottom edge, so the two never overlap.
        EXPECT_GT(std::stoi(m[5]), std::stoi(m[3]) + std::stoi(m[4])) << text;
    }
    // Exactly one layout line is printed for each requested size.
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace curvefit::test
