// The command line of both programs: --help, --version, --language NAME and
// at most one argument (curvefit's FILE, curvefit-batch's SCRIPT). QApplication takes
// Qt's own options first (-platform, -style, and those of the platform in
// use, such as X11's -display and -name) and removes them; the rest is read
// here.
#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/language.h"

class QApplication;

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
    // Start: the argument, when one was given, byte for byte as the caller
    // gave it (from argv; the QStringList form has only the UTF-8 of its text).
    std::optional<std::string> Argument;
    // Help: the usage; Version: "NAME 1.0.0"; Error: one line naming the
    // fault, ending in "(try --help)". Each ends in a line break.
    std::string Text;
    // Start: the language --language chose; without it the locale's
    // (LanguageOfEnvironment).
    std::optional<curvefit::Language> ChosenLanguage;
};

// Reads the arguments, the program's own name first. --help and --version are
// answered whatever else the line holds, even an option this program does not
// know: it may be one of Qt's that the platform in use leaves alone (X11's
// -name on the offscreen platform).
CommandLine ParseCommandLine(const ProgramDescription& program, const QStringList& arguments);
CommandLine ParseCommandLine(const ProgramDescription& program, int argc, const char* const* argv);

// The QApplication of either program, made from main's arguments, and the
// command line it leaves. --help, --version and a bad option need no display:
// when there is none and QT_QPA_PLATFORM chooses no platform, Qt first starts
// on its offscreen one (a -platform option still wins).
class ProgramStart {
public:
    ProgramStart(const ProgramDescription& program, int argc, char** argv);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    const CommandLine& Line() const { return Read; }

private:
    void Start(const ProgramDescription& program, int argc, char** argv);

    int QtArgc = 0;
    std::vector<char*> QtArgv;  // QApplication keeps and rearranges them
    std::unique_ptr<QApplication> App;
    CommandLine Read;
};

// The window's language for a line that starts the program: the one
// --language chose, else the locale's.
Language WindowLanguage(const CommandLine& line);

// For every outcome but Start: prints the text (help and version on out,
// an error on err) and gives the exit status, 0 or 2. Nothing for Start.
std::optional<int> FinishWithoutStarting(const CommandLine& line, std::ostream& out, std::ostream& err);

// "curvefit 1.0.0": the program's name and the project's version.
std::string VersionText(const std::string& programName);

}  // namespace curvefit
