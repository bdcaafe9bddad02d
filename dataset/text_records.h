// Delimited text as records: the lines of a data file or of the clipboard
// (platform/text_lines.h, decoded from UTF-8 with or without its mark or
// from UTF-16 with its mark), where a line break inside a quoted field
// stays in its record, by the quote rule of the text's delimiter
// (delimited_fields.h), the very rule its fields are split by. Read piece
// by piece: a reader that stops early has taken only the start of a large
// file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "dataset/delimited_fields.h"
#include "platform/byte_source.h"
#include "platform/text_decoder.h"
#include "platform/text_lines.h"

namespace curvefit {

// "The file", "The clipboard": the source as a sentence names it first
// (what: "file" or "clipboard").
std::string TheSource(const std::string& what);

// No record may be longer than this many bytes of UTF-8 (a line or the
// lines of a quoted field together): a file of one endless line is not a
// file of points, and must not fill the memory.
constexpr std::size_t kMaxRecordBytes = kMaxLineLength;

struct TextRecord {
    // Without its line break; a break inside a quoted field reads "\n".
    // Quotes are kept as they stand.
    std::string Text;
    // The line it starts on, counted from 1.
    int Line = 0;
};

class TextRecordReader {
public:
    // The records of the source's text. what: the source as the messages
    // name it, "file" or "clipboard".
    TextRecordReader(ByteSource& source, std::string what, Delimiter delimiter);
    // The records of lines read already (the start of a text, read again
    // for another delimiter).
    TextRecordReader(LineSource& lines, std::string what, Delimiter delimiter);

    // The next record; false after the last. A line break at the end adds
    // no record; an empty line is an empty record; an unclosed quote runs
    // to the end. Raises Exception when the text holds a NUL or another
    // control character than TAB, VT and FF (it is binary data, not text),
    // or a record longer than kMaxRecordBytes.
    bool Next(TextRecord& record);

    // The encoding found at the start (reads the first bytes if need be).
    TextEncoding Encoding() { return Lines.Encoding(); }

    // Bytes taken from the source by the records read so far.
    std::size_t BytesRead() const { return Lines.BytesRead(); }

private:
    // The next line into Line; recordLine: where the record began (0: it
    // begins with this line); room: how much of the line still fits it.
    bool NextLine(int recordLine, std::size_t room);
    // Raises the binary-data error at the first control character of text's
    // first count bytes.
    void CheckText(const std::string& text, int line, std::size_t count) const;
    // A record from recordLine too long at line: "Line N is longer than ...",
    // or "The quoted field that starts on line N runs on ...".
    [[noreturn]] void RaiseTooLong(int recordLine, int line) const;

    std::unique_ptr<LineReader> Own;
    LineSource& Lines;
    std::string What;
    Delimiter Delimiting;
    TextLine Line;
};

}  // namespace curvefit
