// curvefit-batch: the window, built and driven offscreen from a script (a
// file named on the command line, or standard input). See script_runner.h.
#include <QApplication>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/qt/qt_modal.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_runner.h"

int main(int argc, char* argv[]) {
    using namespace curvefit;
    if (argc > 2) {
        std::cerr << "usage: curvefit-batch [SCRIPT]\n";
        return 2;
    }
    // No display needed; a caller may still choose another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    InitDecimalSeparatorFromLocale();

    std::ifstream file;
    if (argc == 2) {
        file.open(argv[1], std::ios::binary);
        if (!file) {
            std::cerr << "curvefit-batch: cannot open " << argv[1] << '\n';
            return 2;
        }
    }
    std::istream& script = argc == 2 ? static_cast<std::istream&>(file) : std::cin;

    const std::string program = argv[0];
    BatchModal modal(std::cout);
    Application app(TitleFromExecutable(program), modal);
    TForm1 Form1(app, GlobalState());
    Form1.show();
    ScriptRunner runner(Form1, app, modal, ExecutableFileName(program), std::cout, std::cerr);
    const int status = runner.Run(script);
    std::cout.flush();
    return status;
}
