// The window's commands without the window: the load through each of its
// three doors ("...", Paste Points, Import...), Run, Refresh, the two
// evaluations and the two plots, with the record of the last load and Run.
//
// A command reads and writes the boxes through SessionView one text at a
// time, in the order the command gives them, so a change handler that a text
// fires runs inside that write (Refresh empties Edit6 and so evaluates the
// spline before it empties Edit7). Message boxes and power reports come up
// where the command meets them. An error (a failed conversion, a file that
// cannot be read, a floating-point fault) ends the command where it stands:
// what it wrote so far, to the boxes, the grid and the state, stays.
//
// Every message a command shows, and every step of a load, is here; the
// window only reads its widgets, calls a command and lets it write back.
#pragma once

#include <string>
#include <vector>

#include "core/computation_state.h"
#include "dataset/point_file.h"
#include "platform/canvas.h"
#include "platform/modal.h"
#include "platform/translate.h"
#include "report/last_run.h"
#include "report/report_table.h"
#include "session/session_view.h"

namespace curvefit {

// The files Import... offers; any other may be chosen too.
inline const std::string kImportFileFilter = TranslatableText(
    "FileDialog", "Delimited text (*.csv *.tsv *.txt *.dat)|*.csv;*.tsv;*.txt;*.dat|All files (*)|*");
// The data rows the preview of Import... shows.
constexpr int kImportPreviewRows = 20;
// The name box's text after Paste Points (translated when shown).
inline const std::string kClipboardName = TranslatableText("Session", "(clipboard)");

// What loading the file with these columns would raise, as the preview
// marks it before OK: the first bad row, a row of another column count, too
// many rows, a file no longer readable.
std::optional<LoadProblem> ImportFileProblem(const std::string& fileName, const DelimitedLayout& layout,
                                             ColumnChoice columns);

class Session {
public:
    // state: normally GlobalState(). The view and the modal interaction are
    // asked only while a command runs.
    Session(ComputationState& state, SessionView& view, ModalInteraction& modal);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // "...": asks for a file, reads its "x,y" lines whole, then resets the
    // state, empties the grid and loads them. A Cancel, or a file refused,
    // changes nothing.
    void LoadFile();
    // Paste Points: the clipboard's text (UTF-8), its layout recognised and
    // its points read whole before anything changes, then loaded as "..."
    // loads a file, under the name "(clipboard)".
    void PastePoints(const std::string& clipboardText);
    // Import...: a file dialog, the preview, then the same load. A file that
    // cannot be read or recognised, or a Cancel, changes nothing.
    void ImportPoints();

    // Run: the spline solved and tabulated in spline mode, the degree read,
    // the polynomial fitted and tabulated in least-squares mode.
    void Run();
    // Refresh: empties every box the user types into, in the table's order.
    void Refresh();
    // The change handlers of the two input boxes: the fit's value at the
    // typed x into the matching result box.
    void ShowSplineValue();
    void ShowPolynomialValue();
    // The plot buttons: axes and the curve, drawn over what is there.
    void PlotSpline(Canvas& canvas) const;
    void PlotPolynomial(Canvas& canvas) const;

    // What the last load and Run did, and which fits are valid. Its OnChange
    // hears of every step.
    const LastRun& Record() const { return Last; }
    LastRun& Record() { return Last; }
    // The fit report of the last Run, as lines and as a table; only reads.
    std::vector<std::string> ReportLines() const;
    ReportTable Report() const;

    // Back to the start: the state zero (the degree too), no load and no Run
    // recorded. The record's OnChange stays.
    void ForgetAll();

private:
    // What every load does first: the state reset and the grid emptied.
    void ResetForLoad();
    // What every load does once the points are in PointTable and counted:
    // ordering, the repeated-x test, count and range, the spline system in
    // spline mode, and how the load ended.
    void LoadReadPoints();
    // Every load, once its points are read whole: loaded under the name the
    // name box shows.
    void LoadTextPoints(const std::string& name, const std::vector<DataPoint>& points);
    void RunSteps(FitMethod method);
    // One of the program's messages (a constant marked in the context
    // "Messages"), in the user's language: recorded as why the Run ended,
    // then shown.
    void RefuseRun(const std::string& message);
    void ShowMessage(const std::string& message);

    ComputationState& State;
    SessionView& View;
    ModalInteraction& Modal;
    LastRun Last;
};

}  // namespace curvefit
