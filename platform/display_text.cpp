/*
 * Rewrites outside text for showing only, returning new strings and leaving the input untouched.
 * Two escapers look at single bytes. FileNameForDisplay walks UTF-8 sequences with
 * WellFormedLength, copying valid ones whole and writing each bad or control byte as "\xHH"
 * through AppendEscaped. FileNameForMessage builds on it and shortens through the exception
 * helpers.
 */
#include "platform/display_text.h"

#include <cstddef>

#include "platform/exception.h"

namespace curvefit {

namespace {

// Unlike IsEscapedControl, this also includes TAB and LF, which a file name must not hide.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void AppendEscaped(std::string& text, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    text += "\\x";
    text += kHex[c >> 4];
    text += kHex[c & 0x0F];
}

bool InRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

// The length of the well-formed UTF-8 sequence at text[at] (the Unicode
// standard's table: no overlong forms, no surrogates, nothing above
// U+10FFFF); 0 when the bytes there start none.
std::size_t WellFormedLength(std::string_view text, std::size_t at) {
    // A byte past the end reads as 0, which fails every continuation range, so a sequence cut off
    // by the end of the text counts as ill-formed.
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    const auto tail = [&](std::size_t i) { return InRange(byte(i), 0x80, 0xBF); };
    if (InRange(lead, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
    // E0 and F0 narrow the second byte against overlong forms, ED against surrogates, and F4
    // against values above U+10FFFF.
    if (lead == 0xE0) return InRange(byte(1), 0xA0, 0xBF) && tail(2) ? 3 : 0;
    if (InRange(lead, 0xE1, 0xEC) || InRange(lead, 0xEE, 0xEF)) return tail(1) && tail(2) ? 3 : 0;
    if (lead == 0xED) return InRange(byte(1), 0x80, 0x9F) && tail(2) ? 3 : 0;
    if (lead == 0xF0) return InRange(byte(1), 0x90, 0xBF) && tail(2) && tail(3) ? 4 : 0;
    if (InRange(lead, 0xF1, 0xF3)) return tail(1) && tail(2) && tail(3) ? 4 : 0;
    if (lead == 0xF4) return InRange(byte(1), 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    return 0;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Uses the header's predicate, so QuoteForMessage counts the shown width by the same rule.
        if (IsEscapedControl(c))
            AppendEscaped(shown, c);
        else
            shown += ch;
    }
    return shown;
}

std::string EscapeTabsAndBreaks(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        switch (ch) {
            case '\t': shown += "\\t"; break;
            case '\r': shown += "\\r"; break;
            case '\n': shown += "\\n"; break;
            default: shown += ch; break;
        }
    }
    return shown;
}

std::string FileNameForDisplay(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = WellFormedLength(name, at);
        const auto c = static_cast<unsigned char>(name[at]);
        // On failure only the lead byte is escaped and the scan resumes at the next byte, so the
        // bytes E2 82 41 show as "\xE2\x82A".
        if (length == 0 || IsControl(c)) {
            AppendEscaped(shown, c);
            ++at;
        } else {
            shown.append(name, at, length);
            at += length;
        }
    }
    return shown;
}

std::string FileNameForMessage(const std::string& name) {
    // Shortened when the name as shown is long, so that escaped bytes cannot
    // make a box four times as wide as a quoted text may be.
    std::string shown = FileNameForDisplay(name);
    // A quote of equal size means QuoteForMessage returned the text untouched, because it fits.
    if (QuoteForMessage(shown).size() == shown.size()) return shown;
    return FileNameForDisplay(ShortenedForMessage(name));
}

}  // namespace curvefit
