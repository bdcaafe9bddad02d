// The command line of both programs: --help, --version, at most one
// argument (curvefit's FILE, curvefit-batch's SCRIPT), and Qt's own options
// (-platform, -display, -style, ...), which are left to QApplication. It is
// read before QApplication exists, so --help and --version need no display.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace curvefit {

struct ProgramDescription {
    std::string Name;      // "curvefit"; also the name --version prints
    std::string Argument;  // the optional argument's name, "FILE"
    std::string About;     // what the program does, printed after the usage line
    std::string More;      // printed after the options (may be empty)
};

struct CommandLine {
    enum class Outcome { Start, Help, Version, Error };
    Outcome What = Outcome::Start;
    // Start: the argument, when one was given.
    std::optional<std::string> Argument;
    // Help: the usage; Version: "NAME 1.0.0"; Error: one line naming the
    // fault, ending in "(try --help)". Each ends in a line break.
    std::string Text;
};

CommandLine ParseCommandLine(const ProgramDescription& program, int argc, const char* const* argv);

// For every outcome but Start: prints the text (help and version on out,
// an error on err) and gives the exit status, 0 or 2. Nothing for Start.
std::optional<int> FinishWithoutStarting(const CommandLine& line, std::ostream& out, std::ostream& err);

// "curvefit 1.0.0": the program's name and the project's version.
std::string VersionText(const std::string& programName);

}  // namespace curvefit
