/*
 * Turns a ByteSource into pieces of UTF-8 text, deciding the encoding once from the start of the
 * text. Start runs on the first Next or Encoding call. In Refuse mode it gathers up to
 * kSniffLength bytes and throws TextRefusal on UTF-16. In Decode mode it reads only as far as a
 * byte-order mark could need, then drops a UTF-8 mark or decodes UTF-16 from its mark. The decoded
 * start waits in First for the first Next; later pieces come from ReadMore, and DecodeUtf16 and
 * AppendUnit carry an odd byte and a high surrogate from one piece to the next.
 */
#include "platform/text_decoder.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include "platform/translate.h"

namespace curvefit {

namespace {

constexpr std::size_t kPieceSize = 64 * 1024;
constexpr char32_t kReplacement = 0xFFFD;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// How much of the start of a text decides whether it is UTF-16 without a
// mark.
constexpr std::size_t kSniffLength = 512;

// UTF-16: a byte-order mark, or at least two characters whose every other
// byte is NUL while the bytes between are not all NUL (characters below
// U+0100 in either byte order).
bool LooksLikeUtf16(std::string_view start) {
    if (start.starts_with(kUtf16LEMark) || start.starts_with(kUtf16BEMark)) return true;
    // Fewer than four bytes cannot hold two characters, so no guess is made without a mark.
    if (start.size() < 4) return false;
    bool evenAllNul = true, oddAllNul = true;
    for (std::size_t i = 0; i < start.size(); ++i) {
        bool& allNul = i % 2 == 0 ? evenAllNul : oddAllNul;
        allNul = allNul && start[i] == '\0';
    }
    // Exactly one of the two byte positions must be all NUL: "A\0B\0" gives true, while four NUL
    // bytes make both positions all NUL and give false.
    return evenAllNul != oddAllNul;
}

// Whether more bytes could still make the start a byte-order mark.
bool CouldBecomeMark(std::string_view start) {
    for (const std::string_view mark : {kUtf8Mark, kUtf16LEMark, kUtf16BEMark})
        if (start.size() < mark.size() && mark.starts_with(start)) return true;
    return false;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsUtf16(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

}  // namespace

std::string EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "UTF-8";
        case TextEncoding::Utf8WithBom: return "UTF-8 with BOM";
        case TextEncoding::Utf16LE: return "UTF-16 LE";
        case TextEncoding::Utf16BE: return "UTF-16 BE";
    }
    return std::string();
}

TextDecoder::TextDecoder(ByteSource& source, Utf16Text utf16) : Source(source), Utf16(utf16) {}

TextEncoding TextDecoder::Encoding() {
    Start();
    return Found;
}

bool TextDecoder::ReadMore(std::string& bytes) {
    if (SourceEnded) return false;
    const std::size_t before = bytes.size();
    // Grows the buffer by a whole piece, lets the source fill the new tail, then shrinks it to
    // what the source gave.
    bytes.resize(before + kPieceSize);
    const std::size_t got = Source.Read(bytes.data() + before, kPieceSize);
    bytes.resize(before + got);
    RawBytesRead += got;
    // A read of zero bytes marks the end; after that, ReadMore returns false without asking the
    // source.
    SourceEnded = got == 0;
    return !SourceEnded;
}

void TextDecoder::Start() {
    if (Started) return;
    Started = true;
    std::string start;
    if (Utf16 == Utf16Text::Refuse) {
        // One read may give more than kSniffLength bytes; only the first kSniffLength are checked,
        // but every byte read is kept in First.
        while (start.size() < kSniffLength && ReadMore(start)) {
        }
        if (LooksLikeUtf16(std::string_view(start).substr(0, kSniffLength)))
            throw TextRefusal(Translate("Files", "it is UTF-16 text; save it as UTF-8 to load it"));
        First = std::move(start);
        return;
    }
    // No more than a mark needs: a script from a terminal runs its first
    // line as soon as it is there.
    while (CouldBecomeMark(start) && ReadMore(start)) {
    }
    std::size_t mark = 0;
    if (start.starts_with(kUtf8Mark)) {
        Found = TextEncoding::Utf8WithBom;
        mark = kUtf8Mark.size();
    } else if (start.starts_with(kUtf16LEMark)) {
        Found = TextEncoding::Utf16LE;
        mark = kUtf16LEMark.size();
    } else if (start.starts_with(kUtf16BEMark)) {
        Found = TextEncoding::Utf16BE;
        mark = kUtf16BEMark.size();
    }
    if (IsUtf16(Found)) {
        // Bytes after the mark are decoded now; an odd last byte waits in OddByte for the next
        // read.
        DecodeUtf16(start, mark, First);
    } else {
        start.erase(0, mark);
        First = std::move(start);
    }
}

bool TextDecoder::Next(std::string& piece) {
    Start();
    piece.clear();
    if (!First.empty()) {
        // The swap moves the buffered start into piece; clearing First sends later calls to the
        // source.
        piece.swap(First);
        First.clear();
        return true;
    }
    for (;;) {
        if (SourceEnded) {
            // What an unfinished UTF-16 text leaves: an odd byte, a lone
            // high surrogate.
            if (OddByte < 0 && HighSurrogate == 0) return false;
            OddByte = -1;
            HighSurrogate = 0;
            AppendUtf8(piece, kReplacement);
            return true;
        }
        if (!IsUtf16(Found)) {
            // For UTF-8 the raw bytes are the piece; the loop goes round only when the read hit
            // the end, to reach the check above.
            if (ReadMore(piece)) return true;
            continue;
        }
        Raw.clear();
        if (ReadMore(Raw)) {
            DecodeUtf16(Raw, 0, piece);
            // A read that leaves only an odd byte or a high surrogate decodes to nothing, so the
            // loop reads again instead of returning an empty piece.
            if (!piece.empty()) return true;
        }
    }
}

void TextDecoder::DecodeUtf16(const std::string& bytes, std::size_t from, std::string& piece) {
    const bool little = Found == TextEncoding::Utf16LE;
    const auto unitOf = [little](unsigned char first, unsigned char second) {
        // Bytes 0x41, 0x00 give unit 0x0041 in little-endian order and 0x4100 in big-endian order.
        return little ? static_cast<char32_t>(first | (second << 8)) : static_cast<char32_t>((first << 8) | second);
    };
    std::size_t i = from;
    // The byte left from the previous read pairs with the first byte of this one.
    if (OddByte >= 0 && i < bytes.size()) {
        AppendUnit(unitOf(static_cast<unsigned char>(OddByte), static_cast<unsigned char>(bytes[i])), piece);
        OddByte = -1;
        ++i;
    }
    for (; i + 1 < bytes.size(); i += 2)
        AppendUnit(unitOf(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1])), piece);
    if (i < bytes.size()) OddByte = static_cast<unsigned char>(bytes[i]);
}

void TextDecoder::AppendUnit(char32_t unit, std::string& piece) {
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (HighSurrogate != 0) {
        const char32_t pending = std::exchange(HighSurrogate, 0);
        if (low) {
            // High 0xD83D and low 0xDE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendUtf8(piece, 0x10000 + ((pending - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        // A high surrogate not followed by a low one becomes U+FFFD, and the current unit is then
        // handled on its own.
        AppendUtf8(piece, kReplacement);
    }
    if (high) {
        HighSurrogate = unit;
    } else {
        // A low surrogate with no high one before it is replaced as well.
        AppendUtf8(piece, low ? kReplacement : unit);
    }
}

}  // namespace curvefit
