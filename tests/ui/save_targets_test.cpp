// Save Table and Save Picture treat their targets alike: a named pipe, a
// folder or a read-only file is refused at once with the reason in the error
// box, and a name that is not UTF-8 is written under its own bytes.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

// A save that waited on a named pipe ends the test run (SIGALRM) instead of
// hanging it.
class TimeLimit {
public:
    explicit TimeLimit(unsigned seconds) { alarm(seconds); }
    ~TimeLimit() { alarm(0); }
};

std::string FileType(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return "missing";
    if (S_ISFIFO(info.st_mode)) return "pipe";
    if (S_ISDIR(info.st_mode)) return "folder";
    return "file " + std::to_string(info.st_mode & 0777) + " " + std::to_string(info.st_size);
}

struct SaveCommand {
    const char* Name;
    std::function<void(TForm1&)> Run;
};

class SaveTargetTest : public FormTest {
protected:
    void SetUp() override {
        Load(WriteFile("points.txt", "1,2\n2,3\n4,1\n"));
        Run();
        Form->Button5->click();  // a picture to save
        ASSERT_TRUE(Modal.Shown.empty());
    }

    const std::vector<SaveCommand> Saves = {
        {"Save Table", [](TForm1& form) { form.StringGrid->SaveTableCommand(); }},
        {"Save Picture", [](TForm1& form) { form.Image1->SavePictureCommand(); }},
    };
};

TEST_F(SaveTargetTest, PipesFoldersAndReadOnlyFilesAreRefusedByBothSaves) {
    const std::string pipe = WriteFile("pipe", "");
    ASSERT_EQ(unlink(pipe.c_str()), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
    const std::string readOnly = WriteFile("read-only", "old");
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    const std::string folder = WriteFile("folder", "");
    ASSERT_EQ(unlink(folder.c_str()), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);

    struct Target {
        std::string Path;
        std::string Reason;
    };
    const Target targets[] = {
        {pipe, "It is a named pipe, not a regular file"},
        {readOnly, "The file is read-only"},
        {folder, "Is a directory"},
    };
    for (const SaveCommand& save : Saves) {
        for (const Target& target : targets) {
            const std::string before = FileType(target.Path);
            Modal.Shown.clear();
            Modal.Answer(target.Path);
            {
                const TimeLimit limit(20);
                save.Run(*Form);
            }
            EXPECT_EQ(Modal.Shown, Strings{"error: Cannot create file " + target.Path + ": " + target.Reason + "."})
                << save.Name;
            EXPECT_EQ(FileType(target.Path), before) << save.Name << " " << target.Path;
        }
    }
    chmod(readOnly.c_str(), 0644);  // so that the scratch folder can go
}

TEST_F(SaveTargetTest, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    const QByteArray folder = QFile::encodeName(Scratch.path());
    for (const SaveCommand& save : Saves) {
        const std::string path = folder.toStdString() + "/bad\xff" + save.Name;
        Modal.Answer(path);
        save.Run(*Form);
        EXPECT_TRUE(Modal.Shown.empty()) << save.Name << ": " << Modal.Shown.front();
        EXPECT_EQ(FileType(path).rfind("file ", 0), 0u) << save.Name;
        unlink(path.c_str());  // Qt could not name it to remove the scratch folder
        // A name that cannot be written shows its bad bytes escaped.
        Modal.Answer(folder.toStdString() + "/missing\xff/" + save.Name);
        save.Run(*Form);
        EXPECT_EQ(Modal.Shown, Strings{"error: Cannot create file " + folder.toStdString() + "/missing\\xFF/" +
                                       save.Name + ": No such file or directory."});
        Modal.Shown.clear();
    }
}

}  // namespace
}  // namespace curvefit::test
