// The program's texts in the user's language, without Qt. The texts are
// written in the source as the window shows them under the C locale; the Qt
// layer sets a hook at start-up that looks each one up in the translation
// of the user's language (translations/), and without it every text is
// shown as written.
//
// A text to translate is a string literal in a call of Translate (or
// TranslatableText, for a constant translated where it is shown):
// scripts/update-translations.sh finds them there, as Qt's lupdate finds
// QCoreApplication::translate, and writes them into translations/*.ts. A
// message with values in it is one template with %1, %2, ... filled in by
// FillIn after the lookup, so a translator sees the whole sentence and may
// move the values.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace curvefit {

// Looks up sourceText in context; gives the translation, or the source text
// itself when there is none. Both are UTF-8.
using TranslateHook = std::string (*)(const char* context, const char* sourceText);

// nullptr (the default) shows every text as written.
void SetTranslateHook(TranslateHook hook);
// Whether a translation is in use (a hook is set).
bool Translating();

// The text in the user's language. context and sourceText are string
// literals at every call that is to be translated; a variable is looked up
// only if it holds a text marked with TranslatableText in that context.
std::string Translate(const char* context, const char* sourceText);
inline std::string Translate(const char* context, const std::string& sourceText) {
    return Translate(context, sourceText.c_str());
}

// Marks a literal for translation and gives it unchanged: for a constant that
// is made before the hook is set and translated with Translate where it is
// shown.
constexpr const char* TranslatableText(const char* /*context*/, const char* sourceText) { return sourceText; }

// The template with "%1" .. "%9" replaced by the arguments (the first, ...).
// One pass from left to right: a "%" followed by anything else, or by a
// number without an argument, stays as it is, and an argument's own "%1" is
// not replaced again.
std::string FillIn(std::string_view templateText, std::initializer_list<std::string_view> arguments);

// The items as one phrase: "a", "a and b", "a, b and c" (each joint a
// template of its own, so that a language joins them its way).
std::string ListText(const std::vector<std::string>& items);

}  // namespace curvefit
