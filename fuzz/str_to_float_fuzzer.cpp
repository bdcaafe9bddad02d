// Text to double and back: StrToFloat must accept or reject every text with
// its conversion error, and whatever FloatToStr shows for a finite double
// must read back within the rounding of its 15 digits (but for the largest
// doubles, whose 15-digit text lies beyond the range and is rejected).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "fuzz_check.h"
#include "platform/convert.h"
#include "platform/exception.h"

namespace {

using curvefit::fuzz::Check;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckShownValueReadsBack(double value) {
    const std::string shown = curvefit::FloatToStr(value);
    if (std::isnan(value)) {
        Check(shown == "NAN", "a NaN shows as NAN", shown);
        return;
    }
    if (std::isinf(value)) {
        Check(shown == (value < 0 ? "-INF" : "INF"), "an infinity shows as INF or -INF", shown);
        return;
    }
    // The few largest doubles show as "1.79769313486232E308", above the range
    // of a double: that text is a conversion error like any value beyond it.
    if (shown.find("79769313486232E308") != std::string::npos) {
        bool rejected = false;
        try {
            curvefit::StrToFloat(shown);
        } catch (const curvefit::EConvertError&) {
            rejected = true;
        }
        Check(rejected, "a value beyond the range of a double is rejected", shown);
        return;
    }
    double back = 0;
    try {
        back = curvefit::StrToFloat(shown);
    } catch (const curvefit::EConvertError& error) {
        Check(false, "the text of a finite double reads back", shown + " -> " + error.message());
    }
    // 15 significant digits leave at most half a unit of the 15th digit
    // (below 5e-15 of the value); reading back adds half an ulp.
    const long double v = value;
    const long double difference = std::fabs(static_cast<long double>(back) - v);
    const long double bound = std::fabs(v) * (5e-15L + LDBL_EPSILON) + std::fabs(v) * DBL_EPSILON +
                              static_cast<long double>(std::numeric_limits<double>::denorm_min());
    char detail[128];
    std::snprintf(detail, sizeof detail, "%.17g -> %s -> %.17g", value, shown.c_str(), back);
    Check(difference <= bound, "a shown value reads back within its 15-digit rounding", detail);
    // Below the normal range a double has fewer than 15 digits to keep.
    if (std::fabs(value) >= DBL_MIN)
        Check(curvefit::FloatToStr(back) == shown, "a shown value read back shows the same", detail);
}

void CheckText(const std::string& text) {
    double value = 0;
    try {
        value = curvefit::StrToFloat(text);
    } catch (const curvefit::EConvertError& error) {
        Check(error.message() ==
                  "'" + curvefit::QuoteForMessage(text) + "' is not a valid floating point value",
              "the conversion error quotes the text", error.message());
        Check(error.message().size() <= curvefit::fuzz::kLongestBoxText,
              "the conversion error stays short", error.message().substr(0, 500));
        return;
    }
    Check(std::isfinite(value), "an accepted text is a finite double", text);
    // Spaces around the number change nothing.
    double spaced = 0;
    try {
        spaced = curvefit::StrToFloat("  " + text + " ");
    } catch (const curvefit::EConvertError&) {
        Check(false, "spaces around an accepted text are accepted", text);
    }
    Check(SameBits(spaced, value), "spaces around a number do not change it", text);
    CheckShownValueReadsBack(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double bits = 0;
    if (size >= sizeof bits) std::memcpy(&bits, data, sizeof bits);
    for (const char separator : {'.', ','}) {
        curvefit::SetDecimalSeparator(separator);
        CheckText(text);
        // The same bytes taken as a double reach every corner of the format.
        if (size >= sizeof bits) CheckShownValueReadsBack(bits);
    }
    return 0;
}
