// Bytes read piece by piece from a file or from text in memory, so that a
// reader takes only as much of a large file as it needs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace curvefit {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 at the end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A regular file, opened for reading without blocking (a named pipe cannot
// hang the program). Raises EFOpenError "Cannot open file <name>" when it
// cannot be opened or is not a regular file, and Exception "Cannot read file
// <name>" when a read fails.
class FileByteSource : public ByteSource {
public:
    explicit FileByteSource(std::string fileName);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;

private:
    std::string FileName;
    int Fd = -1;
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
