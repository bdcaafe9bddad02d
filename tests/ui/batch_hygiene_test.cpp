// The batch runner's output stays clean whatever the script holds: a line
// that fails writes nothing to standard output, control characters come out
// escaped, a line too long is refused before it is read whole, and a box's
// screenshot takes a bounded text. A script reads the same whatever its
// line breaks and however its editor saved it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "batch_run.h"
#include "platform/byte_source.h"
#include "platform/text_lines.h"
#include "ui/batch/script_runner.h"

namespace curvefit::test {
namespace {

const std::string kPoints = std::string(CURVEFIT_SOURCE_DIR) + "/tests/golden/example.txt";
// Two comma-separated columns.
const std::string kTwoColumns = std::string(CURVEFIT_SOURCE_DIR) + "/tests/golden/line.txt";

struct Case {
    const char* Name;
    std::string Script;
    Outcome Expected;
};

TEST(BatchHygiene, FailedLinesWriteNothingAndEverythingShownIsEscaped) {
    const std::string before = "print Edit5\n";  // written: it ran
    const std::string tooLong(kMaxLineLength + 1, 'x');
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
        {"line of 64 KiB", "#" + std::string(kMaxLineLength - 1, 'x') + "\n" + before, {0, "Edit5: 1\n", ""}},
        {"line of 64 KiB and CR LF", "#" + std::string(kMaxLineLength - 1, 'x') + "\r\n" + before,
         {0, "Edit5: 1\n", ""}},
        {"line of 64 KiB and 1 and CR LF", "#" + std::string(kMaxLineLength, 'x') + "\r\n" + before,
         {2, "", "line 1: the line is longer than 65536 bytes\n"}},
        // A column the file has not is a bad line, named.
        {"import column 0", before + "import " + kTwoColumns + " 0 2\nprint Edit5\n",
         {2, "Edit5: 1\n", "line 2: no column 0: columns are counted from 1\n"}},
        {"import column past the last", before + "import " + kTwoColumns + " 1 3\nprint Edit5\n",
         {2, "Edit5: 1\n", "line 2: no column 3: the preview shows 2 columns\n"}},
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
    class Endless : public ByteSource {
    public:
        std::size_t Given = 0;
        std::size_t Read(char* buffer, std::size_t size) override {
            const std::size_t count = std::min<std::size_t>(size, 4096);
            std::fill(buffer, buffer + count, '\0');
            Given += count;
            return count;
        }
    } endless;
    const Outcome outcome = RunScript(endless);
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Out, "");
    EXPECT_EQ(outcome.Err, "line 1: the line is longer than 65536 bytes\n");
    EXPECT_LE(endless.Given, kMaxLineLength + 4096 + 4096);
}

// However an editor saved the script, its lines are its commands: CR LF
// line breaks, the mark of UTF-8, UTF-16 with its mark. A CR inside a line
// stays there (a file name may hold one).
TEST(BatchHygiene, AScriptReadsTheSameHoweverItWasSaved) {
    const std::string script = "set Edit7 2.5\nprint Edit7\n";
    std::string utf16 = "\xFF\xFE";
    for (const char c : script) utf16 += std::string{c, '\0'};
    const Case cases[] = {
        {"LF", script, {0, "Edit7: 2.5\n", ""}},
        {"CR LF", "set Edit7 2.5\r\nprint Edit7\r\n", {0, "Edit7: 2.5\n", ""}},
        {"CR LF, none at the end", "set Edit7 2.5\r\nprint Edit7\r", {0, "Edit7: 2.5\n", ""}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + script, {0, "Edit7: 2.5\n", ""}},
        {"UTF-16 with its mark", utf16, {0, "Edit7: 2.5\n", ""}},
        {"CR inside a line", script + "print Edit\r7\r\n", {2, "Edit7: 2.5\n", "line 3: no edit box named 'Edit\\x0D7'\n"}},
    };
    for (const Case& c : cases) {
        const Outcome outcome = RunScript(c.Script);
        EXPECT_EQ(outcome.Status, c.Expected.Status) << c.Name;
        EXPECT_EQ(outcome.Out, c.Expected.Out) << c.Name;
        EXPECT_EQ(outcome.Err, c.Expected.Err) << c.Name;
    }
}

}  // namespace
}  // namespace curvefit::test
