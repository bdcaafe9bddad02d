/*
 * Reads lines from a byte source into the list and turns the line reader's refusals and read
 * failures into EReadError, with a message naming the source; file and text input share one Read.
 */
#include "platform/line_list.h"

#include "platform/display_text.h"
#include "platform/exception.h"
#include "platform/translate.h"

namespace curvefit {

void LineList::Read(ByteSource& source, std::size_t maxLines, const std::string& what) {
    // Lines collect in a local vector and replace Lines only after reading succeeds, so a thrown
    // error leaves the list as it was.
    std::vector<std::string> lines;
    LineReader reader(source, Utf16Text::Refuse);
    TextLine line;
    // The count is checked before the reader is asked again, so no byte past those lines is read;
    // maxLines 0 reads nothing and empties the list.
    try {
        while (lines.size() < maxLines && reader.Next(line)) lines.push_back(std::move(line.Text));
    } catch (const TextRefusal& refusal) {
        //: %1 says what could not be read ("Cannot read file NAME"), %2 why.
        throw EReadError(FillIn(Translate("Files", "%1: %2"), {what, refusal.message()}));
    } catch (const FileReadError& failure) {
        throw EReadError(FillIn(Translate("Files", "%1: %2"), {what, failure.Reason()}));
    }
    Lines = std::move(lines);
}

void LineList::LoadFromFile(const std::string& fileName, std::size_t maxLines) {
    FileByteSource file(fileName);
    Read(file, maxLines, FillIn(Translate("Files", "Cannot read file %1"), {FileNameForMessage(fileName)}));
}

void LineList::SetText(const std::string& text, std::size_t maxLines) {
    TextByteSource source(text);
    Read(source, maxLines, Translate("Files", "Cannot read the text"));
}

}  // namespace curvefit
