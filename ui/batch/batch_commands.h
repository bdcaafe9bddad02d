// The one list of the batch runner's commands: each usage form with a line
// saying what it does. The runner refuses a command word that is not here,
// `curvefit-batch --help` prints the list, and a test checks that the README's
// batch table and the manual page curvefit-batch(1) name exactly these forms.
// A new command is one entry here, its branch in ScriptRunner::Execute, and
// a line in each of those two documents.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace curvefit {

struct BatchCommand {
    // The form as a script writes it: the command word, then literal words
    // and argument names in capitals ("print grid", "set EDIT TEXT").
    std::string_view Syntax;
    std::string_view Summary;
};

std::span<const BatchCommand> BatchCommands();

// The first word of a form's syntax.
std::string_view CommandWord(const BatchCommand& command);

// Whether some form starts with this command word.
bool IsBatchCommandWord(std::string_view word);

// The list as --help prints it: one form a line, summaries in a column.
std::string BatchCommandsHelp();

}  // namespace curvefit
