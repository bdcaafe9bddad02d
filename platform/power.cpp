#include "platform/power.h"

#include <cmath>
#include <utility>

namespace curvefit {

namespace {

PowerReportHook& ReportHook() {
    static PowerReportHook hook;
    return hook;
}

// Set once the current command has shown its overflow box.
bool overflowReported = false;

void Report(const char* text) {
    PowerReportHook& hook = ReportHook();
    if (hook) hook(text);
}

}  // namespace

PowerReportHook SetPowerReportHook(PowerReportHook hook) {
    return std::exchange(ReportHook(), std::move(hook));
}

void BeginPowerReportCommand() { overflowReported = false; }

Extended Power(double base, double exponent) {
    if (base == 0 && exponent == 0) [[unlikely]] {
        Report("pow: DOMAIN error");
        return 1;
    }
    const Extended result = std::pow(static_cast<Extended>(base), static_cast<Extended>(exponent));
    // Beyond the range of a double: either the extended result itself is
    // infinite although the operands were finite, or it would become
    // infinite when stored.
    const bool beyondDouble =
        std::isinf(result) ? std::isfinite(base) && std::isfinite(exponent)
                           : std::isinf(static_cast<double>(result));
    if (beyondDouble) [[unlikely]] {
        if (!overflowReported) {
            overflowReported = true;
            Report("pow: OVERFLOW error");
        }
        return std::signbit(result) ? -HUGE_VALL : HUGE_VALL;
    }
    return result;
}

}  // namespace curvefit
