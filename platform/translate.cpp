#include "platform/translate.h"


namespace curvefit {

namespace {

TranslateHook Hook = nullptr;

}  // namespace

void SetTranslateHook(TranslateHook hook) { Hook = hook; }

bool Translating() { return Hook != nullptr; }

std::string Translate(const char* context, const char* sourceText) {
    return Hook ? Hook(context, sourceText) : std::string(sourceText);
}

std::string FillIn(std::string_view templateText, std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> values(arguments);
    std::string text;
    text.reserve(templateText.size());
    for (std::size_t i = 0; i < templateText.size(); ++i) {
        const char c = templateText[i];
        if (c == '%' && i + 1 < templateText.size()) {
            const char digit = templateText[i + 1];
            if (digit >= '1' && digit <= '9' && static_cast<std::size_t>(digit - '1') < values.size()) {
                text += values[static_cast<std::size_t>(digit - '1')];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string ListText(const std::vector<std::string>& items) {
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i == 0)
            list = items[i];
        else if (i + 1 == items.size())
            //: Adds the last item to a list: "a1, a4" and "a5" give "a1, a4 and a5".
            list = FillIn(Translate("Lists", "%1 and %2"), {list, items[i]});
        else
            //: Adds an item that is not the last to a list: "a1" and "a4" give "a1, a4".
            list = FillIn(Translate("Lists", "%1, %2"), {list, items[i]});
    }
    return list;
}

}  // namespace curvefit
