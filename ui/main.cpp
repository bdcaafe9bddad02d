// The program entry: one window, the message loop, exit code 0 (1 when
// standard output cannot be written).
//
//   curvefit [FILE]      FILE is loaded as if it had been chosen with "..."
#include <QApplication>
#include <exception>
#include <iostream>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/qt/qt_message_filter.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/translation.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/standard_output.h"

namespace {

const curvefit::ProgramDescription kProgram{
    "curvefit", "FILE",
    "Fit a natural cubic spline or a least-squares polynomial through the x,y\n"
    "points of a text file, and plot them. Opens the window; FILE, when given,\n"
    "is loaded as if it had been chosen with \"...\", and so is a file dropped\n"
    "on the window.\n",
    ""};

}  // namespace

int main(int argc, char* argv[]) {
    using namespace curvefit;
    StandardOutput out;
    InstallQtMessageFilter();
    const ProgramStart start(kProgram, argc, argv);
    if (const std::optional<int> status = FinishWithoutStarting(start.Line(), out.Stream(), std::cerr))
        return out.Finish(kProgram.Name, *status, std::cerr);
    // Qt has adopted the user's locale by now; numbers follow its separator.
    InitDecimalSeparatorFromLocale();
    UseLanguage(WindowLanguage(start.Line()));

    const std::string program = argc > 0 ? argv[0] : "curvefit";
    QtModal modal(TitleFromExecutable(program), ExecutableFileName(program));
    Application app(TitleFromExecutable(program), modal);
    try {
        TForm1 Form1(app, GlobalState());
        Form1.show();
        if (start.Line().Argument) Form1.OpenFileWhenIdle(*start.Line().Argument);
        QApplication::exec();
    } catch (const std::exception& error) {
        app.ShowException(error);
    } catch (...) {
        app.ShowEmptyException();
    }
    return out.Finish(kProgram.Name, 0, std::cerr);
}
