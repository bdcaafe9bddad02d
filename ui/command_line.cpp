#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#ifndef CURVEFIT_VERSION
#error "CURVEFIT_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace curvefit {

namespace {

// QApplication's and QGuiApplication's own options, taken here so that they
// reach QApplication, which acts on them and removes them from the list.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
    "geometry", "style", "stylesheet"};
const char* const kQtFlags[] = {"reverse", "widgetcount"};

std::string HelpText(const ProgramDescription& program) {
    std::string text = "Usage: " + program.Name + " [OPTION]... [" + program.Argument + "]\n";
    text += program.About;
    text +=
        "\n"
        "Options:\n"
        "  -h, --help     print this help and exit\n"
        "      --version  print the version and exit\n"
        "\n"
        "Qt's own options (-platform NAME, -display DISPLAY, -style NAME, ...) are\n"
        "taken as well.\n";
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
    return {CommandLine::Outcome::Error, std::nullopt, program.Name + ": " + what + " (try --help)\n"};
}

}  // namespace

std::string VersionText(const std::string& programName) {
    return programName + " " + CURVEFIT_VERSION;
}

CommandLine ParseCommandLine(const ProgramDescription& program, int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty()) arguments << QString::fromStdString(program.Name);

    QCommandLineParser parser;
    // Qt's options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"version"});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return Error(program, "unknown option '" + WrittenOption(arguments, unknown.front()) + "'");
        // "Missing value after '-platform'." in the style of the line above.
        std::string what = parser.errorText().toStdString();
        if (!what.empty() && what.back() == '.') what.pop_back();
        if (!what.empty() && what.front() >= 'A' && what.front() <= 'Z') what.front() += 'a' - 'A';
        return Error(program, what);
    }
    if (parser.isSet(help)) return {CommandLine::Outcome::Help, std::nullopt, HelpText(program)};
    if (parser.isSet(version))
        return {CommandLine::Outcome::Version, std::nullopt, VersionText(program.Name) + "\n"};

    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return Error(program, "more than one " + program.Argument + " ('" +
                                  positional.at(1).toStdString() + "')");
    CommandLine line;
    if (!positional.isEmpty()) line.Argument = positional.front().toLocal8Bit().toStdString();
    return line;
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
