// A window reset to its start state behaves as a new one: every golden
// script gives the same transcript on a new window and on one window that
// ran everything before and was reset in between, with LF line breaks and
// with CR LF.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/byte_source.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_runner.h"
#include "ui/fit_report_dialog.h"

namespace curvefit::test {
namespace {

// A window as curvefit-batch makes one: its own state, the batch boxes, shown.
struct Window {
    Window() : Modal(Out), App("curvefit-batch", Modal), State(std::make_unique<ComputationState>()) {
        State->Reset();
        State->OlsDegree = 0;
        Form = std::make_unique<TForm1>(App, *State);
        Form->show();
    }
    // The transcript of a script: standard output, standard error and status.
    std::string Run(const std::string& script) {
        Out.str(std::string());
        std::ostringstream err;
        ScriptRunner runner(*Form, App, Modal, "curvefit-batch", Out, err);
        TextByteSource lines(script);
        const int status = runner.Run(lines);
        return Out.str() + "--- standard error:\n" + err.str() + "--- exit " + std::to_string(status) + "\n";
    }

    std::ostringstream Out;
    BatchModal Modal;
    Application App;
    std::unique_ptr<ComputationState> State;
    std::unique_ptr<TForm1> Form;
};

// The golden scripts run from their folder, as their tests run them.
class InGoldenFolder {
public:
    InGoldenFolder() : Previous(QDir::currentPath()) {
        EXPECT_TRUE(QDir::setCurrent(QStringLiteral(CURVEFIT_SOURCE_DIR "/tests/golden")));
    }
    ~InGoldenFolder() { QDir::setCurrent(Previous); }

private:
    QString Previous;
};

std::vector<std::pair<std::string, std::string>> GoldenScripts() {
    std::vector<std::pair<std::string, std::string>> scripts;
    const QDir folder(QStringLiteral(CURVEFIT_SOURCE_DIR "/tests/golden"));
    for (const QString& name : folder.entryList({QStringLiteral("*.batch")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        scripts.emplace_back(name.toStdString(), file.readAll().toStdString());
    }
    return scripts;
}

// The script with every LF a CR LF.
std::string WithCrLf(const std::string& script) {
    std::string text;
    for (const char c : script) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return text;
}

// Everything a command can leave behind: texts, carets, selections, undo,
// the method, the page, the grid and its view, the picture, the report and
// chart windows, a closed window.
const char kEverything[] =
    "method ols\n"
    "open example.txt\n"
    "set Edit5 2\n"
    "run\n"
    "type Edit6 2.5\n"
    "type Edit7 1.5\n"
    "select Edit6 1 2\n"
    "key Edit7 8\n"
    "set Edit9 typed\n"
    "plot spline\n"
    "plot ols\n"
    "page 2\n"
    "fit-report\n"
    "chart\n"
    "copy-selection 1 0 3 1\n"
    "copy-picture\n"
    "open-cancel\n"
    "drop example.txt\n"
    "close\n";

// What a new window shows of itself, as text, for comparing.
std::string Snapshot(const TForm1& form, const ComputationState& state) {
    std::ostringstream shot;
    for (const TEdit* edit : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6,
                              form.Edit7, form.Edit9, form.Edit10})
        shot << edit->Text() << " caret " << edit->cursorPosition() << " selected " << edit->hasSelectedText()
             << " undo " << edit->isUndoAvailable() << " redo " << edit->isRedoAvailable() << " modified "
             << edit->isModified() << "\n";
    shot << "spline " << form.rbt1->isChecked() << " ols " << form.rbt2->isChecked() << " page "
         << form.PageControl1->ActivePageIndex() << " visible " << form.isVisible() << "\n";
    const TStringGrid& grid = *form.StringGrid;
    const GridModel& model = grid.Model();
    shot << "grid " << model.ColCount() << " x " << model.RowCount() << " fixed " << model.FixedCols() << ","
         << model.FixedRows() << " sizes " << model.DefaultColWidth() << "," << model.DefaultRowHeight()
         << " widths";
    for (int c = 0; c < 4; ++c) shot << " " << grid.ColumnWidth(c);
    shot << " selection " << grid.SelectionBounds().has_value() << " current " << grid.currentIndex().isValid()
         << " scrolled " << grid.horizontalScrollBar()->value() << "," << grid.verticalScrollBar()->value()
         << "\n";
    for (int c = 0; c < model.ColCount(); ++c)
        for (int r = 0; r < model.RowCount(); ++r)
            if (!model.Cell(c, r).empty()) shot << "cell " << c << "," << r << "\n";
    const Canvas& canvas = form.Image1->Bitmap();
    shot << "picture " << form.Image1->HasPicture() << " pen " << canvas.PenColor() << " at " << canvas.PenX()
         << "," << canvas.PenY() << " white "
         << std::count(canvas.Bits().begin(), canvas.Bits().end(), clWhite) << "\n";
    shot << "report window " << (form.ReportWindow() != nullptr) << " chart window "
         << (form.ChartView() != nullptr) << " last load "
         << static_cast<int>(form.LastRunRecord().LastLoadOutcome()) << " last run "
         << static_cast<int>(form.LastRunRecord().LastRunOutcome()) << "\n";
    ComputationState fresh;
    fresh.Reset();
    fresh.OlsDegree = 0;
    shot << "state as new " << (std::memcmp(&fresh, &state, sizeof fresh) == 0) << "\n";
    return shot.str();
}

TEST(FormReset, LeavesTheWindowAsANewOneIs) {
    const InGoldenFolder golden;
    QGuiApplication::clipboard()->clear();
    Window fresh;
    const std::string start = Snapshot(*fresh.Form, *fresh.State);

    Window used;
    const std::string dirty = used.Run(kEverything);
    ASSERT_NE(dirty.find("--- exit 0"), std::string::npos) << dirty;
    used.Form->StringGrid->SetColumnWidth(1, 150);  // as a user's drag does
    used.Form->StringGrid->verticalScrollBar()->setValue(3);
    ASSERT_NE(Snapshot(*used.Form, *used.State), start);
    ResetForNextScript(*used.Form, used.Modal);
    EXPECT_FALSE(used.Form->isVisible());  // "close" closed it; its owner shows it again
    used.Form->show();
    EXPECT_EQ(Snapshot(*used.Form, *used.State), start);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST(FormReset, EveryGoldenScriptGivesTheTranscriptOfANewWindow) {
    const InGoldenFolder golden;
    std::vector<std::pair<std::string, std::string>> scripts = GoldenScripts();
    ASSERT_FALSE(scripts.empty());
    // An open report window follows every Run after it.
    scripts.emplace_back("report follows", "open example.txt\nfit-report\nrun\ncopy-report summary\nprint clipboard\n");
    Window reused;
    reused.Run(kEverything);
    for (const auto& [name, script] : scripts) {
        std::string expected;
        {
            // Gone before the reused window runs: the power function's
            // reports go to the application made last.
            QGuiApplication::clipboard()->clear();
            Window fresh;
            expected = fresh.Run(script);
        }
        ResetForNextScript(*reused.Form, reused.Modal);
        reused.Form->show();  // as curvefit-batch shows a new window
        EXPECT_EQ(reused.Run(script), expected) << name;
        // A copy saved with CR LF line breaks, as a Windows editor does.
        ResetForNextScript(*reused.Form, reused.Modal);
        reused.Form->show();
        EXPECT_EQ(reused.Run(WithCrLf(script)), expected) << name << " with CR LF";
    }
}

}  // namespace
}  // namespace curvefit::test
