/*
 * Opens sources for reading and hands out their bytes piece by piece through Read. The name
 * constructor accepts only a regular file and throws EFOpenError otherwise. OpenAnyFile accepts
 * anything but a folder and reports failure through errno instead of throwing. Only sources that
 * opened their own descriptor close it, so standard input stays open. TextByteSource hands out
 * slices of its view until the view is empty.
 */
#include "platform/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/display_text.h"
#include "platform/translate.h"

namespace curvefit {

FileReadError::FileReadError(const std::string& shownName, int error)
    : Exception(FillIn(Translate("Files", "Cannot read file %1"), {shownName})), Code(error) {}

std::string FileReadError::Reason() const { return std::strerror(Code); }

FileByteSource::FileByteSource(int fd, bool owned, std::string fileName)
    : FileName(std::move(fileName)), Fd(fd), Owned(owned) {}

FileByteSource::FileByteSource(std::string fileName) : FileName(std::move(fileName)) {
    // O_NONBLOCK makes opening a named pipe return at once, so the regular-file check below can
    // refuse it.
    Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    // A failed fstat counts as not a regular file.
    if (Fd >= 0 && ::fstat(Fd, &info) == 0 && S_ISREG(info.st_mode)) return;
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    throw EFOpenError(FillIn(Translate("Files", "Cannot open file %1"), {FileNameForMessage(FileName)}));
}

std::unique_ptr<FileByteSource> FileByteSource::OpenAnyFile(const std::string& fileName, int& error) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    // A folder opens, but gives no bytes: say so before anything reads it.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        error = EISDIR;
        return nullptr;
    }
    error = 0;
    return std::unique_ptr<FileByteSource>(new FileByteSource(fd, true, fileName));
}

std::unique_ptr<FileByteSource> FileByteSource::StandardInput() {
    return std::unique_ptr<FileByteSource>(new FileByteSource(STDIN_FILENO, false, "standard input"));
}

FileByteSource::~FileByteSource() {
    if (Owned && Fd >= 0) ::close(Fd);
}

std::size_t FileByteSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(Fd, buffer, size);
        // A count of 0 is the end of the file and is passed on as is.
        if (got >= 0) return static_cast<std::size_t>(got);
        const int error = errno;
        // Only EINTR retries; any other errno throws, naming the file as messages show it.
        if (error != EINTR) throw FileReadError(FileNameForMessage(FileName), error);
    }
}

std::size_t TextByteSource::Read(char* buffer, std::size_t size) {
    // Once Rest is empty, every call returns 0, which marks the end.
    const std::size_t count = std::min(size, Rest.size());
    std::memcpy(buffer, Rest.data(), count);
    Rest.remove_prefix(count);
    return count;
}

}  // namespace curvefit
