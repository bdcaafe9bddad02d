#include "platform/byte_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/display_text.h"
#include "platform/exception.h"

namespace curvefit {

FileByteSource::FileByteSource(std::string fileName) : FileName(std::move(fileName)) {
    Fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat info {};
    if (Fd >= 0 && ::fstat(Fd, &info) == 0 && S_ISREG(info.st_mode)) return;
    if (Fd >= 0) ::close(Fd);
    Fd = -1;
    throw EFOpenError("Cannot open file " + FileNameForMessage(FileName));
}

FileByteSource::~FileByteSource() {
    if (Fd >= 0) ::close(Fd);
}

std::size_t FileByteSource::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(Fd, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw Exception("Cannot read file " + FileNameForMessage(FileName));
    }
}

std::size_t TextByteSource::Read(char* buffer, std::size_t size) {
    const std::size_t count = std::min(size, Rest.size());
    std::memcpy(buffer, Rest.data(), count);
    Rest.remove_prefix(count);
    return count;
}

}  // namespace curvefit
