// Paste Points and Import...: every real-world layout loads exactly as "..."
// loads the same points from an "x,y" file, and every bad input shows its
// error box and changes nothing at all.
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>

#include "session_fixture.h"
#include "tests/support/text_sources.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;
using Points = std::vector<std::pair<double, double>>;

std::string Fixture(const std::string& name) {
    const std::string bytes = testing::LayoutFixture(name);
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

std::string Shortest(double value) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The same points as a points file for "...".
std::string PointsFile(const Points& points) {
    std::string text;
    for (const auto& [x, y] : points) text += Shortest(x) + "," + Shortest(y) + "\n";
    return text;
}

// The text as the clipboard gives it, UTF-8; the fixtures in UTF-16 are
// ASCII.
std::string DecodedText(const std::string& bytes) {
    if (!bytes.starts_with("\xFF\xFE")) return bytes;
    std::string text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        EXPECT_EQ(bytes[i + 1], '\0');
        text += bytes[i];
    }
    return text;
}

using ImportPointsTest = SessionTest;

TEST_F(ImportPointsTest, EveryLayoutLoadsAsTheSamePointsDoThroughTheFileButton) {
    const struct {
        const char* fixture;
        ColumnChoice columns;
        Points points;  // in the order of the file
        bool pasteToo;  // the paste takes the recognised columns
    } cases[] = {
        {"spreadsheet-export.csv", {0, 1}, {{0, 20.5}, {1.5, 21.25}, {3, 22}, {4.5, 21.75}}, true},
        {"semicolon-decimal-comma.csv", {0, 1}, {{0.5, 1.25}, {1, 2.5}, {1.5, -0.75}}, true},
        {"clipboard-lf.tsv", {0, 1}, {{1, 2.5}, {2, 3.5}, {3, 1e-3}}, true},
        {"clipboard-crlf.tsv", {0, 1}, {{1, 2.5}, {2, 3.5}, {3, 4}}, true},
        {"instrument-log.txt", {0, 1}, {{0, -0.5}, {0.25, 2}, {0.5, 1.5e-3}, {0.75, 0.25}}, true},
        {"three-columns.csv", {0, 2}, {{1, 2}, {2, 4}, {3, 1}}, false},
        {"utf16.txt", {0, 1}, {{1, 2}, {2, 3}, {2.5, -1}}, true},
        {"quoted.csv", {0, 1}, {{1.5, 2}, {2.5, 3.25}, {3.5, 4}}, true},
    };
    // Run keeps the degree in OlsDegree, which no load resets: a Run first,
    // so that it is the same before every load.
    Load(WriteFile("first.txt", "1,2\n2,3\n"));
    Run();
    for (const bool spline : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.fixture) + (spline ? " in spline mode" : " in least-squares mode"));
            spline ? UseSpline() : UseOls();
            Run();
            Modal.Shown.clear();
            Load(WriteFile("same.txt", PointsFile(c.points)));
            const Snapshot byButton = Take();
            ASSERT_EQ(byButton.Shown, Strings{});

            // Whatever came before, the import starts from the reset.
            Run();
            Modal.Shown.clear();
            const std::string path = WriteFile(c.fixture, Fixture(c.fixture));
            Import(path, c.columns);
            const Snapshot imported = Take();
            EXPECT_EQ(imported.DifferenceFrom(byButton), "");
            EXPECT_EQ(imported.Name, path);
            EXPECT_EQ(Window.Previewed.back(), path);

            if (!c.pasteToo) continue;
            Run();
            Modal.Shown.clear();
            PasteFromClipboard(DecodedText(Fixture(c.fixture)));
            const Snapshot pasted = Take();
            EXPECT_EQ(pasted.DifferenceFrom(byButton), "");
            EXPECT_EQ(pasted.Name, "(clipboard)");
        }
    }
}

// The rest of the load is the very one "..." runs: the repeated-x message,
// and the spline's limit in spline mode.
TEST_F(ImportPointsTest, TheLoadsOwnMessagesComeAsWithTheFileButton) {
    std::string many;
    for (int i = 0; i < 60; ++i) many += std::to_string(i) + "\t" + std::to_string(i % 5) + "\n";
    const struct {
        const char* name;
        std::string pointsFile;
        std::string delimited;
    } cases[] = {
        {"repeated_x", "1,2\n1.0,3\n", "x;y\n1;2\n1,0;3\n"},
        {"more_than_the_spline_takes", [&] {
             std::string text;
             for (int i = 0; i < 60; ++i) text += std::to_string(i) + "," + std::to_string(i % 5) + "\n";
             return text;
         }(),
         many},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseSpline();
        Modal.Shown.clear();
        Load(WriteFile("file.txt", c.pointsFile));
        const Snapshot byButton = Take();
        ASSERT_EQ(byButton.Shown.size(), 1u) << ::testing::PrintToString(byButton.Shown);

        Modal.Shown.clear();
        Import(WriteFile("import.csv", c.delimited), ColumnChoice{0, 1});
        EXPECT_EQ(Take().DifferenceFrom(byButton), "");

        Modal.Shown.clear();
        PasteFromClipboard(c.delimited);
        EXPECT_EQ(Take().DifferenceFrom(byButton), "");
        EXPECT_EQ(Text(Box::Edit1), "(clipboard)");
    }
}

TEST_F(ImportPointsTest, BadInputShowsItsErrorAndChangesNothing) {
    std::string tooMany = "t,v\n";
    for (int i = 0; i < 250; ++i) tooMany += std::to_string(i) + ",1\n";
    const struct {
        const char* name;
        std::string bytes;
        std::string error;  // as the error box shows it, "{}" standing for "file" or "clipboard"
    } cases[] = {
        {"bad_row", Fixture("bad-row.csv"), "Line 3, column 2 (y): 'abc' is not a number (the line reads '2,abc')"},
        {"too_many_rows", tooMany, "The {} has 250 data rows; at most 200 points can be loaded."},
        {"no_points", Fixture("no-points.txt"), "The {} holds no points: none of its lines holds two numbers."},
        {"one_column", Fixture("one-column.txt"), "The {} has only one column of numbers; a point needs two, x and y."},
        {"binary", Fixture("binary.png"), "The {} holds binary data, not text (a control character on line 2)"},
        {"blank_line_inside", "1,2\n\n3,4\n", "Line 2 is blank, between data rows."},
        {"decimal_comma_in_a_comma_file", "time,temperature\n0,20.5\n1.5,21,25\n",
         "Line 3 has 3 columns, but line 2 has 2 (the line reads '1.5,21,25')"},
        {"endless_line", std::string(kMaxRecordBytes + 10, '5'), "Line 1 is longer than 65536 bytes."},
    };
    LoadAndRun();
    const Snapshot before = Take();
    for (const auto& c : cases) {
        for (const std::string door : {"file", "clipboard"}) {
            SCOPED_TRACE(std::string(c.name) + " by the " + door);
            std::string error = "error: " + c.error;
            if (const std::size_t at = error.find("{}"); at != std::string::npos) error.replace(at, 2, door);
            if (door == "file")
                Import(WriteFile("bad.csv", c.bytes), ColumnChoice{0, 1});
            else
                PasteFromClipboard(c.bytes);
            EXPECT_EQ(Modal.Shown, Strings{error});
            Modal.Shown.clear();
            const Snapshot after = Take();
            EXPECT_EQ(after.DifferenceFrom(before), "");
            EXPECT_EQ(after.Name, before.Name);
        }
    }
}

TEST_F(ImportPointsTest, CancelAMissingFileOrAnEmptyClipboardChangesNothing) {
    LoadAndRun();
    const Snapshot before = Take();
    const auto expectUnchanged = [&](const Strings& shown) {
        EXPECT_EQ(Modal.Shown, shown);
        Modal.Shown.clear();
        const Snapshot after = Take();
        EXPECT_EQ(after.DifferenceFrom(before), "");
        EXPECT_EQ(after.Name, before.Name);
    };
    // The file dialog cancelled: no preview.
    Window.Previewed.clear();
    Modal.Answer(std::nullopt);
    App.Guard([this] { Commands.ImportPoints(); });
    EXPECT_TRUE(Window.Previewed.empty());
    expectUnchanged({});
    // The preview cancelled.
    Import(WriteFile("good.csv", "1,2\n3,4\n"), std::nullopt);
    EXPECT_EQ(Window.Previewed.size(), 1u);
    expectUnchanged({});
    const std::string missing = Scratch + "/missing.csv";
    Import(missing, ColumnChoice{0, 1});
    expectUnchanged({"error: Cannot open file " + missing + "."});
    Import(Scratch, ColumnChoice{0, 1});
    expectUnchanged({"error: Cannot open file " + Scratch + "."});
    PasteFromClipboard("");
    expectUnchanged({"error: The clipboard holds no text."});
}

// Only the start of a huge file is read for the preview, and the load stops
// after the row that is one too many.
TEST_F(ImportPointsTest, AHugeFileIsPreviewedFromItsStart) {
    const std::string path = WriteFile("huge.csv", "time,value\n");
    {
        std::ofstream file(path, std::ios::app);
        std::string block;
        for (int i = 0; i < 20000; ++i) block += "1.5,2.25\n";
        for (int i = 0; i < 200; ++i) file << block;  // about 36 MB
    }
    LoadAndRun();
    const Snapshot before = Take();
    Import(path, ColumnChoice{0, 1});
    EXPECT_EQ(Window.LastPreview.Rows.size(), static_cast<std::size_t>(kImportPreviewRows));
    EXPECT_TRUE(Window.LastPreview.MoreRows);
    EXPECT_EQ(Modal.Shown,
              Strings{"error: The file has at least 10000 data rows; at most 200 points can be loaded."});
    Modal.Shown.clear();
    EXPECT_EQ(Take().DifferenceFrom(before), "");
}

}  // namespace
}  // namespace curvefit::test
