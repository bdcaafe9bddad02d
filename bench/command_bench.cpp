// Whole user commands on the real window, on Qt's offscreen platform: each
// iteration presses the button (or changes the box's text) through the entry
// a click or an edit uses, then lets the event loop do what it does before
// the next user action, so the grid view's deferred refresh and the picture's
// repaint count too. Boxes are answered at once and recorded, as the batch
// runner does; a benchmark that meets a box it did not expect stops with an
// error. Has its own main: the window needs a QApplication.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QEvent>
#include <QTableWidget>
#include <QTemporaryDir>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/computation_state.h"
#include "ols/ols_eval.h"
#include "ols/ols_fit.h"
#include "platform/application.h"
#include "platform/qt/translation.h"
#include "platform/convert.h"
#include "spline/spline_eval.h"
#include "ui/Unit1.h"
#include "ui/chart_window.h"
#include "ui/fit_report_dialog.h"
#include "ui/import_preview_dialog.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/key_events.h"

namespace curvefit {
namespace {

constexpr int kInputPage = 0;
constexpr int kOutputPage = 1;
constexpr int kFigurePage = 2;

// The plots run over 30 units, x from 0.05 to 30.05.
constexpr double kPlotFirstX = 0.05;
constexpr double kPlotRange = 30.0;

std::string NumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// count "x,y" lines, x evenly from first to first + range.
std::string PointLines(int count, double first, double range,
                       const std::function<double(double)>& y) {
    std::string text;
    for (int k = 0; k < count; ++k) {
        const double x = first + range * k / (count - 1);
        text += NumberText(x) + "," + NumberText(y(x)) + "\n";
    }
    return text;
}

// Counts the paint events a widget receives, to check that the repaint a
// benchmark means to include did happen.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

class CommandBench {
public:
    CommandBench()
        : Modal(Boxes),
          App("curvefit_command_bench", Modal),
          State(std::make_unique<ComputationState>()) {
        State->Reset();
        Form = std::make_unique<TForm1>(App, *State);
        Form->show();
        PictureWatch = std::make_unique<PaintCounter>(*Form->Image1);
        GridWatch = std::make_unique<PaintCounter>(*Form->StringGrid->viewport());
        Settle();
        // 200 points in [-1, 1] (none at 0): the normal equations of degree
        // 199 solve without a fault.
        OlsFile = Write("ols200.txt", PointLines(kMaxPoints, -1.0, 2.0, [](double x) {
                            return std::sin(3 * x) + 0.1 * x;
                        }));
        // 51 and 200 points over the plot range.
        SplineFile = Write("spline51.txt",
                           PointLines(kMaxSplinePoints, kPlotFirstX, kPlotRange,
                                      [](double x) { return 5 + 5 * std::sin(x / 3); }));
        // 82 points over [-9, -3]: the size of Filip's set, where the
        // report's correct-digit estimate meets an ill-conditioned degree 10.
        Ols82File = Write("ols82.txt", PointLines(82, -9.0, 6.0, [](double x) {
                              return 0.8 + 0.01 * std::sin(x);
                          }));
        OlsPlotFile = Write("ols200wide.txt",
                            PointLines(kMaxPoints, kPlotFirstX, kPlotRange,
                                       [](double x) { return 5 + 5 * std::sin(x / 4); }));
    }

    // What the message loop does between two user actions: queued grid
    // refreshes, repaints.
    static void Settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void UseSpline() {
        Form->rbt1->click();
        Settle();
    }
    void UseOls() {
        Form->rbt2->click();
        Settle();
    }
    void ShowPage(int page) {
        Form->PageControl1->SetActivePageIndex(page);
        Settle();
    }
    void Load(const std::string& path) {
        Modal.AnswerNextDialog(path);
        Form->Button1->click();
        Modal.ForgetAnswers();
        Settle();
    }
    void Run() {
        Form->Button2->click();
        Settle();
    }
    // The user replaces the box's text, as a paste does: its change handler
    // runs through the guard.
    static void PasteOnly(TEdit& edit, const std::string& text) {
        edit.selectAll();
        edit.insert(QString::fromStdString(text));
    }
    static void Paste(TEdit& edit, const std::string& text) {
        PasteOnly(edit, text);
        Settle();
    }
    void SetDegree(int degree) { Paste(*Form->Edit5, std::to_string(degree)); }

    // The boxes shown since the last call, one line each.
    std::string TakeBoxes() {
        std::string shown = Boxes.str();
        Boxes.str(std::string());
        return shown;
    }

    // Stops the benchmark when a box came up; true when none did.
    bool NoBox(benchmark::State& bench) {
        const std::string shown = TakeBoxes();
        if (shown.empty()) return true;
        bench.SkipWithError(("unexpected box: " + shown).c_str());
        return false;
    }

    // The highest degree whose Run and polynomial plot on the wide points
    // show no box, or -1 when none does.
    int HighestWideDegree() {
        UseOls();
        Load(OlsPlotFile);
        ShowPage(kFigurePage);
        int found = -1;
        for (int degree = kMaxDegree; degree >= 0 && found < 0; --degree) {
            TakeBoxes();
            SetDegree(degree);
            Run();
            Form->Button6->click();
            Settle();
            if (TakeBoxes().empty()) found = degree;
        }
        ShowPage(kInputPage);
        return found;
    }

    // A path in the benchmark's scratch folder.
    std::string ScratchPath(const std::string& name) const {
        return QDir(Scratch.path()).absoluteFilePath(QString::fromStdString(name)).toStdString();
    }

    std::ostringstream Boxes;
    BatchModal Modal;
    Application App;
    std::unique_ptr<ComputationState> State;
    std::unique_ptr<TForm1> Form;
    QTemporaryDir Scratch;
    std::string OlsFile;
    std::string Ols82File;
    std::string SplineFile;
    std::string OlsPlotFile;
    std::optional<int> WideDegree;  // searched when first needed
    std::unique_ptr<PaintCounter> PictureWatch;
    std::unique_ptr<PaintCounter> GridWatch;

private:
    std::string Write(const std::string& name, const std::string& bytes) {
        const QString path = QDir(Scratch.path()).absoluteFilePath(QString::fromStdString(name));
        QFile file(path);
        const auto size = static_cast<qint64>(bytes.size());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), size) != size) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            std::exit(1);
        }
        return path.toStdString();
    }
};

CommandBench* Bench = nullptr;

constexpr double kMinTime = 0.5;

// Load of 200 points in least-squares mode, over the empty grid an earlier
// load left.
void BM_LoadOls200(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseOls();
    b.TakeBoxes();
    for (auto _ : bench) {
        b.Load(b.OlsFile);
        if (!b.NoBox(bench)) break;
    }
}
BENCHMARK(BM_LoadOls200)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// The same load after a Run (degree 1, a 2 x 3 table): the grid grows back to
// 300 x 301 and the view follows. A load right after a load finds the grid
// empty at that size already and has nothing to refresh.
void BM_LoadOls200AfterRun(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.OlsFile);
    b.SetDegree(1);
    b.TakeBoxes();
    for (auto _ : bench) {
        bench.PauseTiming();
        b.Run();
        if (!b.NoBox(bench)) break;
        bench.ResumeTiming();
        b.Load(b.OlsFile);
        if (!b.NoBox(bench)) break;
    }
}
BENCHMARK(BM_LoadOls200AfterRun)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// Spline-mode load of 51 points: read, sort, assemble, show the system
// (40,600 cells) in the grid.
void BM_LoadSpline51(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseSpline();
    b.TakeBoxes();
    for (auto _ : bench) {
        b.Load(b.SplineFile);
        if (!b.NoBox(bench)) break;
    }
}
BENCHMARK(BM_LoadSpline51)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// Paste Points in least-squares mode with 200 rows on the clipboard as a
// spreadsheet puts them there (tab-separated, CRLF, a header): the text
// recognised and read, then the load, over the empty grid an earlier load
// left.
void BM_PastePoints200(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseOls();
    QString rows = QStringLiteral("x\ty\r\n");
    for (int k = 0; k < kMaxPoints; ++k)
        rows += QStringLiteral("%1\t%2\r\n").arg(-1 + 2.0 * k / (kMaxPoints - 1), 0, 'g', 17).arg(std::sin(3.0 * k), 0, 'g', 17);
    QGuiApplication::clipboard()->setText(rows);
    b.TakeBoxes();
    for (auto _ : bench) {
        b.Form->PastePointsAction->trigger();
        CommandBench::Settle();
        if (!b.NoBox(bench)) break;
    }
    if (b.State->PointCount != kMaxPoints) bench.SkipWithError("the 200 points were not loaded");
}
BENCHMARK(BM_PastePoints200)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// Import... of a 100 MB file up to its preview on screen: the file dialog
// answered, the start of the file recognised, the dialog built, shown and
// painted; then it is cancelled (outside the time).
void BM_ImportPreview100MB(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    const std::string path = b.ScratchPath("huge.csv");
    {
        std::ofstream file(path, std::ios::binary);
        std::string block = "time,value\n";
        while (block.size() < (1 << 20)) block += "12.5,-3.25e-2\n";
        for (int i = 0; i < 100; ++i) file << block;
    }
    std::unique_ptr<ImportPreviewDialog> shown;
    int paints = 0;
    const auto keep = b.Form->ConfirmImport;
    b.Form->ConfirmImport = [&](const std::string& fileName, const DelimitedPreview& preview) {
        shown = std::make_unique<ImportPreviewDialog>(fileName, preview, b.Form.get());
        PaintCounter painted(*shown->Rows->viewport());
        shown->show();
        CommandBench::Settle();
        paints += painted.Count > 0 ? 1 : 0;
        return std::optional<ColumnChoice>();
    };
    b.TakeBoxes();
    for (auto _ : bench) {
        b.Modal.AnswerNextDialog(path);
        b.Form->ImportAction->trigger();
        bench.PauseTiming();
        b.Modal.ForgetAnswers();
        shown.reset();
        CommandBench::Settle();
        bench.ResumeTiming();
        if (!b.NoBox(bench)) break;
    }
    b.Form->ConfirmImport = keep;
    std::remove(path.c_str());
    if (paints < bench.iterations()) bench.SkipWithError("the preview was not painted every time");
}
BENCHMARK(BM_ImportPreview100MB)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// Spline Run at 51 points, each right after a load: clear 500 x 500, solve,
// show the eliminated system, the 5 x 51 table.
void BM_RunSpline51(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseSpline();
    b.SetDegree(1);
    for (auto _ : bench) {
        bench.PauseTiming();
        b.Load(b.SplineFile);
        b.TakeBoxes();
        bench.ResumeTiming();
        b.Run();
        if (!b.NoBox(bench)) break;
    }
}
BENCHMARK(BM_RunSpline51)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// Least-squares Run at degree 199 on 200 points in [-1, 1].
void BM_RunOls199(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.OlsFile);
    b.SetDegree(kMaxDegree);
    b.TakeBoxes();
    for (auto _ : bench) {
        b.Run();
        if (!b.NoBox(bench)) break;
    }
    bench.counters["degree"] = b.State->OlsDegree;
}
BENCHMARK(BM_RunOls199)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// The fault path: degree 199 on the points of the plot range (x up to
// 30.05), where x^398 overflows: one "pow: OVERFLOW error" report, then the
// error box of the fault.
void BM_RunOls199Overflow(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.OlsPlotFile);
    b.SetDegree(kMaxDegree);
    b.TakeBoxes();
    for (auto _ : bench) {
        b.Run();
        if (b.TakeBoxes().empty()) {
            bench.SkipWithError("the overflow raised no box");
            break;
        }
    }
}
BENCHMARK(BM_RunOls199Overflow)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// A least-squares Run with the degree box empty: the grid is left cleared at
// 500 x 500 and the message comes up, so the grid view refreshes at its
// largest. Each starts from the 2 x 3 table of a Run at degree 1 (a Run
// right after this one would find the grid cleared already).
void BM_RunOlsNoDegree(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.OlsFile);
    b.TakeBoxes();
    const std::string expected = "message: " + kDegreeMissingMessage + "\n";
    for (auto _ : bench) {
        bench.PauseTiming();
        b.SetDegree(1);
        b.Run();
        CommandBench::Paste(*b.Form->Edit5, "");
        if (!b.NoBox(bench)) break;
        bench.ResumeTiming();
        b.Run();
        if (b.TakeBoxes() != expected) {
            bench.SkipWithError("the degree message did not come up");
            break;
        }
    }
    const GridModel& grid = b.Form->StringGrid->Model();
    if (!bench.error_occurred() && (grid.ColCount() != 500 || grid.RowCount() != 500))
        bench.SkipWithError("the grid is not 500 x 500");
}
BENCHMARK(BM_RunOlsNoDegree)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// Not a command but the click on the tab "Output Table": the page comes up
// and the grid paints what is in view. 0: after a spline load (the system,
// 202 x 201 cells, 40,600 of them numbers); 1: after a least-squares Run with
// the degree box empty (500 x 500, all empty).
void BM_ShowOutputTable(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    if (bench.range(0) == 0) {
        b.UseSpline();
        b.Load(b.SplineFile);
    } else {
        b.UseOls();
        b.Load(b.OlsFile);
        CommandBench::Paste(*b.Form->Edit5, "");
        b.Run();
        b.TakeBoxes();  // the degree message
    }
    if (!b.NoBox(bench)) return;
    const int paintsBefore = b.GridWatch->Count;
    for (auto _ : bench) {
        bench.PauseTiming();
        b.ShowPage(kInputPage);
        bench.ResumeTiming();
        b.ShowPage(kOutputPage);
    }
    if (b.GridWatch->Count - paintsBefore < bench.iterations())
        bench.SkipWithError("the grid was not painted every time");
    b.ShowPage(kInputPage);
}
BENCHMARK(BM_ShowOutputTable)
    ->ArgName("cleared500")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->MinTime(kMinTime)
    ->Unit(benchmark::kMillisecond);

// Ctrl+A, then Ctrl+C on the biggest table, the spline system after a load
// of 51 points (202 x 201 cells with the header row and column): select the
// used area, put its 40,602 texts on the clipboard as tab-separated lines,
// repaint the selection.
void BM_CopyTableSpline51(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseSpline();
    b.Load(b.SplineFile);
    if (!b.NoBox(bench)) return;
    b.ShowPage(kOutputPage);
    TStringGrid& grid = *b.Form->StringGrid;
    for (auto _ : bench) {
        SendCharacter(grid, 1);  // Ctrl+A
        SendCharacter(grid, 3);  // Ctrl+C
        CommandBench::Settle();
    }
    if (QGuiApplication::clipboard()->text().count(QLatin1Char('\n')) != 201)
        bench.SkipWithError("the clipboard does not hold the 201 rows");
    b.ShowPage(kInputPage);
}
BENCHMARK(BM_CopyTableSpline51)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// "Save Table As..." of the same table: the used area as CSV, written to a
// temporary file, flushed to disk and renamed over the chosen name.
void BM_SaveTableSpline51(benchmark::State& bench) {
    CommandBench& b = *Bench;
    b.ShowPage(kInputPage);
    b.UseSpline();
    b.Load(b.SplineFile);
    if (!b.NoBox(bench)) return;
    b.ShowPage(kOutputPage);
    const std::string path = b.ScratchPath("table.csv");
    for (auto _ : bench) {
        b.Modal.AnswerNextDialog(path);
        b.Form->StringGrid->SaveTableCommand();
        b.Modal.ForgetAnswers();
        CommandBench::Settle();
        if (!b.NoBox(bench)) break;
    }
    if (QFileInfo(QString::fromStdString(path)).size() < 40602)
        bench.SkipWithError("the table was not saved");
    b.ShowPage(kInputPage);
}
BENCHMARK(BM_SaveTableSpline51)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// The spline solved at 51 points, for the spline keystrokes.
void SolveSpline51(CommandBench& b) {
    b.ShowPage(kInputPage);
    b.UseSpline();
    b.Load(b.SplineFile);
    b.SetDegree(1);
    b.Run();
}

// The polynomial of degree 199 fitted, for the polynomial keystrokes.
void FitOls199(CommandBench& b) {
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.OlsFile);
    b.SetDegree(kMaxDegree);
    b.Run();
}

void FitOls10On82(CommandBench& b) {
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.Ols82File);
    b.SetDegree(10);
    b.Run();
}

// "Fit Report..." with its window open, after a least-squares Run at degree
// 199 on 200 points (0), a spline Run at 51 points (1), or a least-squares
// Run at degree 10 on 82 points (2): the report computed (residuals, the
// correct digits with their estimate, the standard errors) and its grids
// filled and fitted to their texts, then repainted.
void BM_FitReport(benchmark::State& bench) {
    CommandBench& b = *Bench;
    if (bench.range(0) == 0)
        FitOls199(b);
    else if (bench.range(0) == 1)
        SolveSpline51(b);
    else
        FitOls10On82(b);
    if (!b.NoBox(bench)) return;
    b.Form->ShowFitReport();
    CommandBench::Settle();
    for (auto _ : bench) {
        b.Form->FitReportAction->trigger();
        CommandBench::Settle();
    }
    if (!b.NoBox(bench)) return;
    b.Form->ReportWindow()->hide();
    CommandBench::Settle();
}
BENCHMARK(BM_FitReport)
    ->ArgName("case")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->MinTime(kMinTime)
    ->Unit(benchmark::kMillisecond);

// One keystroke's change of an input box: the paste runs the change handler
// through the guard, which sets the result box; then both boxes repaint. The counters split the
// time into the handler and the repaint.
void KeystrokeBench(benchmark::State& bench, TEdit& input, TEdit& result,
                    const std::string (&texts)[2]) {
    using Clock = std::chrono::steady_clock;
    CommandBench& b = *Bench;
    if (!b.NoBox(bench)) return;
    PaintCounter resultPaints(result);
    std::chrono::duration<double> handler{0}, repaint{0};
    for (auto _ : bench) {
        // Whichever text the box does not hold, so that this is a change.
        const std::string& text = input.Text() == texts[0] ? texts[1] : texts[0];
        const auto t0 = Clock::now();
        CommandBench::PasteOnly(input, text);
        const auto t1 = Clock::now();
        CommandBench::Settle();
        const auto t2 = Clock::now();
        handler += t1 - t0;
        repaint += t2 - t1;
        if (result.Text().empty()) {
            bench.SkipWithError("no value shown");
            break;
        }
    }
    if (bench.error_occurred() || !b.NoBox(bench)) return;
    const double n = static_cast<double>(bench.iterations());
    bench.counters["handler_us"] = 1e6 * handler.count() / n;
    bench.counters["repaint_us"] = 1e6 * repaint.count() / n;
    if (resultPaints.Count < bench.iterations())
        bench.SkipWithError("the result box was not repainted after every keystroke");
}

// Edit6Change with the spline of 51 points solved.
void BM_Edit6Change(benchmark::State& bench) {
    CommandBench& b = *Bench;
    SolveSpline51(b);
    const std::string texts[] = {"12.3", "12.35"};
    KeystrokeBench(bench, *b.Form->Edit6, *b.Form->Edit9, texts);
}
BENCHMARK(BM_Edit6Change)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMicrosecond);

// The same evaluation without the window: text in, text out.
void BM_SplineResultText(benchmark::State& bench) {
    CommandBench& b = *Bench;
    SolveSpline51(b);
    if (!b.NoBox(bench)) return;
    const std::string input = "12.3";
    for (auto _ : bench) {
        std::string shown = SplineResultText(SplineFigureOf(*b.State), input);
        benchmark::DoNotOptimize(shown);
    }
    if (SplineResultText(SplineFigureOf(*b.State), input).empty()) bench.SkipWithError("no spline value");
}
BENCHMARK(BM_SplineResultText)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMicrosecond);

// Edit7Change with the polynomial of degree 199 fitted.
void BM_Edit7Change(benchmark::State& bench) {
    CommandBench& b = *Bench;
    FitOls199(b);
    const std::string texts[] = {"0.5", "0.55"};
    KeystrokeBench(bench, *b.Form->Edit7, *b.Form->Edit10, texts);
    bench.counters["degree"] = b.State->OlsDegree;
}
BENCHMARK(BM_Edit7Change)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMicrosecond);

// The same evaluation without the window, degree 199.
void BM_PolynomialResultText(benchmark::State& bench) {
    CommandBench& b = *Bench;
    FitOls199(b);
    if (!b.NoBox(bench)) return;
    const std::string input = "0.5";
    for (auto _ : bench) {
        std::string shown = PolynomialResultText(PolynomialFigureOf(*b.State), input);
        benchmark::DoNotOptimize(shown);
    }
    bench.counters["degree"] = b.State->OlsDegree;
}
BENCHMARK(BM_PolynomialResultText)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMicrosecond);

// Presses a plot button and lets the picture repaint, each iteration.
void PlotBench(benchmark::State& bench, TButton& button) {
    CommandBench& b = *Bench;
    const int paintsBefore = b.PictureWatch->Count;
    for (auto _ : bench) {
        button.click();
        CommandBench::Settle();
        if (!b.NoBox(bench)) return;
    }
    if (b.PictureWatch->Count - paintsBefore < bench.iterations())
        bench.SkipWithError("the picture was not repainted after every plot");
}

// Start-up's share of the translations: the language's .qm loaded from the
// program's resources and installed (and taken out again for the next
// round). Within the 10 ms the start-up may grow by.
void BM_UseLanguage(benchmark::State& bench) {
    const Language language = bench.range(0) == 0 ? Language::English : Language::TraditionalChinese;
    for (auto _ : bench) {
        UseLanguage(language);
        UseLanguage(Language::Source);
    }
    bench.SetLabel(bench.range(0) == 0 ? "en" : "zh_TW");
}
BENCHMARK(BM_UseLanguage)->Arg(0)->Arg(1)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMicrosecond);

// The spline plot over 30 units (51 points, about 301 samples), with the
// picture's repaint.
void BM_PlotSpline30(benchmark::State& bench) {
    CommandBench& b = *Bench;
    SolveSpline51(b);
    b.ShowPage(kFigurePage);
    if (!b.NoBox(bench)) return;
    PlotBench(bench, *b.Form->Button5);
}
BENCHMARK(BM_PlotSpline30)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// The polynomial plot over 30 units (200 points) at the highest degree that
// fits and plots there without a fault (x^398 overflows for degree 199).
void BM_PlotPolynomial30(benchmark::State& bench) {
    CommandBench& b = *Bench;
    // Searched here, not at start-up, so that runs filtered to other
    // benchmarks do not pay for it.
    if (!b.WideDegree) b.WideDegree = b.HighestWideDegree();
    if (*b.WideDegree < 0) {
        bench.SkipWithError("no degree fits the plot range");
        return;
    }
    b.ShowPage(kInputPage);
    b.UseOls();
    b.Load(b.OlsPlotFile);
    b.SetDegree(*b.WideDegree);
    b.Run();
    b.ShowPage(kFigurePage);
    if (!b.NoBox(bench)) return;
    PlotBench(bench, *b.Form->Button6);
    bench.counters["degree"] = b.State->OlsDegree;
}
BENCHMARK(BM_PlotPolynomial30)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);

// The polynomial plot at degree 199 over 30 units: the fit of degree 199
// (on the points in [-1, 1]) with the x range then widened to the plot range
// in the state directly, since no data over 30 units fits degree 199. The
// coefficients are scaled so that every sample stays finite; the work per
// sample (200 powers and terms) is that of degree 199.
void BM_PlotPolynomial199Range30(benchmark::State& bench) {
    CommandBench& b = *Bench;
    FitOls199(b);
    if (!b.NoBox(bench)) return;
    ComputationState& state = *b.State;
    const double last = kPlotFirstX + kPlotRange;
    for (int i = 0; i <= kMaxDegree; ++i) state.OlsCoef[i] = std::pow(last, -i) / (i + 1);
    state.PointTable[0][0] = kPlotFirstX;
    state.PointTable[state.PointCount - 1][0] = last;
    b.ShowPage(kFigurePage);
    PlotBench(bench, *b.Form->Button6);
    bench.counters["degree"] = state.OlsDegree;
    // Leave a loaded state behind for whatever runs next.
    b.ShowPage(kInputPage);
    b.Load(b.OlsFile);
    b.TakeBoxes();
}
BENCHMARK(BM_PlotPolynomial199Range30)
    ->UseRealTime()
    ->MinTime(kMinTime)
    ->Unit(benchmark::kMillisecond);

// The chart window at capacity: 200 points in [-1, 1] with the polynomial
// of degree 199 and its residual pane (0), or 51 points with the spline and
// the polynomial of degree 50 over them (1).
bool ChartAtCapacity(CommandBench& b, int which, benchmark::State& bench) {
    if (which == 0) {
        FitOls199(b);
    } else {
        SolveSpline51(b);
        b.UseOls();
        b.SetDegree(kMaxSplinePoints - 1);
        b.Run();
    }
    if (!b.NoBox(bench)) return false;
    const LastRun& last = b.Form->LastRunRecord();
    if (!last.PolynomialDegree() || (which == 1 && !last.HasSpline())) {
        bench.SkipWithError("the fits are not there");
        return false;
    }
    return true;
}

// Resident memory in MB (VmRSS).
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// What the chart window adds to the process's resident memory: before its
// first opening, and after it was opened at capacity (both fits, 51 points),
// zoomed, panned, copied to the clipboard and refreshed. Measured once, at
// the first chart window the process makes (so this comes before the other
// chart benchmarks); repetitions report the same figures.
void BM_ChartMemory(benchmark::State& bench) {
    CommandBench& b = *Bench;
    static std::optional<std::pair<double, double>> measured;
    if (!measured && b.Form->ChartView()) {
        bench.SkipWithError("a chart window was made before: run this benchmark first or alone");
        return;
    }
    for (auto _ : bench) {
        if (measured) continue;
        bench.PauseTiming();
        if (!ChartAtCapacity(b, 1, bench)) return;
        CommandBench::Settle();
        const double before = ResidentMb();
        bench.ResumeTiming();
        b.Form->ChartAction->trigger();
        CommandBench::Settle();
        ChartWindow& chart = *b.Form->ChartView();
        for (int i = 0; i < 10; ++i) {
            chart.ZoomBy(1.25);
            chart.PanBy(0.05, 0.05);
            CommandBench::Settle();
        }
        chart.CopyChart();
        chart.SourceChanged(true);
        CommandBench::Settle();
        measured = std::pair{before, ResidentMb() - before};
        chart.close();
        CommandBench::Settle();
    }
    if (!measured) return;
    bench.counters["rss_before_mb"] = measured->first;
    bench.counters["rss_added_mb"] = measured->second;
}
BENCHMARK(BM_ChartMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every chart benchmark runs at both capacities.
void AtBothCapacities(benchmark::internal::Benchmark* run) {
    run->ArgName("spline51")->Arg(0)->Arg(1)->UseRealTime()->MinTime(kMinTime)->Unit(benchmark::kMillisecond);
}

// The chart window opened at the benchmark's capacity, and a count of its
// paints; nothing when the fits could not be made.
ChartWindow* OpenChartAtCapacity(benchmark::State& bench) {
    CommandBench& b = *Bench;
    if (!ChartAtCapacity(b, static_cast<int>(bench.range(0)), bench)) return nullptr;
    b.Form->ChartAction->trigger();
    CommandBench::Settle();
    return b.Form->ChartView();
}

// After the timed loop: every iteration painted, no box came up; the
// window closed again at its whole chart.
void CloseChart(benchmark::State& bench, ChartWindow& chart, const PaintCounter& paints) {
    if (paints.Count < bench.iterations()) bench.SkipWithError("the chart was not painted every time");
    Bench->NoBox(bench);
    chart.ResetView();
    chart.close();
    CommandBench::Settle();
}

// Opening the chart window (Ctrl+G) at capacity: the points, the curves
// sampled across the plot, the residuals, Qt Charts' layout and the paint.
// The window is created once; each iteration opens it after it was closed.
void BM_ChartOpen(benchmark::State& bench) {
    CommandBench& b = *Bench;
    ChartWindow* window = OpenChartAtCapacity(bench);
    if (!window) return;
    ChartWindow& chart = *window;
    PaintCounter paints(*chart.Canvas->viewport());
    for (auto _ : bench) {
        bench.PauseTiming();
        chart.close();
        CommandBench::Settle();
        bench.ResumeTiming();
        b.Form->ChartAction->trigger();
        CommandBench::Settle();
    }
    bench.counters["samples"] = static_cast<double>(chart.Frame()->Polynomial->Samples);
    CloseChart(bench, chart, paints);
}
BENCHMARK(BM_ChartOpen)->Apply(AtBothCapacities);

// The open chart brought up to date, as after every load and Run step.
void BM_ChartRefresh(benchmark::State& bench) {
    ChartWindow* window = OpenChartAtCapacity(bench);
    if (!window) return;
    PaintCounter paints(*window->Canvas->viewport());
    for (auto _ : bench) {
        window->SourceChanged(false);
        CommandBench::Settle();
    }
    CloseChart(bench, *window, paints);
}
BENCHMARK(BM_ChartRefresh)->Apply(AtBothCapacities);

// One zoom step (a wheel notch or +/-) or one pan step (an arrow key) at
// capacity: the curves sampled afresh for the new view, the axes, the paint.
// The counters split the time into the step (sampling, series, axes,
// layout) and the paint that follows.
void ChartStepBench(benchmark::State& bench, const std::function<void(ChartWindow&, bool)>& step) {
    using Clock = std::chrono::steady_clock;
    ChartWindow* window = OpenChartAtCapacity(bench);
    if (!window) return;
    ChartWindow& chart = *window;
    PaintCounter paints(*chart.Canvas->viewport());
    bool forth = true;
    std::chrono::duration<double> stepping{0}, painting{0};
    for (auto _ : bench) {
        const auto t0 = Clock::now();
        step(chart, forth);
        forth = !forth;
        const auto t1 = Clock::now();
        CommandBench::Settle();
        stepping += t1 - t0;
        painting += Clock::now() - t1;
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["step_ms"] = 1e3 * stepping.count() / n;
    bench.counters["paint_ms"] = 1e3 * painting.count() / n;
    CloseChart(bench, chart, paints);
}

void BM_ChartZoom(benchmark::State& bench) {
    ChartStepBench(bench, [](ChartWindow& chart, bool in) { chart.ZoomBy(in ? 1.25 : 0.8); });
}
BENCHMARK(BM_ChartZoom)->Apply(AtBothCapacities);

void BM_ChartPan(benchmark::State& bench) {
    ChartStepBench(bench, [](ChartWindow& chart, bool right) { chart.PanBy(right ? 0.1 : -0.1, 0); });
}
BENCHMARK(BM_ChartPan)->Apply(AtBothCapacities);


}  // namespace
}  // namespace curvefit

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    curvefit::SetDecimalSeparator('.');
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    curvefit::CommandBench bench;
    curvefit::Bench = &bench;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    curvefit::Bench = nullptr;
    return 0;
}
