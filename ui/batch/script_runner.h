// Drives the window from a script, one user action per line. The commands
// are one table (BatchCommands, batch_commands.h): its forms, what each does
// (curvefit-batch --help prints it; the manual page curvefit-batch(1) tells
// the output formats) and their handlers, in script_runner.cpp.
//
// EDIT is a box's name, Edit1 .. Edit10; TEXT is the rest of the line after
// one space and may be empty. Blank lines and lines starting with # are
// skipped. Every box the window shows is answered with OK and written as
// "message: TEXT", "error: TEXT" or "math-error: TEXT".
//
// A command's output (its own lines and the boxes it caused) is gathered and
// written only when the command has run: a line that fails writes nothing to
// standard output. Every control byte but TAB and LF in what is written, on
// either stream, is written as "\xHH", so that a path or a text from the
// script cannot move a terminal's cursor or hide a line.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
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

// The longest script line: far more than any command needs, and a bound on
// what a script without line breaks (/dev/zero) can cost.
constexpr std::size_t kMaxScriptLineLength = 64 * 1024;

// The longest text screenshot-box draws: a box of the program shows far less.
constexpr std::size_t kMaxBoxTextLength = 1024;

// Before the next script on a window that ran one: the window as new
// (TForm1::ResetToStart), no dialog answer left over, an empty clipboard,
// and what that queued settled. The next script's transcript is then the one
// a new window would give.
void ResetForNextScript(TForm1& form, BatchModal& modal);

class ScriptRunner {
public:
    ScriptRunner(TForm1& form, Application& app, BatchModal& modal, std::string executableName,
                 std::ostream& out, std::ostream& err);
    // Gives the window its own preview answer back.
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // 0 when every line ran (or "close" ended the script), 2 at the first
    // line that is not a command, cannot be carried out or is longer than
    // kMaxScriptLineLength ("line N: ..." on err, without reading on).
    int Run(std::istream& script);

private:
    void Execute(const std::string& line);
    // Writes what the command gathered to the transcript; or forgets it.
    void Commit();
    void Discard();

    std::ostringstream Pending;
    BatchModal& Modal;
    std::ostream& Out;
    BatchContext Context;
    std::ostream& Err;
    decltype(TForm1::ConfirmImport) WindowConfirmImport;
};

}  // namespace curvefit
