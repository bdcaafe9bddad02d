/*
 * Checks that AbsolutePath puts a relative name after the current folder exactly as given: "." and
 * ".." stay, bytes are not checked, an empty name adds no slash, and an absolute name comes back
 * unchanged.
 */
#include "platform/absolute_path.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace curvefit {
namespace {

// The current folder for one test; the old one comes back afterwards.
class InFolder {
public:
    // getcwd with a null buffer allocates the folder name, and the destructor frees it.
    explicit InFolder(const std::string& folder) : Old(getcwd(nullptr, 0)) { EXPECT_EQ(chdir(folder.c_str()), 0); }
    ~InFolder() {
        EXPECT_EQ(chdir(Old), 0);
        free(Old);
    }

private:
    char* Old;
};

TEST(AbsolutePathTest, RelativeNamesJoinTheCurrentFolderByteForByte) {
    const InFolder root("/");
    EXPECT_EQ(AbsolutePath("a.txt"), "/a.txt");
    EXPECT_EQ(AbsolutePath(""), "/");
    // The two guards end in reverse order, so this one returns to "/" and the root guard then
    // returns to the starting folder.
    const InFolder tmp("/tmp");
    char* folder = getcwd(nullptr, 0);  // /tmp, or where a link named so leads
    const std::string here = folder;
    free(folder);
    const struct {
        std::string Name;
        std::string Expected;
    } cases[] = {
        {"data.txt", here + "/data.txt"},
        {"bad\xff" "name.txt", here + "/bad\xff" "name.txt"},
        {"../x/./y.txt", here + "/../x/./y.txt"},
        {"", here},
        {"/already/absolute\xfe", "/already/absolute\xfe"},
        {"sp ace\r\x1b", here + "/sp ace\r\x1b"},
    };
    for (const auto& c : cases) EXPECT_EQ(AbsolutePath(c.Name), c.Expected) << c.Name;
}

}  // namespace
}  // namespace curvefit
