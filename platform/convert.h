// Number <-> text conversions with the program's fixed formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace curvefit {

// The decimal separator used both ways. Starts as the one of the user's
// locale (LC_NUMERIC), read once by InitDecimalSeparatorFromLocale().
char DecimalSeparator();
void SetDecimalSeparator(char separator);
void InitDecimalSeparatorFromLocale();

// General float format: 15 significant digits, trailing zeros dropped, plain
// for decimal exponents -3..15, scientific ("1E-5", "1E15") otherwise;
// "INF", "-INF", "NAN"; zero and negative zero are "0".
std::string FloatToStr(double value);

// Decimal digits with a leading "-" when negative.
std::string IntToStr(std::int32_t value);

// Text to double: leading spaces, optional sign, digits with an optional
// decimal separator (at least a digit or the separator), optional exponent
// ("E"/"e", optional sign, digits; a bare "E" is allowed), trailing spaces.
// Anything else, or a value beyond the range of a double, raises
// EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(const std::string& text);

// A number already in the C form ("-123.45e-6": optional "-", digits with an
// optional "." and more digits, optional "e" with a sign and digits),
// correctly rounded. Too small reads as a denormal or zero; nothing when the
// value lies beyond the range of a double. StrToFloat reads through this.
std::optional<double> CNumberToDouble(const std::string& number);

// Text to 32-bit integer: leading spaces, optional sign, decimal digits or a
// hexadecimal number after "$", "x", "X", "0x" or "0X"; nothing may follow.
// Raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& text);

}  // namespace curvefit
