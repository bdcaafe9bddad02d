/*
 * Maps between language names, Language values and locale names through one table of name and
 * value pairs, and picks the language from the environment's locale variables.
 */
#include "platform/language.h"

#include <cstdlib>

namespace curvefit {

namespace {

struct NamedLanguage {
    std::string_view Name;
    Language Value;
};

// The table's order is the order LanguageNames lists the names in; each value appears once, so
// LanguageName finds one name per value.
constexpr NamedLanguage kLanguages[] = {
    {"C", Language::Source},
    {"en", Language::English},
    {"zh_TW", Language::TraditionalChinese},
};

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
    for (const NamedLanguage& language : kLanguages)
        if (language.Name == name) return language.Value;
    return std::nullopt;
}

std::string LanguageName(Language language) {
    for (const NamedLanguage& named : kLanguages)
        if (named.Value == language) return std::string(named.Name);
    // Only a value missing from the table reaches this, and it gets the name of the source texts.
    return "C";
}

std::string LanguageNames() {
    std::string names;
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        // The separator goes before each name after the first: ", " except " or " before the last,
        // so three names give "C, en or zh_TW".
        if (i > 0) names += i + 1 == std::size(kLanguages) ? " or " : ", ";
        names += kLanguages[i].Name;
    }
    return names;
}

Language LanguageOfLocale(std::string_view locale) {
    // "language[_territory][.codeset][@modifier]"
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // The language is the part before the first "_", "." or "@": "zh_TW.UTF-8" gives "zh",
    // "C.UTF-8" gives "C", and a name starting with one of them gives empty.
    if (language.empty() || language == "C" || language == "POSIX") return Language::Source;
    if (language == "zh") return Language::TraditionalChinese;
    return Language::English;
}

Language LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty value counts as unset; the first set variable decides even when it names no
        // translated language.
        if (value && *value) return LanguageOfLocale(value);
    }
    return Language::Source;
}

}  // namespace curvefit
