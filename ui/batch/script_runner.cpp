#include "ui/batch/script_runner.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QUrl>
#include <charconv>
#include <memory>
#include <optional>

#include "platform/qt/picture_file.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "ui/batch/batch_commands.h"
#include "ui/batch/drop_events.h"
#include "ui/batch/key_events.h"
#include "ui/batch/print_commands.h"
#include "ui/fit_report_dialog.h"

namespace curvefit {

namespace {

using Args = BatchArguments;

int ParseInt(const std::string& text, const char* what) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last)
        throw ScriptError(std::string("bad ") + what + " '" + text + "'");
    return value;
}

// A path of the script, relative to the current folder.
QString AbsolutePath(const std::string& path) { return QDir::current().absoluteFilePath(ToQString(path)); }

// What the message loop would do between two user actions: queued refreshes
// and repaints.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEdit& EditNamed(const TForm1& form, const std::string& name) {
    TEdit* const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5,
                            form.Edit6, form.Edit7, form.Edit9, form.Edit10};
    const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                 "Edit6", "Edit7", "Edit9", "Edit10"};
    for (std::size_t i = 0; i < std::size(edits); ++i)
        if (name == names[i]) return *edits[i];
    throw ScriptError("no edit box named '" + name + "'");
}

// A script error unless the grid has a cell at row, col.
void RequireCell(const GridModel& grid, int row, int col) {
    if (row < 0 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount())
        throw ScriptError("no cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                          " in a grid of " + std::to_string(grid.RowCount()) + " rows and " +
                          std::to_string(grid.ColCount()) + " columns");
}

void Drop(BatchContext& context, const QList<QUrl>& urls) {
    // The window loads a dropped file once the message loop is back, as the
    // Settle after every command lets it.
    if (!DropUrls(context.Form, urls)) context.Out << "drop refused\n";
}

// A grid of the open report window.
TStringGrid& ReportGrid(const TForm1& form, TStringGrid* FitReportDialog::*grid) {
    FitReportDialog* window = form.ReportWindow();
    if (!window || !window->isVisible()) throw ScriptError("the report window is not open (fit-report opens it)");
    return *(window->*grid);
}

// Ctrl+A, then Ctrl+C, as a user copies a whole grid.
void SelectAllAndCopy(QWidget& grid) {
    SendCharacter(grid, 1);
    SendCharacter(grid, 3);
}

void SavePng(const QPixmap& picture, const std::string& path) {
    if (const std::optional<std::string> reason = SaveImageAsPng(picture.toImage(), path))
        throw ScriptError("cannot write '" + path + "': " + *reason);
}

}  // namespace

namespace {

void ScreenshotBox(BatchContext& context, const Args& args) {
    const std::string& kind = args[1];
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string caption = context.App.Title();
    if (kind == "error") {
        icon = QMessageBox::Critical;
    } else if (kind == "math-error") {
        icon = QMessageBox::Critical;
        caption = context.ExecutableName;
    } else if (kind != "message") {
        throw ScriptError("box kind is message, error or math-error, not '" + kind + "'");
    }
    std::unique_ptr<QMessageBox> shown = MakeMessageBox(icon, caption, args[2]);
    shown->show();
    Settle();
    SavePng(shown->grab(), args[0]);
    shown->close();
}

void CopySelection(BatchContext& context, const Args& args) {
    int cells[4];
    for (int i = 0; i < 4; ++i) cells[i] = ParseInt(args[i], "cell coordinate");
    TStringGrid& grid = *context.Form.StringGrid;
    RequireCell(grid.Model(), cells[0], cells[1]);
    RequireCell(grid.Model(), cells[2], cells[3]);
    grid.SelectRect(GridRect::Spanning(cells[1], cells[0], cells[3], cells[2]));
    SendCharacter(grid, 3);  // Ctrl+C
}

// The commands, in the order --help, the README and the manual page list
// them: the form, its summary for --help, and what it does.
constexpr BatchCommand kCommands[] = {
    {"method spline", "click \"Cublic Spline\"", [](BatchContext& c, const Args&) { c.Form.rbt1->click(); }},
    {"method ols", "click \"OLS Method\"", [](BatchContext& c, const Args&) { c.Form.rbt2->click(); }},
    {"open PATH", "click \"...\"; the dialog answers PATH (relative to the current folder)",
     [](BatchContext& c, const Args& a) {
         c.Modal.AnswerNextDialog(FromQString(AbsolutePath(a[0])));
         c.Form.Button1->click();
     }},
    {"open-cancel", "click \"...\"; the dialog is cancelled",
     [](BatchContext& c, const Args&) {
         c.Modal.AnswerNextDialog(std::nullopt);
         c.Form.Button1->click();
     }},
    {"drop PATH", "drop the one file PATH on the window, as a file manager does",
     [](BatchContext& c, const Args& a) { Drop(c, {QUrl::fromLocalFile(AbsolutePath(a[0]))}); }},
    {"drop-urls URL...", "drop these URLs on the window; prints \"drop refused\" when it refuses them",
     [](BatchContext& c, const Args& a) {
         QList<QUrl> urls;
         for (const QString& url : ToQString(a[0]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) urls << QUrl(url);
         Drop(c, urls);
     }},
    {"run", "click \"Run\"", [](BatchContext& c, const Args&) { c.Form.Button2->click(); }},
    {"refresh", "click \"Refresh\"", [](BatchContext& c, const Args&) { c.Form.Button3->click(); }},
    {"close", "click \"Close\"; the script ends there",
     [](BatchContext& c, const Args&) {
         c.Form.Button4->click();
         c.EndOfScript = true;
     }},
    {"plot spline", "click \"Cublic\" on the figure page", [](BatchContext& c, const Args&) { c.Form.Button5->click(); }},
    {"plot ols", "click \"OLS\" on the figure page", [](BatchContext& c, const Args&) { c.Form.Button6->click(); }},
    {"set EDIT TEXT", "replace the box's text as a paste does (no key filter)",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         if (edit.ReadOnly()) throw ScriptError(a[0] + " is read-only");
         edit.selectAll();
         edit.insert(ToQString(a[1]));
     }},
    {"type EDIT TEXT", "caret to the end, then each character as a key event",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         edit.end(false);
         TypeText(edit, ToQString(a[1]));
     }},
    {"key EDIT CODE", "one character by code as a key event (8 Backspace, 1..26 Ctrl+letter, 27 Escape)",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         const int value = ParseInt(a[1], "character code");
         if (value < 0 || value > 0x10FFFF) throw ScriptError("bad character code '" + a[1] + "'");
         SendCharacter(edit, static_cast<char32_t>(value));
     }},
    {"select EDIT START LENGTH", "select LENGTH characters from START (0: place the caret)",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         const int start = ParseInt(a[1], "start");
         edit.SetSelection(start, ParseInt(a[2], "length"));
     }},
    {"print EDIT", "print \"EDIT: TEXT\"",
     [](BatchContext& c, const Args& a) {
         const TEdit& edit = EditNamed(c.Form, a[0]);
         c.Out << a[0] << ": " << edit.Text() << '\n';
     }},
    {"print grid", "print the grid's size, then its rows up to the last non-empty one, cells joined by TAB",
     [](BatchContext& c, const Args&) { PrintGrid(c.Form.StringGrid->Model(), c.Out); }},
    {"print picture", "print the picture's size, pixel counts per colour and a hash, or \"picture none\"",
     [](BatchContext& c, const Args&) { PrintPicture(*c.Form.Image1, c.Out); }},
    {"save-picture PATH", "save the picture as PNG, as its context menu does",
     [](BatchContext& c, const Args& a) {
         c.Modal.AnswerNextDialog(a[0]);
         c.Form.Image1->SavePictureCommand();
     }},
    {"copy-picture", "copy the picture to the clipboard, as its context menu does (nothing before the first plot)",
     [](BatchContext& c, const Args&) { c.Form.Image1->CopyPicture(); }},
    {"copy-table", "press Ctrl+A, then Ctrl+C on the table",
     [](BatchContext& c, const Args&) { SelectAllAndCopy(*c.Form.StringGrid); }},
    {"copy-selection R1 C1 R2 C2",
     "select rows R1..R2, columns C1..C2 of the table (row 0 and column 0 are the headers), then press Ctrl+C",
     CopySelection},
    {"print clipboard",
     "print the clipboard: \"clipboard text N lines\" and the lines, \"clipboard image W x H hash HASH\", or "
     "\"clipboard empty\"",
     [](BatchContext& c, const Args&) { PrintClipboard(c.Out); }},
    {"save-table PATH", "\"Save Table As...\" from the table's context menu, the dialog answering PATH",
     [](BatchContext& c, const Args& a) {
         c.Modal.AnswerNextDialog(FromQString(AbsolutePath(a[0])));
         c.Form.StringGrid->SaveTableCommand();
     }},
    {"tooltip R C", "print \"tooltip: TEXT\", the cell's whole text when its column cuts it, else empty",
     [](BatchContext& c, const Args& a) {
         const int row = ParseInt(a[0], "cell coordinate");
         const int col = ParseInt(a[1], "cell coordinate");
         RequireCell(c.Form.StringGrid->Model(), row, col);
         c.Out << "tooltip: " << c.Form.StringGrid->ToolTipText(col, row) << '\n';
     }},
    {"print report",
     "print the fit report of the last Run as lines (\"report ols ...\", \"report spline ...\" or \"report none: "
     "REASON\")",
     [](BatchContext& c, const Args&) {
         for (const std::string& text : c.Form.FitReportLines()) c.Out << text << '\n';
     }},
    {"fit-report", "press Ctrl+R on the table: open the report window, or bring it up to date",
     [](BatchContext& c, const Args&) { SendCharacter(*c.Form.StringGrid, 18); }},
    {"copy-report summary", "press Ctrl+A, then Ctrl+C on the summary of the open report window",
     [](BatchContext& c, const Args&) { SelectAllAndCopy(ReportGrid(c.Form, &FitReportDialog::Summary)); }},
    {"copy-report table", "press Ctrl+A, then Ctrl+C on the table of the open report window",
     [](BatchContext& c, const Args&) { SelectAllAndCopy(ReportGrid(c.Form, &FitReportDialog::Table)); }},
    {"page N", "show page N (0 Input Page, 1 Output Table, 2 Figure)",
     [](BatchContext& c, const Args& a) {
         const int page = ParseInt(a[0], "page");
         if (page < 0 || page >= c.Form.PageControl1->count()) throw ScriptError("no page " + a[0]);
         c.Form.PageControl1->SetActivePageIndex(page);
     }},
    {"screenshot PATH", "write the window as a PNG",
     [](BatchContext& c, const Args& a) {
         Settle();
         SavePng(c.Form.grab(), a[0]);
     }},
    {"screenshot-box PATH KIND TEXT",
     "write a box as the window shows it as a PNG (KIND: message, error, math-error)", ScreenshotBox},
};

}  // namespace

std::span<const BatchCommand> BatchCommands() { return kCommands; }

ScriptRunner::ScriptRunner(TForm1& form, Application& app, BatchModal& modal, std::string executableName,
                           std::ostream& out, std::ostream& err)
    : Context{form, app, modal, std::move(executableName), out}, Err(err) {}

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    Settle();
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        try {
            Execute(line);
            Context.Out.flush();
            if (Context.EndOfScript) break;
        } catch (const ScriptError& error) {
            Context.Out.flush();
            Err << "line " << number << ": " << error.what() << '\n';
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::Execute(const std::string& line) {
    // Only the table's forms run, so --help, the README and the manual page
    // cannot miss one.
    const BatchLine command = MatchBatchLine(BatchCommands(), line);
    command.Command->Handler(Context, command.Arguments);
    Context.Modal.ForgetAnswers();
    Settle();
}

}  // namespace curvefit
