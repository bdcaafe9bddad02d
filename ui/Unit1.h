// The main window: three pages of controls and the commands behind them.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/qt/buttons.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/image.h"
#include "platform/qt/open_dialog.h"
#include "platform/qt/page_control.h"
#include "platform/qt/static_controls.h"
#include "platform/qt/string_grid.h"
#include "session/session.h"

class QAction;

namespace curvefit {

class FitReportDialog;
class ChartWindow;

// The window: it builds its controls, wires their events, and hands every
// command to its Session, which reads and writes the widgets through this
// window's SessionView.
class TForm1 : public QWidget, private SessionView {
    Q_OBJECT
public:
    // Builds the window and every control. The commands read and write
    // state (normally GlobalState()) and show their boxes through app.
    TForm1(Application& app, ComputationState& state, QWidget* parent = nullptr);
    ~TForm1() override;

    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit6 = nullptr;
    TEdit* Edit7 = nullptr;
    TEdit* Edit5 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TEdit* Edit9 = nullptr;
    TEdit* Edit10 = nullptr;
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TGroupBox* GroupBox5 = nullptr;
    TGroupBox* GroupBox6 = nullptr;
    TRadioButton* rbt1 = nullptr;
    TRadioButton* rbt2 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TStringGrid* StringGrid = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button5 = nullptr;
    TButton* Button6 = nullptr;
    TButton* Button7 = nullptr;

    // Load a data file ("...").
    void Button1Click(QObject* Sender);
    // Run: solve and tabulate the spline, read the degree, fit the polynomial.
    void Button2Click(QObject* Sender);
    // The polynomial's value at the x in Edit7, into Edit10.
    void Edit7Change(QObject* Sender);
    // Refresh: empty the degree, input and result boxes.
    void Button3Click(QObject* Sender);
    // Close (input page).
    void Button4Click(QObject* Sender);
    // Plot the spline.
    void Button5Click(QObject* Sender);
    // Close (figure page).
    void Button7Click(QObject* Sender);
    // Plot the polynomial.
    void Button6Click(QObject* Sender);
    // The spline's value at the x in Edit6, into Edit9.
    void Edit6Change(QObject* Sender);
    // Key filter of Edit6.
    void Edit6KeyPress(QObject* Sender, int& Key);

    // The edit box of the box table's row.
    TEdit& EditBox(Box box) const { return *Boxes[static_cast<std::size_t>(box)]; }

    // What the last load and Run did, and which fits are valid.
    const LastRun& LastRunRecord() const { return Commands.Record(); }
    // The fit report of the last Run: its fit, or why there is none. It
    // only reads the state and shows no box.
    std::vector<std::string> FitReportLines() const { return Commands.ReportLines(); }
    ReportTable FitReportTable() const { return Commands.Report(); }
    // "Fit Report..." (the Output Table's menu, Ctrl+R anywhere in the
    // window): opens
    // the report window, or brings it up to date and to the front.
    void ShowFitReport();
    // The report window, once opened.
    FitReportDialog* ReportWindow() const { return ReportDialog; }
    QAction* FitReportAction = nullptr;
    // "Chart..." (the picture's and the Output Table's menus, Ctrl+G
    // anywhere in the window): opens the chart window beside this one, or
    // brings it up to date and to the front.
    void ShowChart();
    // The chart window, once opened.
    ChartWindow* ChartView() const { return ChartDialog; }
    QAction* ChartAction = nullptr;
    // The next and the previous page, from anywhere in the window (the
    // Output Table included): Ctrl+Tab or Ctrl+PgDown, Ctrl+Shift+Tab or
    // Ctrl+PgUp; each wraps around.
    QAction* NextPageAction = nullptr;
    QAction* PreviousPageAction = nullptr;
    // "Paste Points" (Ctrl+Shift+V anywhere in the window, the Input Page's
    // menu): the clipboard's text, its layout recognised, loaded as "..."
    // loads a file, with "(clipboard)" as its name.
    void PastePoints();
    // "Import..." (Ctrl+I, the Input Page's menu, the button beside Run): a
    // file dialog, the preview (ConfirmImport), then the same load. A text
    // that cannot be read or recognised, or a Cancel, changes nothing.
    void ImportPoints();
    QAction* PastePointsAction = nullptr;
    QAction* ImportAction = nullptr;
    TButton* ImportButton = nullptr;
    // Asks the user to confirm the preview of Import...: the columns for x
    // and y, or nothing for Cancel. Shows ImportPreviewDialog unless
    // replaced (the batch runner and the tests answer it themselves).
    std::function<std::optional<ColumnChoice>(const std::string& fileName, const DelimitedPreview& preview)>
        ConfirmImport;

    // Loads a file handed in from outside (the command line, a dropped file)
    // exactly as if "..." had been pressed and the file chosen in the dialog.
    // path: absolute, or relative to the current folder. It runs once the
    // message loop is back, so that the window is on screen before any box,
    // and a drag source is not kept waiting while a box is open.
    void OpenFileWhenIdle(const std::string& path);
    // Puts the window, its controls and the state back as the constructor
    // left them, so that a window used over and over (a fuzzer's) behaves as
    // a new one would. Whether it is shown is its owner's business, as after
    // the constructor: a window that was closed stays closed. Defined in
    // form_design.cpp.
    void ResetToStart();

protected:
    // One local file may be dropped on the window; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Showing a window forgets that the keyboard moved the focus; the focus
    // is shown from the start all the same.
    void showEvent(QShowEvent* event) override;

private:
    // The design (form_design.cpp): the window, its pages and controls made
    // from one table, the tab order that table gives, the start state.
    void BuildDesign();
    // The commands beyond the design: Paste Points, Import..., Fit
    // Report..., Chart..., their shortcuts and menus.
    void AddCommands();
    // The keyboard's way through the window: page switching, and an Alt key
    // for every button (form_design.cpp).
    void AddKeyboardPath();
    void WireEvents();
    // Shows the new report in the window when it is open.
    void RefreshFitReport();
    // Tells the chart window (when there is one) that the load or Run took
    // a step.
    void RefreshChart();
    void OpenFileNow(const std::string& path);

    // SessionView: the widgets as the session reads and writes them.
    std::string Text(Box box) const override;
    void SetText(Box box, const std::string& text) override;
    bool Chosen(FitMethod method) const override;
    GridModel& Grid() override;
    std::optional<std::string> ChoosePointFile() override;
    std::optional<ColumnChoice> ChooseColumns(const std::string& fileName,
                                              const DelimitedPreview& preview) override;

    Application& App;
    ComputationState& State;
    // The edit boxes, in the order of the box table.
    std::array<TEdit*, kBoxes.size()> Boxes{};
    Session Commands;
    FitReportDialog* ReportDialog = nullptr;
    ChartWindow* ChartDialog = nullptr;
};

}  // namespace curvefit
