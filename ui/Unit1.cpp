#include "ui/Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QDropEvent>
#include <QMetaObject>
#include <QPalette>

#include "platform/qt/event_guard.h"

#include "dataset/point_file.h"
#include "ols/ols_eval.h"
#include "ols/ols_fit.h"
#include "platform/absolute_path.h"
#include "platform/byte_source.h"
#include "platform/convert.h"
#include "platform/display_text.h"
#include "platform/exception.h"
#include "platform/line_list.h"
#include "plot/curve_plot.h"
#include "spline/assembly.h"
#include "spline/spline_eval.h"
#include "spline/spline_run.h"
#include "report/last_run_report.h"
#include "plot/chart_source.h"
#include "ui/chart_window.h"
#include "ui/fit_report_dialog.h"
#include "ui/window_placement.h"
#include "platform/qt/qt_text.h"
#include "ui/file_drop.h"
#include "ui/form_fonts.h"
#include "ui/import_preview_dialog.h"
#include "ui/numeric_key_filter.h"

namespace curvefit {

namespace {

// The design's fonts.
QFont FontA() { return DesignFont("System", 16, true); }
QFont FontB() { return DesignFont("Small Fonts", 15, false); }
QFont FontC() { return DesignFont("System", 13, true); }
QFont FontD() { return DesignFont("@System", 15, true); }
QFont FontE() { return DesignFont("新細明體", 13, false); }
QFont FontF() { return DesignFont("Small Fonts", 9, true); }
QFont FontG() { return DesignFont("System", 15, true); }
QFont WindowFont() { return DesignFont("MS Sans Serif", 11, false); }

const QColor kTeal(0, 128, 128);

// The files Import... offers; any other may be chosen too.
const std::string kImportFileFilter =
    "Delimited text (*.csv *.tsv *.txt *.dat)|*.csv;*.tsv;*.txt;*.dat|All files (*)|*";

// The window's outer size is 402 x 487 with a sizeable frame of 4 pixels and
// a 19-pixel caption; Qt sizes the client area and places the frame.
constexpr int kLeft = 194;
constexpr int kTop = 116;
constexpr int kClientWidth = 394;
constexpr int kClientHeight = 460;

// The edit box as the key filter reads it.
class EditReader : public KeyFilterBox {
public:
    explicit EditReader(const TEdit& edit) : Edit(edit) {}
    std::string Text() const override { return Edit.Text(); }
    int SelStart() const override { return Edit.SelStart(); }
    int SelLength() const override { return Edit.SelLength(); }

private:
    const TEdit& Edit;
};

}  // namespace

TForm1::TForm1(Application& app, ComputationState& state, QWidget* parent)
    : QWidget(parent), App(app), State(state) {
    setWindowTitle(QStringLiteral("Form1"));
    setFont(WindowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    move(kLeft, kTop);
    resize(kClientWidth, kClientHeight);

    PageControl1 = new TPageControl(this);
    PageControl1->setGeometry(5, 9, 385, 436);
    PageControl1->setFont(FontA());

    BuildInputPage();
    BuildOutputPage();
    BuildFigurePage();
    PageControl1->SetActivePageIndex(0);

    AddInputPageCommands();
    WireEvents();
    SetTabOrder();
    Last.OnChange = [this] {
        RefreshFitReport();
        RefreshChart();
    };
    // The controls take no drops, so every drag over the window reaches it.
    setAcceptDrops(true);
}

TForm1::~TForm1() = default;

void TForm1::BuildInputPage() {
    TabSheet1 = new TTabSheet(*PageControl1, "Input Page");
    TabSheet1->setFont(FontB());

    Label1 = new TLabel("Fopen:", TabSheet1);
    Label1->setFont(FontC());
    QPalette teal = Label1->palette();
    teal.setColor(QPalette::WindowText, kTeal);
    Label1->setPalette(teal);
    Label1->SetPlace(6, 25);

    Edit1 = new TEdit(App, TabSheet1);
    Edit1->setFont(FontE());
    Edit1->setGeometry(54, 22, 287, 21);
    Edit1->SetReadOnly(true);

    Button1 = new TButton(App, "...", TabSheet1);
    Button1->setGeometry(347, 22, 23, 23);

    // Lies under GroupBox6 and shows nothing; hidden, because a frame one
    // pixel high would show here as a stray line through GroupBox6.
    GroupBox5 = new TGroupBox("GroupBox5", TabSheet1);
    GroupBox5->setGeometry(12, 66, 15, 1);
    GroupBox5->hide();

    GroupBox6 = new TGroupBox("", TabSheet1);
    GroupBox6->setFont(FontA());
    GroupBox6->setGeometry(4, 52, 370, 39);
    rbt1 = new TRadioButton("Cublic Spline", GroupBox6);
    rbt1->setGeometry(18, 15, 113, 17);
    rbt1->SetChecked(true);
    rbt2 = new TRadioButton("OLS Method", GroupBox6);
    rbt2->setGeometry(206, 15, 113, 17);

    GroupBox1 = new TGroupBox("", TabSheet1);
    GroupBox1->setFont(FontG());
    GroupBox1->setGeometry(4, 96, 370, 249);

    GroupBox2 = new TGroupBox("Initial Value", GroupBox1);
    GroupBox2->setFont(FontA());
    GroupBox2->setGeometry(12, 18, 159, 215);
    Label4 = new TLabel("Num", GroupBox2);
    Label4->SetPlace(13, 42);
    Edit4 = new TEdit(App, GroupBox2);
    Edit4->setGeometry(68, 40, 77, 24);
    Edit4->SetReadOnly(true);
    Label5 = new TLabel("X ^ t", GroupBox2);
    Label5->SetPlace(13, 82);
    Edit5 = new TEdit(App, GroupBox2);
    Edit5->setGeometry(68, 77, 77, 24);
    Edit5->SetText("1");
    Label6 = new TLabel("Cublic", GroupBox2);
    Label6->SetPlace(13, 122);
    Edit6 = new TEdit(App, GroupBox2);
    Edit6->setGeometry(68, 118, 77, 24);
    Label7 = new TLabel("OLS ", GroupBox2);
    Label7->SetPlace(13, 163);
    Edit7 = new TEdit(App, GroupBox2);
    Edit7->setGeometry(70, 159, 77, 24);

    GroupBox3 = new TGroupBox("Range of  X ", GroupBox1);
    GroupBox3->setFont(FontA());
    GroupBox3->setGeometry(180, 19, 179, 92);
    Label2 = new TLabel("From :", GroupBox3);
    Label2->SetPlace(12, 29);
    Edit2 = new TEdit(App, GroupBox3);
    Edit2->setGeometry(62, 28, 105, 24);
    Edit2->SetReadOnly(true);
    Label3 = new TLabel("To :", GroupBox3);
    Label3->SetPlace(12, 59);
    Edit3 = new TEdit(App, GroupBox3);
    Edit3->setGeometry(62, 56, 105, 24);
    Edit3->SetReadOnly(true);

    GroupBox4 = new TGroupBox("Interpolatory", GroupBox1);
    GroupBox4->setFont(FontA());
    GroupBox4->setGeometry(180, 118, 179, 115);
    Label9 = new TLabel("Result_C", GroupBox4);
    Label9->SetPlace(15, 34);
    Edit9 = new TEdit(App, GroupBox4);
    Edit9->setGeometry(87, 30, 77, 24);
    Label10 = new TLabel("Result_O", GroupBox4);
    Label10->SetPlace(15, 73);
    Edit10 = new TEdit(App, GroupBox4);
    Edit10->setGeometry(87, 70, 77, 24);

    Button2 = new TButton(App, "Run", TabSheet1);
    Button2->setFont(FontD());
    Button2->setGeometry(163, 362, 65, 25);
    Button3 = new TButton(App, "Refresh", TabSheet1);
    Button3->setFont(FontD());
    Button3->setGeometry(235, 362, 65, 25);
    Button4 = new TButton(App, "Close", TabSheet1);
    Button4->setFont(FontD());
    Button4->setGeometry(307, 362, 65, 25);

    OpenDialog1 = new TOpenDialog(App, this);
    OpenDialog1->SetFilter(kPointFileFilter);
}

void TForm1::AddInputPageCommands() {
    // Left of Run, where the designed controls leave room.
    ImportButton = new TButton(App, "Import...", TabSheet1);
    ImportButton->setFont(FontD());
    ImportButton->setGeometry(91, 362, 65, 25);

    PastePointsAction = new QAction(QStringLiteral("Paste Points"), this);
    PastePointsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    ImportAction = new QAction(QStringLiteral("Import..."), this);
    ImportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    for (QAction* action : {PastePointsAction, ImportAction}) {
        // Anywhere in the window; plain Ctrl+V stays the edit boxes' paste.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        TabSheet1->addAction(action);
    }
    TabSheet1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(PastePointsAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { PastePoints(); }); });
    connect(ImportAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { ImportPoints(); }); });
    ImportButton->OnClick = [this] { ImportPoints(); };

    ConfirmImport = [this](const std::string& fileName, const DelimitedPreview& preview) {
        return AskImportColumns(fileName, preview, this);
    };
}

void TForm1::BuildOutputPage() {
    TabSheet2 = new TTabSheet(*PageControl1, "Output Table");
    TabSheet2->setFont(FontB());
    StringGrid = new TStringGrid(TabSheet2, &App);
    StringGrid->setFont(FontF());
    StringGrid->setGeometry(12, 10, 354, 397);

    FitReportAction = new QAction(QStringLiteral("Fit Report..."), this);
    FitReportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(FitReportAction, &QAction::triggered, this,
            [this] { RunGuarded(App, [this] { ShowFitReport(); }); });
    StringGrid->AddContextAction(FitReportAction);

    // Ctrl+G: taken by nothing in the edit boxes, the grid or the window.
    ChartAction = new QAction(QStringLiteral("Chart..."), this);
    ChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ChartAction->setShortcutContext(Qt::WindowShortcut);
    connect(ChartAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { ShowChart(); }); });
    addAction(ChartAction);
    StringGrid->AddContextAction(ChartAction);
}

void TForm1::BuildFigurePage() {
    TabSheet3 = new TTabSheet(*PageControl1, "Figure");
    TabSheet3->setFont(FontA());
    Image1 = new TImage(App, TabSheet3);
    Image1->setGeometry(9, 17, 359, 334);
    Image1->AddContextAction(ChartAction);
    Button5 = new TButton(App, "Cublic", TabSheet3);
    Button5->setGeometry(164, 366, 65, 25);
    Button6 = new TButton(App, "OLS", TabSheet3);
    Button6->setGeometry(233, 366, 65, 25);
    Button7 = new TButton(App, "Close", TabSheet3);
    Button7->setGeometry(303, 366, 65, 25);
}

void TForm1::WireEvents() {
    Button1->OnClick = [this] { Button1Click(Button1); };
    Button2->OnClick = [this] { Button2Click(Button2); };
    Edit7->OnChange = [this] { Edit7Change(Edit7); };
    Button3->OnClick = [this] { Button3Click(Button3); };
    Button4->OnClick = [this] { Button4Click(Button4); };
    Button5->OnClick = [this] { Button5Click(Button5); };
    Button7->OnClick = [this] { Button7Click(Button7); };
    Button6->OnClick = [this] { Button6Click(Button6); };
    Edit6->OnChange = [this] { Edit6Change(Edit6); };
    Edit6->OnKeyPress = [this](int& key) { Edit6KeyPress(Edit6, key); };
}

void TForm1::SetTabOrder() {
    // Page by page, each container's controls in their design order.
    const QWidget* chain[] = {Button2, Button3, Button4, Edit4, Edit6,   Edit7, Edit5, Edit2,
                              Edit3,   Edit9,   Edit10,  Button1, Edit1, rbt1,  rbt2};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(chain[i - 1]), const_cast<QWidget*>(chain[i]));
    QWidget::setTabOrder(rbt2, ImportButton);
    QWidget::setTabOrder(Button5, Button6);
    QWidget::setTabOrder(Button6, Button7);
}

void TForm1::ShowMessage(const std::string& text) { App.Modal().ShowMessage(text); }

void TForm1::Button1Click(QObject*) {
    Last.Load([this] { LoadPoints(); });
}

void TForm1::LoadPoints() {
    ResetForLoad();
    const bool chosen = OpenDialog1->Execute();
    if (chosen) {
        const LineList lines = ReadPointLines(OpenDialog1->FileName());
        if (ExceedsPointCapacity(lines)) {
            Last.LoadFailed(kTooManyLinesMessage);
            ShowMessage(kTooManyLinesMessage);
            return;
        }
        Edit1->SetText(FileNameForDisplay(OpenDialog1->FileName()));
        ParsePoints(lines, State);
        State.PointCount = lines.Count();
    } else {
        State.PointCount = 0;
    }
    LoadReadPoints(chosen);
}

void TForm1::ResetForLoad() {
    State.Reset();
    ClearGridForLoad(StringGrid->Model());
}

void TForm1::LoadReadPoints(bool chosen) {
    SortPointsByX(State);
    if (HasRepeatedX(State)) {
        Last.LoadFailed(kRepeatedXMessage);
        ShowMessage(kRepeatedXMessage);
        return;
    }
    const int n = State.PointCount;
    Edit2->SetText(FloatToStr(State.PointTable[0][0]));
    Edit3->SetText(n > 0 ? FloatToStr(State.PointTable[n - 1][0]) : "0");
    Edit4->SetText(IntToStr(n));
    const bool spline = rbt1->Checked();
    bool assembled = false;
    if (spline && n > kMaxSplinePoints) {
        ShowMessage(kSplineTooManyPointsMessage);
    } else if (spline && n >= 2) {
        AssembleSplineSystem(State);
        ShowSplineSystem(State, StringGrid->Model());
        assembled = true;
    }
    if (chosen)
        Last.PointsLoaded(spline ? FitMethod::Spline : FitMethod::LeastSquares, assembled);
    else
        Last.LoadCancelled();
}

void TForm1::LoadTextPoints(const std::string& name, const std::vector<DataPoint>& points) {
    Last.Load([&] {
        ResetForLoad();
        Edit1->SetText(FileNameForDisplay(name));
        StorePoints(points, State);
        LoadReadPoints(true);
    });
}

void TForm1::PastePoints() {
    // Read and checked whole before anything changes: a clipboard that
    // gives no points leaves the window as it was.
    const std::string text = FromQString(QGuiApplication::clipboard()->text());
    if (text.empty()) throw Exception("The clipboard holds no text");
    TextByteSource layoutSource(text);
    const DelimitedLayout layout = RecogniseDelimitedText(layoutSource, "clipboard", 0).Layout;
    TextByteSource pointSource(text);
    const std::vector<DataPoint> points =
        ReadDelimitedPoints(pointSource, "clipboard", layout, {layout.XColumn, layout.YColumn});
    LoadTextPoints("(clipboard)", points);
}

void TForm1::ImportPoints() {
    const std::optional<std::string> fileName = App.Modal().OpenFile(kImportFileFilter);
    if (!fileName) return;
    DelimitedPreview preview;
    {
        FileByteSource start(*fileName);
        preview = RecogniseDelimitedText(start, "file", kImportPreviewRows);
    }
    const std::optional<ColumnChoice> columns = ConfirmImport(*fileName, preview);
    if (!columns) return;
    FileByteSource whole(*fileName);
    const std::vector<DataPoint> points = ReadDelimitedPoints(whole, "file", preview.Layout, *columns);
    LoadTextPoints(*fileName, points);
}

void TForm1::Button2Click(QObject*) {
    const FitMethod method = rbt1->Checked() ? FitMethod::Spline : FitMethod::LeastSquares;
    Last.Run(method, [this, method] { RunCommand(method); });
}

void TForm1::RunCommand(FitMethod method) {
    GridModel& grid = StringGrid->Model();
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
    const std::string text = Edit5->Text();
    if (text.empty()) {
        RefuseRun(kDegreeMissingMessage);
        return;
    }
    const std::int32_t degree = StrToInt(text);
    if (degree < 0 || degree > kMaxDegree) {
        RefuseRun(kDegreeRangeMessage);
        return;
    }
    State.OlsDegree = degree;
    if (rbt2->Checked()) {
        if (const std::optional<std::string> refusal = FitRefusal(State, degree)) {
            RefuseRun(*refusal);
            return;
        }
        Last.FittingPolynomial(degree);
        FitLeastSquaresAndShow(State, grid);
        Last.PolynomialFitted();
    }
}

void TForm1::RefuseRun(const std::string& message) {
    Last.Refused(message);
    ShowMessage(message);
}

std::vector<std::string> TForm1::FitReportLines() const { return LastRunReportLines(Last, State); }

ReportTable TForm1::FitReportTable() const { return LastRunReportTable(Last, State); }

void TForm1::RefreshFitReport() {
    if (ReportDialog && ReportDialog->isVisible()) ReportDialog->ShowReport(FitReportTable());
}

void TForm1::ShowFitReport() {
    if (!ReportDialog) ReportDialog = new FitReportDialog(App, this);
    ReportDialog->ShowReport(FitReportTable());
    ShowBeside(*ReportDialog, *this);
}

void TForm1::RefreshChart() {
    if (ChartDialog) ChartDialog->SourceChanged(Last.LastLoadOutcome() == LastRun::LoadOutcome::Loading);
}

void TForm1::ShowChart() {
    if (!ChartDialog) {
        ChartDialog = new ChartWindow(
            App, [this] { return ChartContentOf(Last, State, Edit1->Text()); }, this);
    }
    ShowBeside(*ChartDialog, *this);
    ChartDialog->Refresh();
}

void TForm1::Edit7Change(QObject*) { Edit10->SetText(PolynomialResultText(PolynomialFigureOf(State), Edit7->Text())); }

void TForm1::Button3Click(QObject*) {
    Edit5->SetText("");
    Edit6->SetText("");
    Edit7->SetText("");
    Edit9->SetText("");
    Edit10->SetText("");
}

void TForm1::Button4Click(QObject*) { close(); }

void TForm1::Button5Click(QObject*) { PlotSpline(SplineFigureOf(State), Image1->Canvas()); }

void TForm1::Button7Click(QObject*) { close(); }

void TForm1::Button6Click(QObject*) { PlotPolynomial(PolynomialFigureOf(State), LoadedPoints(State), Image1->Canvas()); }

void TForm1::Edit6Change(QObject*) { Edit9->SetText(SplineResultText(SplineFigureOf(State), Edit6->Text())); }

void TForm1::Edit6KeyPress(QObject*, int& Key) { FilterNumericKey(EditReader(*Edit6), Key); }

void TForm1::OpenFileWhenIdle(const std::string& path) {
    const std::string absolute = AbsolutePath(path);
    QMetaObject::invokeMethod(this, [this, absolute] { OpenFileNow(absolute); }, Qt::QueuedConnection);
}

void TForm1::OpenFileNow(const std::string& path) {
    OpenDialog1->SetPresetAnswer(path);
    Button1->click();  // exactly what pressing "..." does
    OpenDialog1->SetPresetAnswer(std::nullopt);
}

namespace {

// The file a drag brings: one local file, copied (never moved away from
// where it came from); nothing when the window refuses the drag.
std::optional<std::string> FileOfDrag(const QDropEvent& event) {
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData()) return std::nullopt;
    return DroppedFile(*event.mimeData());
}

}  // namespace

void TForm1::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TForm1::dragMoveEvent(QDragMoveEvent* event) {
    if (FileOfDrag(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const std::optional<std::string> file = FileOfDrag(*event);
    if (!file) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    OpenFileWhenIdle(*file);
}

}  // namespace curvefit
