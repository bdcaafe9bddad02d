#include "dataset/text_records.h"

#include <algorithm>
#include <utility>

#include "platform/exception.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

// Text never holds these; TAB, VT and FF do occur in text files.
bool IsBinaryByte(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\v' && c != '\f') || c == 0x7F;
}

// Whether the line leaves a quoted field open at its end.
bool EndsInQuotes(FieldScanner& scanner, const std::string& line) {
    for (const char c : line) scanner.Take(c);
    return scanner.InQuotes();
}

}  // namespace

std::string TheSource(const std::string& what) {
    //: The subject of a message such as "%1 holds no points".
    if (what == "file") return Translate("DelimitedText", "The file");
    //: The subject of a message such as "%1 holds no points".
    if (what == "clipboard") return Translate("DelimitedText", "The clipboard");
    return "The " + what;
}

TextRecordReader::TextRecordReader(ByteSource& source, std::string what, Delimiter delimiter)
    : Own(std::make_unique<LineReader>(source, Utf16Text::Decode)),
      Lines(*Own),
      What(std::move(what)),
      Delimiting(delimiter) {}

TextRecordReader::TextRecordReader(LineSource& lines, std::string what, Delimiter delimiter)
    : Lines(lines), What(std::move(what)), Delimiting(delimiter) {}

void TextRecordReader::CheckText(const std::string& text, int line, std::size_t count) const {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(count, text.size()));
    if (std::any_of(text.begin(), end, [](char c) { return IsBinaryByte(static_cast<unsigned char>(c)); }))
        throw Exception(FillIn(Translate("DelimitedText", "%1 holds binary data, not text (a control character on line %2)"),
                               {TheSource(What), std::to_string(line)}));
}

void TextRecordReader::RaiseTooLong(int recordLine, int line) const {
    const std::string limit = std::to_string(kMaxRecordBytes);
    if (recordLine != line)
        throw Exception(FillIn(Translate("DelimitedText", "The quoted field that starts on line %1 runs on for more than %2 bytes"),
                               {std::to_string(recordLine), limit}));
    throw Exception(FillIn(Translate("DelimitedText", "Line %1 is longer than %2 bytes"), {std::to_string(line), limit}));
}

bool TextRecordReader::NextLine(int recordLine, std::size_t room) {
    try {
        return Lines.Next(Line);
    } catch (const LineTooLong& tooLong) {
        // Each character is looked at before it is counted: a control
        // character within the limit makes the text binary data.
        CheckText(tooLong.Start(), tooLong.Line(), room + 1);
        RaiseTooLong(recordLine == 0 ? tooLong.Line() : recordLine, tooLong.Line());
    }
}

bool TextRecordReader::Next(TextRecord& record) {
    if (!NextLine(0, kMaxRecordBytes)) return false;
    CheckText(Line.Text, Line.Number, Line.Text.size());
    record.Line = Line.Number;
    record.Text.swap(Line.Text);
    // Without a quote, or in a comment, the line is the record.
    if (record.Text.find('"') == std::string::npos || IsComment(record.Text)) return true;
    FieldScanner scanner(Delimiting);
    bool broken = Line.EndsWithBreak;
    bool inQuotes = EndsInQuotes(scanner, record.Text);
    // A line break inside a quoted field stays in the record, as "\n".
    while (inQuotes && broken) {
        if (record.Text.size() == kMaxRecordBytes) RaiseTooLong(record.Line, Line.Number + 1);
        record.Text += '\n';
        const std::size_t room = kMaxRecordBytes - record.Text.size();
        if (!NextLine(record.Line, room)) break;
        CheckText(Line.Text, Line.Number, room + 1);
        if (Line.Text.size() > room) RaiseTooLong(record.Line, Line.Number);
        record.Text += Line.Text;
        broken = Line.EndsWithBreak;
        inQuotes = EndsInQuotes(scanner, Line.Text);
    }
    return true;
}

}  // namespace curvefit
