// The batch runner's commands have one list (batch_commands.cpp). The README's
// batch table and the manual page curvefit-batch(1) must name exactly its
// forms, and the runner must carry out every form it lists.
#include <gtest/gtest.h>

#include <fstream>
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

std::string CollapseSpaces(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

TEST(BatchCommands, HelpShowsEveryFormWithItsSummaryWithin79Columns) {
    const std::string help = BatchCommandsHelp();
    std::istringstream lines(help);
    std::string line;
    while (std::getline(lines, line)) EXPECT_LE(line.size(), 79u) << line;
    const std::string flowing = CollapseSpaces(help);
    for (const BatchCommand& command : BatchCommands()) {
        const std::string entry = " " + std::string(command.Syntax) + " " + std::string(command.Summary) + " ";
        EXPECT_NE(flowing.find(entry), std::string::npos) << command.Syntax;
    }
}

struct Outcome {
    int Status;
    std::string Err;
};

// One line through the runner on a window of its own.
Outcome RunLine(const std::string& line) {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    std::ostringstream out, err;
    BatchModal modal(out);
    Application app("curvefit", modal);
    TForm1 form(app, *state);
    ScriptRunner runner(form, app, modal, "curvefit", out, err);
    std::istringstream script(line + "\n");
    const int status = runner.Run(script);
    return {status, err.str()};
}

// A listed command that the runner did not carry out would end the script as
// an unknown command (it may still complain about its missing arguments).
TEST(BatchCommands, RunnerCarriesOutEveryListedCommand) {
    for (const BatchCommand& command : BatchCommands()) {
        const std::string word(CommandWord(command));
        const Outcome outcome = RunLine(word);
        EXPECT_EQ(outcome.Err.find("unknown command"), std::string::npos) << word << ": " << outcome.Err;
    }
}

// The runner refuses a word the list lacks, so an unlisted command cannot
// work unnoticed.
TEST(BatchCommands, UnlistedWordIsAnUnknownCommand) {
    const Outcome outcome = RunLine("frobnicate now");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Err, "line 1: unknown command 'frobnicate'\n");
}

}  // namespace
}  // namespace curvefit::test
