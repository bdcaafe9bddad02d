// The dialogs start in the folder of the file last chosen or loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog_folder.h"

namespace curvefit {
namespace {

// Expects the text before the final slash, a lone "/" for a file at the root, and an empty folder
// for a bare name.
TEST(DialogFolder, FolderOfAPath) {
    EXPECT_EQ(FolderOf("/data/run 1/a.txt"), "/data/run 1");
    EXPECT_EQ(FolderOf("/a.txt"), "/");
    EXPECT_EQ(FolderOf("a.txt"), "");
}

TEST(DialogFolder, StartsWhereTheLastFileWas) {
    struct Case {
        std::string name;
        std::vector<std::string> noted;
        std::string start;
    } cases[] = {
        {"nothing yet: the working folder", {}, ""},
        {"the current file's folder", {"/data/Filip.txt"}, "/data"},
        {"the last folder wins", {"/data/Filip.txt", "/out/chart.png"}, "/out"},
        {"a bare name keeps the folder", {"/data/Filip.txt", "chart.png"}, "/data"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh DialogFolder, so it sees only its own noted paths; an empty Start
        // stands for the working folder.
        DialogFolder folder;
        for (const std::string& path : c.noted) folder.Note(path);
        EXPECT_EQ(folder.Start(), c.start) << c.name;
    }
}

}  // namespace
}  // namespace curvefit
