#include "ui/batch/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/display_text.h"

namespace curvefit {

namespace {

int OpenForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }

}  // namespace

ScriptFile::ScriptFile() : Fd(STDIN_FILENO), ShownName("standard input"), Bytes(Fd), Lines(&Bytes) {}

ScriptFile::ScriptFile(const std::string& path)
    : Fd(OpenForReading(path)), OwnFd(Fd >= 0), ShownName(FileNameForDisplay(path)), Bytes(Fd), Lines(&Bytes) {
    if (Fd < 0) {
        Problem = "cannot open " + ShownName + ": " + std::strerror(errno);
        return;
    }
    // A folder opens, but gives no lines: say so before anything runs.
    struct stat info {};
    if (fstat(Fd, &info) == 0 && S_ISDIR(info.st_mode)) Problem = "cannot read " + ShownName + ": " + std::strerror(EISDIR);
}

ScriptFile::~ScriptFile() {
    if (OwnFd) ::close(Fd);
}

std::optional<std::string> ScriptFile::ReadError() const {
    if (Bytes.Error() == 0) return std::nullopt;
    return "cannot read " + ShownName + ": " + std::strerror(Bytes.Error());
}

ScriptFile::Buffer::int_type ScriptFile::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (Fd < 0 || FirstError != 0) return traits_type::eof();
    for (;;) {
        const ssize_t got = ::read(Fd, Bytes.data(), Bytes.size());
        if (got > 0) {
            setg(Bytes.data(), Bytes.data(), Bytes.data() + got);
            return traits_type::to_int_type(Bytes.front());
        }
        if (got == 0) return traits_type::eof();
        if (errno == EINTR) continue;
        FirstError = errno;
        return traits_type::eof();
    }
}

}  // namespace curvefit
