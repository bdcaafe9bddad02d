// The batch runner's commands are one table (BatchCommands). The README's
// batch table and the manual page curvefit-batch(1) must name exactly its
// forms; a line must match its form and take exactly its arguments.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/computation_state.h"
#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_commands.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_runner.h"
#include "batch_run.h"

namespace curvefit::test {
namespace {

using Forms = std::multiset<std::string>;

std::string ReadSourceFile(const std::string& relativePath) {
    std::ifstream file(std::string(CURVEFIT_SOURCE_DIR) + "/" + relativePath);
    EXPECT_TRUE(file) << relativePath;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string SectionOf(const std::string& text, const std::string& start, const std::string& next) {
    const std::size_t from = text.find(start);
    if (from == std::string::npos) return std::string();
    const std::size_t to = text.find(next, from + start.size());
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

Forms ListedForms() {
    Forms forms;
    for (const BatchCommand& command : BatchCommands()) forms.emplace(command.Syntax);
    return forms;
}

// Every `...` in the first column of the README's batch table.
Forms ReadmeForms() {
    std::istringstream section(SectionOf(ReadSourceFile("README.md"), "\n## Batch runner", "\n## "));
    Forms forms;
    std::string line;
    const std::regex code("`([^`]*)`");
    while (std::getline(section, line)) {
        if (line.rfind("| `", 0) != 0) continue;
        const std::string firstCell = line.substr(1, line.find(" | ") - 1);
        for (std::sregex_iterator it(firstCell.begin(), firstCell.end(), code), end; it != end; ++it)
            forms.insert((*it)[1]);
    }
    return forms;
}

// The tag line of every entry in the manual page's COMMANDS section, its font
// changes and escapes taken out.
Forms ManualPageForms() {
    std::istringstream section(
        SectionOf(ReadSourceFile("packaging/curvefit-batch.1.in"), "\n.SH COMMANDS", "\n.SH "));
    Forms forms;
    std::string line;
    bool tagNext = false;
    while (std::getline(section, line)) {
        if (tagNext) {
            line = std::regex_replace(line, std::regex(R"(\\f[BIRP])"), "");
            line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
            line = std::regex_replace(line, std::regex(R"(\\&)"), "");
            forms.insert(line);
        }
        tagNext = line == ".TP";
    }
    return forms;
}

TEST(BatchCommands, EachFormIsListedOnce) {
    const Forms forms = ListedForms();
    for (const std::string& form : forms) EXPECT_EQ(forms.count(form), 1u) << form;
}

TEST(BatchCommands, ReadmeTableNamesExactlyTheListedForms) {
    EXPECT_EQ(ReadmeForms(), ListedForms());
}

TEST(BatchCommands, ManualPageNamesExactlyTheListedForms) {
    EXPECT_EQ(ManualPageForms(), ListedForms());
}

// The help's layout, on a small table: the forms in a column two spaces in,
// the summaries two spaces after the longest form, wrapped within 79 columns
// and continued under themselves.
TEST(BatchCommands, HelpLaysOutFormsAndWrappedSummaries) {
    constexpr BatchCommand kSample[] = {
        {"go", "start", nullptr},
        {"copy-cells R1 C1 R2 C2",
         "select rows R1..R2, columns C1..C2 of the table (row 0 and column 0 are the headers), then copy them",
         nullptr},
    };
    EXPECT_EQ(BatchCommandsHelp(kSample),
              "  go                      start\n"
              "  copy-cells R1 C1 R2 C2  select rows R1..R2, columns C1..C2 of the table (row\n"
              "                          0 and column 0 are the headers), then copy them\n");
}

TEST(BatchCommands, HelpStaysWithin79Columns) {
    std::istringstream lines(BatchCommandsHelp());
    std::string line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), 79u) << line;
}

// How a line is matched to its form and cut into arguments, on a small table
// with every kind of form.
TEST(BatchCommands, LinesMatchTheirFormAndTakeExactlyItsArguments) {
    constexpr BatchCommand kSample[] = {
        {"go", "", nullptr},
        {"mode fast", "", nullptr},
        {"mode slow", "", nullptr},
        {"show grid", "", nullptr},
        {"show EDIT", "", nullptr},
        {"set EDIT TEXT", "", nullptr},
        {"open PATH", "", nullptr},
        {"urls URL...", "", nullptr},
        {"cell R C", "", nullptr},
        {"box PATH KIND TEXT", "", nullptr},
        {"save PATH [W H]", "", nullptr},
    };
    struct Case {
        std::string line;
        std::string form;  // empty: refused with error
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {"go", "go", {}, ""},
        {"go ", "go", {}, ""},  // one space after the word, then nothing
        {"go x", "", {}, "'go' takes no argument"},
        {"mode slow", "mode slow", {}, ""},
        {"mode slow x", "", {}, "'mode slow' takes no argument"},
        {"mode slow ", "", {}, "'mode slow' takes no argument"},
        {"mode", "", {}, "mode is 'fast' or 'slow', not ''"},
        {"mode medium", "", {}, "mode is 'fast' or 'slow', not 'medium'"},
        {"show grid", "show grid", {}, ""},
        {"show Edit5", "show EDIT", {"Edit5"}, ""},
        {"show grids", "show EDIT", {"grids"}, ""},
        {"show", "", {}, "'show' needs EDIT"},
        {"show Edit5 x", "", {}, "'show' takes only EDIT"},
        // Free text: the rest of the line, spaces and all; it may be empty.
        {"set Edit5  a b ", "set EDIT TEXT", {"Edit5", " a b "}, ""},
        {"set Edit5 ", "set EDIT TEXT", {"Edit5", ""}, ""},
        {"set Edit5", "set EDIT TEXT", {"Edit5", ""}, ""},
        {"set", "", {}, "'set' needs EDIT TEXT"},
        {"open my file.txt", "open PATH", {"my file.txt"}, ""},
        {"open  x", "open PATH", {" x"}, ""},
        {"open", "", {}, "'open' needs PATH"},
        {"open ", "", {}, "'open' needs PATH"},
        {"urls a  b", "urls URL...", {"a  b"}, ""},
        {"urls", "", {}, "'urls' needs URL..."},
        {"cell 1 2", "cell R C", {"1", "2"}, ""},
        {"cell 1", "", {}, "'cell' needs R C"},
        {"cell 1 2 7", "", {}, "'cell' takes only R C"},
        {"cell 1 2 ", "", {}, "'cell' takes only R C"},
        {"cell 1  2", "", {}, "'cell' takes only R C"},
        {"box p.png error two  words", "box PATH KIND TEXT", {"p.png", "error", "two  words"}, ""},
        {"box p.png error", "box PATH KIND TEXT", {"p.png", "error", ""}, ""},
        {"box p.png", "", {}, "'box' needs PATH KIND TEXT"},
        // A bracketed group: whole or not at all; the path before it is one word.
        {"save a.png", "save PATH [W H]", {"a.png"}, ""},
        {"save a.png 800 600", "save PATH [W H]", {"a.png", "800", "600"}, ""},
        {"save a.png 800", "", {}, "'save' needs PATH [W H]"},
        {"save a.png 800 600 7", "", {}, "'save' takes only PATH [W H]"},
        {"save my chart.png", "", {}, "'save' needs PATH [W H]"},
        {"save", "", {}, "'save' needs PATH [W H]"},
        {"nothing at all", "", {}, "unknown command 'nothing'"},
        {"Go", "", {}, "unknown command 'Go'"},
    };
    for (const Case& c : cases) {
        try {
            const BatchLine matched = MatchBatchLine(kSample, c.line);
            EXPECT_EQ(matched.Command->Syntax, c.form) << c.line;
            EXPECT_EQ(matched.Arguments, c.arguments) << c.line;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.what(), c.error) << c.line;
            EXPECT_EQ(c.form, "") << c.line;
        }
    }
}

// "[W" and "H]": the arguments W and H of a bracketed group.
std::string Unbracketed(std::string word) {
    if (!word.empty() && word.front() == '[') word.erase(0, 1);
    if (!word.empty() && word.back() == ']') word.pop_back();
    return word;
}

// The matching serves each form only when, for each command word, at most
// one form has no literal words, the literal words come first, and only the
// last argument takes the rest of the line.
TEST(BatchCommands, EveryFormCanBeMatched) {
    std::map<std::string, int> withoutLiterals;
    for (const BatchCommand& command : BatchCommands()) {
        std::istringstream words{std::string(command.Syntax)};
        std::string word, last;
        words >> word;
        bool argumentSeen = false;
        std::vector<std::string> arguments;
        while (words >> last) {
            last = Unbracketed(last);
            const bool argument = std::isupper(static_cast<unsigned char>(last.front()));
            EXPECT_FALSE(argumentSeen && !argument) << command.Syntax << ": a literal word after an argument";
            argumentSeen = argumentSeen || argument;
            if (argument) arguments.push_back(last);
        }
        for (std::size_t i = 0; i + 1 < arguments.size(); ++i)
            EXPECT_TRUE(arguments[i] != "TEXT" && !arguments[i].ends_with("..."))
                << command.Syntax << ": only the last argument may be free text";
        if (std::string(command.Syntax).find_first_of("abcdefghijklmnopqrstuvwxyz", word.size()) == std::string::npos)
            ++withoutLiterals[word];
        EXPECT_NE(command.Handler, nullptr) << command.Syntax;
    }
    for (const auto& [word, count] : withoutLiterals) EXPECT_LE(count, 1) << word;
}

// Every form whose last argument is a word refuses one word more before it
// does anything, instead of running with the extra word ignored.
TEST(BatchCommands, EveryFormRefusesAWordTooMany) {
    for (const BatchCommand& command : BatchCommands()) {
        std::istringstream words{std::string(command.Syntax)};
        std::string line, word, last;
        while (words >> word) {
            word = Unbracketed(word);
            last = word;
            const bool argument = std::isupper(static_cast<unsigned char>(word.front()));
            line += (line.empty() ? "" : " ") + (!argument ? word : word == "EDIT" ? "Edit5" : "0");
        }
        if (last == "TEXT" || last == "PATH" || last.ends_with("...")) continue;
        const Outcome outcome = RunScript(line + " 7\n");
        EXPECT_EQ(outcome.Status, 2) << line;
        EXPECT_EQ(outcome.Out, "") << line;
        EXPECT_EQ(outcome.Err.rfind("line 1: '" + std::string(CommandWord(command)), 0), 0u) << outcome.Err;
        EXPECT_NE(outcome.Err.find(" takes "), std::string::npos) << outcome.Err;
    }
}

TEST(BatchCommands, TooltipWithAThirdNumberIsRefused) {
    const std::string points = std::string(CURVEFIT_SOURCE_DIR) + "/tests/golden/example.txt";
    const Outcome outcome = RunScript("open " + points + "\nrun\ntooltip 1 1\ntooltip 1 1 7\nprint Edit5\n");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Out, "tooltip: -0.333333333333333\n");  // the cell is cut
    EXPECT_EQ(outcome.Err, "line 4: 'tooltip' takes only R C\n");
}

// The runner refuses a word the table lacks, so an unlisted command cannot
// work unnoticed.
TEST(BatchCommands, UnlistedWordIsAnUnknownCommand) {
    const Outcome outcome = RunScript("frobnicate now\n");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Err, "line 1: unknown command 'frobnicate'\n");
}

}  // namespace
}  // namespace curvefit::test
