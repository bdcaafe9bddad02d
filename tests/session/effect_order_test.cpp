// The order of what a command does: each box it writes, each change handler
// that a write fires (inside that write), each message or error box where
// the command meets it, and nothing after an error.
#include <gtest/gtest.h>

#include <functional>

#include "session_fixture.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

// Adds two setups to SessionTest: a three-point spline that has been solved with both x boxes
// filled, and a generator of many distinct points.
class EffectOrderTest : public SessionTest {
protected:
    // The points (1, 2), (3, 4), (4, 1) with their spline solved, and both
    // input boxes holding an x.
    void EvaluateBoth() {
        UseSpline();
        Load(WriteFile("example.txt", "1,2\n3,4\n4,1\n"));
        Run();
        // Both x boxes get a text after Run, so a later Refresh empties each one and fires
        // Edit6Change and Edit7Change inside those writes.
        Paste(Box::Edit6, "2");
        Paste(Box::Edit7, "0");
    }

    std::string ManyPoints(int count) const {
        std::string lines;
        // Each line is "i,1", so x runs from 0 to count-1 with no repeats: ManyPoints(52) gives x
        // from 0 to 51, which is why that case expects Edit3 := 51 and Edit4 := 52.
        for (int i = 0; i < count; ++i) lines += std::to_string(i) + ",1\n";
        return lines;
    }
};

TEST_F(EffectOrderTest, EachCommandWritesAndShowsInItsOwnOrder) {
    const std::string ascending = WriteFile("ascending.txt", "3,1\n1,2\n2,5\n");
    const std::string many = WriteFile("many.txt", ManyPoints(52));
    const std::string repeated = WriteFile("repeated.txt", "1,2\n1.0,3\n");
    const std::string bad = WriteFile("bad.txt", "1,2\nabc,3\n4,5\n");
    const std::string missing = Scratch + "/missing.txt";
    // Each case pairs a setup whose effects are not checked with a command whose whole trace is
    // compared; an empty trace means the command wrote and showed nothing.
    const struct {
        const char* name;
        std::function<void()> before;
        std::function<void()> command;
        Strings trace;
    } cases[] = {
        {"refresh_runs_each_handler_inside_its_emptying",
         [&] { EvaluateBoth(); },
         [&] { Refresh(); },
         {"Edit5 := ", "Edit6 := ", "Edit6Change", "Edit9 := ", "Edit7 := ", "Edit7Change", "Edit10 := "}},
        {"refresh_of_empty_boxes_empties_the_degree_only", [] {}, [&] { Refresh(); }, {"Edit5 := "}},
        {"load_writes_the_name_then_the_range_and_count",
         [&] { UseOls(); },
         [&] { Load(ascending); },
         {"Edit1 := " + ascending, "Edit2 := 1", "Edit3 := 3", "Edit4 := 3"}},
        {"spline_limit_comes_after_the_count",
         [&] { UseSpline(); },
         [&] { Load(many); },
         {"Edit1 := " + many, "Edit2 := 0", "Edit3 := 51", "Edit4 := 52",
          "message: 三次樣條最多只能有 51 個資料點！！"}},
        {"repeated_x_comes_after_the_name_and_before_count_and_range",
         [] {},
         [&] { Load(repeated); },
         {"Edit1 := " + repeated, "message: x值重複出現！！", "Edit2 := 1", "Edit3 := 1", "Edit4 := 2"}},
        {"bad_line_writes_no_box",
         [] {},
         [&] { Load(bad); },
         {"error: 'abc' is not a valid floating point value."}},
        {"file_that_cannot_be_opened_writes_no_box",
         [] {},
         [&] { Load(missing); },
         {"error: Cannot open file " + missing + "."}},
        {"cancelled_dialog_writes_no_box",
         [&] { UseOls(); },
         [&] { LoadCancelled(); },
         {}},
        {"paste_points_writes_the_clipboards_name",
         [&] { UseOls(); },
         [&] { PasteFromClipboard("x\ty\n3\t1\n1\t2\n"); },
         {"Edit1 := (clipboard)", "Edit2 := 1", "Edit3 := 3", "Edit4 := 2"}},
        {"degree_that_is_no_integer_ends_run_after_the_table",
         [&] {
             UseSpline();
             Load(ascending);
             // A degree that is not an integer: Run gets as far as reading Edit5 and stops there,
             // so its trace holds only the error box.
             Paste(Box::Edit5, "x");
         },
         [&] { Run(); },
         {"error: 'x' is not a valid integer value."}},
        {"power_report_comes_inside_the_change_handler",
         [&] {
             UseOls();
             Load(ascending);
             Paste(Box::Edit5, "2");
             // Run with degree 2 gives the polynomial that Edit7's change handler evaluates.
             // There, 1e200 overflows pow, so the math error comes between Edit7Change and the
             // write to Edit10.
             Run();
         },
         [&] { Paste(Box::Edit7, "1e200"); },
         {"Edit7 := 1e200", "Edit7Change", "math-error: pow: OVERFLOW error", "Edit10 := -INF"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with commands forgotten and the window back at its start, so no earlier
        // case's boxes or mode carry over.
        Commands.ForgetAll();
        Window.ResetToStart();
        c.before();
        // The trace is cleared after the setup, so only the command's own effects are compared.
        Trace.clear();
        c.command();
        EXPECT_EQ(Trace, c.trace);
    }
}

// An error ends the command where it stands: what it wrote stays.
TEST_F(EffectOrderTest, AnErrorKeepsWhatTheCommandWroteBeforeIt) {
    UseSpline();
    Load(WriteFile("example.txt", "1,2\n3,4\n4,1\n"));
    // 1.5 is no integer: Run has already built the spline table by the time it reads this box.
    Paste(Box::Edit5, "1.5");
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"error: '1.5' is not a valid integer value."});
    // The spline table was complete before the degree was read.
    EXPECT_EQ(Grid().ColCount(), 5);
    EXPECT_EQ(Grid().Cell(1, 0), "a");
    EXPECT_EQ(Grid().Cell(0, 2), "2");
    EXPECT_TRUE(Commands.Record().HasSpline());
    // The failed read stores no degree, so OlsDegree keeps its starting 0.
    EXPECT_EQ(State->OlsDegree, 0);
}

}  // namespace
}  // namespace curvefit::test
