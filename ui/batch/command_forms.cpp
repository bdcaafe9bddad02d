/*
 * Parses each command's Syntax into a Form (command word, literal words, argument names, how many
 * are required) and matches script lines against those forms. MatchBatchLine parses every entry
 * for each line, keeps the form whose literals match most words, then ArgumentsOf splits the rest
 * of the line into arguments and raises ScriptError quoting the form's usage. BatchCommandsHelp
 * lays out the same Syntax and Summary strings as the --help table.
 */
#include "ui/batch/command_forms.h"

#include <algorithm>
#include <utility>

namespace curvefit {

namespace {

// A form's syntax taken apart.
struct Form {
    std::string_view Word;
    std::vector<std::string_view> Literals;
    std::vector<std::string_view> Arguments;  // names without brackets
    // Counts the arguments before the first bracketed one. When none is bracketed, it counts all
    // of them.
    std::size_t Required = 0;                 // those before a bracketed group
    // A view into Syntax from the first argument name to the end: "set EDIT TEXT" gives "EDIT
    // TEXT".
    std::string_view Usage;                   // the arguments as the form writes them
};

// "[W" and "H]" name W and H.
std::string_view Unbracketed(std::string_view word) {
    if (word.starts_with('[')) word.remove_prefix(1);
    if (word.ends_with(']')) word.remove_suffix(1);
    return word;
}

bool IsArgumentName(std::string_view word) {
    word = Unbracketed(word);
    // Only an upper-case ASCII first letter, after any "[", marks an argument, so "[W" is one
    // while "grid" is a literal.
    return !word.empty() && word.front() >= 'A' && word.front() <= 'Z';
}

bool TakesRestOfLine(std::string_view name) { return name == "TEXT" || name == "PATH" || name.ends_with("..."); }

// The words of a script line after its command word, split at single
// spaces: "a  b" is "a", "", "b", and "a " is "a", "".
class LineWords {
public:
    // More starts false only for empty text, so "" has no words at all while "a " has two.
    explicit LineWords(std::string_view text) : Rest(text), More(!text.empty()) {}
    bool Empty() const { return !More; }
    std::string_view Next() {
        const std::size_t space = Rest.find(' ');
        const std::string_view word = Rest.substr(0, space);
        // A space found means another word follows, even an empty one. A trailing space therefore
        // leaves More true with Rest empty, and the next call returns "".
        More = space != std::string_view::npos;
        Rest = More ? Rest.substr(space + 1) : std::string_view();
        return word;
    }
    // Everything left, spaces and all ("" when nothing is left).
    std::string_view Remainder() {
        More = false;
        return std::exchange(Rest, std::string_view());
    }

private:
    std::string_view Rest;
    bool More;
};

Form Parse(const BatchCommand& command) {
    LineWords words(command.Syntax);
    Form form{words.Next(), {}, {}, 0, {}};
    bool optional = false;
    while (!words.Empty()) {
        const std::string_view word = words.Next();
        if (!IsArgumentName(word)) {
            form.Literals.push_back(word);
            continue;
        }
        // Usage is taken once, at the first argument. The pointer difference is valid because word
        // views into command.Syntax, e.g. "save-chart PATH [W H]" gives "PATH [W H]".
        if (form.Arguments.empty()) form.Usage = command.Syntax.substr(static_cast<std::size_t>(word.data() - command.Syntax.data()));
        // Once a "[" is seen, optional stays true and Required stops growing: "save-chart PATH [W
        // H]" has arguments PATH, W, H and Required 1.
        optional = optional || word.starts_with('[');
        form.Arguments.push_back(Unbracketed(word));
        if (!optional) form.Required = form.Arguments.size();
    }
    return form;
}

std::string Joined(const std::vector<std::string_view>& words) {
    std::string text;
    for (const std::string_view word : words) text += (text.empty() ? "" : " ") + std::string(word);
    return text;
}

// The form as a message names it: 'method spline', 'tooltip'.
std::string Named(const Form& form) {
    std::string name(form.Word);
    if (!form.Literals.empty()) name += " " + Joined(form.Literals);
    return "'" + name + "'";
}

// "'spline' or 'ols'", "'a', 'b' or 'c'".
std::string OneOf(const std::vector<std::string>& choices) {
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // ", " separates the choices and " or " comes before the last one. A single choice gets no
        // separator.
        if (i > 0) text += i + 1 == choices.size() ? " or " : ", ";
        text += "'" + choices[i] + "'";
    }
    return text;
}

BatchArguments ArgumentsOf(const Form& form, std::string_view text) {
    LineWords words(text);
    // The literal words were already checked against the line by MatchBatchLine, so they are
    // skipped unread.
    for (std::size_t i = 0; i < form.Literals.size(); ++i) words.Next();
    const auto missing = [&] { return ScriptError(Named(form) + " needs " + std::string(form.Usage)); };
    BatchArguments arguments;
    for (std::size_t i = 0; i < form.Arguments.size(); ++i) {
        const std::string_view name = form.Arguments[i];
        // Only a last, required argument takes the rest of the line; PATH in "save-chart PATH [W
        // H]" is one word. An empty rest is accepted only for TEXT.
        if (i + 1 == form.Arguments.size() && i < form.Required && TakesRestOfLine(name)) {
            const std::string_view rest = words.Remainder();
            if (rest.empty() && name != "TEXT") throw missing();
            arguments.emplace_back(rest);
        } else {
            // The bracketed group may be left out, but only whole.
            if (words.Empty() && i == form.Required) break;
            if (words.Empty()) throw missing();
            arguments.emplace_back(words.Next());
        }
    }
    // Leftover words mean too many: "tooltip x" gives "'tooltip' takes no argument".
    if (!words.Empty()) {
        throw ScriptError(form.Arguments.empty() ? Named(form) + " takes no argument"
                                                 : Named(form) + " takes only " + std::string(form.Usage));
    }
    return arguments;
}

}  // namespace

std::string_view CommandWord(const BatchCommand& command) {
    return command.Syntax.substr(0, command.Syntax.find(' '));
}

BatchLine MatchBatchLine(std::span<const BatchCommand> commands, const std::string& line) {
    // The command word ends at the first space. A line with no space has empty text.
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string text = space == std::string::npos ? std::string() : line.substr(space + 1);
    bool known = false;
    const BatchCommand* chosen = nullptr;
    std::size_t chosenLiterals = 0;
    const BatchCommand* withoutLiterals = nullptr;
    std::vector<std::string> choices;
    for (const BatchCommand& command : commands) {
        const Form form = Parse(command);
        if (form.Word != word) continue;
        known = true;
        // A form without literals is kept only as a fallback. When several share the word, the
        // last one in the table is kept.
        if (form.Literals.empty()) {
            withoutLiterals = &command;
            continue;
        }
        choices.push_back(Joined(form.Literals));
        LineWords words(text);
        const bool match = std::all_of(form.Literals.begin(), form.Literals.end(), [&](std::string_view literal) {
            return !words.Empty() && words.Next() == literal;
        });
        // The form with the most matching literals wins; on equal counts the earlier entry in the
        // table stays.
        if (match && form.Literals.size() > chosenLiterals) {
            chosen = &command;
            chosenLiterals = form.Literals.size();
        }
    }
    if (!known) throw ScriptError("unknown command '" + word + "'");
    if (!chosen) chosen = withoutLiterals;
    // The word is known but no form fits, e.g. "method is 'spline' or 'ols', not 'x'".
    if (!chosen) throw ScriptError(word + " is " + OneOf(choices) + ", not '" + text + "'");
    return {chosen, ArgumentsOf(Parse(*chosen), text)};
}

std::string BatchCommandsHelp(std::span<const BatchCommand> commands) {
    constexpr std::size_t kLineWidth = 79;
    std::size_t column = 0;
    for (const BatchCommand& command : commands) column = std::max(column, command.Syntax.size());
    // Every summary starts in the same column, four past the longest syntax.
    column += 4;  // two spaces before the form, two after the longest
    std::string text;
    for (const BatchCommand& command : commands) {
        std::string line = "  " + std::string(command.Syntax);
        // The summary word by word, continued under itself when too long.
        std::string_view rest = command.Summary;
        bool firstWord = true;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            if (firstWord) {
                // The first word always goes on the first line, padded to the column, even if that
                // passes 79.
                line.append(column - line.size(), ' ');
            } else if (line.size() + 1 + word.size() > kLineWidth) {
                text += line + '\n';
                line.assign(column, ' ');
            } else {
                line += ' ';
            }
            line += word;
            firstWord = false;
        }
        text += line + '\n';
    }
    return text;
}

}  // namespace curvefit
