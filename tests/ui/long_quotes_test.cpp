// A box never has to lay out an unreadable amount of text: wherever a
// message quotes what the user typed or chose, a text longer than 256
// characters is quoted as its first 64 followed by "...". Here the picture's
// file name; the boxes' texts and the points file's name: tests/session/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

class LongQuoteTest : public FormTest {};

TEST_F(LongQuoteTest, LongPictureFileNameThatCannotBeWrittenIsQuotedShortened) {
    Form->Button6->click();  // a picture to save
    const std::string path = Scratch.path().toStdString() + "/" + std::string(3000, 'p') + ".png";
    Modal.Answer(path);
    Form->Image1->SavePictureCommand();
    EXPECT_EQ(Modal.Shown, Strings{"error: Cannot create file " + path.substr(0, 64) +
                                   "...: File name too long."});
}

}  // namespace
}  // namespace curvefit::test
