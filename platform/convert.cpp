#include "platform/convert.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

#include "platform/exception.h"
#include "platform/translate.h"

namespace curvefit {

namespace {

char Separator = '.';

// Significant digits of the general float format.
constexpr int Precision = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void RaiseNotAFloat(const std::string& text) {
    throw EConvertError(FillIn(Translate("Conversion", "'%1' is not a valid floating point value"), {QuoteForMessage(text)}));
}

[[noreturn]] void RaiseNotAnInteger(const std::string& text) {
    throw EConvertError(FillIn(Translate("Conversion", "'%1' is not a valid integer value"), {QuoteForMessage(text)}));
}

// The "C" locale for strtod_l: the process locale belongs to the toolkit
// (QApplication sets it from the environment) and must not decide how a
// number is read.
locale_t ClassicLocale() {
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

// Digits d1..dk (no trailing zeros) and exponent e with |value| = 0.d1..dk * 10^e,
// rounded correctly to 15 significant digits. value is finite and not zero.
void DecimalDigits(double value, std::string& digits, int& exponent) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, Precision - 1);
    // buffer holds "d.dddddddddddddde[+-]x..."
    const char* p = buffer;
    const char* end = result.ptr;
    digits.clear();
    for (; p != end && *p != 'e'; ++p)
        if (IsDigit(*p)) digits += *p;
    int exp10 = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exp10);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent = exp10 + 1;
}

}  // namespace

char DecimalSeparator() { return Separator; }

void SetDecimalSeparator(char separator) { Separator = separator; }

void InitDecimalSeparatorFromLocale() {
    // A private locale object from the environment: the global locale stays
    // as it is.
    const locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) return;  // unknown locale name: keep the default
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    // A separator of more than one byte cannot be typed as one character
    // here; such a locale keeps ".".
    if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') Separator = radix[0];
    freelocale(user);
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    std::string digits;
    int e = 0;
    DecimalDigits(value, digits, e);
    const int k = static_cast<int>(digits.size());

    std::string text;
    if (value < 0) text += '-';
    if (e >= -3 && e <= Precision) {
        if (e >= 1) {
            if (k <= e) {
                text += digits;
                text.append(static_cast<std::size_t>(e - k), '0');
            } else {
                text.append(digits, 0, static_cast<std::size_t>(e));
                text += Separator;
                text.append(digits, static_cast<std::size_t>(e), std::string::npos);
            }
        } else {
            text += '0';
            text += Separator;
            text.append(static_cast<std::size_t>(-e), '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (k > 1) {
            text += Separator;
            text.append(digits, 1, std::string::npos);
        }
        text += 'E';
        text += std::to_string(e - 1);
    }
    return text;
}

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

double StrToFloat(const std::string& text) {
    const char separator = Separator;
    const std::size_t n = text.size();
    std::size_t i = 0;

    // The number is rewritten in the "C" form ("-123.45e-6") and read by a
    // correctly rounding conversion.
    std::string number;
    while (i < n && text[i] == ' ') ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    const std::size_t intEnd = i;
    bool hasSeparator = false;
    if (i < n && text[i] == separator) {
        hasSeparator = true;
        ++i;
    }
    const std::size_t fracStart = i;
    while (hasSeparator && i < n && IsDigit(text[i])) ++i;
    const std::size_t fracEnd = i;
    if (intStart == intEnd && fracStart == fracEnd && !hasSeparator) RaiseNotAFloat(text);

    if (intStart == intEnd)
        number += '0';
    else
        number.append(text, intStart, intEnd - intStart);
    if (fracStart != fracEnd) {
        number += '.';
        number.append(text, fracStart, fracEnd - fracStart);
    }

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        char expSign = '+';
        if (i < n && (text[i] == '+' || text[i] == '-')) expSign = text[i++];
        const std::size_t expStart = i;
        while (i < n && IsDigit(text[i])) ++i;
        // An exponent without digits counts as none ("1e" reads 1).
        if (i != expStart) {
            number += 'e';
            number += expSign;
            number.append(text, expStart, i - expStart);
        }
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) RaiseNotAFloat(text);

    const std::optional<double> value = CNumberToDouble(number);
    if (!value) RaiseNotAFloat(text);
    return *value;
}

std::optional<double> CNumberToDouble(const std::string& number) {
    if (number.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = strtod_l(number.c_str(), &end, ClassicLocale());
    // Too small underflows quietly to a denormal or zero; too large is no
    // double at all.
    if (end != number.c_str() + number.size() || std::isinf(value)) return std::nullopt;
    return value;
}

std::int32_t StrToInt(const std::string& text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hex = false;
    if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == n) RaiseNotAnInteger(text);

    std::uint32_t magnitude = 0;
    if (hex) {
        // Up to 32 bits; the bit pattern is the signed value ("$FFFFFFFF" is -1).
        for (; i < n; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || magnitude > 0x0FFFFFFFu) RaiseNotAnInteger(text);
            magnitude = (magnitude << 4) | static_cast<std::uint32_t>(digit);
        }
        if (negative) magnitude = 0u - magnitude;
        return static_cast<std::int32_t>(magnitude);
    }

    const std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    for (; i < n; ++i) {
        if (!IsDigit(text[i])) RaiseNotAnInteger(text);
        const auto digit = static_cast<std::uint32_t>(text[i] - '0');
        if (magnitude > (limit - digit) / 10) RaiseNotAnInteger(text);
        magnitude = magnitude * 10 + digit;
    }
    if (negative) return static_cast<std::int32_t>(0u - magnitude);
    return static_cast<std::int32_t>(magnitude);
}

}  // namespace curvefit
