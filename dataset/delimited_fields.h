// The fields of delimited text and the one rule for its quotes, which the
// record reader (text_records.h: does a line break end the record?) and the
// field splitter (where does a field end?) both follow, so that a quote
// means the same to both.
//
// A quote opens a quoted field only at the start of a field: at the start
// of the record, or after the delimiter (and any spaces after it; in
// columns separated by spaces, after a space). Inside, "" stands for one
// quote and a lone quote closes the field; what follows the closing quote
// up to the next delimiter belongs to the field, and a quote there, as
// anywhere else inside a field, is an ordinary character (RFC 4180, with
// spreadsheets' leniency). A comment line ("#", "%" or "//" first) has no
// fields: its quotes are ordinary characters and it ends at its line break.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvefit {

enum class Delimiter { Comma, Semicolon, Tab, Spaces };

// "comma", "semicolon", "tab", "spaces".
std::string DelimiterName(Delimiter delimiter);

// Space around a field, and between columns separated by spaces.
inline bool IsFieldSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The text without the spaces around it.
std::string_view Trimmed(std::string_view text);

// The text after a comment's marker, or nothing when the line is no comment.
std::optional<std::string_view> CommentBody(std::string_view text);
inline bool IsComment(std::string_view text) { return CommentBody(text).has_value(); }

// The quote rule for one delimiter, one character of a record at a time.
class FieldScanner {
public:
    // What a character is to the field it stands in.
    enum class Role : unsigned char {
        Plain,    // outside quotes (spaces around the field included)
        Quoted,   // inside quotes: a character of the field as it stands
        Opening,  // the quote that opens a quoted field
        Quote,    // a quote inside quotes: it closes the field unless a second follows
        Separator,  // ends the field: the delimiter, or a space between columns separated by spaces
    };

    explicit FieldScanner(Delimiter delimiter) : Delimiting(delimiter) {}

    Role Take(char c) {
        if (State == Inside) {
            if (c != '"') return Role::Quoted;
            State = QuoteInside;
            return Role::Quote;
        }
        if (State == QuoteInside) {
            if (c == '"') {  // "" stands for one quote
                State = Inside;
                return Role::Quoted;
            }
            State = Outside;  // that quote closed the field
        }
        if (IsDelimiter(c)) {
            AtFieldStart = true;
            return Role::Separator;
        }
        if (c == '"' && AtFieldStart) {
            State = Inside;
            AtFieldStart = false;
            return Role::Opening;
        }
        if (!IsFieldSpace(c)) AtFieldStart = false;
        return Role::Plain;
    }

    // True when a line break here stays in the field (an open quoted field;
    // a quote just before it closed the field).
    bool InQuotes() const { return State == Inside; }

private:
    bool IsDelimiter(char c) const {
        switch (Delimiting) {
            case Delimiter::Comma: return c == ',';
            case Delimiter::Semicolon: return c == ';';
            case Delimiter::Tab: return c == '\t';
            case Delimiter::Spaces: return IsFieldSpace(c);
        }
        return false;
    }

    enum { Outside, Inside, QuoteInside } State = Outside;
    bool AtFieldStart = true;
    Delimiter Delimiting;
};

struct TextField {
    // Unquoted: "" read as one quote, the quotes taken off; the spaces
    // around the field taken off, those inside quotes kept.
    std::string Text;
    bool Quoted = false;
};

// The fields of a record by the quote rule above. With a delimiter
// character every delimiter separates two fields, so "1,2," has an empty
// third one; runs of spaces separate columns separated by spaces, which
// have no empty fields.
std::vector<TextField> SplitFields(std::string_view record, Delimiter delimiter);

}  // namespace curvefit
