// Drives the window from a script, one user action per line. The commands
// and what each does: batch_commands.cpp, the one list (curvefit-batch --help
// prints it; the manual page curvefit-batch(1) tells the output formats).
//
// EDIT is a box's name, Edit1 .. Edit10; TEXT is the rest of the line after
// one space and may be empty. Blank lines and lines starting with # are
// skipped. Every box the window shows is answered with OK and written as
// "message: TEXT", "error: TEXT" or "math-error: TEXT".
#pragma once

#include <QList>
#include <QUrl>
#include <istream>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"

namespace curvefit {

class ScriptRunner {
public:
    ScriptRunner(TForm1& form, Application& app, BatchModal& modal, std::string executableName,
                 std::ostream& out, std::ostream& err);

    // 0 when every line ran (or "close" ended the script), 2 at the first
    // line that is not a command ("line N: ..." on err).
    int Run(std::istream& script);

private:
    // false when the script ends here.
    bool Execute(const std::string& line);
    TEdit& EditNamed(const std::string& name) const;
    void Drop(const QList<QUrl>& urls);
    void PrintGrid();
    void PrintPicture();
    void PrintClipboard();
    // A script error unless the grid has a cell at row, col.
    void RequireCell(int row, int col) const;
    void Settle();

    TForm1& Form;
    Application& App;
    BatchModal& Modal;
    std::string ExecutableName;
    std::ostream& Out;
    std::ostream& Err;
};

}  // namespace curvefit
