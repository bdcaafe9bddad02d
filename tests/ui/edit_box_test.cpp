/*
 * Drives one TEdit inside an Application that reports through a RecordingModal, checking when
 * OnChange runs and with what text, how OnKeyPress can swallow or replace each typed character,
 * and where errors go. An error thrown by a handler during SetText reaches the caller with no box.
 * An error during user typing is caught and recorded in Modal.Shown as "error: " plus the message
 * and a period. A parameterized table checks TypedCharacters, which turns one QKeyEvent into the
 * codes OnKeyPress is asked about.
 */
#include "platform/qt/edit_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/exception.h"
#include "tests/support/recording_modal.h"
#include "ui/batch/key_events.h"

namespace curvefit {
namespace {

using test::RecordingModal;

class EditBoxTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so Modal must come before App (App is given Modal)
    // and App before Edit (Edit is given App).
    EditBoxTest() : App("curvefit", Modal), Edit(App, nullptr) {
        // Recording the text at each call lets a test check both how many changes ran and what the
        // box held at each one.
        Edit.OnChange = [this] { Changes.push_back(Edit.Text()); };
    }

    RecordingModal Modal;
    Application App;
    TEdit Edit;
    std::vector<std::string> Changes;  // the text at each change
};

TEST_F(EditBoxTest, SetTextRunsTheChangeHandlerBeforeReturning) {
    Edit.SetText("12");
    ASSERT_EQ(Changes.size(), 1u);
    EXPECT_EQ(Changes[0], "12");
    EXPECT_EQ(Edit.Text(), "12");
}

// After typing "99" the caret sits at 2; SetText resets it to start 0, length 0, so a long value
// such as "8.95265369543366" shows its first digits.
TEST_F(EditBoxTest, SetTextShowsTheTextFromItsStart) {
    TypeText(Edit, "99");
    Edit.SetText("8.95265369543366");
    EXPECT_EQ(Edit.SelStart(), 0);
    EXPECT_EQ(Edit.SelLength(), 0);
}

// An empty box set to "" changes nothing, and a second "中文" matches the first, so only one change
// is logged.
TEST_F(EditBoxTest, SetTextWithTheSameTextRunsNothing) {
    Edit.SetText("");
    EXPECT_TRUE(Changes.empty());
    Edit.SetText("中文");
    Edit.SetText("中文");
    EXPECT_EQ(Changes, std::vector<std::string>{"中文"});
}

// Unlike typing, SetText has no guard: the error reaches the caller, no box is shown, and the new
// text stays.
TEST_F(EditBoxTest, SetTextLetsTheHandlersErrorReachTheCaller) {
    Edit.OnChange = [] { throw EConvertError("'x' is not a valid floating point value"); };
    EXPECT_THROW(Edit.SetText("x"), EConvertError);
    EXPECT_EQ(Edit.Text(), "x");  // the text changed before the handler ran
    EXPECT_TRUE(Modal.Shown.empty());
}

// "1.5" gives three changes, one per character; Backspace (code 8) removes the '.'... no, the '5',
// leaving "1." as the fourth.
TEST_F(EditBoxTest, EachTypedCharacterRunsTheHandlerOnce) {
    TypeText(Edit, "1.5");
    EXPECT_EQ(Changes, (std::vector<std::string>{"1", "1.", "1.5"}));
    SendCharacter(Edit, 8);  // Backspace
    EXPECT_EQ(Changes.back(), "1.");
    EXPECT_EQ(Changes.size(), 4u);
}

TEST_F(EditBoxTest, KeysThatChangeNothingRunNothing) {
    SendCharacter(Edit, 8);  // Backspace in an empty box
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(&Edit, &left);
    EXPECT_TRUE(Changes.empty());
}

// The same kind of error as in the SetText test, but raised by typing: the guard shows it,
// appending a period, and keeps the typed "a".
TEST_F(EditBoxTest, UserEditErrorsAreShownByTheGuard) {
    Edit.OnChange = [] { throw EConvertError("'a' is not a valid floating point value"); };
    TypeText(Edit, "a");
    EXPECT_EQ(Modal.Shown, std::vector<std::string>{"error: 'a' is not a valid floating point value."});
    EXPECT_EQ(Edit.Text(), "a");
}

// selectAll then insert replaces "123" in one edit, so the handler sees only "4" and never an
// empty box in between.
TEST_F(EditBoxTest, PasteReplacingTheSelectionRunsTheHandlerOnce) {
    Edit.SetText("123");
    Changes.clear();
    Edit.selectAll();
    Edit.insert("4");
    EXPECT_EQ(Changes, std::vector<std::string>{"4"});
}

// SetSelection takes a start and a length, and SelStart and SelLength give them back unchanged
// while they stay inside "-12".
TEST_F(EditBoxTest, SelectionAndCaretAreReportedAsPositions) {
    Edit.SetText("-12");
    Edit.SetSelection(1, 0);
    EXPECT_EQ(Edit.SelStart(), 1);
    EXPECT_EQ(Edit.SelLength(), 0);
    Edit.SetSelection(0, 3);
    EXPECT_EQ(Edit.SelStart(), 0);
    EXPECT_EQ(Edit.SelLength(), 3);
    Edit.SetSelection(1, 2);
    EXPECT_EQ(Edit.SelStart(), 1);
    EXPECT_EQ(Edit.SelLength(), 2);
}

// Setting key to 0 drops the character, and any other value is inserted instead. "1x2a" therefore
// gives "12b", and the handler is asked about all four keys but runs OnChange only three times.
TEST_F(EditBoxTest, KeyPressHandlerSwallowsOrReplaces) {
    std::vector<int> seen;
    Edit.OnKeyPress = [&](int& key) {
        seen.push_back(key);
        if (key == 'x') key = 0;
        if (key == 'a') key = 'b';
    };
    TypeText(Edit, "1x2a");
    EXPECT_EQ(seen, (std::vector<int>{'1', 'x', '2', 'a'}));
    EXPECT_EQ(Edit.Text(), "12b");
    EXPECT_EQ(Changes, (std::vector<std::string>{"1", "12", "12b"}));
}

// A throwing OnKeyPress drops its character and shows the error; the text stays empty.
TEST_F(EditBoxTest, FailingKeyPressHandlerDropsTheCharacterAndShowsTheError) {
    Edit.OnKeyPress = [](int&) { throw Exception("broken"); };
    TypeText(Edit, "1");
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_EQ(Modal.Shown, std::vector<std::string>{"error: broken."});
}

// One event carrying "1-2" is split into three questions, each seeing the text as the earlier
// characters left it. The '-' arrives when the text is "1", so it is dropped.
TEST_F(EditBoxTest, SeveralCharactersInOneEventAreAskedOneByOne) {
    std::vector<std::pair<int, std::string>> seen;  // key and the text before it
    Edit.OnKeyPress = [&](int& key) {
        seen.emplace_back(key, Edit.Text());
        if (key == '-' && !Edit.Text().empty()) key = 0;
    };
    QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "1-2");
    QApplication::sendEvent(&Edit, &event);
    EXPECT_EQ(Edit.Text(), "12");
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{'1', ""}, {'-', "1"}, {'2', "1"}}));
    EXPECT_EQ(Changes, (std::vector<std::string>{"1", "12"}));
}

// Ctrl+V reaches OnKeyPress once, as code 22, and the pasted "abc" is then inserted without being
// asked about character by character, so the handler's filter never sees 'a', 'b' or 'c'.
TEST_F(EditBoxTest, CtrlVPastesTheClipboardUnfiltered) {
    std::vector<int> seen;
    Edit.OnKeyPress = [&](int& key) {
        seen.push_back(key);
        if (key > 26) key = 0;  // only control keys
    };
    QGuiApplication::clipboard()->setText("abc");
    SendCharacter(Edit, 22);
    EXPECT_EQ(seen, std::vector<int>{22});
    EXPECT_EQ(Edit.Text(), "abc");
    EXPECT_EQ(Changes, std::vector<std::string>{"abc"});
}

// Read-only blocks only the user; SetText still writes.
TEST_F(EditBoxTest, ReadOnlyBoxIgnoresTyping) {
    Edit.SetReadOnly(true);
    TypeText(Edit, "12");
    EXPECT_EQ(Edit.Text(), "");
    EXPECT_TRUE(Changes.empty());
    Edit.SetText("7");  // the program still writes it
    EXPECT_EQ(Edit.Text(), "7");
}

// name becomes the test's suffix through the name generator at the end of the instantiation.
struct KeyEventCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::vector<int> codes;
};

class TypedCharactersTable : public ::testing::TestWithParam<KeyEventCase> {};

TEST_P(TypedCharactersTable, GivesTheCharacterCodes) {
    const KeyEventCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(TypedCharacters(event), c.codes);
}

// Ctrl plus a letter gives the letter's place in the alphabet (A 1, V 22, Z 26, Shift ignored)
// whether or not the event carries text. Return and Enter both give 13. Tab, Delete and the caret
// keys give nothing. A character beyond the BMP gives one code, 0x1F600, not two halves, and a
// composed "ab" gives two.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharactersTable,
    ::testing::Values(
        KeyEventCase{"Digit", Qt::Key_5, Qt::NoModifier, "5", {'5'}},
        KeyEventCase{"Minus", Qt::Key_Minus, Qt::NoModifier, "-", {'-'}},
        KeyEventCase{"ShiftedLetter", Qt::Key_E, Qt::ShiftModifier, "E", {'E'}},
        KeyEventCase{"CtrlVWithoutText", Qt::Key_V, Qt::ControlModifier, "", {22}},
        KeyEventCase{"CtrlVWithControlText", Qt::Key_V, Qt::ControlModifier, "\x16", {22}},
        KeyEventCase{"CtrlA", Qt::Key_A, Qt::ControlModifier, "", {1}},
        KeyEventCase{"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "", {26}},
        KeyEventCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "", {8}},
        KeyEventCase{"BackspaceWithText", Qt::Key_Backspace, Qt::NoModifier, "\b", {8}},
        KeyEventCase{"Return", Qt::Key_Return, Qt::NoModifier, "\r", {13}},
        KeyEventCase{"Enter", Qt::Key_Enter, Qt::NoModifier, "", {13}},
        KeyEventCase{"Escape", Qt::Key_Escape, Qt::NoModifier, "", {27}},
        KeyEventCase{"Space", Qt::Key_Space, Qt::NoModifier, " ", {32}},
        KeyEventCase{"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", {}},
        KeyEventCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", {}},
        KeyEventCase{"Left", Qt::Key_Left, Qt::NoModifier, "", {}},
        KeyEventCase{"Home", Qt::Key_Home, Qt::NoModifier, "", {}},
        KeyEventCase{"End", Qt::Key_End, Qt::NoModifier, "", {}},
        KeyEventCase{"Latin1", Qt::Key_Eacute, Qt::NoModifier, "é", {0xE9}},
        KeyEventCase{"Chinese", Qt::Key_unknown, Qt::NoModifier, "中", {0x4E2D}},
        KeyEventCase{"BeyondBmp", Qt::Key_unknown, Qt::NoModifier, "\U0001F600", {0x1F600}},
        KeyEventCase{"Compose", Qt::Key_unknown, Qt::NoModifier, "ab", {'a', 'b'}}),
    [](const ::testing::TestParamInfo<KeyEventCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvefit
