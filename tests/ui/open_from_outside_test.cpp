// A file handed in from outside: named on the command line, or dropped on
// the window. Either loads exactly as "..." with the file chosen in the
// dialog; a drop of anything but one local file is refused.
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "form_fixture.h"
#include "platform/byte_source.h"
#include "ui/batch/batch_modal.h"
#include "ui/batch/drop_events.h"
#include "ui/batch/script_runner.h"
#include "ui/command_line.h"
#include "ui/file_drop.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

// What the message loop does once the window is up.
void ProcessEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A window with the batch runner's boxes, so that a load's messages and the
// window's state come out as one transcript.
struct BatchWindow {
    BatchWindow() : Modal(Out), App("curvefit", Modal), State(std::make_unique<ComputationState>()) {
        State->Reset();
        Form = std::make_unique<TForm1>(App, *State);
    }
    // Runs script lines; their output joins the transcript in Out.
    void Run(const std::string& lines) {
        std::ostringstream err;
        ScriptRunner runner(*Form, App, Modal, "curvefit", Out, err);
        TextByteSource script(lines);
        EXPECT_EQ(runner.Run(script), 0) << err.str();
    }

    std::ostringstream Out;
    BatchModal Modal;
    Application App;
    std::unique_ptr<ComputationState> State;
    std::unique_ptr<TForm1> Form;
};

const char kPrintEverything[] =
    "print Edit1\nprint Edit2\nprint Edit3\nprint Edit4\nprint Edit5\nprint Edit6\n"
    "print Edit7\nprint Edit9\nprint Edit10\nprint grid\n";

class OpenFromOutsideTest : public FormTest {
protected:
    std::string Folder() const { return Scratch.path().toStdString(); }
};

// The window started as `curvefit FILE` ends as `open FILE` leaves it in the
// batch runner: the same messages, every box and the grid alike, and then
// the same results of Run.
TEST_F(OpenFromOutsideTest, FileArgumentEndsLikeOpenInTheBatchRunner) {
    const struct {
        const char* name;
        const char* bytes;
        const char* expectedInTranscript;
    } cases[] = {
        {"three.txt", "1,2\n3,4\n4,1\n", "Edit4: 3\n"},
        {"descending.txt", "20,10\n17,4.9\n2.5,6.4\n", "Edit2: 2.5\n"},
        // Repeated x values that are not neighbours in the file are found all
        // the same: the check runs on the ordered points.
        {"repeated-apart.txt", "1,1\n3,2\n1,5\n", "message: x值重複出現！！\n"},
        {"bad.txt", "1,2\nabc,3\n", "error: 'abc' is not a valid floating point value.\n"},
        {"missing.txt", nullptr, "error: Cannot open file "},
    };
    for (const auto& c : cases) {
        const std::string path = c.bytes ? WriteFile(c.name, c.bytes) : Folder() + "/" + c.name;
        const char* argv[] = {"curvefit", path.c_str()};
        const CommandLine line = ParseCommandLine({"curvefit", "FILE", "", ""}, 2, argv);
        ASSERT_EQ(line.What, CommandLine::Outcome::Start);
        ASSERT_EQ(line.Argument, path);

        BatchWindow started;
        // What main does with the argument.
        started.Form->show();
        started.Form->OpenFileWhenIdle(*line.Argument);
        ProcessEvents();
        started.Run(kPrintEverything);
        started.Run("run\nprint grid\ntype Edit6 3\nprint Edit9\n");
        const std::string startedTranscript = started.Out.str();

        BatchWindow opened;
        opened.Form->show();
        opened.Run("open " + path + "\n" + kPrintEverything);
        opened.Run("run\nprint grid\ntype Edit6 3\nprint Edit9\n");
        const std::string openedTranscript = opened.Out.str();

        EXPECT_EQ(startedTranscript, openedTranscript) << c.name;
        EXPECT_NE(startedTranscript.find(c.expectedInTranscript), std::string::npos)
            << c.name << ":\n" << startedTranscript;
    }
}

// A relative FILE is taken against the current folder, as the dialog's
// answer would be an absolute path.
TEST_F(OpenFromOutsideTest, RelativeFileArgumentShowsItsAbsolutePath) {
    const std::string path = WriteFile("relative.txt", "1,2\n3,4\n");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Scratch.path()));
    Form->OpenFileWhenIdle("relative.txt");
    ProcessEvents();
    QDir::setCurrent(previous);
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(LoadBoxes(), (Strings{path, "1", "3", "2"}));
}

// The error box comes once the window is up, and the window goes on working.
TEST_F(OpenFromOutsideTest, MissingFileArgumentShowsTheOpenErrorOnceAndTheWindowWorks) {
    const std::string missing = Folder() + "/missing.txt";
    Form->show();
    Form->OpenFileWhenIdle(missing);
    EXPECT_TRUE(Modal.Shown.empty());  // nothing before the message loop runs
    ProcessEvents();
    ProcessEvents();
    EXPECT_EQ(Modal.Shown, Strings{"error: Cannot open file " + missing + "."});
    EXPECT_EQ(State->PointCount, 0);

    const std::string good = WriteFile("good.txt", "1,2\n3,4\n4,1\n");
    Load(good);
    Run();
    EXPECT_EQ(Modal.Shown.size(), 1u);
    EXPECT_EQ(LoadBoxes(), (Strings{good, "1", "4", "3"}));
    EXPECT_EQ(Grid().Cell(1, 0), "a");  // the coefficient table of Run
}

TEST_F(OpenFromOutsideTest, FileArgumentLeavesTheDialogAsItWas) {
    Form->OpenFileWhenIdle(WriteFile("one.txt", "1,2\n2,3\n"));
    ProcessEvents();
    // The next "..." asks the user again.
    LoadCancelled();
    EXPECT_EQ(Modal.Filters, Strings{"文字檔（*.TXT）|*.TXT"});
    EXPECT_EQ(State->PointCount, 2);  // the Cancel keeps the points
}

TEST_F(OpenFromOutsideTest, DropOfOneFileLoadsItInTheSelectedMethod) {
    UseOls();
    const std::string path = WriteFile("unordered.txt", "3,1\n1,2\n2,5\n");
    ASSERT_TRUE(DropUrls(*Form, {QUrl::fromLocalFile(QString::fromStdString(path))}));
    ProcessEvents();
    EXPECT_TRUE(Modal.Shown.empty());
    EXPECT_EQ(LoadBoxes(), (Strings{path, "1", "3", "3"}));
    EXPECT_EQ(Grid().ColCount(), 300);  // least squares: no system shown
    EXPECT_TRUE(GridIsEmpty());

    UseSpline();
    ASSERT_TRUE(DropUrls(*Form, {QUrl::fromLocalFile(QString::fromStdString(path))}));
    ProcessEvents();
    EXPECT_EQ(Grid().ColCount(), 10);  // the spline system of 8 unknowns
    EXPECT_EQ(Grid().Cell(1, 0), "a0");
}

TEST_F(OpenFromOutsideTest, DropOfRepeatedXApartShowsTheMessage) {
    Load(WriteFile("earlier.txt", "5,1\n7,2\n"));
    ASSERT_TRUE(DropUrls(*Form, {QUrl::fromLocalFile(QString::fromStdString(
                                     WriteFile("repeated-apart.txt", "1,1\n3,2\n1,5\n")))}));
    ProcessEvents();
    EXPECT_EQ(Modal.Shown, Strings{"message: x值重複出現！！"});
    EXPECT_EQ(Form->Edit4->Text(), "3");  // the count of the points loaded
}

TEST_F(OpenFromOutsideTest, DropOfAnythingButOneLocalFileIsRefusedAndChangesNothing) {
    const std::string earlier = WriteFile("earlier.txt", "5,1\n7,2\n6,3\n");
    Load(earlier);
    const QUrl a = QUrl::fromLocalFile(QString::fromStdString(WriteFile("a.txt", "1,2\n2,3\n")));
    const QUrl b = QUrl::fromLocalFile(QString::fromStdString(WriteFile("b.txt", "1,2\n2,3\n")));
    const struct {
        const char* what;
        QList<QUrl> urls;
    } cases[] = {
        {"two files", {a, b}},
        {"a web address", {QUrl("https://example.org/points.txt")}},
        {"a folder", {QUrl::fromLocalFile(Scratch.path())}},
        {"no URL", {}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DropUrls(*Form, c.urls)) << c.what;
        ProcessEvents();
        EXPECT_TRUE(Modal.Shown.empty()) << c.what;
        EXPECT_EQ(LoadBoxes(), (Strings{earlier, "5", "7", "3"})) << c.what;
        EXPECT_EQ(State->PointCount, 3) << c.what;
    }
}

// A file name is bytes: one that is not UTF-8 reaches the file system as it
// came, whichever way it is handed in, and the name box and the messages show
// its bad bytes escaped.
TEST_F(OpenFromOutsideTest, NameThatIsNotUtf8ArrivesByteForByteEveryWay) {
    const std::string folder = QFile::encodeName(Scratch.path()).toStdString();
    const std::string name = "bad\xff" "name.txt";
    const std::string path = folder + "/" + name;
    {
        std::ofstream file(path, std::ios::binary);
        file << "3,1\n1,2\n2,5\n";
    }
    const std::string shown = folder + "/bad\\xFFname.txt";
    const std::string missing = folder + "/gone\xff\x1b.txt";
    const std::string missingShown = folder + "/gone\\xFF\\x1B.txt";

    const struct {
        const char* way;
        std::function<void(BatchWindow&, const std::string& file)> hand;
    } ways[] = {
        {"command line",
         [](BatchWindow& window, const std::string& file) {
             const char* argv[] = {"curvefit", "--", file.c_str()};
             const CommandLine line = ParseCommandLine({"curvefit", "FILE", "", ""}, 3, argv);
             ASSERT_EQ(line.Argument, file);
             window.Form->OpenFileWhenIdle(*line.Argument);
             ProcessEvents();
         }},
        {"drop", [](BatchWindow& window, const std::string& file) {
             ASSERT_TRUE(DropUrls(*window.Form, {LocalFileUrl(file)}));
             ProcessEvents();
         }},
        {"open", [](BatchWindow& window, const std::string& file) { window.Run("open " + file + "\n"); }},
        {"batch drop", [](BatchWindow& window, const std::string& file) { window.Run("drop " + file + "\n"); }},
        {"drop-urls, as a file manager encodes the name",
         [](BatchWindow& window, const std::string& file) {
             window.Run("drop-urls file://" + QByteArray::fromStdString(file).toPercentEncoding("/").toStdString() +
                        "\n");
         }},
    };
    for (const auto& way : ways) {
        BatchWindow window;
        window.Form->show();
        way.hand(window, path);
        window.Run("print Edit1\nprint Edit4\n");
        EXPECT_EQ(window.Out.str(), "Edit1: " + shown + "\nEdit4: 3\n") << way.way;
        EXPECT_EQ(window.Form->Edit1->Text(), shown) << way.way;

        BatchWindow failing;
        failing.Form->show();
        way.hand(failing, missing);
        EXPECT_EQ(failing.Out.str(), "error: Cannot open file " + missingShown + ".\n") << way.way;
    }
    unlink(path.c_str());  // Qt could not name it to remove the scratch folder
}

// The window copies a dropped file's content; it never takes a move, which
// would let the file manager delete the file.
TEST_F(OpenFromOutsideTest, DragThatCanOnlyMoveIsRefused) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(WriteFile("a.txt", "1,2\n2,3\n")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragEnterEvent copy(QPoint(10, 10), Qt::MoveAction | Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &copy);
    EXPECT_TRUE(copy.isAccepted());
    EXPECT_EQ(copy.dropAction(), Qt::CopyAction);
}

// A drag anywhere over the window reaches the window itself: Qt hands it to
// the innermost control that takes drops, and none does.
TEST_F(OpenFromOutsideTest, NoControlTakesDropsBeforeTheWindow) {
    EXPECT_TRUE(Form->acceptDrops());
    for (const QWidget* child : Form->findChildren<QWidget*>())
        EXPECT_FALSE(child->acceptDrops()) << child->metaObject()->className();
}

}  // namespace
}  // namespace curvefit::test
