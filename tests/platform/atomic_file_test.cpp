#include "platform/atomic_file.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/support/file_size_limit.h"

namespace curvefit {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

mode_t Permissions(const fs::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
}

// A umask for one test; the old one comes back however the test ends.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : Old(umask(mask)) {}
    ~ScopedUmask() { umask(Old); }

private:
    mode_t Old;
};

class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() {
        std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
        Folder = mkdtemp(pattern.data());
    }
    ~AtomicFileTest() override { fs::remove_all(Folder); }

    std::string Path(const std::string& name) const { return (Folder / name).string(); }

    // The folder's entries: a failed write must leave no temporary file.
    static std::vector<std::string> Entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path Folder;
};

TEST_F(AtomicFileTest, WritesTheBytesAndReplacesAnOldFileKeepingItsPermissions) {
    const std::string path = Path("table.csv");
    ASSERT_FALSE(WriteFileAtomically(path, std::string("a,b\r\n\0x", 7)).has_value());
    EXPECT_EQ(Read(path), std::string("a,b\r\n\0x", 7));

    // Modes no umask gives: they can only have been kept.
    for (const mode_t mode : {0604u, 0751u, 0660u}) {
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ASSERT_FALSE(WriteFileAtomically(path, "new").has_value());
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Permissions(path), mode);
    }
    ASSERT_FALSE(WriteFileAtomically(path, "").has_value());
    EXPECT_EQ(Read(path), "");
    EXPECT_EQ(Entries(Folder), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFileTest, ANewFileGetsTheUsualPermissionsAndTheUmaskStays) {
    const ScopedUmask restore(027);
    ASSERT_FALSE(WriteFileAtomically(Path("new.csv"), "x").has_value());
    EXPECT_EQ(Permissions(Path("new.csv")), 0640u);
    const mode_t after = umask(027);
    EXPECT_EQ(after, 027u);
}

TEST_F(AtomicFileTest, AFailureGivesTheReasonAndLeavesEverythingAsItWas) {
    // A folder where the file should go: the rename fails after the write.
    fs::create_directory(Folder / "taken");
    fs::create_directory(Folder / "taken" / "inside");
    const std::optional<std::string> busy = WriteFileAtomically(Path("taken"), "x");
    ASSERT_TRUE(busy.has_value());
    EXPECT_FALSE(busy->empty());
    EXPECT_TRUE(fs::is_directory(Folder / "taken" / "inside"));
    EXPECT_EQ(Entries(Folder), std::vector<std::string>{"taken"});

    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {Path("no-such-folder/table.csv"), "No such file or directory"},
        {Path("taken/"), "Is a directory"},
        {Path(std::string(256, 'n')), "File name too long"},
        {"", "No such file or directory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFileAtomically(c.path, "x"), std::optional<std::string>(c.reason)) << c.path;
        EXPECT_EQ(Entries(Folder), std::vector<std::string>{"taken"}) << c.path;
    }
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = Path("picture.png");
    ASSERT_FALSE(WriteFileAtomically(path, "old contents").has_value());
    {
        const testing::ScopedFileSizeLimit limit(100);
        EXPECT_EQ(WriteFileAtomically(path, std::string(5000, 'x')),
                  std::optional<std::string>("File too large"));
    }
    EXPECT_EQ(Read(path), "old contents");
    EXPECT_EQ(Entries(Folder), std::vector<std::string>{"picture.png"});
}

TEST_F(AtomicFileTest, NamesUpToTheFileSystemsLimitWork) {
    const std::string cjk = [] {
        std::string name;
        for (int i = 0; i < 85; ++i) name += "\xE6\x95\xB8";  // 數, 255 bytes
        return name;
    }();
    for (const std::string& name : {std::string(250, 'a'), std::string(255, 'b'), cjk,
                                    std::string("\xFF\xFE not UTF-8")}) {
        ASSERT_FALSE(WriteFileAtomically(Path(name), name).has_value()) << name.size();
        EXPECT_EQ(Read(Path(name)), name);
        ASSERT_FALSE(WriteFileAtomically(Path(name), "again").has_value()) << name.size();
        EXPECT_EQ(Read(Path(name)), "again");
        fs::remove(Path(name));
    }
    EXPECT_TRUE(Entries(Folder).empty());
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheFileItNames) {
    fs::create_directory(Folder / "a");
    fs::create_directory(Folder / "b");
    struct Case {
        const char* link;
        const char* pointsTo;  // as the link holds it
        const char* file;      // what it names, from the test's folder
        bool exists;
    };
    const Case cases[] = {
        {"link.csv", "real.csv", "real.csv", true},
        {"missing.csv", "not-yet.csv", "not-yet.csv", false},
        {"a/relative.csv", "../b/far.csv", "b/far.csv", false},
        {"a/chain.csv", "relative.csv", "b/far.csv", true},  // a link to a link
        {"absolute.csv", "", "b/absolute-target.csv", false},
    };
    ASSERT_FALSE(WriteFileAtomically(Path("real.csv"), "old").has_value());
    for (const Case& c : cases) {
        const std::string pointsTo = *c.pointsTo ? c.pointsTo : Path(c.file);
        fs::create_symlink(pointsTo, Folder / c.link);
        EXPECT_EQ(fs::exists(Folder / c.file), c.exists) << c.link;
        ASSERT_FALSE(WriteFileAtomically(Path(c.link), c.link).has_value()) << c.link;
        EXPECT_TRUE(fs::is_symlink(Folder / c.link)) << c.link;
        EXPECT_EQ(fs::read_symlink(Folder / c.link), pointsTo) << c.link;
        EXPECT_EQ(Read(Folder / c.file), c.link) << c.link;
    }
    EXPECT_EQ(Entries(Folder / "b"), (std::vector<std::string>{"absolute-target.csv", "far.csv"}));

    // Links in a circle name no file: nothing is written.
    fs::create_symlink("loop2", Folder / "loop1");
    fs::create_symlink("loop1", Folder / "loop2");
    EXPECT_EQ(WriteFileAtomically(Path("loop1"), "x"),
              std::optional<std::string>("Too many levels of symbolic links"));
    EXPECT_TRUE(fs::is_symlink(Folder / "loop1"));
}

// The save run in a child process that may take at most `seconds`: a save
// that waited on its target (a named pipe nobody reads) fails the test
// instead of hanging it. The reason, as WriteFileAtomically gives it, or
// "(timed out)".
std::optional<std::string> SaveWithinSeconds(const std::string& path, const std::string& bytes,
                                             int seconds) {
    int channel[2];
    if (pipe(channel) != 0) return "(no pipe)";
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::optional<std::string> reason = WriteFileAtomically(path, bytes);
        const std::string answer = reason ? "!" + *reason : "ok";
        const ssize_t written = write(channel[1], answer.data(), answer.size());
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    close(channel[1]);
    pollfd ready{channel[0], POLLIN, 0};
    std::string answer;
    if (poll(&ready, 1, seconds * 1000) == 1) {
        char buffer[512];
        for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    }
    close(channel[0]);
    if (answer.empty()) {
        kill(child, SIGKILL);
        answer = "!(timed out)";
    }
    waitpid(child, nullptr, 0);
    if (answer == "ok") return std::nullopt;
    return answer.substr(1);
}

// Targets that are never replaced: each refusal comes at once, with its
// reason, leaves the target as it was and no temporary behind.
TEST_F(AtomicFileTest, NonRegularAndReadOnlyTargetsAreRefusedAtOnce) {
    const std::string fifo = Path("pipe.png");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    const std::string socketPath = Path("socket.csv");
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_directory(Folder / "folder.csv");
    ASSERT_FALSE(WriteFileAtomically(Path("readonly.csv"), "old").has_value());
    ASSERT_EQ(chmod(Path("readonly.csv").c_str(), 0444), 0);
    ASSERT_FALSE(WriteFileAtomically(Path("owner-only.csv"), "old").has_value());
    ASSERT_EQ(chmod(Path("owner-only.csv").c_str(), 0400), 0);
    fs::create_symlink("readonly.csv", Folder / "link-to-readonly.csv");
    fs::create_symlink("pipe.png", Folder / "link-to-pipe.png");
    // A device only root can make; a link to /dev/null would risk the real one.
    const bool device = geteuid() == 0 && mknod(Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;

    struct Case {
        std::string name;
        std::string reason;
    };
    std::vector<Case> cases = {
        {"pipe.png", "It is a named pipe, not a regular file"},
        {"link-to-pipe.png", "It is a named pipe, not a regular file"},
        {"socket.csv", "It is a socket, not a regular file"},
        {"folder.csv", "Is a directory"},
        {"readonly.csv", "The file is read-only"},
        {"owner-only.csv", "The file is read-only"},
        {"link-to-readonly.csv", "The file is read-only"},
    };
    if (device) cases.push_back({"null", "It is a device, not a regular file"});
    const std::vector<std::string> before = Entries(Folder);
    for (const Case& c : cases) {
        EXPECT_EQ(SaveWithinSeconds(Path(c.name), "new", 10), std::optional<std::string>(c.reason)) << c.name;
        EXPECT_EQ(Entries(Folder), before) << c.name;
    }
    close(listening);
    struct stat info {};
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Read(Folder / "readonly.csv"), "old");
    EXPECT_EQ(Permissions(Folder / "readonly.csv"), 0444u);
    EXPECT_TRUE(fs::is_symlink(Folder / "link-to-readonly.csv"));
    if (!device) GTEST_SKIP() << "a device can be made by root only; the other targets were tested";
}

// Any write bit lets the file be replaced: the program need not be able to
// write it itself, since it writes a new file and renames it.
TEST_F(AtomicFileTest, AFileWithAnyWriteBitIsReplaced) {
    for (const mode_t mode : {0200u, 0420u, 0402u, 0644u}) {
        const std::string path = Path("table.csv");
        ASSERT_FALSE(WriteFileAtomically(path, "old").has_value());
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        EXPECT_EQ(WriteFileAtomically(path, "new"), std::nullopt) << std::oct << mode;
        EXPECT_EQ(Permissions(path), mode) << std::oct << mode;
        ASSERT_EQ(chmod(path.c_str(), 0600), 0);  // readable by a user who is not root
        EXPECT_EQ(Read(path), "new") << std::oct << mode;
        fs::remove(path);
    }
}

// What inotify saw in each watched folder: "create NAME", "from NAME", "to NAME".
class FolderWatch {
public:
    FolderWatch() : Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderWatch() {
        if (Fd >= 0) close(Fd);
    }
    bool Ok() const { return Fd >= 0; }
    bool Watch(const fs::path& folder) {
        const int wd = inotify_add_watch(Fd, folder.c_str(), IN_CREATE | IN_MOVED_FROM | IN_MOVED_TO);
        if (wd < 0) return false;
        Folders.emplace_back(wd, folder);
        return true;
    }
    // The events since the last call, per watched folder.
    std::map<fs::path, std::vector<std::string>> Events() {
        std::map<fs::path, std::vector<std::string>> seen;
        for (const auto& [wd, folder] : Folders) seen[folder];
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t length; (length = read(Fd, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                const char* kind = event->mask & IN_CREATE       ? "create "
                                   : event->mask & IN_MOVED_FROM ? "from "
                                                                 : "to ";
                for (const auto& [wd, folder] : Folders)
                    if (wd == event->wd) seen[folder].push_back(kind + std::string(event->name));
                at += sizeof(inotify_event) + event->len;
            }
        }
        return seen;
    }

private:
    int Fd;
    std::vector<std::pair<int, fs::path>> Folders;
};

// The temporary must be made in the target's own folder: saving into the root
// of a mounted file system (a USB stick) with the temporary made in the folder
// above it fails with "Invalid cross-device link".
TEST_F(AtomicFileTest, TheTemporaryIsMadeAndRenamedInTheTargetsOwnFolder) {
    FolderWatch watch;
    ASSERT_TRUE(watch.Ok());
    fs::create_directory(Folder / "stick");
    fs::create_directory(Folder / "home");
    ASSERT_TRUE(watch.Watch(Folder));
    ASSERT_TRUE(watch.Watch(Folder / "stick"));
    ASSERT_TRUE(watch.Watch(Folder / "home"));
    watch.Events();

    // Directly, and through a link elsewhere that names a file on the stick.
    fs::create_symlink(Folder / "stick" / "table.csv", Folder / "home" / "link.csv");
    for (const fs::path& saved : {Folder / "stick" / "table.csv", Folder / "home" / "link.csv"}) {
        watch.Events();
        ASSERT_FALSE(WriteFileAtomically(saved.string(), "x").has_value()) << saved;
        std::map<fs::path, std::vector<std::string>> events = watch.Events();
        const std::vector<std::string>& stick = events[Folder / "stick"];
        ASSERT_EQ(stick.size(), 3u) << saved;
        ASSERT_EQ(stick[0].rfind("create .table.csv.", 0), 0u) << stick[0];
        const std::string temporary = stick[0].substr(7);
        EXPECT_EQ(stick, (std::vector<std::string>{"create " + temporary, "from " + temporary,
                                                   "to table.csv"}));
        EXPECT_TRUE(events[Folder].empty()) << events[Folder].front();
        EXPECT_TRUE(events[Folder / "home"].empty()) << events[Folder / "home"].front();
    }
}

// The temporary's name repeats the start of the target's, cut before a
// character rather than inside one: a shortened name stays valid UTF-8.
TEST_F(AtomicFileTest, TheTemporarysNameIsCutBetweenCharacters) {
    FolderWatch watch;
    ASSERT_TRUE(watch.Ok());
    ASSERT_TRUE(watch.Watch(Folder));
    const auto times = [](const std::string& text, int count) {
        std::string repeated;
        for (int i = 0; i < count; ++i) repeated += text;
        return repeated;
    };
    const std::string e = "\xC3\xA9";             // é
    const std::string euro = "\xE2\x82\xAC";     // €
    const std::string face = "\xF0\x9F\x98\x80";  // 😀
    struct Case {
        std::string name;
        std::size_t kept;  // bytes of the name the temporary's name repeats
    };
    const Case cases[] = {
        {times(e, 20), 32},              // 40 bytes, cut at a character
        {"x" + times(e, 20), 31},        // byte 32 continues an é
        {times(euro, 14), 30},           // byte 32 is the last of a €
        {"ab" + times(face, 9), 30},     // byte 32 is the third of a 😀
        {times(face, 10), 32},
        {e, 2},                          // short: whole
    };
    for (const Case& c : cases) {
        watch.Events();
        ASSERT_FALSE(WriteFileAtomically(Path(c.name), "x").has_value()) << c.name;
        const std::vector<std::string> events = watch.Events()[Folder];
        ASSERT_FALSE(events.empty()) << c.name;
        const std::string temporary = events.front().substr(std::string("create ").size());
        const std::string start = "." + c.name.substr(0, c.kept) + ".";
        EXPECT_EQ(temporary.substr(0, start.size()), start) << c.name;
        EXPECT_EQ(temporary.size(), start.size() + 6) << temporary;
        fs::remove(Folder / c.name);
    }
}

// Every flush a save makes, with what the folder held at that moment; the
// flush numbered `Failing` fails with `Error` instead.
class FlushRecorder {
public:
    struct Flush {
        std::string Flushed;  // what the descriptor names
        std::string TargetHolds;
        std::vector<std::string> Entries;
    };

    FlushRecorder(fs::path target, int failing = -1, int error = 0)
        : Target(std::move(target)), Failing(failing), Error(error), Previous(ReplaceFlushCall(Record)) {
        Current = this;
    }
    ~FlushRecorder() {
        ReplaceFlushCall(Previous);
        Current = nullptr;
    }

    std::vector<Flush> Flushes;

private:
    static int Record(int fd) {
        FlushRecorder& recorder = *Current;
        std::error_code ignored;
        const fs::path flushed = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
        std::vector<std::string> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(recorder.Target.parent_path()))
            entries.push_back(entry.path().filename().string());
        std::sort(entries.begin(), entries.end());
        recorder.Flushes.push_back({flushed.string(), Read(recorder.Target), entries});
        if (static_cast<int>(recorder.Flushes.size()) - 1 == recorder.Failing) {
            errno = recorder.Error;
            return -1;
        }
        return recorder.Previous(fd);
    }

    static inline FlushRecorder* Current = nullptr;
    fs::path Target;
    int Failing;
    int Error;
    FlushCall Previous;
};

// The bytes are flushed in the temporary before the rename, and the folder
// after it: a crash at any moment leaves the old file or the whole new one.
TEST_F(AtomicFileTest, FlushesTheTemporaryBeforeTheRenameAndTheFolderAfterIt) {
    const fs::path target = fs::canonical(Folder) / "table.csv";
    ASSERT_FALSE(WriteFileAtomically(target.string(), "old").has_value());
    FlushRecorder recorder(target);
    ASSERT_FALSE(WriteFileAtomically(target.string(), "new").has_value());
    ASSERT_EQ(recorder.Flushes.size(), 2u);

    const FlushRecorder::Flush& bytes = recorder.Flushes[0];
    const std::string temporaryStart = (target.parent_path() / ".table.csv.").string();
    EXPECT_EQ(bytes.Flushed.substr(0, temporaryStart.size()), temporaryStart) << bytes.Flushed;
    EXPECT_EQ(bytes.TargetHolds, "old");
    EXPECT_EQ(bytes.Entries.size(), 2u);

    const FlushRecorder::Flush& folder = recorder.Flushes[1];
    EXPECT_EQ(folder.Flushed, target.parent_path().string());
    EXPECT_EQ(folder.TargetHolds, "new");
    EXPECT_EQ(folder.Entries, std::vector<std::string>{"table.csv"});
}

// A flush that fails is a failed save, but for a folder on a file system
// that cannot flush folders.
TEST_F(AtomicFileTest, AFailedFlushIsAFailedSave) {
    const fs::path target = Folder / "table.csv";
    struct Case {
        int failing;  // 0: the temporary, 1: the folder
        int error;
        std::optional<std::string> reason;
        const char* holds;
    };
    const Case cases[] = {
        {0, EIO, "Input/output error", "old"},
        {0, ENOSPC, "No space left on device", "old"},
        {1, EIO, "Input/output error", "new"},  // renamed, but perhaps not on disk
        {1, EINVAL, std::nullopt, "new"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(WriteFileAtomically(target.string(), "old").has_value());
        {
            FlushRecorder recorder(target, c.failing, c.error);
            EXPECT_EQ(WriteFileAtomically(target.string(), "new"), c.reason) << c.failing << " " << c.error;
        }
        EXPECT_EQ(Read(target), c.holds) << c.failing << " " << c.error;
        EXPECT_EQ(Entries(Folder), std::vector<std::string>{"table.csv"}) << c.failing << " " << c.error;
    }
}

// The same with a real mount when there is one: /dev/shm is usually a file
// system of its own, mounted on a folder of /dev.
TEST(AtomicFileMountTest, SavesIntoTheRootOfAMountedFileSystem) {
    struct stat shm {}, dev {};
    if (stat("/dev/shm", &shm) != 0 || stat("/dev", &dev) != 0 || shm.st_dev == dev.st_dev ||
        access("/dev/shm", W_OK) != 0)
        GTEST_SKIP() << "/dev/shm is not a writable mount of its own";
    const std::string path = "/dev/shm/curvefit-atomic-test-" + std::to_string(getpid()) + ".csv";
    const std::optional<std::string> error = WriteFileAtomically(path, "on the stick");
    const std::string written = Read(path);
    unlink(path.c_str());
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(written, "on the stick");
}

}  // namespace
}  // namespace curvefit
