// The record of the last load and Run, driven as the window drives it: what
// the report says, which fits stay valid, and errors recorded on their way
// to the caller.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/exception.h"
#include "report/last_run.h"

namespace curvefit {
namespace {

using Outcome = LastRun::RunOutcome;

// The window's steps, one call each.
void LoadPoints(LastRun& record, FitMethod mode, bool assembled = true) {
    record.Load([&] { record.PointsLoaded(mode, assembled); });
}

void SolveSpline(LastRun& record) {
    record.Run(FitMethod::Spline, [&] {
        record.SolvingSpline();
        record.SplineSolved();
    });
}

void FitPolynomial(LastRun& record, int degree) {
    record.Run(FitMethod::LeastSquares, [&] {
        record.FittingPolynomial(degree);
        record.PolynomialFitted();
    });
}

// A Run whose body ends with this error; the error reaches the caller.
void RunEndingIn(LastRun& record, FitMethod method, const std::function<void()>& body) {
    EXPECT_THROW(record.Run(method, body), Exception);
}

TEST(LastRun, SaysWhyThereIsNoFitAfterEachWayALoadEnds) {
    LastRun record;
    EXPECT_EQ(record.NoFitReason(), "no Run yet");
    EXPECT_EQ(record.LastLoadOutcome(), LastRun::LoadOutcome::None);

    struct Case {
        const char* name;
        std::function<void(LastRun&)> body;
        LastRun::LoadOutcome outcome;
        std::string reason;
    } cases[] = {
        {"loaded", [](LastRun& r) { r.PointsLoaded(FitMethod::Spline, true); }, LastRun::LoadOutcome::Loaded,
         "no Run since the points were loaded"},
        {"repeated x", [](LastRun& r) { r.RepeatedXLoaded("x值重複出現！！", 2.5); }, LastRun::LoadOutcome::Failed,
         "the last load failed: x值重複出現！！"},
        {"refused", [](LastRun& r) { r.LoadFailed("x值重複出現！！"); }, LastRun::LoadOutcome::Failed,
         "the last load failed: x值重複出現！！"},
        {"cannot open", [](LastRun&) { throw EFOpenError("Cannot open file /no/such.txt"); },
         LastRun::LoadOutcome::Failed, "the last load failed: Cannot open file /no/such.txt"},
        {"bad line", [](LastRun&) { throw EConvertError("'abc' is not a valid floating point value"); },
         LastRun::LoadOutcome::Failed, "the last load failed: 'abc' is not a valid floating point value"},
        // The points were read, then the assembly faulted.
        {"fault after the points",
         [](LastRun&) { throw EOverflow(); }, LastRun::LoadOutcome::Failed,
         "the last load failed: Floating point overflow"},
    };
    for (const Case& c : cases) {
        // Each after a successful Run, which the load makes the record forget.
        LoadPoints(record, FitMethod::Spline);
        SolveSpline(record);
        try {
            record.Load([&] { c.body(record); });
        } catch (const Exception&) {
        }
        EXPECT_EQ(record.LastLoadOutcome(), c.outcome) << c.name;
        EXPECT_EQ(record.LastRunOutcome(), Outcome::None) << c.name;
        EXPECT_EQ(record.LastFit(), std::nullopt) << c.name;
        EXPECT_EQ(record.NoFitReason(), c.reason) << c.name;
        EXPECT_FALSE(record.HasSpline()) << c.name;
    }
}

TEST(LastRun, AnErrorEndingALoadOrARunTravelsOnWithItsText) {
    LastRun record;
    EXPECT_THROW(record.Load([] { throw EFOpenError("Cannot open file a.txt"); }), EFOpenError);
    // Not one of the program's errors: recorded with its text all the same.
    LoadPoints(record, FitMethod::LeastSquares, false);
    EXPECT_THROW(record.Run(FitMethod::LeastSquares, [] { throw std::runtime_error("out of memory"); }),
                 std::runtime_error);
    EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: out of memory");
    EXPECT_THROW(record.Run(FitMethod::LeastSquares, [] { throw 7; }), int);
    EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: ");
}

// The degree box is read after the spline was solved: an empty box, a degree
// out of range or a text that is no integer (after Refresh, or typed) stops
// the Run with a message or an error, but the Run made its spline, and the
// report must describe it.
TEST(LastRun, ASplineStaysTheRunsOutcomeWhateverTheDegreeBoxSays) {
    const std::function<void(LastRun&)> degreeProblems[] = {
        [](LastRun& r) { r.Refused("請輸入次方項！！"); },
        [](LastRun& r) { r.Refused("次方項必須介於 0 到 199 之間！！"); },
        [](LastRun&) { throw EConvertError("'x' is not a valid integer value"); },
    };
    for (const auto& problem : degreeProblems) {
        LastRun record;
        LoadPoints(record, FitMethod::Spline);
        try {
            record.Run(FitMethod::Spline, [&] {
                record.SolvingSpline();
                record.SplineSolved();
                problem(record);
            });
        } catch (const Exception&) {
        }
        EXPECT_EQ(record.LastRunOutcome(), Outcome::Fitted);
        EXPECT_EQ(record.LastFit(), FitMethod::Spline);
        EXPECT_EQ(record.NoFitReason(), "");
        EXPECT_TRUE(record.HasSpline());
    }
}

TEST(LastRun, ARefusalOrAnErrorBeforeTheFitIsTheRunsOutcome) {
    LastRun record;
    LoadPoints(record, FitMethod::LeastSquares, false);
    record.Run(FitMethod::LeastSquares, [&] { record.Refused("請輸入次方項！！"); });
    EXPECT_EQ(record.LastRunOutcome(), Outcome::Refused);
    EXPECT_EQ(record.RunMethod(), FitMethod::LeastSquares);
    EXPECT_EQ(record.RunMessage(), "請輸入次方項！！");
    EXPECT_EQ(record.NoFitReason(), "the last Run was refused: 請輸入次方項！！");

    RunEndingIn(record, FitMethod::LeastSquares, [] { throw EConvertError("'x' is not a valid integer value"); });
    EXPECT_EQ(record.LastRunOutcome(), Outcome::Faulted);
    EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: 'x' is not a valid integer value");

    // A Run that succeeds after them reports its fit.
    FitPolynomial(record, 2);
    EXPECT_EQ(record.LastFit(), FitMethod::LeastSquares);
    EXPECT_EQ(record.NoFitReason(), "");
}

// The points loaded for least squares never had their spline system
// assembled, so a spline Run meets 0 / 0: the record knows all three facts.
TEST(LastRun, KnowsTheModeTheFaultingSplineRunsPointsWereLoadedIn) {
    LastRun record;
    LoadPoints(record, FitMethod::LeastSquares, false);
    RunEndingIn(record, FitMethod::Spline, [&] {
        record.SolvingSpline();
        throw EInvalidOp();
    });
    EXPECT_EQ(record.LoadMode(), FitMethod::LeastSquares);
    EXPECT_FALSE(record.SplineSystemAssembled());
    EXPECT_EQ(record.RunMethod(), FitMethod::Spline);
    EXPECT_EQ(record.LastRunOutcome(), Outcome::Faulted);
    // The reason says why, and how to recover.
    EXPECT_EQ(record.NoFitReason(),
              "the last Run ended with an error: Invalid floating point operation; the points were loaded while "
              "OLS Method was chosen, so the spline's equations were never set up: load the file again with "
              "Cublic Spline chosen");

    // A spline whose equations were set up fails for reasons of its own.
    LoadPoints(record, FitMethod::Spline, true);
    EXPECT_EQ(record.LoadMode(), FitMethod::Spline);
    EXPECT_TRUE(record.SplineSystemAssembled());
    RunEndingIn(record, FitMethod::Spline, [&] {
        record.SolvingSpline();
        throw EZeroDivide();
    });
    EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: Floating point division by zero");
    // So does a least-squares Run on points loaded for it.
    LoadPoints(record, FitMethod::LeastSquares, false);
    RunEndingIn(record, FitMethod::LeastSquares, [] { throw EInvalidOp(); });
    EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: Invalid floating point operation");
}

// Points with a repeated x are loaded, but without the spline's equations:
// a spline Run on them faults, and the reason names the x, in either mode.
TEST(LastRun, NamesTheRepeatedXAfterTheSplineRunFaults) {
    for (const FitMethod mode : {FitMethod::Spline, FitMethod::LeastSquares}) {
        LastRun record;
        record.Load([&] {
            if (mode == FitMethod::LeastSquares) record.PointsLoaded(mode, false);
            record.RepeatedXLoaded("x值重複出現！！", -0.25);
        });
        EXPECT_EQ(record.RepeatedX(), -0.25);
        EXPECT_EQ(record.NoFitReason(), "the last load failed: x值重複出現！！");
        RunEndingIn(record, FitMethod::Spline, [] { throw EInvalidOp(); });
        EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: Invalid floating point operation; "
                                        "x = -0.25 repeats: a spline needs distinct x values");
        // A least-squares Run may fit them; its own error says nothing of x.
        RunEndingIn(record, FitMethod::LeastSquares, [] { throw EOverflow(); });
        EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: Floating point overflow");
        // The next load forgets it.
        LoadPoints(record, FitMethod::Spline, true);
        EXPECT_EQ(record.RepeatedX(), std::nullopt);
        RunEndingIn(record, FitMethod::Spline, [] { throw EZeroDivide(); });
        EXPECT_EQ(record.NoFitReason(), "the last Run ended with an error: Floating point division by zero");
    }
}

// Both fits stay valid for the loaded points until a solve of their own kind
// begins or a load resets the state, whatever the last Run did.
TEST(LastRun, EachKindOfFitStaysValidUntilItsOwnSolveOrALoad) {
    LastRun record;
    LoadPoints(record, FitMethod::Spline);
    EXPECT_FALSE(record.HasSpline());
    EXPECT_EQ(record.PolynomialDegree(), std::nullopt);

    SolveSpline(record);
    FitPolynomial(record, 3);
    EXPECT_TRUE(record.HasSpline());
    EXPECT_EQ(record.PolynomialDegree(), 3);

    // Refused Runs touch no coefficients.
    record.Run(FitMethod::LeastSquares, [&] { record.Refused("次方項必須小於不同 x 值的個數！！"); });
    record.Run(FitMethod::Spline, [&] { record.Refused("too few points"); });
    EXPECT_TRUE(record.HasSpline());
    EXPECT_EQ(record.PolynomialDegree(), 3);

    // An error in the middle of a solve leaves its coefficients half written.
    RunEndingIn(record, FitMethod::LeastSquares, [&] {
        record.FittingPolynomial(5);
        throw EOverflow();
    });
    EXPECT_TRUE(record.HasSpline());
    EXPECT_EQ(record.PolynomialDegree(), std::nullopt);
    FitPolynomial(record, 1);
    RunEndingIn(record, FitMethod::Spline, [&] {
        record.SolvingSpline();
        throw EZeroDivide();
    });
    EXPECT_FALSE(record.HasSpline());
    EXPECT_EQ(record.PolynomialDegree(), 1);

    SolveSpline(record);
    record.Load([&] { record.PointsLoaded(FitMethod::Spline, true); });
    EXPECT_FALSE(record.HasSpline());
    EXPECT_EQ(record.PolynomialDegree(), std::nullopt);
}

// A view of the record refreshes at the start of a load (the state is reset
// while the dialog is open), at its end, and at the end of each Run, also
// when an error ends them.
TEST(LastRun, TellsItsViewOncePerStep) {
    LastRun record;
    std::vector<std::string> seen;
    record.OnChange = [&] { seen.push_back(record.NoFitReason()); };
    LoadPoints(record, FitMethod::Spline);
    SolveSpline(record);
    RunEndingIn(record, FitMethod::Spline, [] { throw EZeroDivide(); });
    EXPECT_THROW(record.Load([] { throw EFOpenError("Cannot open file b.txt"); }), EFOpenError);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "the points are being loaded",
                        "no Run since the points were loaded",
                        "",
                        "the last Run ended with an error: Floating point division by zero",
                        "the points are being loaded",
                        "the last load failed: Cannot open file b.txt",
                    }));
}

}  // namespace
}  // namespace curvefit
