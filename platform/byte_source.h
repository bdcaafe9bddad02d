// Bytes read piece by piece from a file, standard input or text in memory,
// so that a reader takes only as much of a large source as it needs. Every
// reader of outside text (a points file, Import..., Paste Points, a batch
// script) takes its bytes from here: one open, one read loop.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/exception.h"

namespace curvefit {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 at the end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A read of a file that failed: "Cannot read file <name>"; Error() is the
// system's errno, for a reader that words it otherwise.
class FileReadError : public Exception {
public:
    FileReadError(const std::string& shownName, int error);
    int Error() const { return Code; }
    // The system's sentence for it: "Input/output error".
    std::string Reason() const;

private:
    int Code;
};

// The bytes of a file descriptor: a file opened by name, or standard input.
// A read interrupted by a signal is tried again; one that fails raises
// FileReadError.
class FileByteSource : public ByteSource {
public:
    // A regular file, opened without blocking (a named pipe cannot hang the
    // program). Raises EFOpenError "Cannot open file <name>" when it cannot
    // be opened or is not a regular file.
    explicit FileByteSource(std::string fileName);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    // Any file but a folder, opened as a script is: blocking, so that a
    // named pipe (a shell's <(...)) is read as it comes, and a device too.
    // Nothing when it cannot be opened; then error holds the errno (EISDIR
    // for a folder).
    static std::unique_ptr<FileByteSource> OpenAnyFile(const std::string& fileName, int& error);

    // Standard input, left open.
    static std::unique_ptr<FileByteSource> StandardInput();

    std::size_t Read(char* buffer, std::size_t size) override;

private:
    FileByteSource(int fd, bool owned, std::string fileName);

    std::string FileName;
    int Fd = -1;
    bool Owned = true;
};

// Text in memory; the text must outlive the source.
class TextByteSource : public ByteSource {
public:
    explicit TextByteSource(std::string_view text) : Rest(text) {}
    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string_view Rest;
};

}  // namespace curvefit
