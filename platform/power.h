// The math library's power function as the program uses it: a double base,
// the (integer) exponent as a double, the result with a 64-bit significand.
// 0^0 reports "pow: DOMAIN error" and returns 1; a result beyond the range of
// a double reports "pow: OVERFLOW error" and returns an infinity signed as
// the true result. Reports go to one replaceable hook.
#pragma once

#include <functional>
#include <string>

#include "platform/checked_math.h"

namespace curvefit {

using PowerReportHook = std::function<void(const std::string& text)>;

// Replaces the hook; an empty hook drops reports. Returns the previous one.
PowerReportHook SetPowerReportHook(PowerReportHook hook);

// Starts a new user command: the next overflow is reported again. One
// command shows at most one "pow: OVERFLOW error" (a fit with large x could
// otherwise raise thousands of boxes); domain reports are never suppressed.
void BeginPowerReportCommand();

Extended Power(double base, double exponent);

}  // namespace curvefit
