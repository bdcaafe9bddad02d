// Selections asked for beyond the text (the batch runner's "select" passes
// any int): the box selects up to its end and stays usable. A length near
// the int range once left the caret outside the text, and Backspace then
// read memory outside it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/qt/edit_box.h"
#include "tests/support/recording_modal.h"
#include "ui/batch/key_events.h"

namespace curvefit {
namespace {

using test::RecordingModal;

class EditSelectionTest : public ::testing::Test {
protected:
    EditSelectionTest() : App("curvefit", Modal), Edit(App, nullptr) { Edit.SetText("hello"); }

    RecordingModal Modal;
    Application App;
    TEdit Edit;
};

TEST_F(EditSelectionTest, LengthPastTheEndSelectsToTheEnd) {
    for (const int length : {2, 3, 100, INT_MAX - 3, INT_MAX}) {
        Edit.SetText("hello");
        Edit.SetSelection(3, length);
        EXPECT_EQ(Edit.SelStart(), 3) << length;
        EXPECT_EQ(Edit.SelLength(), 2) << length;
        SendCharacter(Edit, 8);  // Backspace deletes the selection
        EXPECT_EQ(Edit.Text(), "hel") << length;
    }
}

TEST_F(EditSelectionTest, TypingReplacesASelectionThatRunsPastTheEnd) {
    Edit.SetSelection(1, INT_MAX);
    SendCharacter(Edit, 'a');
    EXPECT_EQ(Edit.Text(), "ha");
    EXPECT_EQ(Edit.SelStart(), 2);
}

TEST_F(EditSelectionTest, StartOutsideTheTextChangesNothing) {
    Edit.SetSelection(1, 2);
    for (const int start : {-1, 6, INT_MAX, INT_MIN}) {
        Edit.SetSelection(start, INT_MAX);
        EXPECT_EQ(Edit.SelStart(), 1) << start;
        EXPECT_EQ(Edit.SelLength(), 2) << start;
    }
    SendCharacter(Edit, 8);
    EXPECT_EQ(Edit.Text(), "hlo");
}

TEST_F(EditSelectionTest, SelectionInAnEmptyBox) {
    Edit.SetText("");
    Edit.SetSelection(0, INT_MAX);
    EXPECT_EQ(Edit.SelStart(), 0);
    EXPECT_EQ(Edit.SelLength(), 0);
    SendCharacter(Edit, 8);
    SendCharacter(Edit, '7');
    EXPECT_EQ(Edit.Text(), "7");
}

}  // namespace
}  // namespace curvefit
