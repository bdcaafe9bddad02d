#include "platform/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace curvefit {
namespace {

struct Shown {
    std::string Text;
    std::string Expected;
};

TEST(DisplayTextTest, ControlCharactersAreEscapedButTabAndLineFeed) {
    const Shown cases[] = {
        {"1,2", "1,2"},
        {"", ""},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
        {"line\rover", "line\\x0Dover"},
        {"del\x7f", "del\\x7F"},
        {"tab\there\nnext", "tab\there\nnext"},
        // Other bytes pass: UTF-8 and not.
        {"\xe6\x95\xb8 \xff\xfe", "\xe6\x95\xb8 \xff\xfe"},
        {"back\\slash", "back\\slash"},
    };
    for (const Shown& c : cases) EXPECT_EQ(EscapeControlCharacters(c.Text), c.Expected) << c.Text;
}

// A text quoted on one line: its breaks and TABs cannot start a line of
// their own or shift a column.
TEST(DisplayTextTest, TabsAndLineBreaksAreWrittenAsEscapes) {
    const Shown cases[] = {
        {"x,\"y\nmessage: INJECTED\"", "x,\"y\\nmessage: INJECTED\""},
        {"a\r\nb\rc", "a\\r\\nb\\rc"},
        {"1\t2", "1\\t2"},
        {std::string("nul\0", 4), std::string("nul\0", 4)},
        {"plain", "plain"},
    };
    for (const Shown& c : cases) EXPECT_EQ(EscapeTabsAndBreaks(c.Text), c.Expected) << c.Text;
}

TEST(DisplayTextTest, FileNamesShowBadBytesEscaped) {
    const Shown cases[] = {
        {"/home/u/data.txt", "/home/u/data.txt"},
        {"/tmp/bad\xffname.txt", "/tmp/bad\\xFFname.txt"},
        // Valid UTF-8 of every length stays.
        {"/資料/\xc3\xa9\xf0\x9f\x98\x80.txt", "/資料/\xc3\xa9\xf0\x9f\x98\x80.txt"},
        // Latin-1 bytes, a lone continuation byte, a cut sequence.
        {"caf\xe9.txt", "caf\\xE9.txt"},
        {"\x80x", "\\x80x"},
        {"\xe6\x95", "\\xE6\\x95"},
        {"\xe6\x95x", "\\xE6\\x95x"},
        // Overlong forms, a surrogate, beyond U+10FFFF.
        {"\xc0\xaf", "\\xC0\\xAF"},
        {"\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"\xf5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},
        // Control bytes, TAB and LF included: a name is one line.
        {"a\tb\nc\rd\x1b", "a\\x09b\\x0Ac\\x0Dd\\x1B"},
    };
    for (const Shown& c : cases) EXPECT_EQ(FileNameForDisplay(c.Text), c.Expected) << c.Text;
}

std::string EscapedFF(int count) {
    std::string escaped;
    for (int i = 0; i < count; ++i) escaped += "\\xFF";
    return escaped;
}

TEST(DisplayTextTest, FileNameInAMessageIsShortenedWhenLongAsShown) {
    EXPECT_EQ(FileNameForMessage("/tmp/\xff.txt"), "/tmp/\\xFF.txt");
    EXPECT_EQ(FileNameForMessage("/" + std::string(63, '\xff')), "/" + EscapedFF(63));
    // Long only once escaped: 100 bytes shown as 400 characters.
    EXPECT_EQ(FileNameForMessage("/" + std::string(99, '\xff')), "/" + EscapedFF(63) + "...");
    EXPECT_EQ(FileNameForMessage("/" + std::string(300, '\xff')), "/" + EscapedFF(63) + "...");
    // A long valid name is shortened as any quoted text is.
    const std::string plain(300, 'n');
    EXPECT_EQ(FileNameForMessage(plain), std::string(64, 'n') + "...");
    EXPECT_EQ(FileNameForMessage(std::string(256, 'n')), std::string(256, 'n'));
}

}  // namespace
}  // namespace curvefit
