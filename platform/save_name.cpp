/*
 * Works out the name a save dialog gives back, from its filter text and the chosen type.
 * FilterEndings splits the filter at '|' into alternating label and pattern parts and keeps each
 * pattern's plain ending. EndingOf and EntryWithEnding decide whether a name already ends like one
 * of the types. NameForChosenType and SavedName use that to swap in or add the chosen ending.
 */
#include "platform/save_name.h"

#include <algorithm>
#include <cctype>

namespace curvefit {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Where the last path component's ending starts (after its dot), or npos.
std::size_t EndingStart(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t component = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = name.find_last_of('.');
    // A dot at the start of the last component (".rc") is no ending. Neither is a dot in an
    // earlier directory: for "a.b/c" the dot is at 1 and the component starts at 4, so npos.
    if (dot == std::string::npos || dot <= component) return std::string::npos;
    return dot + 1;
}

}  // namespace

std::vector<std::string> FilterEndings(const std::string& filter) {
    std::vector<std::string> endings;
    std::size_t at = 0;
    // Parts alternate label and pattern, starting with a label: "PNG (*.png)|*.png|All|*" gives
    // "png", then "" for "*".
    for (bool pattern = false;; pattern = !pattern) {
        const std::size_t bar = filter.find('|', at);
        const std::string part = filter.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        if (pattern) {
            const std::string first = part.substr(0, part.find(';'));
            // Only the first ';'-separated pattern counts, and after "*." it must hold no
            // wildcard; "*.*" fails because '*' sits at position 2.
            const bool plain = first.rfind("*.", 0) == 0 && first.size() > 2 &&
                               first.find_first_of("*?[", 2) == std::string::npos;
            endings.push_back(plain ? first.substr(2) : std::string());
        }
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return endings;
}

std::optional<std::size_t> EntryWithEnding(const std::vector<std::string>& endings, const std::string& ending) {
    if (ending.empty()) return std::nullopt;
    for (std::size_t i = 0; i < endings.size(); ++i)
        if (SameIgnoringCase(endings[i], ending)) return i;
    return std::nullopt;
}

std::string EndingOf(const std::string& name) {
    const std::size_t start = EndingStart(name);
    return start == std::string::npos ? std::string() : name.substr(start);
}

std::string NameForChosenType(const std::vector<std::string>& endings, std::size_t chosen, const std::string& name) {
    if (chosen >= endings.size() || endings[chosen].empty()) return name;
    // A name whose ending belongs to none of the types, such as "run.2024", is left whole.
    if (!EntryWithEnding(endings, EndingOf(name))) return name;
    return name.substr(0, EndingStart(name)) + endings[chosen];
}

std::string SavedName(const std::vector<std::string>& endings, std::size_t chosen, const std::string& typed) {
    if (chosen >= endings.size() || endings[chosen].empty() || EntryWithEnding(endings, EndingOf(typed)))
        return typed;
    // "run." has its ending start equal to its size, so no second dot is added and it becomes
    // "run.pdf".
    const bool endsInDot = !typed.empty() && typed.back() == '.' && EndingStart(typed) == typed.size();
    return typed + (endsInDot ? "" : ".") + endings[chosen];
}

}  // namespace curvefit
