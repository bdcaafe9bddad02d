// Texts for the readers of delimited text: the layout fixtures of
// tests/dataset/layouts/, and a source that hands its text out in small
// pieces, so that every boundary a reader carries across (CR LF, a UTF-16
// unit, a surrogate pair, a doubled quote) falls between two pieces.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/byte_source.h"

namespace curvefit::testing {

class PieceSource : public ByteSource {
public:
    PieceSource(std::string text, std::size_t piece) : Text(std::move(text)), Piece(piece) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t count = std::min({size, Piece, Text.size() - Offset});
        Text.copy(buffer, count, Offset);
        Offset += count;
        return count;
    }

private:
    std::string Text;
    std::size_t Piece;
    std::size_t Offset = 0;
};

#ifdef CURVEFIT_SOURCE_DIR
// The bytes of tests/dataset/layouts/NAME ("" when it cannot be read).
inline std::string LayoutFixture(const std::string& name) {
    std::ifstream file(std::string(CURVEFIT_SOURCE_DIR) + "/tests/dataset/layouts/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
#endif

}  // namespace curvefit::testing
