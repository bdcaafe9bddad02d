#include "platform/line_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/display_text.h"
#include "platform/exception.h"

namespace curvefit {

namespace {

// Why the cutter refused the text, as the end of a sentence.
struct Refusal {
    std::string Reason;
};

// How much of the start of a text decides whether it is UTF-16.
constexpr std::size_t kSniffLength = 512;

// UTF-16: a byte-order mark, or at least two characters whose every other
// byte is NUL while the bytes between are not all NUL (characters below
// U+0100 in either byte order).
bool LooksLikeUtf16(const std::string& start) {
    if (start.size() < 2) return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(start[i]); };
    if ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)) return true;
    if (start.size() < 4) return false;
    bool evenAllNul = true, oddAllNul = true;
    for (std::size_t i = 0; i < start.size(); ++i) {
        bool& allNul = i % 2 == 0 ? evenAllNul : oddAllNul;
        allNul = allNul && byte(i) == 0;
    }
    return evenAllNul != oddAllNul;
}

// Cuts 8-bit text into lines as it arrives, piece by piece, so that a file
// never has to be held whole. Throws Refusal for UTF-16 text (decided on its
// first kSniffLength bytes) and at the first line longer than
// kMaxLineLength.
class LineCutter {
public:
    LineCutter(std::vector<std::string>& lines, std::size_t maxLines)
        : Lines(lines), MaxLines(maxLines) {
        if (MaxLines == 0) Done = true;
    }

    bool Finished() const { return Done; }

    // Takes the next piece of text; stops when the last wanted line is
    // complete.
    void Feed(const char* data, std::size_t size) {
        if (Done) return;
        if (Sniffing) {
            const std::size_t take = std::min(size, kSniffLength - Start.size());
            Start.append(data, take);
            if (Start.size() < kSniffLength) return;
            EndSniffing();
            Cut(data + take, size - take);
            return;
        }
        Cut(data, size);
    }

    // End of the text: a last line without a break still counts; a break at
    // the end adds nothing.
    void Finish() {
        if (Sniffing) EndSniffing();
        if (!Done && !Current.empty()) EndLine();
        Done = true;
    }

private:
    void EndSniffing() {
        Sniffing = false;
        if (LooksLikeUtf16(Start)) throw Refusal{"it is UTF-16 text; save it as UTF-8 to load it"};
        const std::string start = std::move(Start);
        Cut(start.data(), start.size());
    }

    void Cut(const char* data, std::size_t size) {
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
            while (stop != end && *stop != '\r' && *stop != '\n') ++stop;
            Append(p, stop);
            if (stop == end) return;
            AfterCr = *stop == '\r';
            EndLine();
            p = stop + 1;
        }
    }

    void Append(const char* from, const char* to) {
        const auto length = static_cast<std::size_t>(to - from);
        if (length > kMaxLineLength - Current.size())
            throw Refusal{"line " + std::to_string(Lines.size() + 1) + " is longer than " +
                          std::to_string(kMaxLineLength) + " bytes"};
        Current.append(from, to);
    }

    void EndLine() {
        Lines.push_back(std::move(Current));
        Current.clear();
        if (Lines.size() >= MaxLines) Done = true;
    }

    std::vector<std::string>& Lines;
    std::size_t MaxLines;
    std::string Start;
    bool Sniffing = true;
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
    const std::string shownName = FileNameForMessage(fileName);
    const auto cannotOpen = [&shownName]() { return EFOpenError("Cannot open file " + shownName); };
    // Non-blocking open so that a named pipe cannot hang the program; only
    // regular files are read.
    FileHandle file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) throw cannotOpen();
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) throw cannotOpen();

    std::vector<std::string> lines;
    LineCutter cutter(lines, maxLines);
    std::string buffer(ChunkSize, '\0');
    try {
        while (!cutter.Finished()) {
            const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
            if (got < 0) {
                if (errno == EINTR) continue;
                throw Refusal{std::strerror(errno)};
            }
            if (got == 0) {
                cutter.Finish();
                break;
            }
            cutter.Feed(buffer.data(), static_cast<std::size_t>(got));
        }
    } catch (const Refusal& refusal) {
        throw EReadError("Cannot read file " + shownName + ": " + refusal.Reason);
    }
    Lines = std::move(lines);
}

void LineList::SetText(const std::string& text, std::size_t maxLines) {
    std::vector<std::string> lines;
    LineCutter cutter(lines, maxLines);
    try {
        cutter.Feed(text.data(), text.size());
        cutter.Finish();
    } catch (const Refusal& refusal) {
        throw EReadError("Cannot read the text: " + refusal.Reason);
    }
    Lines = std::move(lines);
}

}  // namespace curvefit
