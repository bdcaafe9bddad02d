// Text in UTF-16 for the tests of what refuses or decodes it.
#pragma once

#include <string>

namespace curvefit::testing {

// The text in UTF-16 after its byte-order mark, little- or big-endian.
inline std::string MarkedUtf16(const std::u16string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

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
