// The script the batch runner reads, and its lines.
//
// ScriptFile: a named file or standard input, read through a descriptor of
// its own (platform/byte_source.h) so that a read that fails (a folder, a
// device in trouble) is told apart from the end of the script. A named pipe
// is read as it comes, as a shell's <(...) gives one.
//
// ScriptLines: the script cut into lines by the one line cutter
// (platform/text_lines.h): LF or CR LF ends a line (a CR elsewhere stays in
// its line, as a file name may hold one), a script saved as UTF-16 or with
// the mark of UTF-8 reads as its text, and a line longer than
// kMaxLineLength is refused before the rest of it is read.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/byte_source.h"
#include "platform/text_lines.h"

namespace curvefit {

class ScriptFile : public ByteSource {
public:
    // Standard input.
    ScriptFile();
    // The named file. OpenError() tells whether it could be opened.
    explicit ScriptFile(const std::string& path);

    // Nothing when the script can be read; otherwise one line for standard
    // error without its program name and line break: "cannot open NAME:
    // REASON", or "cannot read NAME: Is a directory" for a folder. NAME is
    // shown with its bad bytes escaped; standard input is "standard input".
    std::optional<std::string> OpenError() const { return Problem; }

    // The script's bytes; ends early, as at the end of the file, when a read
    // fails.
    std::size_t Read(char* buffer, std::size_t size) override;

    // After the run: nothing, or "cannot read NAME: REASON" when a read
    // failed.
    std::optional<std::string> ReadError() const;

private:
    std::unique_ptr<FileByteSource> File;
    std::string ShownName;
    std::optional<std::string> Problem;
    std::optional<std::string> Failure;
};

class ScriptLines {
public:
    explicit ScriptLines(ByteSource& script) : Lines(script, Utf16Text::Decode, LoneCr::StaysInLine) {}

    enum class Read { Line, End, TooLong };
    // The next line into line, without its line break. TooLong: the line is
    // longer than kMaxLineLength; nothing more of it has been read.
    Read Next(std::string& line);

private:
    LineReader Lines;
    TextLine Current;
};

}  // namespace curvefit
