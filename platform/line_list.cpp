#include "platform/line_list.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/exception.h"

namespace curvefit {

namespace {

// Cuts 8-bit text into lines as it arrives, piece by piece, so that a file
// never has to be held whole.
class LineCutter {
public:
    LineCutter(std::vector<std::string>& lines, std::size_t maxLines)
        : Lines(lines), MaxLines(maxLines) {
        if (MaxLines == 0) Done = true;
    }

    bool Finished() const { return Done; }

    // Takes the next piece of text; stops at a NUL byte or when the last
    // wanted line is complete.
    void Feed(const char* data, std::size_t size) {
        const char* p = data;
        const char* end = data + size;
        while (p != end && !Done) {
            if (AfterCr) {
                AfterCr = false;
                if (*p == '\n') {  // the LF of a CR LF, perhaps in the next piece
                    ++p;
                    continue;
                }
            }
            const char* stop = p;
            while (stop != end && *stop != '\r' && *stop != '\n' && *stop != '\0') ++stop;
            Current.append(p, stop);
            if (stop == end) return;
            if (*stop == '\0') {
                Finish();
                return;
            }
            AfterCr = *stop == '\r';
            EndLine();
            p = stop + 1;
        }
    }

    // End of the text: a last line without a break still counts; a break at
    // the end adds nothing.
    void Finish() {
        if (!Done && !Current.empty()) EndLine();
        Done = true;
    }

private:
    void EndLine() {
        Lines.push_back(std::move(Current));
        Current.clear();
        if (Lines.size() >= MaxLines) Done = true;
    }

    std::vector<std::string>& Lines;
    std::size_t MaxLines;
    std::string Current;
    bool AfterCr = false;
    bool Done = false;
};

constexpr std::size_t ChunkSize = 64 * 1024;

class FileHandle {
public:
    explicit FileHandle(int fd) : Fd(fd) {}
    ~FileHandle() {
        if (Fd >= 0) ::close(Fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return Fd; }

private:
    int Fd;
};

}  // namespace

void LineList::LoadFromFile(const std::string& fileName, std::size_t maxLines) {
    const auto cannotOpen = [&fileName]() {
        return EFOpenError("Cannot open file " + QuoteForMessage(fileName));
    };
    // Non-blocking open so that a named pipe cannot hang the program; only
    // regular files are read.
    FileHandle file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) throw cannotOpen();
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) throw cannotOpen();

    std::vector<std::string> lines;
    LineCutter cutter(lines, maxLines);
    std::string buffer(ChunkSize, '\0');
    while (!cutter.Finished()) {
        const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            throw Exception("Cannot read file " + QuoteForMessage(fileName));
        }
        if (got == 0) {
            cutter.Finish();
            break;
        }
        cutter.Feed(buffer.data(), static_cast<std::size_t>(got));
    }
    Lines = std::move(lines);
}

void LineList::SetText(const std::string& text, std::size_t maxLines) {
    std::vector<std::string> lines;
    LineCutter cutter(lines, maxLines);
    cutter.Feed(text.data(), text.size());
    cutter.Finish();
    Lines = std::move(lines);
}

}  // namespace curvefit
