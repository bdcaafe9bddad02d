/*
 * Names the delimiters, trims field spaces, recognizes comment lines and splits a record into
 * fields. Each character goes to a FieldScanner, and the role it gets decides whether the
 * character joins the quoted text, widens the unquoted range, or ends the field.
 */
#include "dataset/delimited_fields.h"

namespace curvefit {

std::string DelimiterName(Delimiter delimiter) {
    switch (delimiter) {
        case Delimiter::Comma: return "comma";
        case Delimiter::Semicolon: return "semicolon";
        case Delimiter::Tab: return "tab";
        case Delimiter::Spaces: return "spaces";
    }
    // Reached only for a value outside the four enumerators.
    return std::string();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsFieldSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsFieldSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> CommentBody(std::string_view text) {
    text = Trimmed(text);
    // The spaces around the line go first, so "  # x" is a comment; the body keeps any spaces
    // after its marker.
    if (text.starts_with("//")) return text.substr(2);
    if (text.starts_with('#') || text.starts_with('%')) return text.substr(1);
    return std::nullopt;
}

std::vector<TextField> SplitFields(std::string_view record, Delimiter delimiter) {
    using Role = FieldScanner::Role;
    constexpr std::size_t kNone = std::string_view::npos;
    const bool spaces = delimiter == Delimiter::Spaces;
    std::vector<TextField> fields;
    FieldScanner scanner(delimiter);
    TextField field;
    bool begun = false;  // the field has a character (columns separated by spaces)
    // The field's characters outside quotes: all of an unquoted field, what
    // follows the closing quote of a quoted one.
    std::size_t plainFrom = 0, plainTo = 0;
    // Appends the trimmed unquoted range after the quoted text, so in 1, "a"b the second field is
    // ab, Quoted; with plainFrom at kNone nothing is added.
    const auto finish = [&] {
        if (plainFrom != kNone) field.Text += Trimmed(record.substr(plainFrom, plainTo - plainFrom));
        fields.push_back(std::move(field));
        field = TextField();
    };
    for (std::size_t i = 0; i < record.size(); ++i) {
        switch (scanner.Take(record[i])) {
            case Role::Plain:
                if (plainFrom == kNone) plainFrom = i;
                plainTo = i + 1;
                begun = true;
                break;
            case Role::Quoted:
                field.Text += record[i];
                break;
            case Role::Opening:
                field.Quoted = true;
                plainFrom = kNone;  // the spaces before the quote are not the field's
                begun = true;
                break;
            case Role::Quote:  // the next character tells
                break;
            case Role::Separator:
                // With a delimiter character every separator ends a field, even an empty one; with
                // spaces, a run of them ends only a field that has begun.
                if (begun || !spaces) finish();
                plainFrom = plainTo = i + 1;
                begun = false;
                break;
        }
    }
    // An empty record gives one empty field with a delimiter character, and none with spaces.
    if (begun || !spaces) finish();
    return fields;
}

}  // namespace curvefit
