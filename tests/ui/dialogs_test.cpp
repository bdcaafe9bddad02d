#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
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

TEST(FileFilter, SaveFiltersPutThePatternsAsWrittenFirst) {
    EXPECT_EQ(QtSaveNameFilters("PDF document (*.pdf)|*.pdf|All|*"),
              (QStringList{"PDF document (*.pdf) (*.pdf *.[Pp][Dd][Ff])", "All (*)"}));
}

// Choosing "PDF document" in the save dialog turns the shown name's ending
// into ".pdf" (not ".[Pp][Dd][Ff]"), and the dialog gives back the chosen
// type's ending unless a type's ending was typed.
TEST(SaveDialog, TheChosenTypeGivesTheNameItsEnding) {
    const std::string filter = "PNG image (*.png)|*.png|SVG image (*.svg)|*.svg|PDF document (*.pdf)|*.pdf";
    QTemporaryDir folder;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDirectory(folder.path());
    PrepareSaveDialog(dialog, filter, "Filip-chart.png");
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(types && name);
    const auto choose = [types](int entry) {
        // As a user's choice in the list: both signals.
        types->setCurrentIndex(entry);
        emit types->activated(entry);
        emit types->textActivated(types->itemText(entry));
    };
    struct Case {
        int type;
        QString typed;  // empty: keep what the dialog shows
        QString shown, answer;
    } cases[] = {
        {2, "", "Filip-chart.pdf", "Filip-chart.pdf"},
        {1, "", "Filip-chart.svg", "Filip-chart.svg"},
        {2, "mine", "mine", "mine.pdf"},
        {0, "mine.SVG", "mine.SVG", "mine.SVG"},
        {1, "run.2024", "run.2024", "run.2024.svg"},
    };
    for (const Case& c : cases) {
        if (!c.typed.isEmpty()) name->setText(c.typed);
        choose(c.type);
        if (!c.typed.isEmpty()) name->setText(c.typed);
        EXPECT_EQ(name->text(), c.shown) << c.typed.toStdString();
        const std::string answer = SaveDialogAnswer(dialog, filter);
        EXPECT_EQ(QFileInfo(QString::fromStdString(answer)).fileName(), c.answer) << c.typed.toStdString();
        EXPECT_EQ(QFileInfo(QString::fromStdString(answer)).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
    }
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
