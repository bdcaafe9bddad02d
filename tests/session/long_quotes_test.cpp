// A box never has to lay out an unreadable amount of text: wherever a
// message quotes what the user typed or chose, a text longer than 256
// characters is quoted as its first 64 followed by "...".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session_fixture.h"

namespace curvefit::test {
namespace {

using Strings = std::vector<std::string>;

const std::string kLong = std::string(64, 'q') + std::string(10000, 'w');
const std::string kQuotedLong = std::string(64, 'q') + "...";

class LongQuoteTest : public SessionTest {
protected:
    void LoadTwoPoints() {
        Load(WriteFile("two.txt", "1,2\n3,5\n"));
        ASSERT_TRUE(Modal.Shown.empty());
    }
};

TEST_F(LongQuoteTest, LongSplineInputIsQuotedShortened) {
    LoadTwoPoints();
    Paste(Box::Edit6, kLong);
    EXPECT_EQ(Modal.Shown,
              Strings{"error: '" + kQuotedLong + "' is not a valid floating point value."});
}

TEST_F(LongQuoteTest, LongPolynomialInputIsQuotedShortened) {
    Paste(Box::Edit7, kLong);
    EXPECT_EQ(Modal.Shown,
              Strings{"error: '" + kQuotedLong + "' is not a valid floating point value."});
}

TEST_F(LongQuoteTest, InputOf256CharactersIsQuotedWhole) {
    const std::string limit(256, 'z');
    Paste(Box::Edit7, limit);
    EXPECT_EQ(Modal.Shown, Strings{"error: '" + limit + "' is not a valid floating point value."});
}

TEST_F(LongQuoteTest, LongDegreeIsQuotedShortened) {
    UseOls();
    LoadTwoPoints();
    Paste(Box::Edit5, kLong);
    Run();
    EXPECT_EQ(Modal.Shown, Strings{"error: '" + kQuotedLong + "' is not a valid integer value."});
}

TEST_F(LongQuoteTest, LongChineseTextIsCutBetweenCharacters) {
    // Three bytes a character: 64 bytes would end inside the 22nd.
    std::string chinese;
    for (int i = 0; i < 100; ++i) chinese += "數";
    Paste(Box::Edit7, chinese);
    std::string kept;
    for (int i = 0; i < 21; ++i) kept += "數";
    EXPECT_EQ(Modal.Shown,
              Strings{"error: '" + kept + "...' is not a valid floating point value."});
}

TEST_F(LongQuoteTest, LongFileNameThatCannotBeOpenedIsQuotedShortened) {
    const std::string path = Scratch + "/" + std::string(3000, 'n') + ".txt";
    Load(path);
    EXPECT_EQ(Modal.Shown, Strings{"error: Cannot open file " + path.substr(0, 64) + "..."});
}

}  // namespace
}  // namespace curvefit::test
