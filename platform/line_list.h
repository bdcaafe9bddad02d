// A list of text lines read from a file or a text: 8-bit text, cut at CR LF,
// LF or CR by the one line cutter (text_lines.h), so a line break at the
// end adds no line and a NUL byte is an ordinary byte of its line. What no
// text file of lines holds is refused before it can cost the memory or the
// time of a whole file: a line longer than kMaxLineLength bytes, and UTF-16
// text (a byte-order mark, or a NUL byte at every other place), which would
// otherwise read as lines of garbage or as nothing at all.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "platform/byte_source.h"
#include "platform/text_lines.h"

namespace curvefit {

class LineList {
public:
    // Replaces the list with the lines of the file. Reads at most maxLines
    // lines and never more of the file than those lines need, so a huge file
    // costs only its first lines. Raises EFOpenError "Cannot open file <name>"
    // when the file cannot be opened for reading (directories, named pipes
    // and devices included); EReadError "Cannot read file <name>: ..." when
    // reading fails, at the first line longer than kMaxLineLength (naming
    // it, without reading on) and for UTF-16 text. The list keeps its lines
    // when either is raised.
    void LoadFromFile(const std::string& fileName,
                      std::size_t maxLines = std::numeric_limits<std::size_t>::max());

    // Replaces the list with the lines of an in-memory text, same rules; a
    // refused text raises EReadError "Cannot read the text: ...".
    void SetText(const std::string& text,
                 std::size_t maxLines = std::numeric_limits<std::size_t>::max());

    int Count() const { return static_cast<int>(Lines.size()); }
    const std::string& Strings(int index) const { return Lines.at(static_cast<std::size_t>(index)); }

private:
    // The lines of the source, refusals raised as EReadError "<what>: <reason>".
    void Read(ByteSource& source, std::size_t maxLines, const std::string& what);

    std::vector<std::string> Lines;
};

}  // namespace curvefit
