#include "ui/batch/script_runner.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QMessageBox>
#include <QPixmap>
#include <charconv>
#include <memory>
#include <vector>
#include <stdexcept>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "ui/batch/batch_commands.h"
#include "ui/batch/drop_events.h"
#include "ui/batch/key_events.h"
#include "ui/batch/pixel_hash.h"
#include "ui/fit_report_dialog.h"

namespace curvefit {

namespace {

// A line that is not a command.
class ScriptError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The first word and the rest after one space.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
    const std::size_t space = text.find(' ');
    if (space == std::string::npos) return {text, std::string()};
    return {text.substr(0, space), text.substr(space + 1)};
}

int ParseInt(const std::string& text, const char* what) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last)
        throw ScriptError(std::string("bad ") + what + " '" + text + "'");
    return value;
}

void RequireEmpty(const std::string& rest, const std::string& command) {
    if (!rest.empty()) throw ScriptError("'" + command + "' takes no argument");
}

// "R C" or "R1 C1 R2 C2": rows and columns of the grid.
std::vector<int> ParseCells(const std::string& text, std::size_t count, const char* command) {
    std::vector<int> numbers;
    std::string rest = text;
    while (!rest.empty() && numbers.size() < count) {
        auto [word, tail] = SplitWord(rest);
        numbers.push_back(ParseInt(word, "cell coordinate"));
        rest = tail;
    }
    if (numbers.size() != count || !rest.empty())
        throw ScriptError(std::string("'") + command + "' needs " +
                          (count == 2 ? "R C" : "R1 C1 R2 C2"));
    return numbers;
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

ScriptRunner::ScriptRunner(TForm1& form, Application& app, BatchModal& modal,
                           std::string executableName, std::ostream& out, std::ostream& err)
    : Form(form),
      App(app),
      Modal(modal),
      ExecutableName(std::move(executableName)),
      Out(out),
      Err(err) {}

int ScriptRunner::Run(std::istream& script) {
    std::string line;
    int number = 0;
    Settle();
    while (std::getline(script, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        try {
            const bool goOn = Execute(line);
            Out.flush();
            if (!goOn) break;
        } catch (const ScriptError& error) {
            Out.flush();
            Err << "line " << number << ": " << error.what() << '\n';
            return 2;
        }
    }
    return 0;
}

void ScriptRunner::Settle() {
    // What the message loop would do between two user actions: queued
    // refreshes and repaints.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEdit& ScriptRunner::EditNamed(const std::string& name) const {
    TEdit* const edits[] = {Form.Edit1, Form.Edit2, Form.Edit3, Form.Edit4, Form.Edit5,
                            Form.Edit6, Form.Edit7, Form.Edit9, Form.Edit10};
    const char* const names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                 "Edit6", "Edit7", "Edit9", "Edit10"};
    for (std::size_t i = 0; i < std::size(edits); ++i)
        if (name == names[i]) return *edits[i];
    throw ScriptError("no edit box named '" + name + "'");
}

bool ScriptRunner::Execute(const std::string& line) {
    const auto [command, rest] = SplitWord(line);
    // Only the listed commands run, so the list in --help, the README and
    // the manual page cannot miss one.
    if (!IsBatchCommandWord(command)) throw ScriptError("unknown command '" + command + "'");

    if (command == "method") {
        if (rest == "spline")
            Form.rbt1->click();
        else if (rest == "ols")
            Form.rbt2->click();
        else
            throw ScriptError("method is 'spline' or 'ols', not '" + rest + "'");
    } else if (command == "open") {
        if (rest.empty()) throw ScriptError("'open' needs a path");
        Modal.AnswerNextDialog(FromQString(QDir::current().absoluteFilePath(ToQString(rest))));
        Form.Button1->click();
    } else if (command == "open-cancel") {
        RequireEmpty(rest, command);
        Modal.AnswerNextDialog(std::nullopt);
        Form.Button1->click();
    } else if (command == "drop") {
        if (rest.empty()) throw ScriptError("'drop' needs a path");
        Drop({QUrl::fromLocalFile(QDir::current().absoluteFilePath(ToQString(rest)))});
    } else if (command == "drop-urls") {
        if (rest.empty()) throw ScriptError("'drop-urls' needs at least one URL");
        QList<QUrl> urls;
        for (const QString& url : ToQString(rest).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            urls << QUrl(url);
        Drop(urls);
    } else if (command == "run") {
        RequireEmpty(rest, command);
        Form.Button2->click();
    } else if (command == "refresh") {
        RequireEmpty(rest, command);
        Form.Button3->click();
    } else if (command == "close") {
        RequireEmpty(rest, command);
        Form.Button4->click();
        Settle();
        return false;
    } else if (command == "plot") {
        if (rest == "spline")
            Form.Button5->click();
        else if (rest == "ols")
            Form.Button6->click();
        else
            throw ScriptError("plot is 'spline' or 'ols', not '" + rest + "'");
    } else if (command == "set") {
        const auto [name, text] = SplitWord(rest);
        TEdit& edit = EditNamed(name);
        if (edit.ReadOnly()) throw ScriptError(name + " is read-only");
        edit.selectAll();
        edit.insert(ToQString(text));
    } else if (command == "type") {
        const auto [name, text] = SplitWord(rest);
        TEdit& edit = EditNamed(name);
        edit.end(false);
        TypeText(edit, ToQString(text));
    } else if (command == "key") {
        const auto [name, code] = SplitWord(rest);
        TEdit& edit = EditNamed(name);
        const int value = ParseInt(code, "character code");
        if (value < 0 || value > 0x10FFFF) throw ScriptError("bad character code '" + code + "'");
        SendCharacter(edit, static_cast<char32_t>(value));
    } else if (command == "select") {
        const auto [name, numbers] = SplitWord(rest);
        const auto [start, length] = SplitWord(numbers);
        EditNamed(name).SetSelection(ParseInt(start, "start"), ParseInt(length, "length"));
    } else if (command == "print") {
        if (rest == "grid") {
            PrintGrid();
        } else if (rest == "picture") {
            PrintPicture();
        } else if (rest == "clipboard") {
            PrintClipboard();
        } else if (rest == "report") {
            for (const std::string& text : Form.FitReportLines()) Out << text << '\n';
        } else {
            Out << rest << ": " << EditNamed(rest).Text() << '\n';
        }
    } else if (command == "copy-table") {
        RequireEmpty(rest, command);
        SelectAllAndCopy(*Form.StringGrid);
    } else if (command == "copy-selection") {
        const std::vector<int> cells = ParseCells(rest, 4, "copy-selection");
        RequireCell(cells[0], cells[1]);
        RequireCell(cells[2], cells[3]);
        Form.StringGrid->SelectRect(GridRect::Spanning(cells[1], cells[0], cells[3], cells[2]));
        SendCharacter(*Form.StringGrid, 3);  // Ctrl+C
    } else if (command == "tooltip") {
        const std::vector<int> cells = ParseCells(rest, 2, "tooltip");
        RequireCell(cells[0], cells[1]);
        Out << "tooltip: " << Form.StringGrid->ToolTipText(cells[1], cells[0]) << '\n';
    } else if (command == "save-table") {
        if (rest.empty()) throw ScriptError("'save-table' needs a path");
        Modal.AnswerNextDialog(FromQString(QDir::current().absoluteFilePath(ToQString(rest))));
        Form.StringGrid->SaveTableCommand();
    } else if (command == "fit-report") {
        RequireEmpty(rest, command);
        SendCharacter(*Form.StringGrid, 18);  // Ctrl+R
    } else if (command == "copy-report") {
        FitReportDialog* window = Form.ReportWindow();
        if (!window || !window->isVisible())
            throw ScriptError("the report window is not open (fit-report opens it)");
        TStringGrid* grid = rest == "summary" ? window->Summary
                            : rest == "table" ? window->Table
                                              : nullptr;
        if (!grid) throw ScriptError("copy-report is 'summary' or 'table', not '" + rest + "'");
        SelectAllAndCopy(*grid);
    } else if (command == "copy-picture") {
        RequireEmpty(rest, command);
        Form.Image1->CopyPicture();
    } else if (command == "save-picture") {
        if (rest.empty()) throw ScriptError("'save-picture' needs a path");
        Modal.AnswerNextDialog(rest);
        Form.Image1->SavePictureCommand();
    } else if (command == "page") {
        const int page = ParseInt(rest, "page");
        if (page < 0 || page >= Form.PageControl1->count())
            throw ScriptError("no page " + rest);
        Form.PageControl1->SetActivePageIndex(page);
    } else if (command == "screenshot") {
        if (rest.empty()) throw ScriptError("'screenshot' needs a path");
        Settle();
        SavePng(Form.grab(), rest);
    } else if (command == "screenshot-box") {
        const auto [path, box] = SplitWord(rest);
        const auto [kind, text] = SplitWord(box);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        std::string caption = App.Title();
        if (kind == "error") {
            icon = QMessageBox::Critical;
        } else if (kind == "math-error") {
            icon = QMessageBox::Critical;
            caption = ExecutableName;
        } else if (kind != "message") {
            throw ScriptError("box kind is message, error or math-error, not '" + kind + "'");
        }
        std::unique_ptr<QMessageBox> shown = MakeMessageBox(icon, caption, text);
        shown->show();
        Settle();
        SavePng(shown->grab(), path);
        shown->close();
    } else {
        throw ScriptError("unknown command '" + command + "'");
    }
    Modal.ForgetAnswers();
    Settle();
    return true;
}

void ScriptRunner::Drop(const QList<QUrl>& urls) {
    // The window loads a dropped file once the message loop is back, as the
    // Settle after every command lets it.
    if (!DropUrls(Form, urls)) Out << "drop refused\n";
}

void ScriptRunner::PrintPicture() {
    if (!Form.Image1->HasPicture()) {
        Out << "picture none\n";
        return;
    }
    const Canvas& canvas = Form.Image1->Bitmap();
    long white = 0, black = 0, blue = 0, green = 0, other = 0;
    for (Rgb pixel : canvas.Bits()) {
        switch (pixel) {
            case clWhite: ++white; break;
            case clBlack: ++black; break;
            case clBlue: ++blue; break;
            case clGreen: ++green; break;
            default: ++other; break;
        }
    }
    Out << "picture " << canvas.Width() << " x " << canvas.Height() << " white " << white
        << " black " << black << " blue " << blue << " green " << green << " other " << other
        << " hash " << PixelHash(canvas.Bits()) << '\n';
}

void ScriptRunner::PrintClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data && data->hasImage()) {
        const QImage image = QGuiApplication::clipboard()->image();
        Out << "clipboard image " << image.width() << " x " << image.height() << " hash "
            << PixelHash(ImagePixels(image)) << '\n';
        return;
    }
    if (!data || !data->hasText()) {
        Out << "clipboard empty\n";
        return;
    }
    std::vector<std::string> lines;
    std::string text = FromQString(data->text());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Out << "clipboard text " << lines.size() << " lines\n";
    for (const std::string& line : lines) Out << line << '\n';
}

void ScriptRunner::RequireCell(int row, int col) const {
    const GridModel& grid = Form.StringGrid->Model();
    if (row < 0 || row >= grid.RowCount() || col < 0 || col >= grid.ColCount())
        throw ScriptError("no cell at row " + std::to_string(row) + ", column " +
                          std::to_string(col) + " in a grid of " + std::to_string(grid.RowCount()) +
                          " rows and " + std::to_string(grid.ColCount()) + " columns");
}

void ScriptRunner::PrintGrid() {
    const GridModel& grid = Form.StringGrid->Model();
    Out << "grid " << grid.ColCount() << " x " << grid.RowCount() << " col-width "
        << grid.DefaultColWidth() << " row-height " << grid.DefaultRowHeight() << '\n';
    int lastRow = -1;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            if (!grid.Cell(c, r).empty()) {
                lastRow = r;
                break;
            }
    for (int r = 0; r <= lastRow; ++r) {
        int lastCol = -1;
        for (int c = 0; c < grid.ColCount(); ++c)
            if (!grid.Cell(c, r).empty()) lastCol = c;
        for (int c = 0; c <= lastCol; ++c) {
            if (c > 0) Out << '\t';
            Out << grid.Cell(c, r);
        }
        Out << '\n';
    }
}

}  // namespace curvefit
