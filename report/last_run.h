// The record of the last load and the last Run: what the Run did (a spline,
// a least-squares fit, a refusal, a fault, or nothing since the points were
// loaded) and which fits the loaded points have. The fit report describes
// the last Run from it; a view that draws the fits asks it which are valid.
//
// The window's load and Run tell it their steps; it never reads the state.
// A fit is valid from the end of its solve until its coefficients are next
// touched (the next solve of its kind begins) or a load resets the state.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace curvefit {

enum class FitMethod { Spline, LeastSquares };

class LastRun {
public:
    enum class LoadOutcome {
        None,       // no load yet
        Loading,    // the state is reset, the file not read yet
        Loaded,     // the points are in the state
        Failed,     // an error or one of the program's messages ended it
    };
    enum class RunOutcome {
        None,     // no Run since the last load (or ever)
        Fitted,   // the Run made its method's fit
        Refused,  // one of the program's messages ended it before a fit
        Faulted,  // an error ended it before a fit
    };

    // Called after each step that changes what the record describes (the
    // start and end of a load, the end of a Run), so that a view of it
    // refreshes once per step.
    std::function<void()> OnChange;

    // A load: body resets the state, reads the file and reports how it ended
    // (PointsLoaded, RepeatedXLoaded or LoadFailed). An error that ends body is
    // recorded as the load's failure, then travels on.
    template <class Body>
    void Load(Body&& body) {
        StartLoad();
        Recorded(body, &LastRun::LoadFailed);
    }
    // mode: the method chosen when the points were loaded; whether the load
    // assembled SplineSystem (spline mode and 2 to kMaxSplinePoints points).
    void PointsLoaded(FitMethod mode, bool splineSystemAssembled);
    void LoadFailed(const std::string& reason);
    // The points are loaded, but x repeats: the load ended with its message
    // before the spline's equations were set up.
    void RepeatedXLoaded(const std::string& message, double x);

    // A Run with the given method: body reports its steps (Refused, the
    // solve's start and end). An error that ends body is recorded as the
    // Run's fault, then travels on. Once the Run has made its fit, a later
    // refusal or error (the degree box, after a spline) leaves the fit as its
    // outcome.
    template <class Body>
    void Run(FitMethod method, Body&& body) {
        StartRun(method);
        Recorded(body, &LastRun::Faulted);
    }
    void Refused(const std::string& message);
    // Between these two SplineCoef is being written: no valid spline.
    void SolvingSpline();
    void SplineSolved();
    // Between these two OlsCoef is being written: no valid polynomial.
    void FittingPolynomial(int degree);
    void PolynomialFitted();

    // The last load.
    LoadOutcome LastLoadOutcome() const { return LoadResult; }
    // How the loaded points were loaded; meaningful when the outcome is
    // Loaded (otherwise nothing was assembled).
    FitMethod LoadMode() const { return LoadedMode; }
    bool SplineSystemAssembled() const { return Assembled; }
    // Why the last load failed (its message or error); meaningful when the
    // outcome is Failed.
    const std::string& LoadMessage() const { return LoadReason; }
    // The x that repeats in the loaded points, when the last load found one.
    std::optional<double> RepeatedX() const { return Repeated; }

    // The last Run since the last load.
    RunOutcome LastRunOutcome() const { return RunResult; }
    // Its method, and the refusal's message or the error's text; meaningful
    // unless the outcome is None.
    FitMethod RunMethod() const { return RunWith; }
    const std::string& RunMessage() const { return RunReason; }
    // The fit the last Run made, if it made one.
    std::optional<FitMethod> LastFit() const;
    // Why there is no fit to report: the refusal, the error, or what the last
    // load did. Empty when the last Run made a fit.
    std::string NoFitReason() const;

    // A valid fit of each kind for the loaded points, whatever the last Run
    // did: SplineCoef holds the spline of the last successful spline Run, and
    // OlsCoef the polynomial (of this degree) of the last successful
    // least-squares Run.
    bool HasSpline() const { return SplineValid; }
    std::optional<int> PolynomialDegree() const { return PolynomialValid; }

private:
    // Runs body; an error that ends it goes to failed with its text, then on
    // to the caller. Either way the view hears of the change.
    template <class Body>
    void Recorded(Body& body, void (LastRun::*failed)(const std::string&)) {
        try {
            body();
        } catch (...) {
            (this->*failed)(CurrentErrorText());
            Changed();
            throw;
        }
        Changed();
    }
    void StartLoad();
    void StartRun(FitMethod method);
    void Faulted(const std::string& error);
    void Changed() const;
    // The message of the exception being handled ("" for one that is not a
    // std::exception).
    static std::string CurrentErrorText();

    LoadOutcome LoadResult = LoadOutcome::None;
    FitMethod LoadedMode = FitMethod::Spline;
    bool Assembled = false;
    std::string LoadReason;
    std::optional<double> Repeated;

    RunOutcome RunResult = RunOutcome::None;
    FitMethod RunWith = FitMethod::Spline;
    std::string RunReason;

    bool SplineValid = false;
    std::optional<int> PolynomialValid;
    int PendingDegree = 0;
};

}  // namespace curvefit
