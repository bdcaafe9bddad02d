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

TEST(MessageBoxes, ExecutableFileNameDropsTheFolder) {
    EXPECT_EQ(ExecutableFileName("/usr/local/bin/curvefit"), "curvefit");
    EXPECT_EQ(ExecutableFileName("curvefit.exe"), "curvefit.exe");
}

}  // namespace
}  // namespace curvefit
