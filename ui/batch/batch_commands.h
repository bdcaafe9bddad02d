// The batch runner's commands: one table (BatchCommands) whose entries hold
// the form a script writes ("set EDIT TEXT", command_forms.h), the line
// --help prints for it and the handler that carries it out on the window.
// It is the one source of `curvefit-batch --help`, of the README's batch
// table and of the manual page's commands (a test holds the two documents
// to it). The runner (script_runner.h) matches each line to its entry and
// calls the handler with what the command acts on.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "dataset/delimited_text.h"
#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/command_forms.h"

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

// The table, in the order --help, the README and the manual page list it.
std::span<const BatchCommand> BatchCommands();

// The table as --help prints it.
std::string BatchCommandsHelp();

// The longest text screenshot-box draws: a box of the program shows far less.
constexpr std::size_t kMaxBoxTextLength = 1024;

// What the message loop would do between two user actions: queued refreshes
// and repaints.
void Settle();

// How "import" answers the preview of Import...: the columns it was given
// or the recognised ones; nothing, with ImportProblem set, when the preview
// has no such column or both are one.
std::optional<ColumnChoice> AnswerImportPreview(BatchContext& context, const DelimitedPreview& preview);

}  // namespace curvefit
