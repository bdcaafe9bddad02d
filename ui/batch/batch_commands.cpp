/*
 * Runs the batch-script commands against a TForm1 the way a user would. It clicks buttons,
 * triggers the window's actions and sends key events, and it answers the next file dialog in
 * advance through context.Modal. It then prints what the widgets and the report and chart windows
 * show to context.Out. kCommands maps each command's form and help text to a handler. Bad
 * arguments, or a window that is not open, raise ScriptError. Import and AnswerImportPreview share
 * context.ImportColumns and context.ImportProblem: Import sets the columns before the action runs,
 * and reads the problem once it returns.
 */
#include "ui/batch/batch_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QTabBar>
#include <QPixmap>
#include <QUrl>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/absolute_path.h"
#include "platform/byte_source.h"
#include "platform/display_text.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/picture_file.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_decoder.h"
#include "ui/batch/drop_events.h"
#include "ui/batch/key_events.h"
#include "ui/batch/print_commands.h"
#include "ui/chart_scene.h"
#include "ui/chart_window.h"
#include "ui/file_drop.h"
#include "ui/fit_report_dialog.h"
#include "ui/import_preview_dialog.h"

namespace curvefit {

// Delivers the events already posted, then handles whatever is pending, so that deferred work such
// as a dropped file's load or a repaint has happened before the next step reads or grabs the
// widgets.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

namespace {

using Args = BatchArguments;

// Accepts only a whole decimal integer with an optional leading minus. "12", "-3" pass. "12x", "
// 12", "+5" and a value beyond int's range throw a ScriptError naming what was expected.
int ParseInt(const std::string& text, const char* what) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The empty check is kept alongside the from_chars error, and end != last rejects trailing
    // text that from_chars would otherwise leave unread.
    if (text.empty() || error != std::errc() || end != last)
        throw ScriptError(std::string("bad ") + what + " '" + text + "'");
    return value;
}

// A finite number, written with a point ("-2.5", "1e6").
double ParseNumber(const std::string& text, const char* what) {
    double value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars also reads "inf" and "nan", so isfinite keeps them out. "1e400" overflows and
    // fails through the error code instead.
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value))
        throw ScriptError(std::string("bad ") + what + " '" + text + "'");
    return value;
}

// Looks the name up in the box table, so only the boxes listed there can be addressed. Any other
// control name is a script error.
TEdit& EditNamed(const TForm1& form, const std::string& name) {
    if (const std::optional<Box> box = BoxNamed(name)) return form.EditBox(*box);
    throw ScriptError("no edit box named '" + name + "'");
}

// A script error unless the grid has a cell at row, col.
void RequireCell(const GridModel& grid, int row, int col) {
    // Rows and columns are zero-based and include the header row and column. For a 5 x 3 grid, row
    // 5 or column 3 is refused.
    if (row < 0 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount())
        throw ScriptError("no cell at row " + std::to_string(row) + ", column " + std::to_string(col) +
                          " in a grid of " + std::to_string(grid.RowCount()) + " rows and " +
                          std::to_string(grid.ColCount()) + " columns");
}

// DropUrls returns false when the window refuses the drop. Only then is "drop refused" printed, so
// an accepted drop prints nothing here.
void Drop(BatchContext& context, const QList<QUrl>& urls) {
    // The window loads a dropped file once the message loop is back, as the
    // Settle after every command lets it.
    if (!DropUrls(context.Form, urls)) context.Out << "drop refused\n";
}

// The open report window.
FitReportDialog& OpenReport(const TForm1& form) {
    FitReportDialog* window = form.ReportWindow();
    // A report window that was opened and then closed still exists, so the check is on visibility
    // and not only on the pointer.
    if (!window || !window->isVisible()) throw ScriptError("the report window is not open (fit-report opens it)");
    return *window;
}

// A grid the open report window shows.
TStringGrid& ReportGrid(const TForm1& form, TStringGrid* FitReportDialog::*grid) {
    // The member pointer picks which of the dialog's three grids is meant, letting one helper
    // serve all the copy-report commands.
    TStringGrid& shown = *(OpenReport(form).*grid);
    if (shown.isHidden()) throw ScriptError("the report window does not show that table");
    return shown;
}

// "report-window: STATEMENT", then each grid the window shows, by name.
void PrintReportWindow(BatchContext& context, const Args&) {
    FitReportDialog& window = OpenReport(context.Form);
    context.Out << "report-window: " << FromQString(window.Statement->text()) << '\n';
    const std::pair<const char*, TStringGrid*> grids[] = {
        {"summary", window.Summary}, {"coefficients", window.Coefficients}, {"table", window.Table}};
    for (const auto& [name, grid] : grids) {
        // Grids the window keeps hidden for the current report are skipped, so the output names
        // only the tables a user can see.
        if (grid->isHidden()) continue;
        context.Out << "report-window " << name << '\n';
        PrintGrid(grid->Model(), context.Out);
    }
}

// The open chart window.
ChartWindow& OpenChart(const TForm1& form) {
    ChartWindow* window = form.ChartView();
    // As with the report window, a chart window that has been closed counts as not open.
    if (!window || !window->isVisible()) throw ScriptError("the chart window is not open (chart opens it)");
    return *window;
}

// The size a chart is laid out at for a file: W and H when given.
std::optional<QSize> ChartSize(const Args& args) {
    // args[0] is the path, so W and H are args[1] and args[2]. With fewer than three arguments the
    // result is empty and the chart keeps the size it is shown at. For "c.png 50 400" the width 50
    // is below kLeast and the command fails.
    if (args.size() < 3) return std::nullopt;
    constexpr int kLeast = 100, kMost = 2000;
    const int width = ParseInt(args[1], "width");
    const int height = ParseInt(args[2], "height");
    if (width < kLeast || width > kMost || height < kLeast || height > kMost)
        throw ScriptError("the chart's size is " + std::to_string(kLeast) + " to " + std::to_string(kMost) +
                          " each way, not " + args[1] + " x " + args[2]);
    return QSize(width, height);
}

// Ctrl+A, then Ctrl+C, as a user copies a whole grid.
void SelectAllAndCopy(QWidget& grid) {
    // Character 1 is Ctrl+A and 3 is Ctrl+C, sent as typed characters so the grid's own key
    // handling does the select and the copy.
    SendCharacter(grid, 1);
    SendCharacter(grid, 3);
}

// SaveImageAsPng reports failure as a reason string rather than an exception. That reason becomes
// the script error.
void SavePng(const QPixmap& picture, const std::string& path) {
    if (const std::optional<std::string> reason = SaveImageAsPng(picture.toImage(), path))
        throw ScriptError("cannot write '" + path + "': " + *reason);
}

void ScreenshotBox(BatchContext& context, const Args& args) {
    // args are PATH KIND TEXT: the PNG to write, the box's kind, and its text.
    const std::string& kind = args[1];
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::string caption = context.App.Title();
    if (kind == "error") {
        icon = QMessageBox::Critical;
    } else if (kind == "math-error") {
        icon = QMessageBox::Critical;
        // A math-error box carries the executable's name as its caption, where the other kinds
        // carry the application's title.
        caption = context.ExecutableName;
    } else if (kind != "message") {
        throw ScriptError("box kind is message, error or math-error, not '" + kind + "'");
    }
    // Laying out a box's text takes time with its length, and a box of the
    // program never holds more than a few hundred characters.
    if (args[2].size() > kMaxBoxTextLength)
        throw ScriptError("the box text is longer than " + std::to_string(kMaxBoxTextLength) + " bytes");
    // The box is shown non-modally and settled so it is laid out and painted before grab captures
    // it, then closed again.
    std::unique_ptr<QMessageBox> shown = MakeMessageBox(icon, caption, args[2]);
    shown->show();
    Settle();
    SavePng(shown->grab(), args[0]);
    shown->close();
}


// "press KEYS": one key with its modifiers ("Ctrl+Tab", "Alt+R", "Shift+Tab",
// "Ctrl+PgDown"), pressed and released where the keyboard's focus is, as a
// keyboard delivers it: the window's shortcuts first.
void PressKeys(BatchContext& context, const Args& args) {
    // PortableText reads names such as "Ctrl+PgDown". Exactly one key is allowed, so "Ctrl+A,
    // Ctrl+B" or an unknown name is refused.
    const QKeySequence sequence = QKeySequence::fromString(ToQString(args[0]), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw ScriptError("bad keys '" + args[0] + "' (one key with its modifiers, as Ctrl+Tab)");
    int key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    // A keyboard sends Shift+Tab as Backtab.
    if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    QWidget* target = QApplication::focusWidget();
    if (!target) target = &context.Form;
    // Text is given only for a plain or shifted printable key. "r" gives text "r", while "Alt+R"
    // and "Tab" get none: Tab's key code lies above 0xFFFF, and Alt is a modifier other than
    // Shift.
    const QString text = (modifiers & ~Qt::ShiftModifier) || key > 0xFFFF ? QString() : QString(QChar(key)).toLower();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    // The press may move the focus, as Tab does. The release then goes to the widget that has the
    // focus now, as with a real keyboard.
    if (QWidget* now = QApplication::focusWidget()) target = now;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// What a widget is called in print focus: its designer name, or its
// control's (the page tabs are PageControl1's), or its window's.
std::string FocusName(const TForm1& form, const QWidget* widget) {
    if (!widget) return "none";
    // Widgets inside the report or chart window are named by their window, not by their own object
    // names.
    if (form.ReportWindow() && form.ReportWindow()->isAncestorOf(widget)) return "report window";
    if (form.ChartView() && form.ChartView()->isAncestorOf(widget)) return "chart window";
    // Walks up from the widget to the form and takes the first designer name. Qt's internal names
    // start with "qt_" and are passed over, so a page's tab bar reports its control's name.
    for (const QWidget* w = widget; w && w != &form; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
            return FromQString(w->objectName());
    return "Form1";
}

// "focus CONTROL": the control's page shown, then the focus put on it, as a
// click would.
void FocusControl(BatchContext& context, const Args& args) {
    // The lookup is by object name among the form's children. Controls that never take the focus,
    // and the tab bar itself, are refused.
    QWidget* control = context.Form.findChild<QWidget*>(ToQString(args[0]));
    if (!control || control->focusPolicy() == Qt::NoFocus || qobject_cast<QTabBar*>(control))
        throw ScriptError("no control named '" + args[0] + "' that takes the focus");
    // Every enclosing page is made current, so a control on a hidden page becomes visible before
    // it takes the focus.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* page = qobject_cast<TTabSheet*>(w)) context.Form.PageControl1->setCurrentWidget(page);
    // The page control's own focus sits on its tab bar, so the focus is put there instead.
    if (control == context.Form.PageControl1) control = context.Form.PageControl1->tabBar();
    // The window is activated first, because focus given to a control of an inactive window would
    // not count as the keyboard's focus.
    context.Form.activateWindow();
    QApplication::setActiveWindow(&context.Form);
    control->setFocus(Qt::MouseFocusReason);
}

void PrintWindow(std::ostream& out, const char* name, const QWidget* window) {
    out << "window " << name;
    // A window that does not exist and one that is hidden both print as closed.
    if (!window || !window->isVisible()) {
        out << " closed\n";
        return;
    }
    const QRect frame = window->frameGeometry();
    out << ' ' << frame.left() << ' ' << frame.top() << ' ' << frame.width() << " x " << frame.height() << '\n';
}

// "print chart-layout W H": where the plot and the residual pane lie when
// the open chart is laid out W x H.
void PrintChartLayout(BatchContext& context, const Args& args) {
    ChartWindow& chart = OpenChart(context.Form);
    // An empty first element stands where ChartSize expects the path, so W and H land at args[1]
    // and args[2]. The size is therefore always set, or ParseInt or the range check has thrown.
    const std::optional<QSize> size = ChartSize({std::string(), args[0], args[1]});
    ChartScene scene;
    // The layout is computed into a fresh scene, so the chart window on screen keeps its own size
    // and contents.
    chart.DrawInto(scene, QSizeF(*size));
    const auto area = [](const QRectF& r) {
        // A pane the layout leaves empty, such as the residuals when there are none, prints as
        // "none".
        if (r.isEmpty()) return std::string("none");
        const QRect whole = r.toAlignedRect();
        return std::to_string(whole.left()) + ' ' + std::to_string(whole.top()) + ' ' + std::to_string(whole.width()) +
               " x " + std::to_string(whole.height());
    };
    context.Out << "chart-layout " << args[0] << " x " << args[1] << ": plot " << area(scene.PlotArea())
                << ", residuals " << area(scene.ResidualArea()) << '\n';
}

// "import PATH [XCOL YCOL]": Import..., the dialog answering PATH and the
// preview OK, with those columns (counted from 1) when given.
void Import(BatchContext& context, const Args& args) {
    // Both are cleared so that columns or a problem left over from an earlier import cannot affect
    // this one.
    context.ImportColumns.reset();
    context.ImportProblem.reset();
    if (args.size() == 3) {
        const int x = ParseInt(args[1], "column");
        const int y = ParseInt(args[2], "column");
        for (const int column : {x, y})
            if (column < 1) throw ScriptError("no column " + std::to_string(column) + ": columns are counted from 1");
        // The script counts columns from 1 and the preview from 0. "import d.csv 2 3" asks for
        // columns 1 and 2.
        context.ImportColumns = ColumnChoice{x - 1, y - 1};
    }
    // The file dialog that Import... opens takes this path without showing itself.
    context.Modal.AnswerNextDialog(AbsolutePath(args[0]));
    context.Form.ImportAction->trigger();
    // A problem recorded while answering the preview means the import was cancelled. It is
    // reported as a script error instead of passing silently.
    if (context.ImportProblem) throw ScriptError(*context.ImportProblem);
}

// "paste-points PATH": the clipboard takes the file's text (decoded as its
// byte order mark says, else as UTF-8), then Paste Points.
void PastePointsOf(BatchContext& context, const Args& args) {
    // The text is read piece by piece and stops as soon as more than this many bytes have been
    // read. The clipboard is not filled with an oversized file.
    constexpr std::size_t kLargest = 64 * 1024 * 1024;
    std::string text;
    bool larger = false;
    try {
        // Opened by its own bytes: a name that is not UTF-8 would not survive
        // a QString.
        FileByteSource file(AbsolutePath(args[0]));
        TextDecoder decoder(file, Utf16Text::Decode);
        std::string piece;
        // Each piece is appended before the count is checked, so at most one piece beyond the
        // limit is read before the loop ends.
        while (!larger && decoder.Next(piece)) {
            text += piece;
            larger = decoder.BytesRead() > kLargest;
        }
    } catch (const Exception&) {
        throw ScriptError("cannot read '" + FileNameForDisplay(args[0]) + "'");
    }
    // A file past the limit is refused outright rather than pasted in part.
    if (larger) throw ScriptError("'" + FileNameForDisplay(args[0]) + "' is larger than 64 MiB");
    // The clipboard is set first because Paste Points reads it. The action then recognises the
    // layout as it would for a user's paste.
    QGuiApplication::clipboard()->setText(ToQString(text));
    context.Form.PastePointsAction->trigger();
}

// "print import-preview PATH": the preview Import... would show, as lines;
// a file it cannot preview gives the error box Import... would show.
void PrintPreviewOf(BatchContext& context, const Args& args) {
    const std::string path = AbsolutePath(args[0]);
    // RunGuarded handles a failure to read or recognise the file, so such a file yields the box
    // that Import... would show rather than a script error.
    RunGuarded(context.App, [&] {
        FileByteSource source(path);
        const DelimitedPreview preview = RecogniseDelimitedText(source, "file", kImportPreviewRows);
        // The problem is judged for the columns the recognition chose, the ones the preview would
        // offer first.
        const ColumnChoice recognised{preview.Layout.XColumn, preview.Layout.YColumn};
        PrintImportPreview(preview, ImportFileProblem(path, preview.Layout, recognised), context.Out);
    });
}

void CopySelection(BatchContext& context, const Args& args) {
    int cells[4];
    // Arguments are R1 C1 R2 C2 in that order. Each is checked as a cell before the selection is
    // made.
    for (int i = 0; i < 4; ++i) cells[i] = ParseInt(args[i], "cell coordinate");
    TStringGrid& grid = *context.Form.StringGrid;
    RequireCell(grid.Model(), cells[0], cells[1]);
    RequireCell(grid.Model(), cells[2], cells[3]);
    // Spanning takes column before row, hence the swapped indexes. "copy-selection 1 1 3 2"
    // selects rows 1 to 3 and columns 1 to 2.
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
         // The answer is queued before the click, because the click opens the dialog at once.
         c.Modal.AnswerNextDialog(AbsolutePath(a[0]));
         c.Form.Button1->click();
     }},
    {"open-cancel", "click \"...\"; the dialog is cancelled",
     [](BatchContext& c, const Args&) {
         // An empty answer makes the next dialog behave as if Cancel was pressed.
         c.Modal.AnswerNextDialog(std::nullopt);
         c.Form.Button1->click();
     }},
    {"drop PATH", "drop the one file PATH on the window, as a file manager does",
     [](BatchContext& c, const Args& a) { Drop(c, {LocalFileUrl(AbsolutePath(a[0]))}); }},
    {"drop-urls URL...", "drop these URLs on the window; prints \"drop refused\" when it refuses them",
     [](BatchContext& c, const Args& a) {
         QList<QUrl> urls;
         // One argument holds every URL separated by spaces. Runs of spaces are skipped, and each
         // piece is parsed as a URL.
         for (const QString& url : ToQString(a[0]).split(QLatin1Char(' '), Qt::SkipEmptyParts)) urls << QUrl(url);
         Drop(c, urls);
     }},
    {"import PATH [XCOL YCOL]",
     "Import... (Ctrl+I): the dialog answers PATH (one word here), the preview OK, with x and y from columns "
     "XCOL and YCOL (counted from 1) when given",
     Import},
    {"paste-points PATH", "the clipboard takes the text of PATH, then Paste Points (Ctrl+Shift+V)", PastePointsOf},
    {"run", "click \"Run\"", [](BatchContext& c, const Args&) { c.Form.Button2->click(); }},
    {"refresh", "click \"Refresh\"", [](BatchContext& c, const Args&) { c.Form.Button3->click(); }},
    {"close", "click \"Close\"; the script ends there",
     [](BatchContext& c, const Args&) {
         c.Form.Button4->click();
         // Marks the end so that nothing in the script after "close" runs against a closed window.
         c.EndOfScript = true;
     }},
    {"plot spline", "click \"Cublic\" on the figure page", [](BatchContext& c, const Args&) { c.Form.Button5->click(); }},
    {"plot ols", "click \"OLS\" on the figure page", [](BatchContext& c, const Args&) { c.Form.Button6->click(); }},
    {"set EDIT TEXT", "replace the box's text as a paste does (no key filter)",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         // Inserting through selectAll bypasses the key filter, so a read-only box must be refused
         // here; the insert alone would not stop it.
         if (edit.ReadOnly()) throw ScriptError(a[0] + " is read-only");
         edit.selectAll();
         edit.insert(ToQString(a[1]));
     }},
    {"type EDIT TEXT", "caret to the end, then each character as a key event",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         // end(false) moves the caret without extending a selection, so typing appends to the
         // existing text.
         edit.end(false);
         TypeText(edit, ToQString(a[1]));
     }},
    {"key EDIT CODE", "one character by code as a key event (8 Backspace, 1..26 Ctrl+letter, 27 Escape)",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         const int value = ParseInt(a[1], "character code");
         // 0x10FFFF is the largest Unicode code point. Codes beyond it are refused before they
         // reach the edit box.
         if (value < 0 || value > 0x10FFFF) throw ScriptError("bad character code '" + a[1] + "'");
         SendCharacter(edit, static_cast<char32_t>(value));
     }},
    {"select EDIT START LENGTH", "select LENGTH characters from START (0: place the caret)",
     [](BatchContext& c, const Args& a) {
         TEdit& edit = EditNamed(c.Form, a[0]);
         const int start = ParseInt(a[1], "start");
         // A length of 0 only places the caret at START.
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
    {"print import-preview PATH",
     "print the preview Import... shows for PATH: the layout, the columns, the lines skipped, the first rows, "
     "and the problem that loading them would meet",
     PrintPreviewOf},
    {"save-picture PATH", "save the picture as PNG, as its context menu does",
     [](BatchContext& c, const Args& a) {
         // This answer is passed as written. The other file commands resolve theirs against the
         // current folder first.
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
         // The save dialog opened by the table's command takes this path.
         c.Modal.AnswerNextDialog(AbsolutePath(a[0]));
         c.Form.StringGrid->SaveTableCommand();
     }},
    {"tooltip R C", "print \"tooltip: TEXT\", the cell's whole text when its column cuts it, else empty",
     [](BatchContext& c, const Args& a) {
         const int row = ParseInt(a[0], "cell coordinate");
         const int col = ParseInt(a[1], "cell coordinate");
         RequireCell(c.Form.StringGrid->Model(), row, col);
         // ToolTipText takes column before row, the reverse of the script's order.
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
    {"print report-window",
     "print what the open report window shows: \"report-window: STATEMENT\", then each table it shows as "
     "\"report-window summary\", \"report-window coefficients\" or \"report-window table\" and the table as "
     "print grid prints it",
     PrintReportWindow},
    {"copy-report summary", "press Ctrl+A, then Ctrl+C on the summary of the open report window",
     [](BatchContext& c, const Args&) { SelectAllAndCopy(ReportGrid(c.Form, &FitReportDialog::Summary)); }},
    {"copy-report coefficients",
     "press Ctrl+A, then Ctrl+C on the coefficients (value, standard error, correct digits) of the open report "
     "window",
     [](BatchContext& c, const Args&) { SelectAllAndCopy(ReportGrid(c.Form, &FitReportDialog::Coefficients)); }},
    {"copy-report table", "press Ctrl+A, then Ctrl+C on the table of the open report window",
     [](BatchContext& c, const Args&) { SelectAllAndCopy(ReportGrid(c.Form, &FitReportDialog::Table)); }},
    {"chart", "press Ctrl+G: open the chart window beside the window, or bring it up to date",
     [](BatchContext& c, const Args&) { c.Form.ChartAction->trigger(); }},
    {"print chart",
     "print what the open chart window shows: \"chart x-axis MIN MAX ticks ...\", the y axis, the points, the "
     "fits and the residuals, or \"chart none: REASON\"",
     [](BatchContext& c, const Args&) {
         for (const std::string& text : OpenChart(c.Form).Lines()) c.Out << text << '\n';
     }},
    {"chart-zoom X1 X2 Y1 Y2", "show x from X1 to X2 and y from Y1 to Y2 in the open chart window",
     [](BatchContext& c, const Args& a) {
         ChartWindow& chart = OpenChart(c.Form);
         // Each bound must be a finite number. The four values are passed to ZoomTo as an x range
         // and a y range.
         const double x1 = ParseNumber(a[0], "x"), x2 = ParseNumber(a[1], "x");
         const double y1 = ParseNumber(a[2], "y"), y2 = ParseNumber(a[3], "y");
         chart.ZoomTo({{x1, x2}, {y1, y2}});
     }},
    {"chart-reset", "press Home in the open chart window: the whole chart",
     [](BatchContext& c, const Args&) { OpenChart(c.Form).ResetView(); }},
    {"save-chart PATH [W H]",
     "\"Save Chart As...\" in the open chart window, the dialog answering PATH (one word; .png, .svg or .pdf); "
     "the chart laid out W x H (default: as shown), a PNG at twice that",
     [](BatchContext& c, const Args& a) {
         ChartWindow& chart = OpenChart(c.Form);
         // a[0] is PATH, so ChartSize reads W H from a[1] and a[2] when they are given.
         const std::optional<QSize> size = ChartSize(a);
         c.Modal.AnswerNextDialog(AbsolutePath(a[0]));
         chart.SaveChartCommand(size);
     }},
    {"save-chart-as TYPE PATH [W H]",
     "\"Save Chart As...\" with the file type TYPE (png, svg or pdf) chosen in the dialog, which answers PATH "
     "(one word): a name not ending in .png, .svg or .pdf gets TYPE's ending; prints \"chart saved as NAME\"",
     [](BatchContext& c, const Args& a) {
         ChartWindow& chart = OpenChart(c.Form);
         if (a[0] != "png" && a[0] != "svg" && a[0] != "pdf")
             throw ScriptError("the file type is png, svg or pdf, not '" + a[0] + "'");
         // Here a[0] is TYPE and a[1] is PATH, so the three values are re-ordered to give
         // ChartSize the layout it expects, with W and H second and third.
         const std::optional<QSize> size = a.size() > 2 ? ChartSize({a[1], a[2], a[3]}) : std::nullopt;
         c.Modal.AnswerNextSaveDialog(AbsolutePath(a[1]), a[0]);
         // Only a written file prints its name, which is the part after the last '/'.
         // "/tmp/out/c.svg" prints "c.svg".
         if (const std::optional<std::string> written = chart.SaveChartCommand(size))
             c.Out << "chart saved as " << FileNameForDisplay(written->substr(written->find_last_of('/') + 1)) << '\n';
     }},
    {"copy-chart", "\"Copy Chart\" in the open chart window: the chart as a picture on the clipboard",
     [](BatchContext& c, const Args&) { OpenChart(c.Form).CopyChart(); }},
    {"print chart-layout W H",
     "print where the plot and the residual pane lie when the open chart is laid out W x H: \"chart-layout W x H: "
     "plot L T W x H, residuals L T W x H\" (\"none\" without residuals)",
     PrintChartLayout},
    {"page N", "show page N (0 Input Page, 1 Output Table, 2 Figure)",
     [](BatchContext& c, const Args& a) {
         const int page = ParseInt(a[0], "page");
         // Pages are counted from 0 up to one less than the page control's count.
         if (page < 0 || page >= c.Form.PageControl1->count()) throw ScriptError("no page " + a[0]);
         c.Form.PageControl1->SetActivePageIndex(page);
     }},
    {"press KEYS",
     "press one key with its modifiers (Tab, Shift+Tab, Ctrl+Tab, Ctrl+PgDown, Ctrl+R, Alt+R, ...) where the "
     "keyboard's focus is",
     PressKeys},
    {"focus CONTROL",
     "put the focus on the control of the window (Button2, Edit6, StringGrid, ...), the window in front and the "
     "control's page shown, as a click does",
     FocusControl},
    {"print focus", "print \"focus: NAME, page N\": the control with the keyboard's focus and the page shown",
     [](BatchContext& c, const Args&) {
         // Names the widget holding the keyboard's focus, which may be inside the report or chart
         // window, together with the main window's shown page.
         c.Out << "focus: " << FocusName(c.Form, QApplication::focusWidget()) << ", page "
               << c.Form.PageControl1->ActivePageIndex() << '\n';
     }},
    {"print windows",
     "print \"window main|report|chart L T W x H\" for each window's frame on the screen, or \"window NAME closed\"",
     [](BatchContext& c, const Args&) {
         PrintWindow(c.Out, "main", &c.Form);
         PrintWindow(c.Out, "report", c.Form.ReportWindow());
         PrintWindow(c.Out, "chart", c.Form.ChartView());
     }},
    {"print dialog-folder",
     "print \"dialog-folder: FOLDER\", where the next file dialog starts (empty: the working folder)",
     [](BatchContext& c, const Args&) { c.Out << "dialog-folder: " << c.Modal.DialogStartFolder() << '\n'; }},
    {"screenshot PATH", "write the window as a PNG",
     [](BatchContext& c, const Args& a) {
         // Settles first so that the changes of earlier commands are painted before the window is
         // grabbed.
         Settle();
         SavePng(c.Form.grab(), a[0]);
     }},
    {"screenshot-box PATH KIND TEXT",
     "write a box as the window shows it as a PNG (KIND: message, error, math-error)", ScreenshotBox},
};

}  // namespace

// The span views the constant table itself, in its listed order.
std::span<const BatchCommand> BatchCommands() { return kCommands; }

// The help text is built from the same table, so the commands and their help always agree.
std::string BatchCommandsHelp() { return BatchCommandsHelp(BatchCommands()); }

// Answers Import...'s preview on the script's behalf. Returning nothing means Cancel, with the
// reason left in context.ImportProblem for Import to report.
std::optional<ColumnChoice> AnswerImportPreview(BatchContext& context, const DelimitedPreview& preview) {
    const int columns = preview.Layout.ColumnCount;
    // Without columns from the script, the ones the recognition chose are taken, as pressing OK at
    // once would.
    const ColumnChoice chosen =
        context.ImportColumns.value_or(ColumnChoice{preview.Layout.XColumn, preview.Layout.YColumn});
    for (const int column : {chosen.X, chosen.Y}) {
        // Columns are zero-based here. Asking for column 5 of a 3-column preview gives X = 4 and
        // the problem "no column 5: the preview shows 3 columns".
        if (column >= columns) {
            context.ImportProblem = "no column " + std::to_string(column + 1) + ": the preview shows " +
                                    std::to_string(columns) + " columns";
            return std::nullopt;
        }
    }
    // One column cannot serve as both x and y, so the same column twice is cancelled with a
    // reason.
    if (chosen.X == chosen.Y) {
        context.ImportProblem = "x and y need two different columns";
        return std::nullopt;
    }
    return chosen;
}

}  // namespace curvefit
