/*
 * Tests FilterNumericKey, which receives a key code by reference and either leaves it alone or
 * sets it to 0 to swallow it, judging by the box's text, caret and selection. FakeBox implements
 * KeyFilterBox with fixed values and counts how often its text and caret are read, so the tests
 * can check which keys are decided without looking at the box. A table covers single keys, loops
 * sweep whole code ranges, and BoxTextLength is checked to count UTF-16 units rather than bytes.
 */
#include "session/numeric_key_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace curvefit {
namespace {

// A box state, counting how often each property is read.
class FakeBox : public KeyFilterBox {
public:
    FakeBox(std::string text, int selStart, int selLength)
        : Content(std::move(text)), Start(selStart), Length(selLength) {}
    // The counters are mutable because the overrides are const.
    std::string Text() const override {
        ++TextReads;
        return Content;
    }
    int SelStart() const override {
        ++StartReads;
        return Start;
    }
    // Selection-length reads are not counted.
    int SelLength() const override { return Length; }

    mutable int TextReads = 0;
    mutable int StartReads = 0;

private:
    std::string Content;
    int Start;
    int Length;
};

struct KeyCase {
    const char* name;
    std::string text;
    int selStart;
    int selLength;
    int key;
    // True when the key must come back unchanged; false when it must become 0.
    bool passes;
};

class NumericKeyFilterTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeyFilterTable, PassesOrSwallows) {
    const KeyCase& c = GetParam();
    FakeBox box(c.text, c.selStart, c.selLength);
    int key = c.key;
    FilterNumericKey(box, key);
    EXPECT_EQ(key, c.passes ? c.key : 0);
}

// Codes up to 26 and from 128 up pass, except Escape (27). A minus passes at caret 0 when the text
// holds no minus, or when the whole text is selected. A point passes only when the text holds no
// point, even if the selection would replace the one there is.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumericKeyFilterTable,
    ::testing::Values(
        KeyCase{"DigitIntoEmpty", "", 0, 0, '0', true},
        KeyCase{"NineAtEnd", "12", 2, 0, '9', true},
        KeyCase{"DigitReplacesSelection", "1.5", 0, 3, '7', true},
        KeyCase{"MinusIntoEmpty", "", 0, 0, '-', true},
        KeyCase{"MinusAtStartOf12", "12", 0, 0, '-', true},
        KeyCase{"MinusBetweenDigits", "12", 1, 0, '-', false},
        KeyCase{"MinusAtEnd", "12", 2, 0, '-', false},
        KeyCase{"SecondMinusAtStart", "-12", 0, 0, '-', false},
        KeyCase{"MinusOverWholeText", "-12", 0, 3, '-', true},
        KeyCase{"MinusOverOnlyTheMinus", "-5", 0, 1, '-', false},
        KeyCase{"MinusOverLeadingPartWithoutMinus", "123", 0, 2, '-', true},
        KeyCase{"PointIntoEmpty", "", 0, 0, '.', true},
        KeyCase{"PointBeforeDigit", "5", 0, 0, '.', true},
        KeyCase{"PointAfterDigit", "5", 1, 0, '.', true},
        KeyCase{"SecondPoint", "1.5", 3, 0, '.', false},
        KeyCase{"PointOverWholeTextWithPoint", "1.5", 0, 3, '.', false},
        KeyCase{"Backspace", "12", 2, 0, 8, true},
        KeyCase{"CtrlC", "12", 0, 2, 3, true},
        KeyCase{"CtrlV", "12", 2, 0, 22, true},
        KeyCase{"CtrlX", "12", 0, 2, 24, true},
        KeyCase{"CtrlZ", "12", 2, 0, 26, true},
        KeyCase{"NullCode", "", 0, 0, 0, true},
        KeyCase{"Escape", "12", 2, 0, 27, false},
        KeyCase{"Space", "12", 2, 0, 32, false},
        KeyCase{"Plus", "", 0, 0, '+', false},
        KeyCase{"Comma", "1", 1, 0, ',', false},
        KeyCase{"Slash", "1", 1, 0, '/', false},
        KeyCase{"LowerE", "1", 1, 0, 'e', false},
        KeyCase{"UpperE", "1", 1, 0, 'E', false},
        KeyCase{"LetterA", "", 0, 0, 'a', false},
        KeyCase{"Colon", "", 0, 0, ':', false},
        KeyCase{"Tilde", "", 0, 0, '~', false},
        KeyCase{"Delete127", "", 0, 0, 127, false},
        KeyCase{"Code128", "1", 1, 0, 128, true},
        KeyCase{"LatinSmallEAcute", "1", 1, 0, 0xE9, true},
        KeyCase{"Code255", "1", 1, 0, 255, true},
        KeyCase{"ChineseCharacter", "1", 1, 0, 0x4E2D, true}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(NumericKeyFilter, EveryCodeBelow128OutsideTheAdmittedSetIsSwallowed) {
    // Codes 27 through 127, other than digits, '-' and '.', are swallowed even in an empty box.
    for (int code = 27; code < 128; ++code) {
        const bool admitted = (code >= '0' && code <= '9') || code == '-' || code == '.';
        if (admitted) continue;
        FakeBox box("", 0, 0);
        int key = code;
        FilterNumericKey(box, key);
        EXPECT_EQ(key, 0) << "code " << code;
    }
}

TEST(NumericKeyFilter, EveryCodeUpTo26AndFrom128To255PassesWithoutReadingTheBox) {
    // Control codes 0 to 26 and codes 128 to 255 pass without a single read of the box.
    for (int code = 0; code < 256; ++code) {
        if (code > 26 && code < 128) continue;
        FakeBox box("1.5", 1, 0);
        int key = code;
        FilterNumericKey(box, key);
        EXPECT_EQ(key, code);
        EXPECT_EQ(box.TextReads, 0);
        EXPECT_EQ(box.StartReads, 0);
    }
}

TEST(NumericKeyFilter, MinusAfterTheStartIsDecidedWithoutSearchingTheText) {
    // Two reads for the whole-text test, none for the search: the caret
    // position alone swallows it.
    FakeBox box("12", 1, 0);
    int key = '-';
    FilterNumericKey(box, key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(box.TextReads, 2);
    EXPECT_EQ(box.StartReads, 1);
}

TEST(NumericKeyFilter, MinusIntoEmptyBoxReadsTheTextOnce) {
    // An empty text decides the minus at once: one text read, and the caret is never read.
    FakeBox box("", 0, 0);
    int key = '-';
    FilterNumericKey(box, key);
    EXPECT_EQ(key, '-');
    EXPECT_EQ(box.TextReads, 1);
    EXPECT_EQ(box.StartReads, 0);
}

// The whole-text test compares the selection length with this count; "中文" is 2 characters, not its
// 6 bytes.
TEST(NumericKeyFilter, TextLengthCountsCharactersNotBytes) {
    EXPECT_EQ(BoxTextLength(""), 0);
    EXPECT_EQ(BoxTextLength("-12"), 3);
    EXPECT_EQ(BoxTextLength("中文"), 2);
    EXPECT_EQ(BoxTextLength("é1"), 2);
    EXPECT_EQ(BoxTextLength("\xF0\x9F\x98\x80"), 2);  // beyond U+FFFF: two UTF-16 units

    // The whole of a two-character Chinese text selected: "-" replaces it.
    FakeBox box("中文", 0, 2);
    int key = '-';
    FilterNumericKey(box, key);
    EXPECT_EQ(key, '-');
}

}  // namespace
}  // namespace curvefit
