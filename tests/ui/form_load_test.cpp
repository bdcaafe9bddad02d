// Loading a points file through the window: the dialog it asks and what it
// leaves alone. The load itself: tests/session/load_test.cpp.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

class LoadTest : public FormTest {};

TEST_F(LoadTest, DialogAsksForTextFilesWithTheDesignsFilter) {
    LoadCancelled();
    EXPECT_EQ(Modal.Filters, Strings{"文字檔（*.TXT）|*.TXT"});
}

TEST_F(LoadTest, LoadTouchesNeitherTheInputBoxesNorThePage) {
    UseOls();
    Paste(*Form->Edit5, "3");
    Form->PageControl1->SetActivePageIndex(2);
    Load(WriteFile("p.txt", "1,1\n2,2\n"));
    EXPECT_EQ(Form->Edit5->Text(), "3");
    EXPECT_EQ(Form->PageControl1->ActivePageIndex(), 2);
    EXPECT_TRUE(Log.empty());
}

}  // namespace
}  // namespace curvefit::test
