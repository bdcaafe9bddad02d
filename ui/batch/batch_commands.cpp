#include "ui/batch/batch_commands.h"

#include <algorithm>

namespace curvefit {

namespace {

constexpr BatchCommand kCommands[] = {
    {"method spline", "click \"Cublic Spline\""},
    {"method ols", "click \"OLS Method\""},
    {"open PATH", "click \"...\"; the dialog answers PATH (relative to the current folder)"},
    {"open-cancel", "click \"...\"; the dialog is cancelled"},
    {"drop PATH", "drop the one file PATH on the window, as a file manager does"},
    {"drop-urls URL...", "drop these URLs on the window; prints \"drop refused\" when it refuses them"},
    {"run", "click \"Run\""},
    {"refresh", "click \"Refresh\""},
    {"close", "click \"Close\"; the script ends there"},
    {"plot spline", "click \"Cublic\" on the figure page"},
    {"plot ols", "click \"OLS\" on the figure page"},
    {"set EDIT TEXT", "replace the box's text as a paste does (no key filter)"},
    {"type EDIT TEXT", "caret to the end, then each character as a key event"},
    {"key EDIT CODE", "one character by code as a key event (8 Backspace, 1..26 Ctrl+letter, 27 Escape)"},
    {"select EDIT START LENGTH", "select LENGTH characters from START (0: place the caret)"},
    {"print EDIT", "print \"EDIT: TEXT\""},
    {"print grid", "print the grid's size, then its rows up to the last non-empty one, cells joined by TAB"},
    {"print picture", "print the picture's size, pixel counts per colour and a hash, or \"picture none\""},
    {"save-picture PATH", "save the picture as PNG, as its context menu does"},
    {"copy-picture", "copy the picture to the clipboard, as its context menu does (nothing before the first plot)"},
    {"copy-table", "press Ctrl+A, then Ctrl+C on the table"},
    {"copy-selection R1 C1 R2 C2", "select rows R1..R2, columns C1..C2 of the table (row 0 and column 0 are the headers), then press Ctrl+C"},
    {"print clipboard", "print the clipboard: \"clipboard text N lines\" and the lines, \"clipboard image W x H hash HASH\", or \"clipboard empty\""},
    {"save-table PATH", "\"Save Table As...\" from the table's context menu, the dialog answering PATH"},
    {"tooltip R C", "print \"tooltip: TEXT\", the cell's whole text when its column cuts it, else empty"},
    {"print report", "print the fit report of the last Run as lines (\"report ols ...\", \"report spline ...\" or \"report none: REASON\")"},
    {"fit-report", "press Ctrl+R on the table: open the report window, or bring it up to date"},
    {"copy-report summary", "press Ctrl+A, then Ctrl+C on the summary of the open report window"},
    {"copy-report table", "press Ctrl+A, then Ctrl+C on the table of the open report window"},
    {"page N", "show page N (0 Input Page, 1 Output Table, 2 Figure)"},
    {"screenshot PATH", "write the window as a PNG"},
    {"screenshot-box PATH KIND TEXT", "write a box as the window shows it as a PNG (KIND: message, error, math-error)"},
};

}  // namespace

std::span<const BatchCommand> BatchCommands() { return kCommands; }

std::string_view CommandWord(const BatchCommand& command) {
    return command.Syntax.substr(0, command.Syntax.find(' '));
}

bool IsBatchCommandWord(std::string_view word) {
    return std::any_of(std::begin(kCommands), std::end(kCommands),
                       [word](const BatchCommand& command) { return CommandWord(command) == word; });
}

std::string BatchCommandsHelp() {
    constexpr std::size_t kLineWidth = 79;
    std::size_t column = 0;
    for (const BatchCommand& command : kCommands) column = std::max(column, command.Syntax.size());
    column += 4;  // two spaces before the form, two after the longest
    std::string text;
    for (const BatchCommand& command : kCommands) {
        std::string line = "  " + std::string(command.Syntax);
        // The summary word by word, continued under itself when too long.
        std::string_view rest = command.Summary;
        bool firstWord = true;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            const std::string_view word = rest.substr(0, space);
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
            if (firstWord) {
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
