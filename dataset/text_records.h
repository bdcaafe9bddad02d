// The text of a data file or of the clipboard as records: decoded from UTF-8
// (with or without a byte order mark) or from UTF-16 with its byte order
// mark, cut at LF, CR LF or CR. A line break inside a quoted field (RFC 4180)
// stays in its record. Read piece by piece: a reader that stops early has
// taken only the start of a large file.
#pragma once

#include <cstddef>
#include <string>

#include "platform/byte_source.h"

namespace curvefit {

enum class TextEncoding { Utf8, Utf8WithBom, Utf16LE, Utf16BE };

// "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE".
std::string EncodingName(TextEncoding encoding);

// No record may be longer than this many bytes of UTF-8: a file of one
// endless line is not a file of points, and must not fill the memory.
constexpr std::size_t kMaxRecordBytes = 64 * 1024;

struct TextRecord {
    // Without its line break; a break inside a quoted field reads "\n".
    // Quotes are kept as they stand.
    std::string Text;
    // The line it starts on, counted from 1.
    int Line = 0;
};

class TextRecordReader {
public:
    // what: the source as the messages name it, "file" or "clipboard".
    TextRecordReader(ByteSource& source, std::string what);

    // The next record; false after the last. A line break at the end adds
    // no record; an empty line is an empty record. Raises Exception when the
    // text holds a NUL or another control character than TAB, VT and FF (it
    // is binary data, not text), or a record longer than kMaxRecordBytes.
    bool Next(TextRecord& record);

    // The encoding found at the start (reads the first bytes if need be).
    TextEncoding Encoding();

    // Bytes taken from the source so far.
    std::size_t BytesRead() const { return RawBytesRead; }

private:
    void Start();
    // Decodes the next piece of the source into Decoded; false at its end.
    bool Fill();
    void Decode(const char* data, std::size_t size);
    void DecodeUtf16(const unsigned char* data, std::size_t size);
    void AppendUnit(char32_t codePoint);
    void TakeCharacter(char c);
    void EndRecord(TextRecord& record);

    ByteSource& Source;
    std::string What;
    bool Started = false;
    bool SourceEnded = false;
    TextEncoding Found = TextEncoding::Utf8;
    std::size_t RawBytesRead = 0;

    std::string Raw;  // read, not decoded yet (the BOM test, an odd UTF-16 byte)
    char32_t HighSurrogate = 0;
    std::string Decoded;
    std::size_t Position = 0;

    std::string Current;
    int Line = 1;             // the line being read
    int RecordLine = 1;       // the line the current record started on
    bool AfterCr = false;     // the LF of a CR LF may follow
    bool InQuotes = false;
    bool QuoteInQuotes = false;  // a '"' inside quotes: closing, or the first of ""
    bool AtFieldStart = true;
};

}  // namespace curvefit
