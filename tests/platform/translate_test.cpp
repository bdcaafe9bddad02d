// The translation hook of the code without Qt, the templates it fills in, the
// lists it joins, and which language a locale or a --language name chooses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/exception.h"
#include "platform/language.h"
#include "platform/translate.h"

namespace curvefit {
namespace {

TEST(FillIn, ReplacesEachNumberedValueOnceFromLeftToRight) {
    struct Case {
        const char* Template;
        std::initializer_list<std::string_view> Values;
        const char* Expected;
    };
    const Case cases[] = {
        {"Line %1, %2 is empty", {"3", "column 2"}, "Line 3, column 2 is empty"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        // A value's own "%1" is not filled in again.
        {"'%1' is not a number", {"%1%2"}, "'%1%2' is not a number"},
        // A number without a value, "%" before anything else and at the end stay.
        {"%1 of %3", {"a", "b"}, "a of %3"},
        {"100% %x %0 %", {"a"}, "100% %x %0 %"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FillIn(c.Template, c.Values), c.Expected) << c.Template;
}

TEST(ListText, JoinsAsASentenceDoes) {
    EXPECT_EQ(ListText({}), "");
    EXPECT_EQ(ListText({"a1"}), "a1");
    EXPECT_EQ(ListText({"a1", "a4"}), "a1 and a4");
    EXPECT_EQ(ListText({"a1", "a4", "a5", "a7"}), "a1, a4, a5 and a7");
}

// A hook that marks what it was asked, to see who asks it.
std::string Marked(const char* context, const char* text) { return std::string(context) + "|" + text; }

class WithHook : public ::testing::Test {
protected:
    ~WithHook() override { SetTranslateHook(nullptr); }
};

TEST_F(WithHook, TranslateAsksTheHookAndWithoutOneGivesTheText) {
    EXPECT_FALSE(Translating());
    EXPECT_EQ(Translate("Files", "Cannot open file %1"), "Cannot open file %1");
    SetTranslateHook(&Marked);
    EXPECT_TRUE(Translating());
    EXPECT_EQ(Translate("Files", "Cannot open file %1"), "Files|Cannot open file %1");
    // A constant marked with TranslatableText is the text itself until shown.
    EXPECT_STREQ(TranslatableText("Messages", "x"), "x");
    // Each joint is a template of its own.
    EXPECT_EQ(ListText({"a", "b", "c"}), "Lists|Lists|a, b and c");
    // The platform's errors are translated when raised.
    EXPECT_EQ(EZeroDivide().message(), "Arithmetic|Floating point division by zero");
}

TEST_F(WithHook, TheErrorBoxAddsNoFullStopAfterAChineseOneOnlyWhileTranslating) {
    const std::string chinese = "檔案沒有資料點。";
    EXPECT_EQ(ErrorBoxText(chinese), chinese + ".");  // the texts as written: the rule as it always was
    EXPECT_EQ(ErrorBoxText("abc"), "abc.");
    SetTranslateHook(&Marked);
    EXPECT_EQ(ErrorBoxText(chinese), chinese);
    EXPECT_EQ(ErrorBoxText("檔案）"), "檔案）.");
    EXPECT_EQ(ErrorBoxText("abc"), "abc.");
    EXPECT_EQ(ErrorBoxText("abc."), "abc.");
}

TEST(Language, OfTheLocaleName) {
    struct Case {
        const char* Locale;
        Language Expected;
    };
    const Case cases[] = {
        {"", Language::Source},          {"C", Language::Source},
        {"C.UTF-8", Language::Source},   {"C.utf8", Language::Source},
        {"POSIX", Language::Source},     {"zh_TW.UTF-8", Language::TraditionalChinese},
        {"zh_CN.GB2312", Language::TraditionalChinese}, {"zh_HK", Language::TraditionalChinese},
        {"zh", Language::TraditionalChinese},           {"en_US.UTF-8", Language::English},
        {"en", Language::English},       {"de_DE@euro", Language::English},
        {"ja_JP.UTF-8", Language::English}, {"zu_ZA", Language::English},
        {"Chinese", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.Locale), c.Expected) << c.Locale;
}

TEST(Language, OfTheEnvironmentTakesTheFirstSetOfLcAllLcMessagesLang) {
    struct Case {
        const char* LcAll;
        const char* LcMessages;
        const char* Lang;
        Language Expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Language::Source},
        {nullptr, nullptr, "zh_TW.UTF-8", Language::TraditionalChinese},
        {nullptr, "en_GB.UTF-8", "zh_TW.UTF-8", Language::English},
        {"C.UTF-8", "en_GB.UTF-8", "zh_TW.UTF-8", Language::Source},
        {"", "", "en_US.UTF-8", Language::English},  // set but empty counts as not set
        {"zh_TW.UTF-8", nullptr, "C", Language::TraditionalChinese},
    };
    auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    for (const Case& c : cases) {
        set("LC_ALL", c.LcAll);
        set("LC_MESSAGES", c.LcMessages);
        set("LANG", c.Lang);
        EXPECT_EQ(LanguageOfEnvironment(), c.Expected)
            << (c.LcAll ? c.LcAll : "-") << " " << (c.LcMessages ? c.LcMessages : "-") << " " << (c.Lang ? c.Lang : "-");
    }
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANG");
}

TEST(Language, NamesTakenByTheOption) {
    EXPECT_EQ(LanguageNamed("C"), Language::Source);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    EXPECT_EQ(LanguageNamed("zh_TW"), Language::TraditionalChinese);
    for (const char* unknown : {"", "c", "EN", "en_US", "zh", "zh_CN", "POSIX", "fr"})
        EXPECT_EQ(LanguageNamed(unknown), std::nullopt) << unknown;
    EXPECT_EQ(LanguageNames(), "C, en or zh_TW");
    for (const Language language : {Language::Source, Language::English, Language::TraditionalChinese})
        EXPECT_EQ(LanguageNamed(LanguageName(language)), language);
}

}  // namespace
}  // namespace curvefit
