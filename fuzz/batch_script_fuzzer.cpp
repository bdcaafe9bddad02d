// The window driven by random batch scripts, in process: one offscreen
// QApplication and one window for the run, put back to its start state
// after every input (ResetForNextScript, which a test holds to the
// transcripts of a new window), so that the time goes to the handlers, not
// to building windows.
//
// An input is a script, optionally preceded by the bytes of a points file
// and a line "===": "1,2\n3,4\n===\nopen input.txt\nrun\n". "open", the
// drops, "import", "paste-points" and "print import-preview" may only reach
// the files made here (any other path is mapped onto one of them), and every
// file the script writes lands in the run's scratch folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "fuzz_check.h"
#include "platform/application.h"
#include "platform/byte_source.h"
#include "platform/convert.h"
#include "platform/qt/qt_message_filter.h"
#include "ui/Unit1.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/script_runner.h"

namespace {

using curvefit::fuzz::Check;

constexpr const char* kProgram = "batch_script_fuzzer";
const std::string kDataSeparator = "\n===\n";
const std::string kInputFile = "input.txt";

QTemporaryDir* Scratch = nullptr;
std::vector<std::string> OpenablePaths;

// The one window of the run with what it acts on. Never destroyed: it lives
// as long as the process, as the window of curvefit-batch does.
struct FuzzSession {
    FuzzSession() : Modal(Boxes), App(curvefit::TitleFromExecutable(kProgram), Modal) {
        State->Reset();
        State->OlsDegree = 0;
        // Not shown: painting after every command, which no transcript
        // sees, would take most of the time, and after "close" a platform
        // window would be made again for the next input. Every command works
        // on it as on a shown one; a screenshot renders it.
        Form = std::make_unique<curvefit::TForm1>(App, *State);
    }

    std::ostringstream Boxes;  // boxes outside a script: none are expected
    curvefit::BatchModal Modal;
    curvefit::Application App;
    std::unique_ptr<curvefit::ComputationState> State = std::make_unique<curvefit::ComputationState>();
    std::unique_ptr<curvefit::TForm1> Form;
};
FuzzSession* TheSession = nullptr;

std::string ScratchPath(const std::string& name) {
    return QDir(Scratch->path()).absoluteFilePath(QString::fromStdString(name)).toStdString();
}

void WriteScratchFile(const std::string& name, const std::string& bytes) {
    QFile file(QString::fromStdString(ScratchPath(name)));
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a scratch file can be written");
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Lines(int count, const std::function<std::string(int)>& line) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line(i) + "\n";
    return text;
}

// Small files for every road a load can take.
void MakeFiles() {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"points.txt", "3,1\n1,2\n2,5\n"},
        {"descending.txt", "20,10\r\n17,4.9\r\n2.5,6.4\r\n-1,0\r\n"},
        {"one.txt", "4,7\n"},
        {"zero.txt", "0,1\n2,3\n-1,0.5\n"},
        {"repeated.txt", "1,2\n1.0,3\n"},
        {"bad.txt", "1,2\nabc,3\n4,5\n"},
        {"blank.txt", "1,2\n3,4\n\n"},
        {"empty.txt", ""},
        {"huge-values.txt", "-1e300,1\n1e300,-1e300\n0,1e308\n"},
        {"tiny-values.txt", "1e-300,1\n2e-300,-1e-310\n3e-300,0\n"},
        {"wide.txt", "-30000,1\n0,2\n30000,-1\n"},
        {"nul.txt", std::string("1,2\n3,4\0\n5,6\n", 13)},
        {"many.txt", Lines(60, [](int i) { return std::to_string(i) + "," + std::to_string(i % 5); })},
        {"full.txt", Lines(200, [](int i) { return std::to_string(i * 0.5) + "," + std::to_string(i % 7); })},
        {"over.txt", Lines(201, [](int i) { return std::to_string(i) + ",1"; })},
        // For Import... and Paste Points.
        {"semicolon.csv", "Zeit;Temperatur\r\n0,5;1,25\r\n1;2,5\r\n1,5;-0,75\r\n"},
        {"three.csv", "x,ignored,y\n1,100,2\n2,200,4\n3,300,1\n"},
        {"log.txt", "# Logger\n#  t  U\n  0.0  -.5\n  0.25  +2\n"},
        {kInputFile, ""},
    };
    for (const auto& [name, bytes] : files) {
        WriteScratchFile(name, bytes);
        OpenablePaths.push_back(ScratchPath(name));
    }
    // Names that cannot be opened: missing, a folder, and a name too long to quote.
    OpenablePaths.push_back(ScratchPath("missing.txt"));
    OpenablePaths.push_back(Scratch->path().toStdString());
    OpenablePaths.push_back(ScratchPath(std::string(300, 'n') + ".txt"));
}

// "open NAME" keeps a name of the scratch folder and maps any other onto one.
std::string OpenablePath(const std::string& name) {
    for (const std::string& path : OpenablePaths)
        if (path == ScratchPath(name)) return path;
    return OpenablePaths[std::hash<std::string>()(name) % OpenablePaths.size()];
}

// The script with every path replaced by an allowed one.
std::string ConfineScript(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
        if ((command == "open" || command == "drop" || command == "paste-points") && !rest.empty()) {
            line = command + " " + OpenablePath(rest);
        } else if (command == "print" && rest.rfind("import-preview ", 0) == 0) {
            line = "print import-preview " + OpenablePath(rest.substr(15));
        } else if (command == "import" && !rest.empty()) {
            // PATH is the first word; the columns, if any, stay.
            const std::size_t end = rest.find(' ');
            line = command + " " + OpenablePath(rest.substr(0, end)) +
                   (end == std::string::npos ? std::string() : rest.substr(end));
        } else if (command == "drop-urls") {
            // Local files become files of the scratch folder; other URLs stay.
            line = command;
            std::istringstream words(rest);
            std::string word;
            while (words >> word) {
                const QUrl url(QString::fromStdString(word));
                if (!url.isLocalFile()) {
                    line += " " + word;
                    continue;
                }
                // "file:///points.txt" names the scratch folder's points.txt.
                const std::string name = url.toLocalFile().section(QLatin1Char('/'), -1).toStdString();
                line += " " + QUrl::fromLocalFile(QString::fromStdString(OpenablePath(name))).toString().toStdString();
            }
        } else if ((command == "save-picture" || command == "screenshot") && !rest.empty()) {
            line = command + " " + ScratchPath("picture.png");
        } else if (command == "save-table" && !rest.empty()) {
            line = command + " " + ScratchPath("table.csv");
        } else if (command == "save-chart" && !rest.empty()) {
            // The path is the first word; the format follows its ending, and
            // a size after it stays.
            const std::size_t end = rest.find(' ');
            const std::string path = rest.substr(0, end);
            const std::string ending = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
            const std::string name = ending == ".svg" || ending == ".pdf" || ending == ".png" ? "chart" + ending
                                                                                               : "chart.txt";
            line = command + " " + ScratchPath(name) + (end == std::string::npos ? std::string() : rest.substr(end));
        } else if (command == "screenshot-box") {
            const std::size_t kind = rest.find(' ');
            line = command + " " + ScratchPath("box.png") +
                   (kind == std::string::npos ? std::string() : rest.substr(kind));
        }
        out += line + "\n";
    }
    return out;
}

void CheckBoxesStayShort(const std::string& transcript) {
    std::istringstream in(transcript);
    std::string line;
    while (std::getline(in, line)) {
        const bool box = line.rfind("message: ", 0) == 0 || line.rfind("error: ", 0) == 0 ||
                         line.rfind("math-error: ", 0) == 0;
        if (box)
            Check(line.size() <= curvefit::fuzz::kLongestBoxText, "no box shows a long text",
                  line.substr(0, 500));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace curvefit;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notices that the runner provokes stay out of the fuzzer's log.
    InstallQtMessageFilter(QtMessageFilter::BatchRunner);
    // Qt keeps a reference to argc; libFuzzer's own flags are not Qt's.
    static int argc = 1;
    static char name[] = "batch_script_fuzzer";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // "close" hides the window; the fuzzing run goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    SetDecimalSeparator('.');
    // In memory where there is a tmpfs: every save flushes its file and
    // folder to disk, which on a disk costs more than the rest of a script.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    Scratch = shm.isDir() && shm.isWritable()
                  ? new QTemporaryDir(QStringLiteral("/dev/shm/batch_script_fuzzer-XXXXXX"))
                  : new QTemporaryDir();
    Check(Scratch->isValid(), "a scratch folder can be made");
    // libFuzzer ends the run with exit(): the folder goes with it (a crash
    // leaves it for a look at its files).
    std::atexit([] { delete Scratch; });
    MakeFiles();
    TheSession = new FuzzSession();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace curvefit;
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string script = input;
    const std::size_t split = input.find(kDataSeparator);
    if (split != std::string::npos) {
        WriteScratchFile(kInputFile, input.substr(0, split));
        script = input.substr(split + kDataSeparator.size());
    } else {
        WriteScratchFile(kInputFile, "");
    }
    // A first line "# comma" reads and writes numbers with a decimal comma.
    SetDecimalSeparator(script.rfind("# comma\n", 0) == 0 ? ',' : '.');

    FuzzSession& session = *TheSession;
    std::ostringstream out;
    std::ostringstream err;
    {
        ScriptRunner runner(*session.Form, session.App, session.Modal, kProgram, out, err);
        const std::string confined = ConfineScript(script);
        TextByteSource in(confined);
        const int status = runner.Run(in);
        Check(status == 0 || status == 2, "the runner ends with 0 or 2");
    }
    // The reset comes at the end, so that what the script made (a larger
    // grid, the report window) is freed within the input: libFuzzer takes an
    // input that leaves more allocations than it freed for a possible leak,
    // runs it again and then searches the whole heap, which costs far more
    // than the script.
    ResetForNextScript(*session.Form, session.Modal);
    // Deferred deletions of the window's helpers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CheckBoxesStayShort(out.str());
    return 0;
}
