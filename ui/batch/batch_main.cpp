// curvefit-batch: the window, built and driven offscreen from a script (a
// file named on the command line, or standard input). See script_runner.h.
#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/qt/qt_message_filter.h"
#include "platform/qt/qt_modal.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_commands.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_runner.h"
#include "ui/command_line.h"
#include "ui/standard_output.h"

namespace {

curvefit::ProgramDescription Program() {
    return {"curvefit-batch", "SCRIPT",
            "Build the curvefit window offscreen and drive it from SCRIPT (or from\n"
            "standard input), one user action per line. Every box the window shows is\n"
            "answered with OK and written to standard output as \"message: TEXT\",\n"
            "\"error: TEXT\" or \"math-error: TEXT\". Blank lines and lines starting with\n"
            "# are skipped. Exit status: 0, or 2 at the first line that is not a\n"
            "command (\"line N: ...\" on standard error), or 1 when standard output\n"
            "cannot be written.\n",
            "Commands (EDIT is Edit1 .. Edit10; TEXT is the rest of the line):\n" +
                curvefit::BatchCommandsHelp()};
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace curvefit;
    StandardOutput out;
    // No display needed; a caller may still choose another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    InstallQtMessageFilter();
    const ProgramDescription program = Program();
    const ProgramStart start(program, argc, argv);
    const CommandLine& line = start.Line();
    if (const std::optional<int> status = FinishWithoutStarting(line, out.Stream(), std::cerr))
        return out.Finish(program.Name, *status, std::cerr);
    InitDecimalSeparatorFromLocale();

    std::ifstream file;
    if (line.Argument) {
        file.open(*line.Argument, std::ios::binary);
        if (!file) {
            std::cerr << "curvefit-batch: cannot open " << *line.Argument << '\n';
            return 2;
        }
    }
    std::istream& script = line.Argument ? static_cast<std::istream&>(file) : std::cin;

    const std::string executable = argv[0];
    BatchModal modal(out.Stream());
    Application app(TitleFromExecutable(executable), modal);
    TForm1 Form1(app, GlobalState());
    Form1.show();
    ScriptRunner runner(Form1, app, modal, ExecutableFileName(executable), out.Stream(),
                        std::cerr);
    const int status = runner.Run(script);
    return out.Finish(program.Name, status, std::cerr);
}
