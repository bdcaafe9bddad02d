/*
 * Reads one number from trimmed text by rebuilding it, character by character, as a C-form string.
 * The sign becomes "-" or nothing, with U+2212 read as "-". The caller's decimal separator becomes
 * ".", and an optional exponent is kept. Any stray character or missing digit returns nothing
 * before conversion. Only the rebuilt string reaches CNumberToDouble, and its failure is reported
 * through beyondRange.
 */
#include "dataset/number_text.h"

#include <string>

#include "platform/convert.h"

namespace curvefit {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212 in UTF-8

}  // namespace

std::optional<double> ReadNumber(std::string_view text, char decimalSeparator, bool* beyondRange) {
    if (beyondRange) *beyondRange = false;
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);

    // Rewritten in the C form and read by the conversion "..." uses, so that
    // the same text gives the same double by either door.
    std::string number;
    number.reserve(text.size() + 1);
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (text.starts_with(kMinusSign)) {
        number += '-';
        i = kMinusSign.size();
    } else if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) {
        number += text[i++];
        ++digits;
    }
    // Only the given separator counts: with ',' as the separator, "1.5" stops at the '.' and is
    // then refused as trailing text.
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        // A leading separator gets a zero before it, so ",5" with ',' becomes "0.5".
        number += digits == 0 ? "0." : ".";
        while (i < n && IsDigit(text[i])) {
            number += text[i++];
            ++digits;
        }
    }
    // Digits on both sides count together, so "5," and ",5" pass while "," or a lone "-" are
    // refused.
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        number += 'e';
        if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
        const std::size_t exponentStart = i;
        while (i < n && IsDigit(text[i])) number += text[i++];
        // "1e" or "2e+" is refused rather than read as its mantissa.
        if (i == exponentStart) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    const std::optional<double> value = CNumberToDouble(number);
    if (!value && beyondRange) *beyondRange = true;
    return value;
}

}  // namespace curvefit
