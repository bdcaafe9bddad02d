// The built-in translations: each .qm holds every text of its .ts, the hook
// the code without Qt asks follows the language chosen, and a window made in
// a language shows its captions and messages in it.
#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "dataset/point_file.h"
#include "ols/ols_fit.h"
#include "platform/qt/translation.h"
#include "platform/translate.h"
#include "tests/ui/form_fixture.h"

namespace curvefit::test {
namespace {

using Texts = std::map<std::pair<std::string, std::string>, std::string>;

// (context, source) -> translation, as the .ts in the repository holds them.
Texts TsTexts(const std::string& name) {
    // CURVEFIT_SOURCE_DIR is a string literal joined at compile time with the translations folder,
    // so the .ts is read from the source tree.
    QFile file(QStringLiteral(CURVEFIT_SOURCE_DIR "/translations/") + QString::fromStdString(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    QXmlStreamReader xml(&file);
    Texts texts;
    std::string context, source;
    while (!xml.atEnd()) {
        // Only start tags matter. Each translation is stored under the latest context name and
        // source seen, which in a .ts come before it.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText().toStdString();
        if (xml.name() == QLatin1String("source")) source = xml.readElementText().toStdString();
        if (xml.name() == QLatin1String("translation")) texts[{context, source}] = xml.readElementText().toStdString();
    }
    // A broken .ts fails here, instead of quietly yielding fewer texts.
    EXPECT_FALSE(xml.hasError()) << name << ": " << xml.errorString().toStdString();
    return texts;
}

// The language in use for one test; the texts as written again afterwards.
class InLanguage {
public:
    // The language switches on construction and goes back to Source on destruction, even when a
    // failed assertion returns early.
    explicit InLanguage(Language language) { UseLanguage(language); }
    ~InLanguage() { UseLanguage(Language::Source); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

TEST(BuiltTranslations, EachQmHoldsEveryTextOfItsTs) {
    // Each built translation, found through TranslationResource, must give back every translation
    // of its .ts for the same context and source.
    for (const auto& [language, ts] : {std::pair{Language::English, "curvefit_en.ts"},
                                       std::pair{Language::TraditionalChinese, "curvefit_zh_TW.ts"}}) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(TranslationResource(language)))) << ts;
        const Texts texts = TsTexts(ts);
        // More than 100 entries guards against a parse that finds nothing and so checks nothing.
        EXPECT_GT(texts.size(), 100u) << ts;
        for (const auto& [key, translation] : texts) {
            EXPECT_EQ(translator.translate(key.first.c_str(), key.second.c_str()).toStdString(), translation)
                << ts << ": " << key.first << ": " << key.second;
        }
    }
}

TEST(BuiltTranslations, TheHookFollowsTheLanguage) {
    const std::string tooHigh = kDegreeTooHighMessage;
    // With no language in use, Translate returns the text as given.
    EXPECT_EQ(Translate("Messages", tooHigh), tooHigh);
    {
        InLanguage english(Language::English);
        EXPECT_EQ(Translate("Messages", tooHigh), "The degree must be less than the number of distinct x values.");
        // FillIn puts the argument in place of %1 after translation.
        EXPECT_EQ(FillIn(Translate("Files", "Cannot open file %1"), {"a.txt"}), "Cannot open file a.txt");
        // ListText joins the items with commas and puts "and" before the last one.
        EXPECT_EQ(ListText({"a1", "a2", "a3"}), "a1, a2 and a3");
    }
    {
        InLanguage chinese(Language::TraditionalChinese);
        // The Chinese messages as written; the texts added since in Chinese.
        EXPECT_EQ(Translate("Messages", tooHigh), tooHigh);
        EXPECT_EQ(Translate("LastRun", "no Run yet"), "尚未執行 Run");
        EXPECT_EQ(ListText({"a1", "a2", "a3"}), "a1、a2 及 a3");
        // A text no translation knows stays as it is.
        EXPECT_EQ(Translate("Messages", "x = 1"), "x = 1");
    }
    // Both guards are gone by now, so the source text is back.
    EXPECT_EQ(Translate("LastRun", "no Run yet"), "no Run yet");
}

TEST(BuiltTranslations, TheSourceLanguageInstallsNoTranslator) {
    UseLanguage(Language::Source);
    // No translator is installed, so Qt's own lookup also returns the source text.
    EXPECT_EQ(QCoreApplication::translate("TForm1", "Form1"), QStringLiteral("Form1"));
    EXPECT_EQ(Translate("Messages", kRepeatedXMessage), kRepeatedXMessage);
}

// A window made while a language is in use.
struct WindowTexts {
    std::string Title, File, Spline, Degree, FirstPage, Import;
};

// Gathers the captions that the three form tests compare, read from the form's widgets.
WindowTexts TextsOf(const TForm1& form) {
    return {form.windowTitle().toStdString(),    form.Label1->text().toStdString(),
            form.rbt1->text().toStdString(),      form.Label5->text().toStdString(),
            form.PageControl1->tabText(0).toStdString(), form.ImportButton->text().toStdString()};
}

// A window made, and its commands run, in one language.
template <Language InUse>
class FormIn : public FormTest {
protected:
    // The language is set for the whole suite, before each test's form is made, and put back to
    // Source when the suite ends.
    static void SetUpTestSuite() { UseLanguage(InUse); }
    static void TearDownTestSuite() { UseLanguage(Language::Source); }
};
using SourceForm = FormIn<Language::Source>;
using EnglishForm = FormIn<Language::English>;
using ChineseForm = FormIn<Language::TraditionalChinese>;

TEST_F(SourceForm, ShowsTheCaptionsAsWritten) {
    const WindowTexts texts = TextsOf(*Form);
    EXPECT_EQ(texts.Title, "Form1");
    EXPECT_EQ(texts.File, "Fopen:");
    // The source captions keep their original spellings, such as "Cublic Spline".
    EXPECT_EQ(texts.Spline, "Cublic Spline");
    EXPECT_EQ(texts.Degree, "X ^ t");
    EXPECT_EQ(texts.FirstPage, "Input Page");
    EXPECT_EQ(texts.Import, "Import...");
}

TEST_F(EnglishForm, ShowsEnglishCaptionsAndMessages) {
    const WindowTexts texts = TextsOf(*Form);
    EXPECT_EQ(texts.Title, "curvefit");
    EXPECT_EQ(texts.File, "File:");
    EXPECT_EQ(texts.Spline, "Cubic Spline");
    EXPECT_EQ(texts.Degree, "Degree");
    EXPECT_EQ(texts.FirstPage, "Input Page");
    EXPECT_EQ(texts.Import, "Import...");

    Load(WriteFile("repeated.txt", "1,2\n1,3\n"));
    UseOls();
    Paste(*Form->Edit5, "");
    Run();
    // Both messages show: first the load's repeated-x notice, then the Run's missing-degree one.
    EXPECT_EQ(Modal.Shown, (std::vector<std::string>{"message: An x value occurs more than once.",
                                                     "message: Please enter the degree."}));
}

TEST_F(ChineseForm, ShowsTheAddedTextsInChineseAndTheOriginalOnesAsWritten) {
    const WindowTexts texts = TextsOf(*Form);
    EXPECT_EQ(texts.Title, "Form1");
    EXPECT_EQ(texts.File, "Fopen:");
    EXPECT_EQ(texts.Spline, "Cublic Spline");
    EXPECT_EQ(texts.Degree, "X ^ t");
    EXPECT_EQ(texts.Import, "匯入...");

    Load(WriteFile("repeated.txt", "1,2\n1,3\n"));
    EXPECT_EQ(Modal.Shown, (std::vector<std::string>{"message: x值重複出現！！"}));
    // The report statement quotes the message of the failed load.
    EXPECT_EQ(Form->FitReportTable().Statement, "沒有可報告的擬合：上次載入失敗：x值重複出現！！");
}

}  // namespace
}  // namespace curvefit::test
