#include "report/last_run.h"

#include <exception>

#include "platform/convert.h"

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
    Changed();
}

void LastRun::PointsLoaded(FitMethod mode, bool splineSystemAssembled) {
    LoadResult = LoadOutcome::Loaded;
    LoadedMode = mode;
    Assembled = splineSystemAssembled;
}

void LastRun::LoadFailed(const std::string& reason) {
    LoadResult = LoadOutcome::Failed;
    Assembled = false;
    LoadReason = reason;
}

void LastRun::RepeatedXLoaded(const std::string& message, double x) {
    LoadFailed(message);
    Repeated = x;
}

void LastRun::StartRun(FitMethod method) {
    RunResult = RunOutcome::None;
    RunWith = method;
    RunReason.clear();
}

void LastRun::Refused(const std::string& message) {
    if (RunResult == RunOutcome::Fitted) return;
    RunResult = RunOutcome::Refused;
    RunReason = message;
}

void LastRun::Faulted(const std::string& error) {
    if (RunResult == RunOutcome::Fitted) return;
    RunResult = RunOutcome::Faulted;
    RunReason = error;
}

void LastRun::SolvingSpline() { SplineValid = false; }

void LastRun::SplineSolved() {
    SplineValid = true;
    RunResult = RunOutcome::Fitted;
}

void LastRun::FittingPolynomial(int degree) {
    PolynomialValid.reset();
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
        case RunOutcome::Refused: return "the last Run was refused: " + RunReason;
        case RunOutcome::Faulted: {
            std::string reason = "the last Run ended with an error: " + RunReason;
            // The usual causes of a failed spline: its equations are set up
            // by the load, only for distinct x and only in spline mode.
            if (RunWith == FitMethod::Spline && Repeated) {
                reason += "; x = " + FloatToStr(*Repeated) + " repeats: a spline needs distinct x values";
            } else if (RunWith == FitMethod::Spline && LoadResult == LoadOutcome::Loaded &&
                       LoadedMode == FitMethod::LeastSquares && !Assembled) {
                reason += "; the points were loaded while OLS Method was chosen, so the spline's equations "
                          "were never set up: load the file again with Cublic Spline chosen";
            }
            return reason;
        }
        case RunOutcome::None: break;
    }
    switch (LoadResult) {
        case LoadOutcome::None: return "no Run yet";
        case LoadOutcome::Loading: return "the points are being loaded";
        case LoadOutcome::Loaded: return "no Run since the points were loaded";
        case LoadOutcome::Failed: return "the last load failed: " + LoadReason;
    }
    return std::string();
}

void LastRun::Changed() const {
    if (OnChange) OnChange();
}

std::string LastRun::CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return std::string();
    }
}

}  // namespace curvefit
