// Text to 32-bit integer: every text is accepted or rejected with its
// conversion error; accepted decimal texts agree with a wide conversion, and
// IntToStr reads back unchanged.
#include <cctype>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "platform/convert.h"
#include "platform/exception.h"

namespace {

using curvefit::fuzz::Check;

// The value of "[spaces][sign]digits" when the text has that shape and the
// digits fit 64 bits after leading zeros; false otherwise.
bool PlainDecimal(const std::string& text, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    while (i + 1 < text.size() && text[i] == '0') ++i;
    if (text.size() - i > 18) return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        magnitude = magnitude * 10 + (text[i] - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    long long expected = 0;
    const bool decimal = PlainDecimal(text, expected);
    const bool fits = decimal && expected >= INT32_MIN && expected <= INT32_MAX;
    try {
        const std::int32_t value = curvefit::StrToInt(text);
        if (decimal) Check(fits && value == expected, "a decimal text reads as its value", text);
        Check(curvefit::StrToInt(curvefit::IntToStr(value)) == value, "IntToStr reads back", text);
    } catch (const curvefit::EConvertError& error) {
        Check(!fits, "a decimal text within 32 bits is accepted", text);
        Check(error.message() == "'" + curvefit::QuoteForMessage(text) + "' is not a valid integer value",
              "the conversion error quotes the text", error.message());
        Check(error.message().size() <= curvefit::fuzz::kLongestBoxText,
              "the conversion error stays short", error.message().substr(0, 500));
    }
    return 0;
}
