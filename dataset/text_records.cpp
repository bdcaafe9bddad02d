#include "dataset/text_records.h"

#include <utility>

#include "platform/exception.h"

namespace curvefit {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;
constexpr char32_t kReplacement = 0xFFFD;

std::string Capitalised(std::string word) {
    if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

// Text never holds these; TAB, VT and FF do occur in text files.
bool IsBinaryByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\v' && c != '\f') || c == 0x7F;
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

TextRecordReader::TextRecordReader(ByteSource& source, std::string what)
    : Source(source), What(std::move(what)) {}

TextEncoding TextRecordReader::Encoding() {
    Start();
    return Found;
}

void TextRecordReader::Start() {
    if (Started) return;
    Started = true;
    // Enough bytes for the longest byte order mark, unless the text is shorter.
    char buffer[kChunkSize];
    while (Raw.size() < 3 && !SourceEnded) {
        const std::size_t got = Source.Read(buffer, sizeof buffer);
        RawBytesRead += got;
        if (got == 0) SourceEnded = true;
        Raw.append(buffer, got);
    }
    std::size_t mark = 0;
    if (Raw.starts_with("\xEF\xBB\xBF")) {
        Found = TextEncoding::Utf8WithBom;
        mark = 3;
    } else if (Raw.starts_with("\xFF\xFE")) {
        Found = TextEncoding::Utf16LE;
        mark = 2;
    } else if (Raw.starts_with("\xFE\xFF")) {
        Found = TextEncoding::Utf16BE;
        mark = 2;
    }
    std::string first = std::move(Raw);
    Raw.clear();
    Decoded.clear();
    Decode(first.data() + mark, first.size() - mark);
}

bool TextRecordReader::Fill() {
    Decoded.clear();
    Position = 0;
    while (Decoded.empty()) {
        if (SourceEnded) {
            // What an unfinished UTF-16 text leaves: an odd byte, a lone
            // high surrogate.
            if (!Raw.empty() || HighSurrogate != 0) {
                Raw.clear();
                HighSurrogate = 0;
                AppendUtf8(Decoded, kReplacement);
                return true;
            }
            return false;
        }
        char buffer[kChunkSize];
        const std::size_t got = Source.Read(buffer, sizeof buffer);
        RawBytesRead += got;
        if (got == 0) {
            SourceEnded = true;
            continue;
        }
        Decode(buffer, got);
    }
    return true;
}

void TextRecordReader::Decode(const char* data, std::size_t size) {
    if (Found == TextEncoding::Utf8 || Found == TextEncoding::Utf8WithBom) {
        Decoded.append(data, size);
        return;
    }
    if (!Raw.empty()) {  // the odd byte of the last piece
        Raw.append(data, size);
        const std::string joined = std::move(Raw);
        Raw.clear();
        DecodeUtf16(reinterpret_cast<const unsigned char*>(joined.data()), joined.size());
        return;
    }
    DecodeUtf16(reinterpret_cast<const unsigned char*>(data), size);
}

void TextRecordReader::DecodeUtf16(const unsigned char* data, std::size_t size) {
    const bool little = Found == TextEncoding::Utf16LE;
    std::size_t i = 0;
    for (; i + 1 < size; i += 2) {
        const char32_t unit = little ? static_cast<char32_t>(data[i] | (data[i + 1] << 8))
                                     : static_cast<char32_t>((data[i] << 8) | data[i + 1]);
        AppendUnit(unit);
    }
    if (i < size) Raw.assign(reinterpret_cast<const char*>(data + i), 1);
}

void TextRecordReader::AppendUnit(char32_t unit) {
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (HighSurrogate != 0) {
        const char32_t pending = std::exchange(HighSurrogate, 0);
        if (low) {
            AppendUtf8(Decoded, 0x10000 + ((pending - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        AppendUtf8(Decoded, kReplacement);
    }
    if (high) {
        HighSurrogate = unit;
    } else {
        AppendUtf8(Decoded, low ? kReplacement : unit);
    }
}

void TextRecordReader::EndRecord(TextRecord& record) {
    record.Text = std::move(Current);
    record.Line = RecordLine;
    Current.clear();
    RecordLine = Line;
    InQuotes = false;
    QuoteInQuotes = false;
    AtFieldStart = true;
}

bool TextRecordReader::Next(TextRecord& record) {
    Start();
    for (;;) {
        if (Position == Decoded.size() && !Fill()) {
            // A last line without a break counts; a break at the end adds nothing.
            if (Current.empty() && RecordLine == Line) return false;
            EndRecord(record);
            return true;
        }
        const char c = Decoded[Position++];
        if (AfterCr) {
            AfterCr = false;
            if (c == '\n') continue;
        }
        if (QuoteInQuotes) {
            QuoteInQuotes = false;
            if (c == '"') {  // "" stands for one quote
                Current += c;
                continue;
            }
            InQuotes = false;  // that quote closed the field
        }
        if (c == '\r' || c == '\n') {
            AfterCr = c == '\r';
            ++Line;
            if (InQuotes) {
                TakeCharacter('\n');
                continue;
            }
            EndRecord(record);
            return true;
        }
        if (IsBinaryByte(static_cast<unsigned char>(c)))
            throw Exception(Capitalised("the " + What) + " holds binary data, not text (a control character on line " +
                            std::to_string(Line) + ")");
        TakeCharacter(c);
        if (InQuotes) {
            if (c == '"') QuoteInQuotes = true;
        } else if (c == '"' && AtFieldStart) {
            // A quote opens a field only at its start, as RFC 4180 has it;
            // elsewhere it is an ordinary character.
            InQuotes = true;
            AtFieldStart = false;
        } else if (c == ',' || c == ';' || c == '\t') {
            AtFieldStart = true;
        } else if (c != ' ') {
            AtFieldStart = false;
        }
    }
}

void TextRecordReader::TakeCharacter(char c) {
    Current += c;
    if (Current.size() <= kMaxRecordBytes) return;
    const std::string limit = std::to_string(kMaxRecordBytes);
    if (RecordLine != Line)
        throw Exception("The quoted field that starts on line " + std::to_string(RecordLine) +
                        " runs on for more than " + limit + " bytes");
    throw Exception("Line " + std::to_string(RecordLine) + " is longer than " + limit + " bytes");
}

}  // namespace curvefit
