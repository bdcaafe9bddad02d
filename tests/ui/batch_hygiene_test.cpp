// The batch runner's output stays clean whatever the script holds: a line
// that fails writes nothing to standard output, control characters come out
// escaped, a line too long is refused before it is read whole, and a box's
// screenshot takes a bounded text.
#include <gtest/gtest.h>

#include <streambuf>
#include <string>

#include "batch_run.h"
#include "ui/batch/script_runner.h"

namespace curvefit::test {
namespace {

const std::string kPoints = std::string(CURVEFIT_SOURCE_DIR) + "/tests/golden/example.txt";

struct Case {
    const char* Name;
    std::string Script;
    Outcome Expected;
};

TEST(BatchHygiene, FailedLinesWriteNothingAndEverythingShownIsEscaped) {
    const std::string before = "print Edit5\n";  // written: it ran
    const std::string tooLong(kMaxScriptLineLength + 1, 'x');
    const Case cases[] = {
        {"unknown box in print", before + "print Edit11\nprint Edit5\n",
         {2, "Edit5: 1\n", "line 2: no edit box named 'Edit11'\n"}},
        {"cell outside the grid", "open " + kPoints + "\ntooltip 999 0\n",
         {2, "", "line 2: no cell at row 999, column 0 in a grid of 9 rows and 10 columns\n"}},
        {"read-only box", before + "set Edit1 x\n", {2, "Edit5: 1\n", "line 2: Edit1 is read-only\n"}},
        {"report window not open", "copy-report table\n",
         {2, "", "line 1: the report window is not open (fit-report opens it)\n"}},
        {"picture that cannot be written", "screenshot /nonexistent-folder/\x1b[2Jshot.png\n",
         {2, "", "line 1: cannot write '/nonexistent-folder/\\x1B[2Jshot.png': No such file or directory\n"}},
        // Control characters from the script, in a box and in an error.
        {"escape in a path", "open /nonexistent-folder/a\x1b[31mb\rc.txt\n",
         {0, "error: Cannot open file /nonexistent-folder/a\\x1B[31mb\\x0Dc.txt.\n", ""}},
        {"escape in a command", "frob\x1b[0m\n", {2, "", "line 1: unknown command 'frob\\x1B[0m'\n"}},
        {"NUL in a box name", std::string("print Edit\0\n", 12), {2, "", "line 1: no edit box named 'Edit\\x00'\n"}},
        {"typed control characters", "set Edit7 1\x7f\x1b\n" "print Edit7\nprint Edit10\n",
         {0, "error: '1\\x7F\\x1B' is not a valid floating point value.\nEdit7: 1\\x7F\\x1B\nEdit10: \n", ""}},
        // A line too long for any command, and the longest one taken.
        {"line of 64 KiB and 1", before + tooLong + "\nprint Edit5\n",
         {2, "Edit5: 1\n", "line 2: the line is longer than 65536 bytes\n"}},
        {"line of 64 KiB", "#" + std::string(kMaxScriptLineLength - 1, 'x') + "\n" + before, {0, "Edit5: 1\n", ""}},
        {"line of 64 KiB and a CR", "#" + std::string(kMaxScriptLineLength, 'x') + "\r\n" + before,
         {2, "", "line 1: the line is longer than 65536 bytes\n"}},
        {"box text of 1 KiB and 1", "screenshot-box /nonexistent-folder/b.png message " + std::string(1025, 'w') + "\n",
         {2, "", "line 1: the box text is longer than 1024 bytes\n"}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunScript(c.Script);
        EXPECT_EQ(outcome.Status, c.Expected.Status) << c.Name;
        EXPECT_EQ(outcome.Out, c.Expected.Out) << c.Name;
        EXPECT_EQ(outcome.Err, c.Expected.Err) << c.Name;
    }
}

// A script without line breaks (as /dev/zero gives) is refused after reading
// no more than the longest line and one byte.
TEST(BatchHygiene, AnEndlessLineIsRefusedWithoutReadingOn) {
    class Endless : public std::streambuf {
    public:
        std::size_t Given = 0;

    protected:
        int_type underflow() override {
            Given += sizeof Chunk;
            setg(Chunk, Chunk, Chunk + sizeof Chunk);
            return traits_type::to_int_type(Chunk[0]);
        }

    private:
        char Chunk[4096] = {};
    } endless;
    std::istream script(&endless);
    const Outcome outcome = RunScript(script);
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "line 1: the line is longer than 65536 bytes\n");
    EXPECT_LE(endless.Given, kMaxScriptLineLength + 4096 + 4096);
}

}  // namespace
}  // namespace curvefit::test
