// Numbers as people write them in data files and spreadsheets: "1e-3",
// "-.5", "+2", "3.", with a decimal point or a decimal comma. No thousands
// separators, currency signs, percent signs, hexadecimal, "inf" or "nan".
#pragma once

#include <optional>
#include <string_view>

namespace curvefit {

// The value of the whole text, spaces around it allowed: an optional sign
// ("+", "-" or the minus sign U+2212), digits with at most one decimal
// separator and at least one digit, then optionally "e" or "E", an optional
// sign and at least one digit. Nothing when the text is not such a number
// or lies beyond the range of a double (too small reads as zero); then
// beyondRange, when given, tells which of the two it was.
std::optional<double> ReadNumber(std::string_view text, char decimalSeparator, bool* beyondRange = nullptr);

}  // namespace curvefit
