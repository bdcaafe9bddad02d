#include "platform/power.h"

#include <utility>
#include "platform/translate.h"

namespace curvefit {

namespace {

PowerReportHook& ReportHook() {
    static PowerReportHook hook;
    return hook;
}

// Set once the current command has shown its overflow box.
bool overflowReported = false;

void Report(const std::string& text) {
    PowerReportHook& hook = ReportHook();
    if (hook) hook(text);
}

bool IsRepeatedExponent(double exponent) {
    return exponent >= 0 && exponent <= kMaxRepeatedExponent && exponent == std::trunc(exponent);
}

// The value returned for a computed power.
Extended Classified(bool finiteOperands, Extended result) {
    // Beyond the range of a double: either the extended result itself is
    // infinite although the operands were finite, or it would become
    // infinite when stored.
    const bool beyondDouble =
        std::isinf(result) ? finiteOperands : std::isinf(static_cast<double>(result));
    if (beyondDouble) [[unlikely]] {
        if (!overflowReported) {
            overflowReported = true;
            Report(Translate("Arithmetic", "pow: OVERFLOW error"));
        }
        return std::signbit(result) ? -HUGE_VALL : HUGE_VALL;
    }
    return result;
}

}  // namespace

PowerReportHook SetPowerReportHook(PowerReportHook hook) {
    return std::exchange(ReportHook(), std::move(hook));
}

void BeginPowerReportCommand() { overflowReported = false; }

Extended Power(double base, double exponent) {
    // x^0 is 1 for every x, 0 included, without a report: the fit counts
    // its points with it, and nothing has failed. Every checked computation
    // takes x^0 from this function, and the power sequence gives the same.
    const Extended result = IsRepeatedExponent(exponent)
                                ? RunningPowers::Nth(base, static_cast<int>(exponent))
                                : std::pow(static_cast<Extended>(base), static_cast<Extended>(exponent));
    return Classified(std::isfinite(base) && std::isfinite(exponent), result);
}

Extended PowerSequence::BeyondDouble(Extended power) const {
    return Classified(std::isfinite(powers_.Base()), power);
}

}  // namespace curvefit
