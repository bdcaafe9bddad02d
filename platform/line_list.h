// A list of text lines read from a file. The file is read as 8-bit text and
// cut at CR LF, LF or CR; a line break at the end adds no line; reading stops
// at the first NUL byte.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace curvefit {

class LineList {
public:
    // Replaces the list with the lines of the file. Reads at most maxLines
    // lines and never more of the file than those lines need, so a huge file
    // costs only its first lines. Raises EFOpenError "Cannot open file <name>"
    // when the file cannot be opened for reading (directories included).
    void LoadFromFile(const std::string& fileName,
                      std::size_t maxLines = std::numeric_limits<std::size_t>::max());

    // Replaces the list with the lines of an in-memory text, same rules.
    void SetText(const std::string& text,
                 std::size_t maxLines = std::numeric_limits<std::size_t>::max());

    int Count() const { return static_cast<int>(Lines.size()); }
    const std::string& Strings(int index) const { return Lines.at(static_cast<std::size_t>(index)); }

private:
    std::vector<std::string> Lines;
};

}  // namespace curvefit
