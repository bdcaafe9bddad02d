// The one line cutter: the text of a byte source (text_decoder.h) cut into
// lines at LF, CR LF or CR, piece by piece, so that a reader that stops
// early has taken only the start of a large file.
//
// A line break at the end adds no line; an empty line is a line. A NUL is a
// byte of its line like any other (a reader may refuse it). No line may be
// longer than kMaxLineLength bytes: the first that is is refused without
// reading on, so a file without line breaks costs no more than that.
#pragma once

#include <cstddef>
#include <string>

#include "platform/byte_source.h"
#include "platform/text_decoder.h"

namespace curvefit {

// The longest line read: far more than any line of numbers or any script
// command, and little enough that a file without line breaks costs no more
// than this.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// What a CR that is not followed by LF is. A data file from an old Mac
// breaks its lines with CR alone; a script line may hold one inside a word
// (a file name), so there it ends a line only at the end of the text.
enum class LoneCr { EndsLine, StaysInLine };

struct TextLine {
    // Without its line break.
    std::string Text;
    // Counted from 1.
    int Number = 0;
    // Bytes taken from the source when the line was complete.
    std::size_t BytesRead = 0;
    // Whether a line break ended it (only the last line may lack one).
    bool EndsWithBreak = false;
};

// A line longer than kMaxLineLength: "line N is longer than 65536 bytes".
class LineTooLong : public TextRefusal {
public:
    LineTooLong(int line, std::string start);
    int Line() const { return Number; }
    // The first kMaxLineLength + 1 bytes of the line, for a reader that
    // looks at each character before it counts it.
    const std::string& Start() const { return Begun; }

private:
    int Number;
    std::string Begun;
};

// Lines one after another: as they are cut from a source (LineReader), or
// again from a start kept in memory.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line; false after the last. Raises TextRefusal (LineTooLong
    // for a line too long) and what the source raises.
    virtual bool Next(TextLine& line) = 0;
    virtual TextEncoding Encoding() = 0;
    // Bytes taken from the source by the lines given so far.
    virtual std::size_t BytesRead() const = 0;
};

class LineReader : public LineSource {
public:
    LineReader(ByteSource& source, Utf16Text utf16, LoneCr cr = LoneCr::EndsLine);

    bool Next(TextLine& line) override;
    TextEncoding Encoding() override { return Decoder.Encoding(); }
    std::size_t BytesRead() const override { return Decoder.BytesRead(); }

private:
    bool Fill();
    void Append(TextLine& line, const char* from, const char* to);
    bool End(TextLine& line, bool broken);

    TextDecoder Decoder;
    LoneCr Cr;
    std::string Piece;
    std::size_t Position = 0;
    bool AfterCr = false;    // the LF of a CR LF may come next
    bool PendingCr = false;  // a CR whose meaning the next character decides
    int Count = 0;
};

}  // namespace curvefit
