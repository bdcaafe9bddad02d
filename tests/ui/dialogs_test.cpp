#include <QMessageBox>
#include <gtest/gtest.h>

#include "platform/qt/file_filter.h"
#include "platform/qt/qt_modal.h"

namespace curvefit {
namespace {

TEST(FileFilter, PatternLettersMatchEitherCase) {
    EXPECT_EQ(CaseBlindPattern("*.TXT"), "*.[Tt][Xx][Tt]");
    EXPECT_EQ(CaseBlindPattern("data?.1"), "[Dd][Aa][Tt][Aa]?.1");
}

TEST(FileFilter, DesignFilterBecomesOneQtFilter) {
    EXPECT_EQ(QtNameFilters("文字檔（*.TXT）|*.TXT"),
              QStringList{"文字檔（*.TXT） (*.[Tt][Xx][Tt])"});
}

TEST(FileFilter, SeveralEntriesAndPatterns) {
    EXPECT_EQ(QtNameFilters("Text|*.txt;*.csv|All|*"),
              (QStringList{"Text (*.[Tt][Xx][Tt] *.[Cc][Ss][Vv])", "All (*)"}));
}

TEST(FileFilter, EntryWithoutPatternMatchesEverything) {
    EXPECT_EQ(QtNameFilters("Anything"), QStringList{"Anything (*)"});
}

TEST(MessageBoxes, CarryCaptionTextAndOneOkButton) {
    const auto box = MakeMessageBox(QMessageBox::NoIcon, "curvefit", "x值重複出現！！");
    EXPECT_EQ(box->windowTitle(), "curvefit");
    EXPECT_EQ(box->text(), "x值重複出現！！");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);  // user text is never markup
}

// A byte of a points file that a box cannot show (a NUL, an escape) is shown
// as \xHH; a TAB stays.
TEST(MessageBoxes, ShowControlCharactersEscaped) {
    const auto box = MakeMessageBox(QMessageBox::Critical, "curvefit",
                                    std::string("'5\0\x1b\t' is not a valid floating point value.", 43));
    EXPECT_EQ(box->text(), "'5\\x00\\x1B\t' is not a valid floating point value.");
}

TEST(MessageBoxes, ExecutableFileNameDropsTheFolder) {
    EXPECT_EQ(ExecutableFileName("/usr/local/bin/curvefit"), "curvefit");
    EXPECT_EQ(ExecutableFileName("curvefit.exe"), "curvefit.exe");
}

}  // namespace
}  // namespace curvefit
