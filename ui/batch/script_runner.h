// Drives the window from a script, one user action per line. The commands
// are one table (BatchCommands, batch_commands.h): its forms, what each does
// (curvefit-batch --help prints it; the manual page curvefit-batch(1) tells
// the output formats) and their handlers, in script_runner.cpp.
//
// EDIT is a box's name, Edit1 .. Edit10; TEXT is the rest of the line after
// one space and may be empty. Blank lines and lines starting with # are
// skipped. Every box the window shows is answered with OK and written as
// "message: TEXT", "error: TEXT" or "math-error: TEXT".
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"

namespace curvefit {

// What a command acts on: the window, its application and boxes, and the
// transcript.
struct BatchContext {
    TForm1& Form;
    Application& App;
    BatchModal& Modal;
    std::string ExecutableName;
    std::ostream& Out;
    // Set by a command that ends the script ("close").
    bool EndOfScript = false;
    // How "import" answers the preview: OK with these columns (counted from
    // 0), or with the recognised ones when none are given; a column the
    // preview does not have cancels it and is named here.
    std::optional<ColumnChoice> ImportColumns;
    std::optional<std::string> ImportProblem;
};

class ScriptRunner {
public:
    ScriptRunner(TForm1& form, Application& app, BatchModal& modal, std::string executableName,
                 std::ostream& out, std::ostream& err);
    // Gives the window its own preview answer back.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // 0 when every line ran (or "close" ended the script), 2 at the first
    // line that is not a command ("line N: ..." on err).
    int Run(std::istream& script);

private:
    void Execute(const std::string& line);

    BatchContext Context;
    std::ostream& Err;
    decltype(TForm1::ConfirmImport) WindowConfirmImport;
};

}  // namespace curvefit
