#include "ui/command_line.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#ifndef CURVEFIT_VERSION
#error "CURVEFIT_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace curvefit {

namespace {

std::string HelpText(const ProgramDescription& program) {
    std::string text = "Usage: " + program.Name + " [OPTION]... [" + program.Argument + "]\n";
    text += program.About;
    text +=
        "\n"
        "Options:\n"
        "  -h, --help       print this help and exit\n"
        "      --version    print the version and exit\n"
        "      --language NAME\n"
        "                   the window's language: " + LanguageNames() + ".\n"
        "                   C shows its texts as written (Chinese messages, the\n"
        "                   original captions); en English; zh_TW Traditional\n"
        "                   Chinese. Without it the locale chooses (LC_ALL,\n"
        "                   LC_MESSAGES, LANG): C for C and POSIX, zh_TW for any\n"
        "                   Chinese locale, en for every other.\n"
        "\n"
        "Qt's own options (-platform NAME, -style NAME, and with X11 -display\n"
        "DISPLAY, -name NAME, ...) are taken as well.\n";
    if (!program.More.empty()) text += "\n" + program.More;
    return text;
}

// The unknown option as it was written: "--frob", "-x".
std::string WrittenOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) break;
        for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
            const QString written = dashes + name;
            if (argument == written || argument.startsWith(written + QLatin1Char('=')))
                return argument.toStdString();
        }
    }
    return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

CommandLine Error(const ProgramDescription& program, const std::string& what) {
    return {CommandLine::Outcome::Error, std::nullopt, program.Name + ": " + what + " (try --help)\n", std::nullopt};
}

// The arguments that are no options, as the bytes the caller gave: a file
// name that is not UTF-8 would not survive the trip through a QString. Every
// argument after the first "--" is one; before it, "-" is one and anything
// else starting with "-" is an option (the line has been parsed, so these can
// only be the options this program takes).
std::vector<std::string> PositionalBytes(int argc, const char* const* argv) {
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            positional.push_back(argument);
        }
    }
    return positional;
}

// The one argument of a line that starts the program, in bytes.
void TakeArgumentBytes(CommandLine& line, int argc, const char* const* argv) {
    if (line.What != CommandLine::Outcome::Start || !line.Argument) return;
    const std::vector<std::string> positional = PositionalBytes(argc, argv);
    if (positional.size() == 1) line.Argument = positional.front();
}

}  // namespace

std::string VersionText(const std::string& programName) {
    return programName + " " + CURVEFIT_VERSION;
}

CommandLine ParseCommandLine(const ProgramDescription& program, const QStringList& given) {
    QStringList arguments = given;
    if (arguments.isEmpty()) arguments << QString::fromStdString(program.Name);

    QCommandLineParser parser;
    // Written with one dash as well ("-help"), like Qt's options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"version"});
    const QCommandLineOption language(QStringList{"language"}, QString(), QStringLiteral("NAME"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(language);

    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) return {CommandLine::Outcome::Help, std::nullopt, HelpText(program), std::nullopt};
    if (parser.isSet(version))
        return {CommandLine::Outcome::Version, std::nullopt, VersionText(program.Name) + "\n", std::nullopt};
    if (!parsed) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Error(program, "unknown option '" + WrittenOption(arguments, unknown.front()) + "'");
        // Any other fault in the style of the line above.
        std::string what = parser.errorText().toStdString();
        if (!what.empty() && what.back() == '.') what.pop_back();
        if (!what.empty() && what.front() >= 'A' && what.front() <= 'Z') what.front() += 'a' - 'A';
        return Error(program, what);
    }

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return Error(program, "more than one " + program.Argument + " ('" +
                                  positional.at(1).toStdString() + "')");
    CommandLine line;
    if (parser.isSet(language)) {
        const std::string name = parser.value(language).toStdString();
        line.ChosenLanguage = LanguageNamed(name);
        if (!line.ChosenLanguage)
            return Error(program, "unknown language '" + name + "' (choose " + LanguageNames() + ")");
    }
    if (!positional.isEmpty()) line.Argument = positional.front().toLocal8Bit().toStdString();
    return line;
}

CommandLine ParseCommandLine(const ProgramDescription& program, int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    CommandLine line = ParseCommandLine(program, arguments);
    TakeArgumentBytes(line, argc, argv);
    return line;
}

ProgramStart::ProgramStart(const ProgramDescription& program, int argc, char** argv) {
    // Without a display Qt's usual platforms cannot start, yet a line that
    // may only print a text (help, the version, or an error unless the option
    // it names is Qt's) must still be answered: Qt starts on its offscreen
    // platform to take its options, and again on the usual one when what it
    // leaves starts the window after all.
    const bool offscreen = ParseCommandLine(program, argc, argv).What != CommandLine::Outcome::Start &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
                           qEnvironmentVariableIsEmpty("DISPLAY") &&
                           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    Start(program, argc, argv);
    if (offscreen && Read.What == CommandLine::Outcome::Start) {
        App.reset();
        qunsetenv("QT_QPA_PLATFORM");
        Start(program, argc, argv);
    }
}

ProgramStart::~ProgramStart() = default;

void ProgramStart::Start(const ProgramDescription& program, int argc, char** argv) {
    QtArgc = argc;
    QtArgv.assign(argv, argv + argc + 1);
    App = std::make_unique<QApplication>(QtArgc, QtArgv.data());
    // QApplication has taken its own options out of QtArgv.
    Read = ParseCommandLine(program, QCoreApplication::arguments());
    TakeArgumentBytes(Read, QtArgc, QtArgv.data());
}

Language WindowLanguage(const CommandLine& line) {
    return line.ChosenLanguage ? *line.ChosenLanguage : LanguageOfEnvironment();
}

std::optional<int> FinishWithoutStarting(const CommandLine& line, std::ostream& out, std::ostream& err) {
    switch (line.What) {
        case CommandLine::Outcome::Start:
            return std::nullopt;
        case CommandLine::Outcome::Help:
        case CommandLine::Outcome::Version:
            out << line.Text;
            out.flush();
            return 0;
        case CommandLine::Outcome::Error:
            break;
    }
    err << line.Text;
    err.flush();
    return 2;
}

}  // namespace curvefit
