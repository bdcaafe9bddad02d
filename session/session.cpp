/*
 * Carries out the window's commands against the shared ComputationState, touching the window only
 * through SessionView and ModalInteraction. The three load commands each read their points whole
 * first, then pass them to LoadTextPoints, which resets, names, stores and finishes the load
 * inside Last.Load. Run hands RunSteps to Last.Run. Refusals are recorded in Last before their
 * message box is shown.
 */
#include "session/session.h"

#include <cstdint>
#include <optional>

#include "dataset/delimited_text.h"
#include "ols/ols_eval.h"
#include "ols/ols_fit.h"
#include "platform/byte_source.h"
#include "platform/convert.h"
#include "platform/display_text.h"
#include "platform/exception.h"
#include "platform/line_list.h"
#include "plot/curve_plot.h"
#include "report/last_run_report.h"
#include "spline/assembly.h"
#include "spline/spline_eval.h"
#include "spline/spline_run.h"

namespace curvefit {

// An Exception from opening or scanning the file becomes a LoadProblem holding its message, rather
// than leaving this function.
std::optional<LoadProblem> ImportFileProblem(const std::string& fileName, const DelimitedLayout& layout,
                                             ColumnChoice columns) {
    try {
        FileByteSource source(fileName);
        return FindLoadProblem(source, "file", layout, columns);
    } catch (const Exception& error) {
        return LoadProblem{0, error.message()};
    }
}

Session::Session(ComputationState& state, SessionView& view, ModalInteraction& modal)
    : State(state), View(view), Modal(modal) {}

void Session::LoadFile() {
    // Asked, read and converted whole before anything changes, as Import...
    // and Paste Points are: a Cancel, a file that cannot be read, one of too
    // many lines or one with a line that is not a point leaves the points,
    // the fits, the grid and every box as they were.
    const std::optional<std::string> fileName = View.ChoosePointFile();
    if (!fileName) return;
    const LineList lines = ReadPointLines(*fileName);
    // The line count is checked before parsing, so an overlong file is refused without its lines
    // being converted.
    if (ExceedsPointCapacity(lines)) {
        ShowMessage(kTooManyLinesMessage);
        return;
    }
    LoadTextPoints(*fileName, ParsePoints(lines));
}

// Called only from inside Last.Load, after the new points are already read.
void Session::ResetForLoad() {
    State.Reset();
    ClearGridForLoad(View.Grid());
}

void Session::LoadReadPoints() {
    // Sorting first makes rows 0 and n-1 the smallest and largest x for Edit2 and Edit3, and puts
    // the spline's knots in order.
    SortPointsByX(State);
    const std::optional<double> repeated = RepeatedX(State);
    if (repeated) {
        // The record gets the translated message and the repeated x before the message box
        // appears.
        Last.RepeatedXLoaded(Translate("Messages", kRepeatedXMessage), *repeated);
        ShowMessage(kRepeatedXMessage);
    }
    // Even after the message the boxes show the points now loaded: later
    // commands work on them.
    const int n = State.PointCount;
    View.SetText(Box::Edit2, FloatToStr(State.PointTable[0][0]));
    View.SetText(Box::Edit3, n > 0 ? FloatToStr(State.PointTable[n - 1][0]) : "0");
    View.SetText(Box::Edit4, IntToStr(n));
    // Not for a spline: its equations need distinct x.
    if (repeated) return;
    const bool spline = View.Chosen(FitMethod::Spline);
    bool assembled = false;
    // More than kMaxSplinePoints gets a message but no system; 0 or 1 point gets neither. The load
    // is then recorded with assembled false.
    if (spline && n > kMaxSplinePoints) {
        // The points stay loaded for a fit; only the spline cannot take them.
        ShowMessage(kSplineTooManyPointsMessage);
    } else if (spline && n >= 2) {
        AssembleSplineSystem(State);
        ShowSplineSystem(State, View.Grid());
        assembled = true;
    }
    Last.PointsLoaded(spline ? FitMethod::Spline : FitMethod::LeastSquares, assembled);
}

void Session::LoadTextPoints(const std::string& name, const std::vector<DataPoint>& points) {
    // Every load runs as the callback of Last.Load, so the record sees the reset, the boxes and
    // the spline system in one step.
    Last.Load([&] {
        ResetForLoad();
        View.SetText(Box::Edit1, FileNameForDisplay(name));
        StorePoints(points, State);
        LoadReadPoints();
    });
}

void Session::PastePoints(const std::string& clipboardText) {
    // Read and checked whole before anything changes: a clipboard that
    // gives no points leaves everything as it was.
    if (clipboardText.empty()) throw Exception(Translate("Session", "The clipboard holds no text"));
    // Layout recognition reads one source; a fresh source over the same text reads the points from
    // the start.
    TextByteSource layoutSource(clipboardText);
    // 0 preview rows: only the layout is wanted from this pass.
    const DelimitedLayout layout = RecogniseDelimitedText(layoutSource, "clipboard", 0).Layout;
    TextByteSource pointSource(clipboardText);
    const std::vector<DataPoint> points =
        ReadDelimitedPoints(pointSource, "clipboard", layout, {layout.XColumn, layout.YColumn});
    LoadTextPoints(Translate("Session", kClipboardName), points);
}

void Session::ImportPoints() {
    const std::optional<std::string> fileName = Modal.OpenFile(kImportFileFilter);
    if (!fileName) return;
    DelimitedPreview preview;
    {
        FileByteSource start(*fileName);
        preview = RecogniseDelimitedText(start, "file", kImportPreviewRows);
    }
    const std::optional<ColumnChoice> columns = View.ChooseColumns(*fileName, preview);
    if (!columns) return;
    FileByteSource whole(*fileName);
    const std::vector<DataPoint> points = ReadDelimitedPoints(whole, "file", preview.Layout, *columns);
    LoadTextPoints(*fileName, points);
}

void Session::Run() {
    // The method is fixed when Run starts and handed to both the record and the steps.
    const FitMethod method = View.Chosen(FitMethod::Spline) ? FitMethod::Spline : FitMethod::LeastSquares;
    Last.Run(method, [this, method] { RunSteps(method); });
}

void Session::RunSteps(FitMethod method) {
    GridModel& grid = View.Grid();
    // The grid is cleared before any refusal, so a refused Run leaves it empty.
    ClearGridForRun(grid);
    if (method == FitMethod::Spline) {
        if (const std::optional<std::string> refusal = SplineRunRefusal(State)) {
            RefuseRun(*refusal);
            return;
        }
        Last.SolvingSpline();
        SolveSplineAndShow(State, grid);
        Last.SplineSolved();
    }
    // After a spline the Run's outcome is the spline, whatever the degree.
    const std::string text = View.Text(Box::Edit5);
    // In spline mode too the degree is read and checked, so a missing or out-of-range degree is
    // refused and recorded after the spline is already shown.
    if (text.empty()) {
        RefuseRun(kDegreeMissingMessage);
        return;
    }
    // Text that StrToInt cannot convert ends the Run here as an error.
    const std::int32_t degree = StrToInt(text);
    if (degree < 0 || degree > kMaxDegree) {
        RefuseRun(kDegreeRangeMessage);
        return;
    }
    // The degree is stored before the method check, so a spline Run also sets OlsDegree.
    State.OlsDegree = degree;
    if (View.Chosen(FitMethod::LeastSquares)) {
        if (const std::optional<std::string> refusal = FitRefusal(State, degree)) {
            RefuseRun(*refusal);
            return;
        }
        Last.FittingPolynomial(degree);
        FitLeastSquaresAndShow(State, grid);
        Last.PolynomialFitted();
    }
}

// Each SetText fires that box's change handler, so emptying Edit6 runs the spline evaluation with
// empty input, which writes an empty Edit9.
void Session::Refresh() {
    for (const BoxDesign& box : kBoxes)
        if (!box.ReadOnly) View.SetText(box.Id, "");
}

// The typed x is read at each call; the result is empty for no input, a lone minus, no spline, or
// an x beyond the end knots' tolerances.
void Session::ShowSplineValue() { View.SetText(Box::Edit9, SplineResultText(SplineFigureOf(State), View.Text(Box::Edit6))); }

void Session::ShowPolynomialValue() {
    View.SetText(Box::Edit10, PolynomialResultText(PolynomialFigureOf(State), View.Text(Box::Edit7)));
}

void Session::PlotSpline(Canvas& canvas) const { curvefit::PlotSpline(SplineFigureOf(State), canvas); }

void Session::PlotPolynomial(Canvas& canvas) const { curvefit::PlotPolynomial(PolynomialFigureOf(State), LoadedPoints(State), canvas); }

std::vector<std::string> Session::ReportLines() const { return LastRunReportLines(Last, State); }

ReportTable Session::Report() const { return LastRunReportTable(Last, State); }

void Session::ForgetAll() {
    State.Reset();
    State.OlsDegree = 0;
    // OnChange is moved out and back so that replacing Last with a fresh record keeps its
    // listener.
    std::function<void()> onChange = std::move(Last.OnChange);
    Last = LastRun();
    Last.OnChange = std::move(onChange);
}

void Session::RefuseRun(const std::string& message) {
    // Translated once, so the record and the message box carry the same text.
    const std::string shown = Translate("Messages", message);
    Last.Refused(shown);
    Modal.ShowMessage(shown);
}

// Unlike RefuseRun, nothing is recorded in Last.
void Session::ShowMessage(const std::string& message) { Modal.ShowMessage(Translate("Messages", message)); }

}  // namespace curvefit
