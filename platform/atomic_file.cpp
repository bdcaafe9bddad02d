#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include "platform/translate.h"

namespace curvefit {

namespace {

// As many links as the kernel itself follows in one path.
constexpr int kMaxLinks = 40;
// How much of the target's name the temporary's name repeats: enough to tell
// whose it is, and short enough for any file system whatever the name's length.
constexpr std::size_t kNameInTemporary = 32;
constexpr int kTemporaryAttempts = 100;

std::string Reason(int error) { return std::strerror(error); }

FlushCall flushCall = fsync;

// A descriptor closed on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor() {
        if (Fd >= 0) close(Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return Fd; }
    // Closes it now: 0, or close's reason.
    int Close() {
        const int fd = Fd;
        Fd = -1;
        return close(fd) == 0 ? 0 : errno;
    }

private:
    int Fd;
};

// The folder part of a path with its slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// What a symbolic link holds; nothing (errno set) when it cannot be read.
std::optional<std::string> LinkText(const std::string& link, std::size_t sizeHint) {
    std::string text(std::max<std::size_t>(sizeHint, 64) + 1, '\0');
    for (;;) {
        const ssize_t length = readlink(link.c_str(), text.data(), text.size());
        if (length < 0) return std::nullopt;
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

struct Target {
    std::string Path;            // no symbolic link any more
    std::optional<mode_t> Mode;  // an existing regular file's permissions
};

// Why an existing file is not replaced: anything but a regular file (a named
// pipe, a device, a socket: the name is a door to something else, and
// replacing it would break that), and a file that nobody may write. Decided
// by the file's type and mode bits alone, never by opening it, which for a
// named pipe would wait for a reader; and not by access(), which says yes to
// everything for root. Nothing when it may be replaced.
std::optional<std::string> RefusalOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return Reason(EISDIR);
    if (S_ISFIFO(info.st_mode)) return Translate("Files", "It is a named pipe, not a regular file");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return Translate("Files", "It is a device, not a regular file");
    if (S_ISSOCK(info.st_mode)) return Translate("Files", "It is a socket, not a regular file");
    if (!S_ISREG(info.st_mode)) return Translate("Files", "It is not a regular file");
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return Translate("Files", "The file is read-only");
    return std::nullopt;
}

// The file the name stands for: the end of its chain of symbolic links, each
// read from the link's own folder as the kernel does, so that saving through a
// link updates what it points to, even a file not there yet, instead of
// replacing the link. Nothing, or the reason the chain cannot be followed or
// its end may not be replaced.
std::optional<std::string> FollowLinks(const std::string& path, Target& target) {
    target.Path = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        // Nothing there yet; or a fault that creating the file will name.
        if (lstat(target.Path.c_str(), &info) != 0) return std::nullopt;
        if (!S_ISLNK(info.st_mode)) {
            if (std::optional<std::string> refusal = RefusalOf(info)) return refusal;
            target.Mode = info.st_mode & 07777;
            return std::nullopt;
        }
        if (links == kMaxLinks) return Reason(ELOOP);
        const std::optional<std::string> next =
            LinkText(target.Path, static_cast<std::size_t>(info.st_size));
        if (!next) return Reason(errno);
        target.Path = !next->empty() && next->front() == '/' ? *next : FolderOf(target.Path) + *next;
    }
}

// A descriptor of the folder that can be flushed. A folder one may write in
// but not list gives one that cannot (its flush then fails with EBADF).
int OpenFolder(const std::string& folder) {
    const char* name = folder.empty() ? "." : folder.c_str();
    const int fd = open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES) return fd;
    return open(name, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::uint64_t RandomSeed() {
    std::uint64_t seed = 0;
    if (getrandom(&seed, sizeof seed, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof seed)) return seed;
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (static_cast<std::uint64_t>(getpid()) << 32) ^ static_cast<std::uint64_t>(now.tv_nsec) ^
           (static_cast<std::uint64_t>(now.tv_sec) << 20);
}

// SplitMix64: the names need only differ, O_EXCL keeps them safe.
std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// ".NAME.XXXXXX", hidden beside the target: NAME is the start of the target's
// name, cut before a byte that continues a UTF-8 character.
std::string TemporaryName(const std::string& name, std::uint64_t& random) {
    std::size_t keep = std::min(name.size(), kNameInTemporary);
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string temporary = "." + name.substr(0, keep) + ".";
    std::uint64_t bits = NextRandom(random);
    for (int i = 0; i < 6; ++i, bits /= 62) temporary += kLetters[bits % 62];
    return temporary;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

FlushCall ReplaceFlushCall(FlushCall flush) { return std::exchange(flushCall, flush); }

std::optional<std::string> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) return Reason(ENOENT);
    Target target;
    if (std::optional<std::string> refusal = FollowLinks(path, target)) return refusal;
    const std::string folderPath = FolderOf(target.Path);
    const std::string name = target.Path.substr(folderPath.size());
    if (name.empty()) return Reason(EISDIR);

    // The temporary is made, renamed and flushed through one descriptor of the
    // target's folder: a rename cannot cross from one file system to another.
    Descriptor folder(OpenFolder(folderPath));
    if (folder.Get() < 0) return Reason(errno);

    // open() gives a new file 0666 less the umask by itself.
    std::uint64_t random = RandomSeed();
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
        temporary = TemporaryName(name, random);
        fd = openat(folder.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return Reason(errno);
    }
    if (fd < 0) return Reason(EEXIST);
    Descriptor file(fd);

    int error = 0;
    if (!WriteAll(fd, bytes) || (target.Mode && fchmod(fd, *target.Mode) != 0) || flushCall(fd) != 0)
        error = errno;
    const int closeError = file.Close();
    if (error == 0) error = closeError;
    if (error == 0 && renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlinkat(folder.Get(), temporary.c_str(), 0);
        return Reason(error);
    }
    // The new name is on disk only once the folder is. EINVAL: a file system
    // that cannot flush folders.
    if (flushCall(folder.Get()) != 0 && errno != EINVAL && errno != EBADF) return Reason(errno);
    return std::nullopt;
}

}  // namespace curvefit
