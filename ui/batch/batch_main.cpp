// curvefit-batch: the window, built and driven offscreen from a script (a
// file named on the command line, or standard input). See script_runner.h.
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/qt/qt_message_filter.h"
#include "platform/qt/qt_modal.h"
#include "session/boxes.h"
#include "platform/qt/translation.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_commands.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_file.h"
#include "ui/batch/script_runner.h"
#include "ui/command_line.h"
#include "ui/standard_output.h"

namespace {

// "Edit1, Edit2, ..., Edit10": the boxes there are (no Edit8).
std::string BoxNames() {
    // Joins the Name of each kBoxes entry in table order with ", ", with no separator before the
    // first.
    std::string names;
    for (const curvefit::BoxDesign& box : curvefit::kBoxes) names += (names.empty() ? "" : ", ") + std::string(box.Name);
    return names;
}

// The fourth part is built from BatchCommandsHelp, so --help lists the same table the runner
// matches lines against.
curvefit::ProgramDescription Program() {
    return {"curvefit-batch", "SCRIPT",
            "Build the curvefit window offscreen and drive it from SCRIPT (or from\n"
            "standard input), one user action per line. Every box the window shows is\n"
            "answered with OK and written to standard output as \"message: TEXT\",\n"
            "\"error: TEXT\" or \"math-error: TEXT\". Blank lines and lines starting with\n"
            "# are skipped. A line that fails writes nothing to standard output;\n"
            "control characters are written as \\xHH. Exit status: 0, or 2 at the\n"
            "first line that is not a command or cannot be carried out (\"line N:\n"
            "...\" on standard error) or when SCRIPT cannot be read, or 1 when\n"
            "standard output cannot be written.\n",
            "Commands (TEXT is the rest of the line; EDIT is the name of an edit box:\n" + BoxNames() +
                "):\n" +
                curvefit::BatchCommandsHelp()};
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace curvefit;
    StandardOutput out;
    // No display needed; a caller may still choose another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQtMessageFilter(QtMessageFilter::BatchRunner);
    const ProgramDescription program = Program();
    const ProgramStart start(program, argc, argv);
    const CommandLine& line = start.Line();
    // A status here ends the run before any window is built. It still goes through out.Finish, as
    // the final status does.
    if (const std::optional<int> status = FinishWithoutStarting(line, out.Stream(), std::cerr))
        return out.Finish(program.Name, *status, std::cerr);
    // Both are set before TForm1 is constructed below.
    InitDecimalSeparatorFromLocale();
    UseLanguage(WindowLanguage(line));

    // Without an argument the default ScriptFile is used, which the program description says is
    // standard input.
    const std::unique_ptr<ScriptFile> script =
        line.Argument ? std::make_unique<ScriptFile>(*line.Argument) : std::make_unique<ScriptFile>();
    // An unreadable script exits with 2 before the application or window exists.
    if (const std::optional<std::string> problem = script->OpenError()) {
        std::cerr << program.Name << ": " << *problem << '\n';
        return 2;
    }

    const std::string executable = argv[0];
    // The boxes, the runner's transcript and out.Finish all share out's stream, so box lines and
    // command output interleave in the order they happen.
    BatchModal modal(out.Stream());
    Application app(TitleFromExecutable(executable), modal);
    TForm1 Form1(app, GlobalState());
    // The window is shown before the first script line runs, so commands act on a shown window.
    Form1.show();
    ScriptRunner runner(Form1, app, modal, ExecutableFileName(executable), out.Stream(),
                        std::cerr);
    int status = runner.Run(*script);
    // The read error is checked only after Run, because reading can fail partway through. It then
    // overrides whatever status the lines gave with 2.
    if (const std::optional<std::string> problem = script->ReadError()) {
        std::cerr << program.Name << ": " << *problem << '\n';
        status = 2;
    }
    return out.Finish(program.Name, status, std::cerr);
}
