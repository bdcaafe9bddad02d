// The forms of the batch runner's commands and the one routine that
// matches a script line to its form. Each command (the table: BatchCommands,
// batch_commands.h) is a form as a script writes it, the line --help shows
// for it, and the handler that carries it out. The runner accepts exactly
// these forms, `curvefit-batch --help` prints them, and a test holds the
// README's batch table and the manual page curvefit-batch(1) to them. A new
// command is one entry in the table and a line in each of those two
// documents.
//
// A form is the command word, then literal words in lower case and argument
// names in capitals ("print grid", "set EDIT TEXT"). In a script line the
// words are separated by single spaces. Each argument is one word, except a
// last argument named TEXT or PATH or ending in "..." (URL...): it is the
// rest of the line, spaces and all. TEXT may be empty or left out; every
// other argument must be there, except a last group in brackets
// ("save-chart PATH [W H]"), which a line gives whole or leaves out (its
// arguments are single words, and an argument before it is one word too).
// A line with more words than its form takes is refused.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace curvefit {

// What a command acts on (batch_commands.h).
struct BatchContext;

// One string per argument name of the form, in order.
using BatchArguments = std::vector<std::string>;
using BatchHandler = void (*)(BatchContext& context, const BatchArguments& arguments);

struct BatchCommand {
    std::string_view Syntax;
    std::string_view Summary;
    BatchHandler Handler;
};

// A line that is not a command, or a command that cannot be carried out: the
// runner stops with "line N: " and this text on standard error.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message), Text(message) {}
    // The whole text, NUL bytes from the script included (what() ends at
    // the first).
    const std::string& Message() const { return Text; }

private:
    std::string Text;
};

// The first word of a form's syntax.
std::string_view CommandWord(const BatchCommand& command);

// A script line matched to its form.
struct BatchLine {
    const BatchCommand* Command = nullptr;
    BatchArguments Arguments;
};

// The form of the line among these commands: one whose literal words follow
// the command word, else the command word's form without literal words.
// Raises ScriptError for an unknown command word, for words that fit none of
// the word's forms, and for too few or too many arguments.
BatchLine MatchBatchLine(std::span<const BatchCommand> commands, const std::string& line);

// The commands as --help prints them: one form a line, the summaries in a
// column, wrapped within 79 columns.
std::string BatchCommandsHelp(std::span<const BatchCommand> commands);

}  // namespace curvefit
