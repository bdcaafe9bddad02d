/*
 * Keeps the record of the last load and the last Run as the window reports each step, and derives
 * from it which fit to report or why there is none. A load passes through StartLoad, which clears
 * every field and notifies the view, and then one of PointsLoaded, RepeatedXLoaded or LoadFailed.
 * A Run passes through StartRun, then Refused, or a solve pair (SolvingSpline/SplineSolved or
 * FittingPolynomial/PolynomialFitted), with Faulted for an error. LastFit and NoFitReason read the
 * Run's outcome first and fall back to the load's outcome only when no Run is recorded since the
 * load.
 */
#include "report/last_run.h"

#include <exception>

#include "platform/convert.h"
#include "platform/translate.h"

namespace curvefit {

void LastRun::StartLoad() {
    // The load resets the state: every fit and the last Run are gone.
    LoadResult = LoadOutcome::Loading;
    LoadedMode = FitMethod::Spline;
    Assembled = false;
    LoadReason.clear();
    Repeated.reset();
    RunResult = RunOutcome::None;
    RunReason.clear();
    SplineValid = false;
    PolynomialValid.reset();
    // The view is notified here, before body reads the file, so it shows the cleared state during
    // the load; Recorded notifies again when body ends.
    Changed();
}

void LastRun::PointsLoaded(FitMethod mode, bool splineSystemAssembled) {
    LoadResult = LoadOutcome::Loaded;
    LoadedMode = mode;
    // Assembled is only true when the load says so; StartLoad and LoadFailed both leave it false.
    Assembled = splineSystemAssembled;
}

void LastRun::LoadFailed(const std::string& reason) {
    LoadResult = LoadOutcome::Failed;
    Assembled = false;
    LoadReason = reason;
}

void LastRun::RepeatedXLoaded(const std::string& message, double x) {
    // The load counts as failed with its message, then keeps x so that NoFitReason can name it if
    // a later spline Run faults.
    LoadFailed(message);
    Repeated = x;
}

void LastRun::StartRun(FitMethod method) {
    // The validity flags are left alone: a fit from an earlier Run stays drawable until its own
    // next solve or a load.
    RunResult = RunOutcome::None;
    RunWith = method;
    RunReason.clear();
}

void LastRun::Refused(const std::string& message) {
    // A Run that already fitted keeps Fitted; for example, a spline Run that solved and then met a
    // refusal from the degree box still reports the spline.
    if (RunResult == RunOutcome::Fitted) return;
    RunResult = RunOutcome::Refused;
    RunReason = message;
}

void LastRun::Faulted(const std::string& error) {
    if (RunResult == RunOutcome::Fitted) return;
    RunResult = RunOutcome::Faulted;
    RunReason = error;
}

// RunResult is not touched, so an error between this and SplineSolved finds it still None and
// Faulted records it.
void LastRun::SolvingSpline() { SplineValid = false; }

void LastRun::SplineSolved() {
    SplineValid = true;
    RunResult = RunOutcome::Fitted;
}

void LastRun::FittingPolynomial(int degree) {
    PolynomialValid.reset();
    // The degree is held back until PolynomialFitted, so PolynomialValid never names a degree
    // while OlsCoef is being written.
    PendingDegree = degree;
}

void LastRun::PolynomialFitted() {
    PolynomialValid = PendingDegree;
    RunResult = RunOutcome::Fitted;
}

std::optional<FitMethod> LastRun::LastFit() const {
    if (RunResult != RunOutcome::Fitted) return std::nullopt;
    return RunWith;
}

std::string LastRun::NoFitReason() const {
    switch (RunResult) {
        case RunOutcome::Fitted: return std::string();
        case RunOutcome::Refused: return FillIn(Translate("LastRun", "the last Run was refused: %1"), {RunReason});
        case RunOutcome::Faulted: {
            // The usual causes of a failed spline: its equations are set up
            // by the load, only for distinct x and only in spline mode. The
            // methods are named by their captions in the window.
            if (RunWith == FitMethod::Spline && Repeated) {
                // For example, a load that found x = 2 twice and a spline Run that then faulted
                // gives the error text followed by the note that x = 2 repeats.
                return FillIn(Translate("LastRun",
                                        "the last Run ended with an error: %1; x = %2 repeats: a spline needs distinct "
                                        "x values"),
                              {RunReason, FloatToStr(*Repeated)});
            }
            // A least-squares load that assembled nothing, followed by a faulted spline Run, gets
            // the advice to reload with the spline caption chosen.
            if (RunWith == FitMethod::Spline && LoadResult == LoadOutcome::Loaded &&
                LoadedMode == FitMethod::LeastSquares && !Assembled) {
                return FillIn(Translate("LastRun",
                                        "the last Run ended with an error: %1; the points were loaded while %2 was "
                                        "chosen, so the spline's equations were never set up: load the file again "
                                        "with %3 chosen"),
                              {RunReason, Translate("TForm1", "OLS Method"), Translate("TForm1", "Cublic Spline")});
            }
            return FillIn(Translate("LastRun", "the last Run ended with an error: %1"), {RunReason});
        }
        case RunOutcome::None: break;
    }
    // No Run since the load, so the load's outcome becomes the reason.
    switch (LoadResult) {
        case LoadOutcome::None: return Translate("LastRun", "no Run yet");
        case LoadOutcome::Loading: return Translate("LastRun", "the points are being loaded");
        case LoadOutcome::Loaded: return Translate("LastRun", "no Run since the points were loaded");
        case LoadOutcome::Failed: return FillIn(Translate("LastRun", "the last load failed: %1"), {LoadReason});
    }
    return std::string();
}

void LastRun::Changed() const {
    if (OnChange) OnChange();
}

std::string LastRun::CurrentErrorText() {
    try {
        // A bare throw rethrows the exception being handled, so this may only be called inside a
        // catch block, as Recorded does; outside one it calls std::terminate.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string();
    }
}

}  // namespace curvefit
