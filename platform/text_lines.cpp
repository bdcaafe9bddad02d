/*
 * Splits decoded text into numbered lines, keeping state across the pieces a TextDecoder hands
 * out. Next scans the current piece for LF or CR. Under LoneCr::EndsLine a CR ends the line at
 * once, and AfterCr swallows an LF that follows it. Otherwise PendingCr lets the next character
 * decide between a CR LF break and a lone CR kept in the text. Append limits each line to
 * kMaxLineLength.
 */
#include "platform/text_lines.h"

#include <algorithm>
#include <utility>

#include "platform/translate.h"

namespace curvefit {

LineTooLong::LineTooLong(int line, std::string start)
    : TextRefusal(FillIn(Translate("Files", "line %1 is longer than %2 bytes"),
                         {std::to_string(line), std::to_string(kMaxLineLength)})),
      Number(line),
      Begun(std::move(start)) {}

LineReader::LineReader(ByteSource& source, Utf16Text utf16, LoneCr cr) : Decoder(source, utf16), Cr(cr) {}

bool LineReader::Fill() {
    Position = 0;
    return Decoder.Next(Piece);
}

bool LineReader::End(TextLine& line, bool broken) {
    line.Number = ++Count;
    line.BytesRead = Decoder.BytesRead();
    line.EndsWithBreak = broken;
    return true;
}

void LineReader::Append(TextLine& line, const char* from, const char* to) {
    const auto count = static_cast<std::size_t>(to - from);
    const std::size_t room = kMaxLineLength - line.Text.size();
    // The refusal carries the line so far plus one byte past the limit: with room 2, three bytes
    // are appended. The line is numbered Count + 1 because it has not ended yet.
    if (count > room) {
        std::string start = line.Text;
        start.append(from, room + 1);
        throw LineTooLong(Count + 1, std::move(start));
    }
    line.Text.append(from, to);
}

bool LineReader::Next(TextLine& line) {
    line.Text.clear();
    bool begun = false;  // a character of the line has been read
    for (;;) {
        if (Position == Piece.size() && !Fill()) {
            // A CR at the very end is a line break even where a CR alone
            // stays in its line.
            if (std::exchange(PendingCr, false)) return End(line, true);
            // After a final break, reaching the end adds no empty line; a last line without a
            // break returns with EndsWithBreak false.
            return begun && End(line, false);
        }
        if (std::exchange(PendingCr, false)) {
            if (Piece[Position] == '\n') {
                ++Position;
                return End(line, true);
            }
            const char cr = '\r';
            // The CR was not followed by LF, so it stays in the line as text.
            Append(line, &cr, &cr + 1);
            begun = true;
        }
        if (std::exchange(AfterCr, false) && Piece[Position] == '\n') {  // the LF of a CR LF
            ++Position;
            continue;
        }
        const char* const from = Piece.data() + Position;
        const char* const end = Piece.data() + Piece.size();
        const char* const stop = std::find_if(from, end, [](char c) { return c == '\n' || c == '\r'; });
        Append(line, from, stop);
        begun = begun || stop != from;
        Position = static_cast<std::size_t>(stop - Piece.data());
        // A break that sits in a later piece is found there after Fill, while the line's text
        // keeps growing.
        if (stop == end) continue;  // the line goes on in the next piece
        ++Position;
        if (*stop == '\n') return End(line, true);
        if (Cr == LoneCr::EndsLine) {
            AfterCr = true;
            return End(line, true);
        }
        PendingCr = true;
    }
}

}  // namespace curvefit
