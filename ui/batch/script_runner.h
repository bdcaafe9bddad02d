// Drives the window from a script, one user action per line: each line is
// matched to its command in the table (batch_commands.h) and its handler
// runs. The lines come from the one line reader (script_file.h).
//
// EDIT is a box's name, Edit1 .. Edit7, Edit9 or Edit10 (kBoxes); TEXT is the rest of the line after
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

#include <ostream>
#include <sstream>
#include <string>

#include "platform/application.h"
#include "platform/byte_source.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_commands.h"
#include "ui/batch/batch_modal.h"

namespace curvefit {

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
    // kMaxLineLength ("line N: ..." on err, without reading on).
    int Run(ByteSource& script);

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
