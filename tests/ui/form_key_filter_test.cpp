// The spline input box's key filter, driven by real key events.
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "ui/batch/key_events.h"

namespace curvefit::test {
namespace {

struct TypedKeyCase {
    const char* name;
    std::string text;  // the box before the key
    int selStart;
    int selLength;
    char32_t key;
    std::string after;  // the box after the key
};

class KeyFilterEventsTest : public FormTest, public ::testing::WithParamInterface<TypedKeyCase> {};

// Set the text before the selection so that the selection indexes the new text. Then one character
// goes through the same key event path as typing, and the whole box text is compared.
TEST_P(KeyFilterEventsTest, BoxTextAfterTheKey) {
    const TypedKeyCase& c = GetParam();
    TEdit& edit = *Form->Edit6;
    edit.SetText(c.text);
    edit.SetSelection(c.selStart, c.selLength);
    SendCharacter(edit, c.key);
    EXPECT_EQ(edit.Text(), c.after);
}

// Each row's name becomes the test name through the lambda below, so names must be unique and
// valid identifiers. A minus is taken only at the start of the text. For example, "12" with the
// caret at 1 refuses '-'. A second point is refused even when the selection covers the first one:
// "1.5" fully selected stays "1.5". Codes 8, 24 and 27 are the ASCII Backspace, Ctrl+X and Escape
// characters. Non-ASCII letters reach the box.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyFilterEventsTest,
    ::testing::Values(
        TypedKeyCase{"MinusIntoEmpty", "", 0, 0, '-', "-"},
        TypedKeyCase{"MinusAtStartOf12", "12", 0, 0, '-', "-12"},
        TypedKeyCase{"MinusBetweenDigits", "12", 1, 0, '-', "12"},
        TypedKeyCase{"SecondMinusAtStart", "-12", 0, 0, '-', "-12"},
        TypedKeyCase{"MinusOverWholeText", "-12", 0, 3, '-', "-"},
        TypedKeyCase{"MinusOverOnlyTheMinus", "-5", 0, 1, '-', "-5"},
        TypedKeyCase{"PointBeforeDigit", "5", 0, 0, '.', ".5"},
        TypedKeyCase{"PointAfterDigit", "5", 1, 0, '.', "5."},
        TypedKeyCase{"SecondPoint", "1.5", 3, 0, '.', "1.5"},
        TypedKeyCase{"PointOverWholeTextWithPoint", "1.5", 0, 3, '.', "1.5"},
        TypedKeyCase{"DigitOverWholeText", "1.5", 0, 3, '7', "7"},
        TypedKeyCase{"Zero", "1", 1, 0, '0', "10"},
        TypedKeyCase{"Backspace", "12", 2, 0, 8, "1"},
        TypedKeyCase{"CtrlXCuts", "12", 0, 2, 24, ""},
        TypedKeyCase{"Escape", "12", 2, 0, 27, "12"},
        TypedKeyCase{"Space", "12", 2, 0, ' ', "12"},
        TypedKeyCase{"Plus", "", 0, 0, '+', ""},
        TypedKeyCase{"Comma", "1", 1, 0, ',', "1"},
        TypedKeyCase{"LowerE", "1", 1, 0, 'e', "1"},
        TypedKeyCase{"UpperE", "1", 1, 0, 'E', "1"},
        TypedKeyCase{"Letter", "1", 1, 0, 'x', "1"},
        TypedKeyCase{"Latin1Passes", "", 0, 0, U'é', "é"},
        TypedKeyCase{"ChinesePasses", "", 0, 0, U'中', "中"}),
    [](const ::testing::TestParamInfo<TypedKeyCase>& info) { return std::string(info.param.name); });

class KeyFilterCodesTest : public FormTest {
protected:
    // The code each key event brought to the filter, and what it left.
    void RecordFilter() {
        // Copy the installed handler before replacing it. The lambda captures the copy by value,
        // so the wrapper calls the original filter and not itself.
        auto filter = Form->Edit6->OnKeyPress;
        Form->Edit6->OnKeyPress = [this, filter](int& key) {
            // The filter takes the key by reference and may change it, so the code is saved first
            // to record both sides.
            const int before = key;
            filter(key);
            Seen.emplace_back(before, key);
        };
    }
    // One pair per key event: the code before the filter and the code it left.
    std::vector<std::pair<int, int>> Seen;
};

TEST_F(KeyFilterCodesTest, ControlKeysReachTheFilterAndPass) {
    RecordFilter();
    Form->Edit6->SetText("12");
    // 8, 3, 22, 24 and 26 are the ASCII codes of Backspace, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z.
    // Each must reach the filter once and leave unchanged.
    for (char32_t code : {8, 3, 22, 24, 26}) SendCharacter(*Form->Edit6, code);
    EXPECT_EQ(Seen, (std::vector<std::pair<int, int>>{{8, 8}, {3, 3}, {22, 22}, {24, 24}, {26, 26}}));
}

TEST_F(KeyFilterCodesTest, EveryCodeFrom128To255Passes) {
    RecordFilter();
    for (char32_t code = 128; code <= 255; ++code) SendCharacter(*Form->Edit6, code);
    // The range 128..255 is 128 codes, so this size proves that each event reached the filter
    // exactly once.
    ASSERT_EQ(Seen.size(), 128u);
    for (const auto& [before, after] : Seen) EXPECT_EQ(before, after);
}

TEST_F(KeyFilterCodesTest, CtrlCCopiesTheSelection) {
    Form->Edit6->SetText("-2.5");
    // Selection start 1, length 3 covers "2.5" and leaves out the minus.
    Form->Edit6->SetSelection(1, 3);
    SendCharacter(*Form->Edit6, 3);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.5");
}

TEST_F(KeyFilterCodesTest, CtrlZUndoesTheLastKey) {
    Form->Edit6->SetText("12");
    Form->Edit6->SetSelection(2, 0);
    TypeText(*Form->Edit6, "3");
    ASSERT_EQ(Form->Edit6->Text(), "123");
    // Code 26 (Ctrl+Z) must undo only the typed "3", not the earlier SetText.
    SendCharacter(*Form->Edit6, 26);
    EXPECT_EQ(Form->Edit6->Text(), "12");
}

TEST_F(KeyFilterCodesTest, CtrlVPastesUnfilteredText) {
    QGuiApplication::clipboard()->setText("1e2");
    // Pasting bypasses the key filter: "1e2" would lose its 'e' if typed. The log holds a single
    // change event for the whole paste.
    SendCharacter(*Form->Edit6, 22);
    EXPECT_EQ(Form->Edit6->Text(), "1e2");
    EXPECT_EQ(Log, std::vector<std::string>{"Edit6Change"});
}

TEST_F(KeyFilterCodesTest, OnlyTheSplineBoxIsFiltered) {
    for (TEdit* edit : {Form->Edit5, Form->Edit9, Form->Edit10}) {
        edit->SetText("");
        // In the spline box these three characters would all be dropped. The other boxes keep
        // them.
        TypeText(*edit, "+e ");
        EXPECT_EQ(edit->Text(), "+e ");
    }
}

TEST_F(KeyFilterCodesTest, TypingANegativeNumberKeyByKey) {
    // Typed key by key: the first '-' is kept. The second '-' is refused because the caret is no
    // longer at the start. The second '.' is refused and the trailing '-' is refused, giving
    // "-1.23". Refused keys show no box.
    TypeText(*Form->Edit6, "--1.2.3-");
    EXPECT_EQ(Form->Edit6->Text(), "-1.23");
    EXPECT_TRUE(Modal.Shown.empty());
}

}  // namespace
}  // namespace curvefit::test
