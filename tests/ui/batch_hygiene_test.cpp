// The batch runner's output stays clean whatever the script holds: a line
// that fails writes nothing to standard output, control characters come out
// escaped, a line too long is refused before it is read whole, and a box's
// screenshot takes a bounded text. A script reads the same whatever its
// line breaks and however its editor saved it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// Text from a file never forges a line of the transcript: a quoted TAB, CR
// or LF comes out as "\t", "\r", "\n", in the preview and in an error. The
// preview also says, before OK, what the load would meet, in the error's
// words.
TEST(BatchHygiene, ThePreviewShowsFieldsOnOneLineAndMarksWhatTheLoadWouldMeet) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "batch-preview-test";
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& bytes) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        return path;
    };
    std::string tooMany = "x,y\n";
    for (int i = 0; i < 250; ++i) tooMany += std::to_string(i) + ",1\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string lastLine;  // of the preview
    } cases[] = {
        {"bad.csv", "x,y\n1,2\n3,abc\n",
         "preview problem line 3: Line 3, column 2 (y): 'abc' is not a number (the line reads '3,abc')"},
        {"no-header.csv", "x,y\n1,2x\n3,4\n",
         "preview problem line 2: Line 2, column 2 (y): '2x' is not a number (the line reads '1,2x')"},
        {"mixed.csv", "1;2;3\n4;5\n", "preview problem line 2: Line 2 has 2 columns, but line 1 has 3 (the line reads '4;5')"},
        {"many.csv", tooMany, "preview problem: The file has 250 data rows; at most 200 points can be loaded."},
        {"injected.csv", "x,\"y\nmessage: INJECTED\"\n1,\"2\r\nerror: FORGED\"\n3,4\n",
         "preview problem line 3: Line 3, column 2 (y\\nmessage: INJECTED): '2\\nerror: FORGED' is not a number "
         "(the line reads '1,\"2\\nerror: FORGED\"')"},
        {"good.csv", "x,y\n1,2\n3,4\n", "preview row line 3: 3\t4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(c.name, c.bytes);
        const Outcome outcome = RunScript("print import-preview " + path + "\nimport " + path + "\n");
        EXPECT_EQ(outcome.Status, 0) << outcome.Err;
        std::vector<std::string> lines;
        std::istringstream out(outcome.Out);
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        for (const std::string& line : lines) {
            EXPECT_NE(line.rfind("message: ", 0), 0u) << line;
            EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        }
        // The preview's last line, then the box Import... shows: the same words.
        const auto problem = std::find_if(lines.begin(), lines.end(),
                                          [](const std::string& line) { return line.starts_with("preview problem"); });
        if (problem == lines.end()) {
            EXPECT_EQ(lines, (std::vector<std::string>{"preview layout: UTF-8, comma-delimited, decimal point; data "
                                                       "from line 2 after 1 header line",
                                                       "preview columns 2, x from column 1, y from column 2",
                                                       "preview names: x\ty", "preview skipped line 1 (header): x,y",
                                                       "preview row line 2: 1\t2", c.lastLine}));
            continue;
        }
        EXPECT_EQ(*problem, c.lastLine);
        ASSERT_EQ(problem + 2, lines.end());
        EXPECT_EQ(problem[1], "error: " + c.lastLine.substr(c.lastLine.find(": ") + 2));
    }
    std::filesystem::remove_all(folder);
}

// The open report window follows every Run and load; without a fit it shows
// why, and no table of an earlier one.
TEST(BatchHygiene, TheReportWindowNeverKeepsAnEarlierFit) {
    const Outcome outcome = RunScript("method ols\nopen " + kPoints + "\nrun\nfit-report\nprint report-window\n" +
                                      "set Edit5 \nrun\nprint report-window\ncopy-report table\n");
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Err, "line 9: the report window does not show that table\n");
    const std::string refused = "message: 請輸入次方項！！\nreport-window: no fit to report: the last Run was refused: "
                                "請輸入次方項！！\n";
    ASSERT_GE(outcome.Out.size(), refused.size());
    EXPECT_EQ(outcome.Out.substr(outcome.Out.size() - refused.size()), refused);
    EXPECT_EQ(outcome.Out.rfind("report-window: ", 0), 0u);
    EXPECT_NE(outcome.Out.find("report-window summary\ngrid 2 x 11"), std::string::npos) << outcome.Out;
}

}  // namespace
}  // namespace curvefit::test
