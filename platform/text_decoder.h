// The text of a byte source, piece by piece, as a reader takes it: the one
// place that tells UTF-8 from UTF-16 by the start of a text.
//
// UTF-16 is told by its byte-order mark, or, without one, by a NUL byte at
// every other place of its start (how UTF-16 of plain characters looks).
// What follows is each reader's choice (Utf16Text): the reader of 8-bit
// lines (a points file) takes the bytes as they are and refuses UTF-16,
// which would read as lines of garbage; the readers of text as people save
// it (Import..., Paste Points, a batch script) decode UTF-16 from its mark
// and drop the mark of UTF-8. Unmarked UTF-16 reaches them as the bytes it
// is, NUL bytes and all.
#pragma once

#include <cstddef>
#include <string>

#include "platform/byte_source.h"
#include "platform/exception.h"

namespace curvefit {

enum class TextEncoding { Utf8, Utf8WithBom, Utf16LE, Utf16BE };

// "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE".
std::string EncodingName(TextEncoding encoding);

enum class Utf16Text {
    // The bytes as they are (a UTF-8 mark stays a byte of the first line);
    // UTF-16, marked or not, is refused.
    Refuse,
    // UTF-8 with or without its mark, UTF-16 with its mark, all as UTF-8;
    // a broken UTF-16 unit (a lone surrogate, an odd last byte) reads as
    // U+FFFD.
    Decode,
};

// A text a reader does not take, as the end of a sentence ("it is UTF-16
// text; save it as UTF-8 to load it"); the reader words the rest.
class TextRefusal : public Exception {
    using Exception::Exception;
};

class TextDecoder {
public:
    TextDecoder(ByteSource& source, Utf16Text utf16);

    // The next piece of the text (replacing piece); false after the last.
    // Raises TextRefusal for UTF-16 that the reader refuses (before the
    // first piece), and what the source raises.
    bool Next(std::string& piece);

    // The encoding found at the start (reads the start if need be).
    TextEncoding Encoding();

    // Bytes taken from the source so far.
    std::size_t BytesRead() const { return RawBytesRead; }

private:
    void Start();
    // Up to a piece of the source appended to bytes; false at its end.
    bool ReadMore(std::string& bytes);
    void DecodeUtf16(const std::string& bytes, std::size_t from, std::string& piece);
    void AppendUnit(char32_t unit, std::string& piece);

    ByteSource& Source;
    Utf16Text Utf16;
    bool Started = false;
    bool SourceEnded = false;
    TextEncoding Found = TextEncoding::Utf8;
    std::size_t RawBytesRead = 0;
    std::string First;  // the start, decoded, until the first Next takes it
    std::string Raw;    // bytes read, not decoded yet
    int OddByte = -1;   // the first byte of a UTF-16 unit whose second is still to come
    char32_t HighSurrogate = 0;
};

}  // namespace curvefit
