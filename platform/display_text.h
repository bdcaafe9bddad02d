// Texts from outside the program (file names, file contents, script words) as
// a box, an edit box or a transcript shows them: bytes that would move a
// terminal's cursor, clear its screen or vanish in a box are written as
// "\xHH", and a file name that is not valid UTF-8 keeps its bad bytes
// visible the same way. Only what is shown changes; the program keeps the
// bytes themselves (a file is opened by its own name).
#pragma once

#include <string>
#include <string_view>

namespace curvefit {

// Every control byte (0x00 .. 0x1F and 0x7F) but TAB and LF written as
// "\xHH" (upper-case hex); everything else as it is.
std::string EscapeControlCharacters(std::string_view text);

// TAB, CR and LF written as "\t", "\r" and "\n"; everything else as it
// is. For a text from a file quoted on one line (a field, a line, a name).
std::string EscapeTabsAndBreaks(std::string_view text);

// Whether EscapeControlCharacters writes the byte as "\xHH".
inline bool IsEscapedControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n') || c == 0x7F; }

// A file name as the name box and the messages show it: valid UTF-8 stays,
// every byte of an ill-formed sequence and every control byte (TAB and LF
// too) is written as "\xHH".
std::string FileNameForDisplay(std::string_view name);

// A file name inside a message, shown as FileNameForDisplay shows it; when
// that is longer than QuoteForMessage lets a text be, the name's first 64
// characters shown so, then "...".
std::string FileNameForMessage(const std::string& name);

}  // namespace curvefit
