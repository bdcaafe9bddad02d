#include "platform/atomic_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace curvefit {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() {
        std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
        Folder = mkdtemp(pattern.data());
    }
    ~AtomicFileTest() override { fs::remove_all(Folder); }

    std::string Path(const char* name) const { return (Folder / name).string(); }

    static std::string Read(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // Everything in the folder: a failed write must leave no temporary file.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), {}));
    }

    fs::path Folder;
};

TEST_F(AtomicFileTest, WritesTheBytesAndReplacesAnOldFileKeepingItsPermissions) {
    const std::string path = Path("table.csv");
    ASSERT_FALSE(WriteFileAtomically(path, std::string("a,b\r\n\0x", 7)).has_value());
    EXPECT_EQ(Read(path), std::string("a,b\r\n\0x", 7));

    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_FALSE(WriteFileAtomically(path, "new").has_value());
    EXPECT_EQ(Read(path), "new");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
    const mode_t old = umask(022);
    const std::string path = Path("new.csv");
    ASSERT_FALSE(WriteFileAtomically(path, "x").has_value());
    umask(old);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(AtomicFileTest, AFailureGivesTheReasonAndLeavesEverythingAsItWas) {
    // A folder where the file should go: the rename fails after the write.
    fs::create_directory(Folder / "taken");
    fs::create_directory(Folder / "taken" / "inside");
    const std::optional<std::string> busy = WriteFileAtomically(Path("taken"), "x");
    ASSERT_TRUE(busy.has_value());
    EXPECT_FALSE(busy->empty());
    EXPECT_TRUE(fs::is_directory(Folder / "taken"));
    EXPECT_EQ(Entries(), 1u);

    const std::optional<std::string> missing =
        WriteFileAtomically(Path("no-such-folder/table.csv"), "x");
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, "No such file or directory");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheFileItNames) {
    const std::string target = Path("real.csv");
    const std::string link = Path("link.csv");
    ASSERT_FALSE(WriteFileAtomically(target, "old").has_value());
    fs::create_symlink(target, link);
    ASSERT_FALSE(WriteFileAtomically(link, "new").has_value());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "new");
}

}  // namespace
}  // namespace curvefit
