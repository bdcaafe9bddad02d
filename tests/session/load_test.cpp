// Loading a points file: "..." and its dialog.
#include <gtest/gtest.h>

#include "dataset/point_file.h"
#include "session_fixture.h"
#include "spline/assembly.h"

#include <optional>

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

// Adds LoadEarlierFile, which leaves known texts in the four load boxes, and Earlier, the path
// that it loaded.
class LoadTest : public SessionTest {
protected:
    // A first good load in least-squares mode, so that the boxes hold texts
    // that a later load may or may not replace.
    void LoadEarlierFile() {
        UseOls();
        Earlier = WriteFile("earlier.txt", "5,1\n7,2\n6,3\n");
        Load(Earlier);
        // Name, smallest x 5, largest x 7, count 3. A failing ASSERT here returns only from this
        // helper; the failure is still recorded for the test.
        ASSERT_EQ(LoadBoxes(), (Strings{Earlier, "5", "7", "3"}));
        ASSERT_TRUE(Modal.Shown.empty());
    }

    std::string Earlier;
};

TEST_F(LoadTest, PointsAreOrderedByXWithTheirY) {
    UseOls();
    const std::string path = WriteFile("unordered.txt", "3,1\n1,2\n2,5\n");
    Load(path);
    EXPECT_TRUE(Modal.Shown.empty());
    // Edit2 and Edit3 take the smallest and largest x after sorting, 1 and 3, and Edit4 takes the
    // count, 3.
    EXPECT_EQ(LoadBoxes(), (Strings{path, "1", "3", "3"}));
    EXPECT_EQ(State->PointCount, 3);
    // Sorting (3,1), (1,2), (2,5) by x gives (1,2), (2,5), (3,1): each y moves with its x.
    const double expected[3][2] = {{1, 2}, {2, 5}, {3, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(State->PointTable[i][0], expected[i][0]);
        EXPECT_EQ(State->PointTable[i][1], expected[i][1]);
    }
    // Least-squares mode: the emptied 300 x 301 grid stays.
    EXPECT_EQ(Grid().ColCount(), 300);
    EXPECT_EQ(Grid().RowCount(), 301);
    EXPECT_TRUE(GridIsEmpty());
}

TEST_F(LoadTest, DescendingFileShowsSmallestAndLargestX) {
    UseOls();
    Load(WriteFile("descending.txt", "20,10\n17,4.9\n2.5,6.4\n"));
    EXPECT_EQ(Text(Box::Edit2), "2.5");
    EXPECT_EQ(Text(Box::Edit3), "20");
    // Sorting carries each y along: the smallest x, 2.5, keeps y 6.4, and the largest, 20, keeps y
    // 10.
    EXPECT_EQ(State->PointTable[0][1], 6.4);
    EXPECT_EQ(State->PointTable[2][1], 10.0);
}

TEST_F(LoadTest, SplineModeShowsTheAssembledSystem) {
    UseSpline();
    Load(WriteFile("three.txt", "1,2\n3,4\n4,1\n"));
    EXPECT_TRUE(Modal.Shown.empty());
    // 8 unknowns: headers a0..d1, row labels 1..8.
    EXPECT_EQ(Grid().ColCount(), 10);
    EXPECT_EQ(Grid().RowCount(), 9);
    EXPECT_EQ(Grid().Cell(1, 0), "a0");
    EXPECT_EQ(Grid().Cell(8, 0), "d1");
    EXPECT_EQ(Grid().Cell(0, 8), "8");
    // A nonzero first coefficient shows the system was assembled; the repeated-x test below
    // expects 0 here.
    EXPECT_NE(State->SplineSystem[0][0], 0.0);
}

// The points with a repeated x are loaded, and the boxes show them; the
// spline's equations are not set up, so a spline Run faults, and the report
// says why.
TEST_F(LoadTest, RepeatedXLoadsThePointsAndTheBoxesShowThem) {
    // Both modes must behave alike: a repeated x keeps the grid empty and skips the assembly
    // whichever mode was chosen.
    for (const FitMethod mode : {FitMethod::Spline, FitMethod::LeastSquares}) {
        SCOPED_TRACE(mode == FitMethod::Spline ? "spline" : "ols");
        LoadEarlierFile();
        Modal.Shown.clear();
        Window.Method = mode;
        const std::string path = WriteFile("repeated.txt", "4,2\n-1.5,3\n4.0,1\n");
        Load(path);
        EXPECT_EQ(Modal.Shown, Strings{"message: x值重複出現！！"});
        // 4 and 4.0 are the same x. The boxes show -1.5 as the smallest and 4 as the largest, and
        // all 3 points are counted, the repeat included.
        EXPECT_EQ(LoadBoxes(), (Strings{path, "-1.5", "4", "3"}));
        EXPECT_EQ(State->PointCount, 3);
        EXPECT_EQ(Grid().ColCount(), 300);
        EXPECT_EQ(Grid().RowCount(), 301);
        EXPECT_TRUE(GridIsEmpty());
        EXPECT_EQ(State->SplineSystem[0][0], 0.0);  // no assembly
        EXPECT_EQ(Commands.ReportLines(), Strings{"report none: the last load failed: x值重複出現！！"});

        Modal.Shown.clear();
        UseSpline();
        // With the system never assembled, the spline Run faults; the report adds the repeated x
        // as the reason.
        Run();
        EXPECT_EQ(Modal.Shown, Strings{"error: Invalid floating point operation."});
        EXPECT_EQ(Commands.ReportLines(),
                  Strings{"report none: the last Run ended with an error: Invalid floating point operation; "
                          "x = 4 repeats: a spline needs distinct x values"});
        // A fit of degree 1 takes them.
        Modal.Shown.clear();
        UseOls();
        // The same points with the repeated x give no error in a least-squares Run of degree 1.
        Run();
        EXPECT_EQ(Modal.Shown, Strings{});
        EXPECT_EQ(Commands.ReportLines()[0], "report ols degree 1 points 3");
    }
}

// A Cancel, a file that cannot be read, one of too many lines and one with a
// line that is not a point: the box, if any, and nothing else changes, as for
// Import... and Paste Points.
TEST_F(LoadTest, CancelAndRefusedFilesChangeNothing) {
    std::string tooMany;
    // 201 lines: one more than the 200 points a load accepts.
    for (int i = 0; i < 201; ++i) tooMany += std::to_string(i) + ",1\n";
    const std::string missing = Scratch + "/missing.txt";
    const struct {
        const char* name;
        std::optional<std::string> bytes;  // nothing: the dialog is cancelled
        std::string path;
        std::string shown;
    } cases[] = {
        {"cancelled", std::nullopt, "", ""},
        {"missing", std::nullopt, missing, "error: Cannot open file " + missing + "."},
        {"a folder", std::nullopt, Scratch, "error: Cannot open file " + Scratch + "."},
        {"201 lines", tooMany, "big.txt", "message: 資料點不可超過 200 個！！"},
        {"a bad line after good ones", "1,2\nabc,3\n4,5\n", "bad.txt",
         "error: 'abc' is not a valid floating point value."},
        {"a bad y", "9,8\n7,x\n", "bad-y.txt", "error: 'x' is not a valid floating point value."},
        {"two final line breaks", "1,2\n3,4\n\n", "blank.txt", "error: '' is not a valid floating point value."},
        {"utf-16", std::string("\xFF\xFE" "1\0,\0" "2\0\n\0", 10), "utf16.txt", ""},
    };
    for (const auto& c : cases) {
        for (const FitMethod mode : {FitMethod::Spline, FitMethod::LeastSquares}) {
            SCOPED_TRACE(std::string(c.name) + (mode == FitMethod::Spline ? " after a spline" : " after a fit"));
            Commands.ForgetAll();
            Window.ResetToStart();
            // Each case starts from a finished Run, spline or least squares, so there is a report
            // that a refused load must leave as it is.
            LoadAndRun();
            if (mode == FitMethod::LeastSquares) {
                UseOls();
                Run();
            }
            Modal.Shown.clear();
            const Snapshot before = Take();
            ASSERT_FALSE(before.Report.empty());
            // Written bytes are loaded from their file, a bare path is loaded as it stands, and no
            // path means the dialog is cancelled.
            if (c.bytes)
                Load(WriteFile(c.path, *c.bytes));
            else if (!c.path.empty())
                Load(c.path);
            else
                LoadCancelled();
            if (!c.shown.empty()) {
                EXPECT_EQ(Modal.Shown, Strings{c.shown});
            } else {
                // Without a given text, a case with bytes (the UTF-16 file) must show exactly one
                // box of any text, and the cancelled case must show none.
                EXPECT_EQ(Modal.Shown.size(), c.bytes ? 1u : 0u) << ::testing::PrintToString(Modal.Shown);
            }
            Modal.Shown.clear();
            const Snapshot after = Take();
            // An empty difference means nothing that Take records has changed since before the
            // load.
            EXPECT_EQ(after.DifferenceFrom(before), "");
            EXPECT_EQ(after.Name, before.Name);
        }
    }
}

TEST_F(LoadTest, ZeroAndNegativeZeroAreTheSameX) {
    LoadEarlierFile();
    // -0 and 0 compare equal as doubles, so the second line repeats the first x.
    Load(WriteFile("zeros.txt", "0,1\n-0,2\n"));
    EXPECT_EQ(Modal.Shown, Strings{"message: x值重複出現！！"});
}

TEST_F(LoadTest, Exactly200LinesLoad) {
    UseOls();
    std::string lines;
    // Lines from 199 down to 0 make 200 points, the most allowed; sorting puts 199 last, as the
    // largest x.
    for (int i = 199; i >= 0; --i) lines += std::to_string(i) + "," + std::to_string(i % 7) + "\n";
    Load(WriteFile("full.txt", lines));
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(Text(Box::Edit4), "200");
    EXPECT_EQ(Text(Box::Edit3), "199");
    EXPECT_EQ(State->PointCount, 200);
}

TEST_F(LoadTest, SplineModeRefusesToAssembleMoreThan51Points) {
    UseSpline();
    std::string lines;
    for (int i = 0; i < 52; ++i) lines += std::to_string(i) + ",1\n";
    Load(WriteFile("many.txt", lines));
    EXPECT_EQ(Modal.Shown, Strings{"message: " + kSplineTooManyPointsMessage});
    // Only the assembly is refused: all 52 points are kept, and the grid stays empty.
    EXPECT_EQ(State->PointCount, 52);  // the points stay loaded
    EXPECT_EQ(Text(Box::Edit4), "52");
    EXPECT_TRUE(GridIsEmpty());
}

TEST_F(LoadTest, OnePointInSplineModeSkipsTheAssembly) {
    UseSpline();
    // A single point gives no interval to set up, so the grid keeps its empty 300-column form.
    Load(WriteFile("one.txt", "4,7\n"));
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(LoadBoxes()[1], "4");
    EXPECT_EQ(LoadBoxes()[2], "4");
    EXPECT_EQ(LoadBoxes()[3], "1");
    EXPECT_EQ(Grid().ColCount(), 300);
    EXPECT_TRUE(GridIsEmpty());
}

class LineBreakTest : public LoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineBreakTest, EveryLineBreakGivesTheSamePoints) {
    UseOls();
    const std::string br = GetParam();
    // Every line ends with the break, the last line too, so a trailing break must not add a point.
    Load(WriteFile("breaks.txt", "3,1" + br + "1,2" + br + "2,5" + br));
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(State->PointCount, 3);
    EXPECT_EQ(LoadBoxes()[1], "1");
    EXPECT_EQ(LoadBoxes()[2], "3");
    EXPECT_EQ(State->PointTable[2][1], 1.0);
}

// The three cases cover LF, CR and CRLF.
INSTANTIATE_TEST_SUITE_P(Breaks, LineBreakTest, ::testing::Values("\n", "\r", "\r\n"));

TEST_F(LoadTest, FileWithoutFinalLineBreakLoadsTheSame) {
    UseOls();
    // The last line, "1,2", has no break after it and is still read.
    Load(WriteFile("nofinal.txt", "3,1\n1,2"));
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(State->PointCount, 2);
}

}  // namespace
}  // namespace curvefit::test
