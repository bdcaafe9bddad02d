// Which language the window speaks: the texts as written (the C locale), or
// one of the translations in translations/. The user's locale chooses it,
// and --language overrides the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curvefit {

enum class Language {
    Source,              // the texts as written: C and POSIX
    English,             // English locales, and every locale without a translation of its own
    TraditionalChinese,  // every Chinese locale
};

// The names --language takes: "C", "en", "zh_TW".
std::optional<Language> LanguageNamed(std::string_view name);
std::string LanguageName(Language language);
// "C, en or zh_TW", for a message that lists them.
std::string LanguageNames();

// The language of a locale name as LANG holds it ("zh_TW.UTF-8", "en_GB",
// "de_DE@euro", "C.UTF-8"): the texts as written for C and POSIX (and an
// empty name), Traditional Chinese for any "zh", English for the rest.
Language LanguageOfLocale(std::string_view locale);

// The language of the locale that messages take: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, as the C library does.
Language LanguageOfEnvironment();

}  // namespace curvefit
