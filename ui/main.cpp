// The program entry: one window, the message loop, exit code 0.
#include <QApplication>
#include <exception>

#include "core/computation_state.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/qt/qt_modal.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    using namespace curvefit;
    QApplication qtApp(argc, argv);
    // Qt has adopted the user's locale by now; numbers follow its separator.
    InitDecimalSeparatorFromLocale();

    const std::string program = argc > 0 ? argv[0] : "curvefit";
    QtModal modal(TitleFromExecutable(program), ExecutableFileName(program));
    Application app(TitleFromExecutable(program), modal);
    try {
        TForm1 Form1(app, GlobalState());
        Form1.show();
        qtApp.exec();
    } catch (const std::exception& error) {
        app.ShowException(error);
    } catch (...) {
        app.ShowEmptyException();
    }
    return 0;
}
