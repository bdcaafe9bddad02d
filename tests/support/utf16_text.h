// Text in UTF-16 for the tests of what refuses it.
#pragma once

#include <string>

namespace curvefit::testing {

// The ASCII text in UTF-16, without a byte-order mark: each character's NUL
// byte before it (big-endian) or after it (little-endian).
inline std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string text;
    for (const char c : ascii) {
        if (bigEndian) text += '\0';
        text += c;
        if (!bigEndian) text += '\0';
    }
    return text;
}

}  // namespace curvefit::testing
