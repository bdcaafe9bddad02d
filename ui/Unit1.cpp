/*
 * Builds the main window's controls, adds window-wide actions, and routes button clicks and edit
 * events to a command object that holds the computation. That object reads and writes the window
 * back through Text, SetText, Chosen, Grid, ChoosePointFile and ChooseColumns. When the record of
 * runs changes, OnChange refreshes the report and chart windows. Both of those are made on first
 * use and placed beside the main window and each other. A dropped file is opened later from the
 * event loop: its path is preset as the open dialog's answer, and the load button is clicked.
 */
#include "ui/Unit1.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDropEvent>
#include <QMetaObject>

#include "platform/absolute_path.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/qt_text.h"
#include "session/numeric_key_filter.h"
#include "plot/chart_source.h"
#include "ui/chart_window.h"
#include "ui/file_drop.h"
#include "ui/fit_report_dialog.h"
#include "ui/import_preview_dialog.h"
#include "ui/window_placement.h"

namespace curvefit {

namespace {

// The edit box as the key filter reads it.
class EditReader : public KeyFilterBox {
public:
    // Gives the numeric key filter read access to one edit box's text and selection. It holds a
    // reference, so it must not outlive the edit.
    explicit EditReader(const TEdit& edit) : Edit(edit) {}
    std::string Text() const override { return Edit.Text(); }
    int SelStart() const override { return Edit.SelStart(); }
    int SelLength() const override { return Edit.SelLength(); }

private:
    const TEdit& Edit;
};

}  // namespace

TForm1::TForm1(Application& app, ComputationState& state, QWidget* parent)
    : QWidget(parent), App(app), State(state), Commands(state, *this, app.Modal()) {
    // BuildDesign has to run first, because AddCommands and WireEvents use the controls it makes.
    BuildDesign();
    AddCommands();
    WireEvents();
    // Any change to the record refreshes both child windows; each refresh does nothing while its
    // window is missing, and the report also while it is hidden.
    Commands.Record().OnChange = [this] {
        RefreshFitReport();
        RefreshChart();
    };
    // The controls take no drops, so every drag over the window reaches it.
    setAcceptDrops(true);
}

TForm1::~TForm1() = default;

void TForm1::AddCommands() {
    FitReportAction = new QAction(QCoreApplication::translate("TForm1", "Fit Report..."), this);
    FitReportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // WindowShortcut makes Ctrl+R work wherever the focus is inside this window.
    FitReportAction->setShortcutContext(Qt::WindowShortcut);
    connect(FitReportAction, &QAction::triggered, this,
            [this] { RunGuarded(App, [this] { ShowFitReport(); }); });
    addAction(FitReportAction);
    // The same action also appears in the grid's context menu.
    StringGrid->AddContextAction(FitReportAction);

    // Ctrl+G: taken by nothing in the edit boxes, the grid or the window.
    ChartAction = new QAction(QCoreApplication::translate("TForm1", "Chart..."), this);
    ChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    ChartAction->setShortcutContext(Qt::WindowShortcut);
    connect(ChartAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { ShowChart(); }); });
    addAction(ChartAction);
    StringGrid->AddContextAction(ChartAction);
    Image1->AddContextAction(ChartAction);

    PastePointsAction = new QAction(QCoreApplication::translate("TForm1", "Paste Points"), this);
    PastePointsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    ImportAction = new QAction(QCoreApplication::translate("TForm1", "Import..."), this);
    ImportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    for (QAction* action : {PastePointsAction, ImportAction}) {
        // Anywhere in the window; plain Ctrl+V stays the edit boxes' paste.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        TabSheet1->addAction(action);
    }
    // A right-click on the input page lists the actions added to it.
    TabSheet1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(PastePointsAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { PastePoints(); }); });
    connect(ImportAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { ImportPoints(); }); });
    // The button calls ImportPoints directly, not through the action.
    ImportButton->OnClick = [this] { ImportPoints(); };

    // ChooseColumns goes through this member, so anything that assigns it replaces the column
    // dialog.
    ConfirmImport = [this](const std::string& fileName, const DelimitedPreview& preview) {
        return AskImportColumns(fileName, preview, this);
    };
    AddKeyboardPath();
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

void TForm1::Button1Click(QObject*) { Commands.LoadFile(); }

void TForm1::PastePoints() { Commands.PastePoints(FromQString(QGuiApplication::clipboard()->text())); }

void TForm1::ImportPoints() { Commands.ImportPoints(); }

void TForm1::Button2Click(QObject*) { Commands.Run(); }

void TForm1::RefreshFitReport() {
    // A hidden or never-made report is not rebuilt; ShowFitReport fills it when it is shown.
    if (ReportDialog && ReportDialog->isVisible()) ReportDialog->ShowReport(Commands.Report());
}

void TForm1::ShowFitReport() {
    // Made once, with this window as its parent, and reused after that.
    if (!ReportDialog) ReportDialog = new FitReportDialog(App, this);
    ReportDialog->ShowReport(Commands.Report());
    ShowBeside(*ReportDialog, *this, {ChartDialog});
}

void TForm1::RefreshChart() {
    if (ChartDialog)
        ChartDialog->SourceChanged(Commands.Record().LastLoadOutcome() == LastRun::LoadOutcome::Loading);
}

void TForm1::ShowChart() {
    if (!ChartDialog) {
        // The chart gets its content through this callback, built from the current record, the
        // state and the file box's text.
        ChartDialog = new ChartWindow(
            App, [this] { return ChartContentOf(Commands.Record(), State, Edit1->Text()); }, this);
    }
    ShowBeside(*ChartDialog, *this, {ReportDialog});
    ChartDialog->Refresh();
}

void TForm1::Edit7Change(QObject*) { Commands.ShowPolynomialValue(); }

void TForm1::Button3Click(QObject*) { Commands.Refresh(); }

void TForm1::Button4Click(QObject*) { close(); }

void TForm1::Button5Click(QObject*) { Commands.PlotSpline(Image1->Canvas()); }

void TForm1::Button7Click(QObject*) { close(); }

void TForm1::Button6Click(QObject*) { Commands.PlotPolynomial(Image1->Canvas()); }

void TForm1::Edit6Change(QObject*) { Commands.ShowSplineValue(); }

// Key is passed by reference, so the filter can change it.
void TForm1::Edit6KeyPress(QObject*, int& Key) { FilterNumericKey(EditReader(*Edit6), Key); }

std::string TForm1::Text(Box box) const { return EditBox(box).Text(); }

void TForm1::SetText(Box box, const std::string& text) { EditBox(box).SetText(text); }

bool TForm1::Chosen(FitMethod method) const {
    // Any method other than Spline reads the second radio button.
    return (method == FitMethod::Spline ? rbt1 : rbt2)->Checked();
}

GridModel& TForm1::Grid() { return StringGrid->Model(); }

std::optional<std::string> TForm1::ChoosePointFile() {
    // A cancelled dialog gives no file.
    if (!OpenDialog1->Execute()) return std::nullopt;
    return OpenDialog1->FileName();
}

std::optional<ColumnChoice> TForm1::ChooseColumns(const std::string& fileName, const DelimitedPreview& preview) {
    return ConfirmImport(fileName, preview);
}

void TForm1::OpenFileWhenIdle(const std::string& path) {
    // The path is made absolute now, so it names the same file when the queued call runs.
    const std::string absolute = AbsolutePath(path);
    // Queued, so the caller (a drop, for one) returns before the load runs.
    QMetaObject::invokeMethod(this, [this, absolute] { OpenFileNow(absolute); }, Qt::QueuedConnection);
}

void TForm1::OpenFileNow(const std::string& path) {
    // The preset answer makes the dialog return this path; clearing it afterwards makes the next
    // press of the button ask again.
    OpenDialog1->SetPresetAnswer(path);
    Button1->click();  // exactly what pressing "..." does
    OpenDialog1->SetPresetAnswer(std::nullopt);
}

namespace {

// The file a drag brings: one local file, copied (never moved away from
// where it came from); nothing when the window refuses the drag.
std::optional<std::string> FileOfDrag(const QDropEvent& event) {
    // A drag that offers no copy, or that carries no data, is refused.
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData()) return std::nullopt;
    return DroppedFile(*event.mimeData());
}

}  // namespace

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Marks the window as having had keyboard focus changes, so focus frames are drawn from the
    // start.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

// Enter and move share one test, so a drag is accepted or refused the same way throughout.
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
    // The drop is accepted as a copy, matching what dragMoveEvent offered.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The drop event returns before the file is loaded.
    OpenFileWhenIdle(*file);
}

}  // namespace curvefit
