// The commands beside the load: Refresh, Run's degree checks, and the two
// evaluations at every change of their input box.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

class CommandsTest : public SessionTest {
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

TEST_F(CommandsTest, RefreshWithEmptyBoxesRunsNoChangeHandler) {
    Refresh();
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(Text(Box::Edit5), "");  // the design's "1" is gone too
}

TEST_F(CommandsTest, RefreshAfterASplineEvaluationEmptiesTheResultThroughTheHandler) {
    LoadAndSolveSpline();
    Paste(Box::Edit6, "2");
    EXPECT_EQ(Text(Box::Edit9), "4");
    ASSERT_EQ(Log, Strings{"Edit6Change"});

    Refresh();
    EXPECT_EQ(Log, (Strings{"Edit6Change", "Edit6Change"}));
    EXPECT_EQ(Text(Box::Edit9), "");
    EXPECT_EQ(Text(Box::Edit6), "");
    EXPECT_EQ(Text(Box::Edit5), "");
    EXPECT_TRUE(Modal.Shown.empty());

    // The solution stays usable.
    Paste(Box::Edit6, "2");
    EXPECT_EQ(Text(Box::Edit9), "4");
}

TEST_F(CommandsTest, RunAfterRefreshAsksForTheDegreeInEitherMode) {
    Refresh();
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
    Type(Box::Edit5, "1");
    Run();
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(State->OlsDegree, 1);
    EXPECT_EQ(Grid().Cell(0, 2), "a1");
}

TEST_F(CommandsTest, DegreeOutOfRangeKeepsTheOldDegree) {
    UseOls();
    Load(WriteFile("three.txt", "0,1\n1,2\n2,5\n"));
    Paste(Box::Edit5, "1");
    Run();
    ASSERT_EQ(State->OlsDegree, 1);
    for (const char* degree : {"-1", "200"}) {
        Modal.Shown.clear();
        Paste(Box::Edit5, degree);
        Run();
        EXPECT_EQ(Modal.Shown, Strings{"message: 次方項必須介於 0 到 199 之間！！"}) << degree;
        EXPECT_EQ(State->OlsDegree, 1);
    }
}

TEST_F(CommandsTest, DegreeThatIsNoIntegerShowsTheConversionError) {
    UseOls();
    Paste(Box::Edit5, "1.5");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"error: '1.5' is not a valid integer value."});
}

TEST_F(CommandsTest, DegreeNotBelowTheDistinctXCountIsRefused) {
    UseOls();
    Load(WriteFile("two.txt", "0,1\n1,3\n"));
    Paste(Box::Edit5, "2");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"message: 次方項必須小於不同 x 值的個數！！"});
    EXPECT_EQ(State->OlsDegree, 2);
    EXPECT_TRUE(GridIsEmpty());
}

TEST_F(CommandsTest, SplineRunWithTooFewPointsEndsBeforeTheDegree) {
    UseSpline();
    Paste(Box::Edit5, "");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"message: 三次樣條至少需要 2 個資料點！！"});
    EXPECT_EQ(Grid().ColCount(), 500);
}

// No key filter on the polynomial box: a negative number typed key by key
// shows nothing at its sign and then the value; a text that is no number
// shows the conversion error and leaves the result as it was.
TEST_F(CommandsTest, PolynomialBoxTakesANumberBeingTypedAndRefusesANonNumber) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n"));
    Paste(Box::Edit5, "1");
    Run();
    Paste(Box::Edit10, "stale");
    Type(Box::Edit7, "-");
    EXPECT_EQ(Text(Box::Edit7), "-");
    EXPECT_EQ(Text(Box::Edit10), "");
    Type(Box::Edit7, "1");
    EXPECT_EQ(Text(Box::Edit10), "5");  // 2 - 3 * (-1)
    for (const char* sign : {"+", "  -"}) {
        Paste(Box::Edit7, sign);
        EXPECT_EQ(Text(Box::Edit10), "") << sign;
    }
    EXPECT_TRUE(Modal.Shown.empty());
    Paste(Box::Edit7, "2");
    Paste(Box::Edit7, "abc");
    EXPECT_EQ(Modal.Shown, Strings{"error: 'abc' is not a valid floating point value."});
    EXPECT_EQ(Text(Box::Edit10), "-4");
}

TEST_F(CommandsTest, PolynomialEvaluationAfterAFit) {
    UseOls();
    Load(WriteFile("line.txt", "1,-1\n2,-4\n3,-7\n"));
    Paste(Box::Edit5, "1");
    Run();
    ASSERT_TRUE(Modal.Shown.empty());
    Paste(Box::Edit7, "2");
    EXPECT_EQ(Text(Box::Edit10), "-4");
    Paste(Box::Edit7, "0");
    EXPECT_EQ(Text(Box::Edit10), "2");
}

TEST_F(CommandsTest, SplineInputEvaluatesAtEveryKeystroke) {
    LoadAndSolveSpline();
    Type(Box::Edit6, "-");
    EXPECT_EQ(Text(Box::Edit9), "");
    EXPECT_TRUE(Modal.Shown.empty());
    Backspace(Box::Edit6);
    Type(Box::Edit6, "4");
    EXPECT_EQ(Text(Box::Edit9), "1.00000000000001");  // S(4), y = 1 there
    Type(Box::Edit6, "0");  // 40: beyond the last x
    EXPECT_EQ(Text(Box::Edit9), "");
    EXPECT_EQ(Log.size(), 4u);
}

TEST_F(CommandsTest, PastedTextThatIsNoNumberKeepsTheResult) {
    LoadAndSolveSpline();
    Paste(Box::Edit6, "2");
    Paste(Box::Edit6, "abc");
    EXPECT_EQ(Modal.Shown, Strings{"error: 'abc' is not a valid floating point value."});
    EXPECT_EQ(Text(Box::Edit9), "4");
}

}  // namespace
}  // namespace curvefit::test
