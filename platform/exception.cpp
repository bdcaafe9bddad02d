#include "platform/exception.h"

#include <cstddef>
#include <string_view>

#include "platform/display_text.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

constexpr std::size_t LongTextLimit = 256;
constexpr std::size_t ShortenedLength = 64;

bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes a UTF-8 sequence starting with this lead byte takes; 0 when it is no
// lead byte.
std::size_t Utf8SequenceLength(unsigned char c) {
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 0;
}

// The cut position moved back so that it does not split a UTF-8 sequence
// (a box would show a broken character there). Text that is not UTF-8 is
// cut where asked.
std::size_t CharacterBoundary(const std::string& text, std::size_t cut) {
    if (cut >= text.size() || !IsUtf8Continuation(static_cast<unsigned char>(text[cut])))
        return cut;
    for (std::size_t back = 1; back <= 3 && back <= cut; ++back) {
        const auto c = static_cast<unsigned char>(text[cut - back]);
        if (IsUtf8Continuation(c)) continue;
        return Utf8SequenceLength(c) > back ? cut - back : cut;
    }
    return cut;
}

}  // namespace

std::string QuoteForMessage(const std::string& text) {
    return QuoteForMessage(text, LongTextLimit, ShortenedLength);
}

std::string QuoteForMessage(const std::string& text, std::size_t limit, std::size_t shortened) {
    // Counted as shown: a control byte takes four characters ("\x00").
    std::size_t shown = text.size();
    for (const char c : text)
        if (IsEscapedControl(static_cast<unsigned char>(c))) shown += 3;
    if (shown <= limit) return text;
    return text.substr(0, CharacterBoundary(text, shortened)) + "...";
}

std::string ShortenedForMessage(const std::string& text) {
    return text.substr(0, CharacterBoundary(text, ShortenedLength)) + "...";
}

namespace {

// A translated message may end in the full stop of its own script ("。"),
// which needs no "." after it.
bool EndsInIdeographicFullStop(const std::string& message) {
    constexpr std::string_view kFullStop = "\xE3\x80\x82";  // U+3002 in UTF-8
    return message.size() >= kFullStop.size() &&
           std::string_view(message).substr(message.size() - kFullStop.size()) == kFullStop;
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    if (Translating() && EndsInIdeographicFullStop(message)) return message;
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace curvefit
