/*
 * Tests the number conversions. FloatToStr shows a double rounded to 15 significant digits, in
 * plain form from 0.0001 up to 15 integer digits and otherwise as a mantissa with an "E" exponent.
 * StrToFloat and StrToInt parse strictly and throw EConvertError quoting the text. Both float
 * directions use one global decimal separator; the fixture forces it to '.' and restores it
 * afterwards, so tests do not depend on each other or on the environment.
 * InitDecimalSeparatorFromLocale takes the separator from the environment's locale without
 * changing the process's numeric locale, and the locale itself never affects parsing or
 * formatting.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/exception.h"

namespace curvefit {
namespace {

// Every test starts with "." and leaves the separator as it found it.
class ConvertTest : public ::testing::Test {
protected:
    // Saves the separator before overriding it, so TearDown can put back whatever an earlier test
    // or the environment left.
    void SetUp() override {
        Saved = DecimalSeparator();
        SetDecimalSeparator('.');
    }
    void TearDown() override { SetDecimalSeparator(Saved); }

private:
    char Saved = '.';
};

struct FloatText {
    double Value;
    const char* Text;
};

TEST_F(ConvertTest, FloatToStrGeneralFormat) {
    // Example from the cases: 999999999999999.9 rounds at 15 digits to 1000000000000000, which has
    // sixteen integer digits, so it becomes "1E15". Trailing mantissa zeros are dropped, the
    // exponent has no plus sign or padding, negative zero shows as "0", and NaN loses its sign.
    const std::vector<FloatText> cases = {
        // The documented examples.
        {2.5, "2.5"},
        {100, "100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {1e15, "1E15"},
        {1.0 / 3.0, "0.333333333333333"},
        // Signs.
        {-2.5, "-2.5"},
        {-100, "-100"},
        {-1.0 / 3.0, "-0.333333333333333"},
        {-0.00001, "-1E-5"},
        {-1e15, "-1E15"},
        {-1.5e-7, "-1.5E-7"},
        // Plain at the small end: exponent -3 is the last plain one.
        {0.001, "0.001"},
        {0.00012345, "0.00012345"},
        {0.000099999, "9.9999E-5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {0.5, "0.5"},
        // Plain at the large end: up to 15 digits before the separator.
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {123456789012345.0, "123456789012345"},
        {123456789012345.67, "123456789012346"},
        {12345678.9, "12345678.9"},
        {1234.5, "1234.5"},
        // Rounding to 15 digits that carries into a new exponent.
        {999999999999999.9, "1E15"},
        {0.000999999999999999999, "0.001"},
        {0.0000999999999999999, "9.99999999999999E-5"},
        {9.999999999999999e-5, "0.0001"},
        {1e16, "1E16"},
        {1.5e16, "1.5E16"},
        {9007199254740992.0, "9.00719925474099E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-123456789012345678.0, "-1.23456789012346E17"},
        {1e100, "1E100"},
        {1e-100, "1E-100"},
        {1.25e-10, "1.25E-10"},
        // Range ends.
        {DBL_MAX, "1.79769313486232E308"},
        {-DBL_MAX, "-1.79769313486232E308"},
        {DBL_MIN, "2.2250738585072E-308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // A denormal carries fewer digits: the double nearest 1e-310 shows
        // as what it is.
        {1e-310, "9.99999999999997E-311"},
        // Specials.
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    // The value is printed in hexfloat on failure, so the exact double is visible.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.Value), c.Text) << "value " << std::hexfloat << c.Value;
}

TEST_F(ConvertTest, FloatToStrUsesTheDecimalSeparator) {
    // The separator replaces the point in both plain and exponent forms, and no separator appears
    // when there are no fraction digits.
    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToStr(2.5), "2,5");
    EXPECT_EQ(FloatToStr(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(FloatToStr(-0.0001), "-0,0001");
    EXPECT_EQ(FloatToStr(1.5e-5), "1,5E-5");
    EXPECT_EQ(FloatToStr(123456789012345678.0), "1,23456789012346E17");
    EXPECT_EQ(FloatToStr(100), "100");
    EXPECT_EQ(FloatToStr(1e-5), "1E-5");
}

// The text must denote the value rounded to 15 significant digits: checked
// against the C library's own rounding over many magnitudes.
TEST_F(ConvertTest, FloatToStrReadsBackAsTheValueRoundedTo15Digits) {
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // The exponents span the denormals up to 1e307. A mantissa below 10 then keeps every product
    // finite, and zeros from underflow are skipped.
    std::uniform_int_distribution<int> exponent(-320, 307);
    for (int i = 0; i < 20000; ++i) {
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 2) value = -value;
        if (!std::isfinite(value) || value == 0) continue;
        char rounded[64];
        // "%.14e" gives one digit plus 14 decimals, that is 15 significant digits rounded by the C
        // library. Both texts must read back as the same double.
        std::snprintf(rounded, sizeof rounded, "%.14e", value);
        const std::string text = FloatToStr(value);
        ASSERT_EQ(StrToFloat(text), std::strtod(rounded, nullptr)) << text << " vs " << rounded;
        // Only an uppercase E may mark the exponent.
        ASSERT_EQ(text.find("e"), std::string::npos) << text;
    }
}

// The largest doubles show as "1.79769313486232E308", which lies above the
// largest double: like every value beyond the range, it is a conversion error.
TEST_F(ConvertTest, TheLargestShownValuesAreBeyondTheRange) {
    for (const double value : {DBL_MAX, -DBL_MAX}) {
        const std::string text = FloatToStr(value);
        ASSERT_NE(text.find("1.79769313486232E308"), std::string::npos) << text;
        // Rounding up to 15 digits takes DBL_MAX past the largest double, so FloatToStr followed
        // by StrToFloat does not round-trip at this extreme.
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    }
    // The double below them shows the 15-digit value below, which reads back.
    EXPECT_EQ(StrToFloat(FloatToStr(1.797693134862315e308)), 1.79769313486231e308);
}

TEST_F(ConvertTest, IntToStr) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-7), "-7");
    EXPECT_EQ(IntToStr(200), "200");
    EXPECT_EQ(IntToStr(2147483647), "2147483647");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

struct TextFloat {
    const char* Text;
    double Value;
};

void ExpectReads(const std::vector<TextFloat>& cases) {
    for (const auto& c : cases) {
        // Starting from NaN, a throwing parse also fails the equality check, because NaN equals
        // nothing.
        double value = std::numeric_limits<double>::quiet_NaN();
        EXPECT_NO_THROW(value = StrToFloat(c.Text)) << '"' << c.Text << '"';
        EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
        // Signs are compared separately because -0.0 == 0.0, and "-0", "-." and "-1e-400" must
        // yield negative zero.
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << '"' << c.Text << '"';
    }
}

void ExpectRejects(const std::vector<std::string>& texts) {
    for (const auto& text : texts)
        EXPECT_THROW(StrToFloat(text), EConvertError) << '"' << text << '"';
}

TEST_F(ConvertTest, StrToFloatAcceptsWithPoint) {
    const double denormMin = std::numeric_limits<double>::denorm_min();
    // Accepted: surrounding spaces, an optional sign, digits missing on one side of the separator
    // or on both (so "." reads 0), an exponent marker without digits (ignored, so "1e" is 1), and
    // exponents with any number of leading zeros. A zero mantissa with a huge exponent is 0, not
    // an error.
    ExpectReads({
        {"0", 0.0},
        {"1", 1.0},
        {"2.5", 2.5},
        {"-2.5", -2.5},
        {"+2.5", 2.5},
        {"   2.5", 2.5},
        {"2.5   ", 2.5},
        {" -2.5 ", -2.5},
        {".", 0.0},
        {"-.", -0.0},
        {"1.", 1.0},
        {".5", 0.5},
        {"-.5", -0.5},
        {"-0", -0.0},
        {"007", 7.0},
        {"1e", 1.0},
        {"1E", 1.0},
        {"1e+", 1.0},
        {"1e-", 1.0},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"1e-3", 0.001},
        {"2.5e+2", 250.0},
        {".e5", 0.0},
        {"+.e", 0.0},
        {"1.5E-5 ", 1.5e-5},
        {"0.1", 0.1},
        {"0.3", 0.3},
        {"123456789012345678", 123456789012345678.0},
        {"0e999999999999999999999", 0.0},
        {"1e0000000000000000000000003", 1000.0},
        // Underflow is silent: a denormal or zero.
        {"1e-310", 1e-310},
        {"4.9406564584124654e-324", denormMin},
        {"2.4703282292062328e-324", denormMin},
        {"2.4703282292062327e-324", 0.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999", 0.0},
        // The largest double and texts that round to it.
        {"1.7976931348623157e308", DBL_MAX},
        {"1.7976931348623158e308", DBL_MAX},
        {"-1.7976931348623157E308", -DBL_MAX},
    });
}

TEST_F(ConvertTest, StrToFloatRoundsCorrectlyToDouble) {
    // 2^53 + 1 is a tie and goes to even; a tiny bit more must round up.
    // Rounding first to a 64-bit significand and then to double would give
    // 2^53 for both.
    ExpectReads({
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.0000000001", 9007199254740994.0},
        {"9007199254740995", 9007199254740996.0},
    });
    // A long text: all its digits count.
    EXPECT_EQ(StrToFloat("0." + std::string(400, '3')), 1.0 / 3.0);
    // The text is 1 - 10^-400, which lies closer to 1.0 than to the double below it.
    EXPECT_EQ(StrToFloat(std::string(400, '9') + "e-400"), 1.0);
}

TEST_F(ConvertTest, StrToFloatRejectsWithPoint) {
    // Whitespace other than the space is rejected, as are group separators, hex, inf and nan. The
    // two-character string with an embedded NUL must fail too, so the full std::string length is
    // parsed, not a C string.
    ExpectRejects({
        "", " ", "   ", "-", "+", "e5", "E", "e", "-e5", "+e", "--1", "+-1", "- 1",
        "1,5", "1.5.5", "1..5", "1e5.5", "1e--5", "1e+-5", "1 .5", "1 e5", "1e 5",
        "1e5 x", "abc", "1x", "x1", "0x10", "$10", "inf", "INF", "nan", "NAN",
        "1_000", "1 000", "\t1", "1\t", "1\n", "\n", std::string("1\0", 2),
        "\xef\xbc\x91",  // a full-width digit
    });
}

TEST_F(ConvertTest, StrToFloatRejectsValuesBeyondDouble) {
    // A value that still lies beyond DBL_MAX after rounding to double is an error, whether written
    // with an exponent or as 400 plain nines.
    ExpectRejects({"1.7976931348623159e308", "1.79769313486232E308", "-1.79769313486232E308",
                   "1.8e308", "1e309", "-1e309", "1e99999999999999999999",
                   "-1E400", std::string(400, '9')});
}

TEST_F(ConvertTest, StrToFloatWithComma) {
    // The separator setting decides alone: with ',' chosen, a point becomes an invalid character.
    SetDecimalSeparator(',');
    ExpectReads({
        {"2,5", 2.5},
        {",5", 0.5},
        {",", 0.0},
        {"1,", 1.0},
        {" -1,25 ", -1.25},
        {"1,5e3", 1500.0},
        {"1,5E-5", 1.5e-5},
        {"2", 2.0},
        {"1e", 1.0},
    });
    // The point is no separator now.
    ExpectRejects({"2.5", ".", ".5", "1.0", "1,2,3", "1,2.3", ",,", ""});
}

TEST_F(ConvertTest, StrToFloatErrorText) {
    try {
        StrToFloat("abc");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        // The message quotes the input in single quotes, unchanged.
        EXPECT_EQ(error.message(), "'abc' is not a valid floating point value");
    }
    try {
        StrToFloat("");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'' is not a valid floating point value");
    }
    // The whole text, spaces included.
    try {
        StrToFloat(" 1,2 ");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "' 1,2 ' is not a valid floating point value");
    }
}

TEST_F(ConvertTest, ErrorTextsQuoteLongTextsShortened) {
    // Shows that a 364-character text is quoted as its first 64 characters plus "...", while a
    // 256-character text is quoted in full.
    const std::string longText = std::string(64, 'a') + std::string(300, 'b');
    try {
        StrToFloat(longText);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(),
                  "'" + std::string(64, 'a') + "...' is not a valid floating point value");
    }
    try {
        StrToInt(longText);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + std::string(64, 'a') + "...' is not a valid integer value");
    }
    const std::string limitText(256, 'z');
    try {
        StrToInt(limitText);
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + limitText + "' is not a valid integer value");
    }
}

struct TextInt {
    const char* Text;
    std::int32_t Value;
};

TEST_F(ConvertTest, StrToIntAccepts) {
    const std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    // Hex is marked by '$', 'x' or '0x' after the optional sign. Hex text is read as the 32 bits
    // of the result, so "$FFFFFFFF" is -1 and a leading minus negates it: "-$FFFFFFFF" is 1. Extra
    // leading zeros are fine as long as the digits fit in 32 bits.
    const std::vector<TextInt> cases = {
        {"0", 0},
        {"-0", 0},
        {"123", 123},
        {"-123", -123},
        {"+123", 123},
        {"   42", 42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", minInt},
        {"$10", 16},
        {"$ff", 255},
        {"$FF", 255},
        {"x1A", 26},
        {"X1a", 26},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"+$10", 16},
        {" -0x10", -16},
        {"-x10", -16},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", minInt},
        {"$FFFFFFFF", -1},
        {"-$FFFFFFFF", 1},
        {"$000000001", 1},
        {"0x00000000FFFFFFFE", -2},
    };
    for (const auto& c : cases) {
        std::optional<std::int32_t> value;
        EXPECT_NO_THROW(value = StrToInt(c.Text)) << '"' << c.Text << '"';
        EXPECT_EQ(value, c.Value) << '"' << c.Text << '"';
    }
}

TEST_F(ConvertTest, StrToIntRejects) {
    // Unlike StrToFloat, StrToInt rejects trailing spaces. It also rejects a sign placed after the
    // hex prefix, a decimal value outside int32, and hex digits beyond 32 bits.
    const std::vector<std::string> texts = {
        "", " ", "-", "+", "$", "x", "0x", "-$", "$-1", "0x-1", "- 1", "--1",
        "2147483648", "-2147483649", "4294967296", "99999999999999999999",
        "$100000000", "0x1FFFFFFFF",
        "42 ", "4 2", "\t1", "1\t", "1.0", "1,0", "1e3", "$G", "0xG", "$ 1", "abc", "12a",
        "0b1", "00x1", std::string("1\0", 2),
    };
    for (const auto& text : texts)
        EXPECT_THROW(StrToInt(text), EConvertError) << '"' << text << '"';
}

TEST_F(ConvertTest, StrToIntErrorText) {
    try {
        StrToInt("42 ");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'42 ' is not a valid integer value");
    }
    try {
        StrToInt("");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'' is not a valid integer value");
    }
}

// Runs the locale initialisation with LC_ALL set to name and restores the
// environment afterwards.
void InitWithLcAll(const char* name) {
    // The old value is copied before setenv, which can overwrite the storage getenv returned.
    const char* old = std::getenv("LC_ALL");
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LC_ALL", name, 1);
    InitDecimalSeparatorFromLocale();
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(ConvertTest, DecimalSeparatorFromTheEnvironment) {
    // The global numeric locale is compared before and after, showing that initialisation reads
    // the environment without switching the process locale.
    const std::string globalBefore = std::setlocale(LC_NUMERIC, nullptr);

    SetDecimalSeparator(',');
    InitWithLcAll("C");
    EXPECT_EQ(DecimalSeparator(), '.');

    // A locale that is not installed leaves the separator alone.
    SetDecimalSeparator(',');
    // An unknown locale name leaves the separator that was already set.
    InitWithLcAll("xx_NOWHERE.UTF-8");
    EXPECT_EQ(DecimalSeparator(), ',');

    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalBefore);
}

TEST_F(ConvertTest, DecimalSeparatorFromACommaLocale) {
    const char* commaLocale = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE"}) {
        // newlocale probes whether the locale is installed without touching the global locale. The
        // test is skipped when none of the candidates exist.
        if (locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr))) {
            freelocale(probe);
            commaLocale = name;
            break;
        }
    }
    if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string globalBefore = std::setlocale(LC_NUMERIC, nullptr);
    InitWithLcAll(commaLocale);
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalBefore);

    // The process locale (which the toolkit sets from the environment) does
    // not decide how numbers are read or shown: only the separator setting.
    SetDecimalSeparator('.');
    // Switches the process locale to the comma locale on purpose and restores it with the saved
    // name once the checks are done.
    const std::string allBefore = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, commaLocale), nullptr);
    EXPECT_EQ(StrToFloat("2.5"), 2.5);
    EXPECT_EQ(FloatToStr(2.5), "2.5");
    std::setlocale(LC_ALL, allBefore.c_str());
}

}  // namespace
}  // namespace curvefit
