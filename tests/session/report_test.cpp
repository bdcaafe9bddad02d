// What the fit report says after each load and Run: the last Run's fit, or
// why there is none.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace curvefit::test {
namespace {

class ReportTest : public SessionTest {
protected:
    std::string FirstLine() const { return Commands.ReportLines().front(); }
};

TEST_F(ReportTest, TheReportDescribesTheLastRunOrSaysWhyThereIsNone) {
    EXPECT_EQ(FirstLine(), "report none: no Run yet");
    Load(WriteFile("three.txt", "1,2\n3,4\n4,1\n"));
    EXPECT_EQ(FirstLine(), "report none: no Run since the points were loaded");
    Run();
    EXPECT_EQ(FirstLine(), "report spline points 3");
    // The spline was solved before the degree text failed.
    Paste(Box::Edit5, "x");
    Run();
    EXPECT_EQ(FirstLine(), "report spline points 3");

    Paste(Box::Edit5, "1");
    UseOls();
    Run();
    EXPECT_EQ(FirstLine(), "report ols degree 1 points 3");
    Paste(Box::Edit5, "");
    Run();
    EXPECT_EQ(FirstLine(), "report none: the last Run was refused: 請輸入次方項！！");
    Paste(Box::Edit5, "x");
    Run();
    EXPECT_EQ(FirstLine(), "report none: the last Run ended with an error: 'x' is not a valid integer value");

    // Loaded for least squares, the spline system was never assembled: 0 / 0.
    // The reason says so, and how to recover.
    Load(WriteFile("pair.txt", "1,2\n2,3\n"));
    UseSpline();
    Run();
    EXPECT_EQ(FirstLine(),
              "report none: the last Run ended with an error: Invalid floating point operation; the points were "
              "loaded while OLS Method was chosen, so the spline's equations were never set up: load the file "
              "again with Cublic Spline chosen");
    Load(WriteFile("pair.txt", "1,2\n2,3\n"));
    Run();
    EXPECT_EQ(FirstLine(), "report spline points 2");
}

// Run solves the spline before it reads the degree box. Emptied by Refresh,
// or out of range, the box stops the Run with its message after the spline
// was made, and the report describes the spline, not a refusal.
TEST_F(ReportTest, ASplineRunIsReportedWhateverTheDegreeBoxHolds) {
    Load(WriteFile("three.txt", "1,2\n3,4\n4,1\n"));
    const std::string spline = "report spline points 3";
    Refresh();  // the degree box is empty
    Run();
    EXPECT_EQ(Modal.Shown.back(), "message: 請輸入次方項！！");
    EXPECT_EQ(FirstLine(), spline);
    for (const char* degree : {"200", "-1"}) {
        Paste(Box::Edit5, degree);
        Run();
        EXPECT_EQ(Modal.Shown.back(), "message: 次方項必須介於 0 到 199 之間！！") << degree;
        EXPECT_EQ(FirstLine(), spline) << degree;
    }
    EXPECT_TRUE(Commands.Record().HasSpline());
}

}  // namespace
}  // namespace curvefit::test
