#include "platform/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/arithmetic.h"

namespace curvefit {
namespace {

// Records the reports of every test and restores the previous hook after it.
class PowerTest : public testing::Test {
protected:
    void SetUp() override {
        previous = SetPowerReportHook([this](const std::string& text) { reports.push_back(text); });
        BeginPowerReportCommand();
    }
    void TearDown() override { SetPowerReportHook(previous); }

    std::vector<std::string> reports;
    PowerReportHook previous;
};

const std::string kOverflow = "pow: OVERFLOW error";
using Reports = std::vector<std::string>;

// x^0 is 1 for every x, and 0^0 is no failure: nothing is reported.
TEST_F(PowerTest, ZeroToTheZeroIsOneWithoutAReport) {
    EXPECT_EQ(Power(0.0, 0.0), 1.0L);
    EXPECT_EQ(Power(-0.0, 0.0), 1.0L);
    EXPECT_TRUE(reports.empty());
}

struct ExactPower {
    double base, exponent;
    long double expected;
};

class ExactPowerTest : public PowerTest, public testing::WithParamInterface<ExactPower> {};

TEST_P(ExactPowerTest, IsExactAndSilent) {
    const auto& p = GetParam();
    const Extended result = Power(p.base, p.exponent);
    EXPECT_EQ(result, p.expected) << p.base << " ^ " << p.exponent;
    EXPECT_EQ(std::signbit(result), std::signbit(p.expected));
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactPowerTest,
    testing::Values(ExactPower{-2, 3, -8}, ExactPower{-2, 2, 4}, ExactPower{-3, 5, -243},
                    ExactPower{2.5, 2, 6.25}, ExactPower{0, 1, 0}, ExactPower{0, 2, 0},
                    ExactPower{0, 3, 0}, ExactPower{-5, 0, 1}, ExactPower{1e300, 0, 1},
                    ExactPower{7, 1, 7},
                    // 3^40 needs 64 bits: the result is not rounded to double.
                    ExactPower{3, 40, static_cast<long double>(12157665459056928801ULL)},
                    // Below the double range only underflows, silently.
                    ExactPower{1e-200, 2, static_cast<long double>(1e-200) * static_cast<long double>(1e-200)}));

TEST_F(PowerTest, ThreeToTheFortyIsNotADouble) {
    const Extended result = Power(3, 40);
    EXPECT_NE(result, static_cast<long double>(static_cast<double>(result)));
}

TEST_F(PowerTest, BeyondTheDoubleRangeGivesASignedInfinity) {
    EXPECT_EQ(Power(1e200, 2), HUGE_VALL);    // 1e400: finite in extended
    EXPECT_EQ(Power(-1e200, 3), -HUGE_VALL);  // -1e600
    EXPECT_EQ(Power(-1e200, 2), HUGE_VALL);
    EXPECT_EQ(Power(1e300, 20), HUGE_VALL);   // beyond extended as well
    EXPECT_EQ(Power(-1e300, 21), -HUGE_VALL);
    EXPECT_EQ(Power(std::numeric_limits<double>::max(), 1), std::numeric_limits<double>::max());
}

TEST_F(PowerTest, OverflowIsReportedOncePerCommand) {
    Power(1e200, 2);
    EXPECT_EQ(reports, Reports{kOverflow});
    Power(-1e200, 3);
    Power(1e300, 20);
    EXPECT_EQ(reports, Reports{kOverflow});

    BeginPowerReportCommand();
    Power(1e200, 2);
    EXPECT_EQ(reports, (Reports{kOverflow, kOverflow}));
}

TEST_F(PowerTest, InfiniteOperandIsNoOverflow) {
    EXPECT_EQ(Power(HUGE_VAL, 2), HUGE_VALL);
    EXPECT_TRUE(reports.empty());
}

TEST_F(PowerTest, AnEmptyHookDropsReportsAndSettingReturnsThePreviousHook) {
    PowerReportHook recorder = SetPowerReportHook({});
    EXPECT_EQ(Power(0, 0), 1.0L);
    EXPECT_EQ(Power(1e200, 2), HUGE_VALL);
    ASSERT_TRUE(recorder);
    recorder("direct");
    EXPECT_EQ(reports, Reports{"direct"});
    // The dropped overflow still counted for this command.
    SetPowerReportHook(recorder);
    Power(1e200, 2);
    EXPECT_EQ(reports, Reports{"direct"});
}

TEST_F(PowerTest, OtherExponentsGoToTheLibraryPower) {
    const struct {
        double base, exponent;
    } cases[] = {
        {2, -3}, {-2, -3}, {4, 0.5}, {2, 0.5}, {1.0001, 5000}, {-1.001, 4097}, {10, -0.25},
    };
    for (const auto& c : cases) {
        const Extended expected = std::pow(static_cast<Extended>(c.base), static_cast<Extended>(c.exponent));
        EXPECT_EQ(Power(c.base, c.exponent), expected) << c.base << " ^ " << c.exponent;
    }
    EXPECT_EQ(Power(2, -3), 0.125L);
    EXPECT_EQ(Power(-2, -3), -0.125L);
    EXPECT_TRUE(reports.empty());
    // Beyond the double range (though not the extended one) past the
    // repeated range as well, signed as the true result.
    EXPECT_EQ(Power(2, 5000), HUGE_VALL);
    EXPECT_EQ(Power(-2, 5001), -HUGE_VALL);
    EXPECT_EQ(reports, Reports{kOverflow});
}

// Repeated multiplication loses at most 2^-64 relative per step: within a
// few extended ulps of the library's power, and so within half a double ulp
// of it below exponent 400.
TEST_F(PowerTest, RepeatedMultiplicationStaysCloseToTheLibraryPower) {
    for (double base : {1.1, -0.7, 3.3, 1.0000001, -1.7320508075688772, 0.123456789}) {
        for (int exponent = 0; exponent < 400; ++exponent) {
            const Extended library = std::pow(static_cast<Extended>(base), static_cast<Extended>(exponent));
            if (!std::isfinite(static_cast<double>(library)) || library == 0) continue;
            const Extended result = Power(base, exponent);
            const Extended bound = std::ldexp(std::fabs(library), -63) * (exponent + 2);
            EXPECT_LE(std::fabs(result - library), bound) << base << " ^ " << exponent;
            EXPECT_LT(std::fabs(result - library), std::ldexp(std::fabs(library), -54))
                << base << " ^ " << exponent;
        }
    }
    EXPECT_TRUE(reports.empty());
}

// Same value to the last bit (the 80-bit format leaves the rest of a long
// double as padding), signs of zeros and infinities included.
bool SameExtendedBits(Extended a, Extended b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, 10) == 0;
}

struct Step {
    Extended value;
    Reports reports;  // the reports of this one call
};

template <typename Call>
std::vector<Step> Steps(Reports& reports, int count, Call call) {
    BeginPowerReportCommand();
    std::vector<Step> steps;
    for (int exponent = 0; exponent < count; ++exponent) {
        reports.clear();
        const Extended value = call(exponent);
        steps.push_back({value, reports});
    }
    return steps;
}

TEST_F(PowerTest, SequenceMatchesPowerBitForBitWithTheSameReports) {
    const double denormal = std::numeric_limits<double>::denorm_min();
    const double bases[] = {
        0.0, -0.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 0.5, 1.1, -1.1, 0.9999999, 1.0000001, -7.25,
        1e-5, -1e-5, 1e-200, -1e-300, denormal, -denormal, 4.9e-320, 1e10, -1e10, 1e100, 1e200,
        -1e200, 1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(), HUGE_VAL, -HUGE_VAL, std::nan(""),
    };
    constexpr int kCount = 401;  // exponents 0 .. 400
    for (double base : bases) {
        const std::vector<Step> literal = Steps(reports, kCount, [&](int e) { return Power(base, e); });
        PowerSequence sequence(base);
        const std::vector<Step> stepped = Steps(reports, kCount, [&](int) { return sequence.Next(); });
        for (int e = 0; e < kCount; ++e) {
            ASSERT_TRUE(SameExtendedBits(stepped[e].value, literal[e].value))
                << base << " ^ " << e << ": " << stepped[e].value << " vs " << literal[e].value;
            ASSERT_EQ(stepped[e].reports, literal[e].reports) << base << " ^ " << e;
        }
    }
}

TEST_F(PowerTest, SequenceSeesTheFirstPowersOfABaseAsPowerDoes) {
    // 0^0 is 1 silently; 1e200^2 is finite in extended but beyond the double
    // range (reported once), and 1e200^3 still follows from the finite product.
    PowerSequence zero(0.0);
    EXPECT_EQ(zero.Next(), 1.0L);
    EXPECT_EQ(zero.Next(), 0.0L);
    EXPECT_TRUE(reports.empty());
    PowerSequence huge(-1e200);
    EXPECT_EQ(huge.Next(), 1.0L);
    EXPECT_EQ(huge.Next(), static_cast<Extended>(-1e200));
    EXPECT_EQ(huge.Next(), HUGE_VALL);
    EXPECT_EQ(huge.Next(), -HUGE_VALL);
    EXPECT_EQ(reports, Reports{kOverflow});
}

TEST_F(PowerTest, SequenceCarriesOnPastTheRepeatedRange) {
    for (double base : {1.0001, -0.9999, -1.0, 2.0}) {
        BeginPowerReportCommand();
        PowerSequence sequence(base);
        for (int e = 0; e <= kMaxRepeatedExponent + 5; ++e) {
            const Extended stepped = sequence.Next();
            ASSERT_TRUE(SameExtendedBits(stepped, Power(base, e))) << base << " ^ " << e;
        }
    }
}

// The policies' powers (platform/arithmetic.h) against the power function:
// the checked ones are its own; the quiet ones are bit for bit its values
// wherever it returns, overflow included, without a report; the unchecked
// running product is bit for bit its value wherever the power stays within
// the range of a double, without a report.
TEST_F(PowerTest, PoliciesGiveThePowerFunctionsValues) {
    const double bases[] = {0.0, -0.0, 1.0, -1.0, 3.0, -2.5, 0.1, 1e-5, 7.3e100, -1e200, 1e-300,
                            std::numeric_limits<double>::denorm_min(), HUGE_VAL, std::nan("")};
    constexpr int kCount = 401;  // exponents 0 .. 400, the most the fit takes
    for (double base : bases) {
        const std::vector<Step> literal = Steps(reports, kCount, [&](int e) { return Power(base, e); });
        const std::vector<Step> checked =
            Steps(reports, kCount, [&](int e) { return CheckedArithmetic::Power(base, e); });
        CheckedArithmetic::Powers checkedSequence(base);
        const std::vector<Step> stepped = Steps(reports, kCount, [&](int) { return checkedSequence.Next(); });
        reports.clear();
        QuietArithmetic::Powers quiet(base);
        UncheckedArithmetic::Powers unchecked(base);
        for (int e = 0; e < kCount; ++e) {
            const Extended expected = literal[e].value;
            ASSERT_TRUE(SameExtendedBits(checked[e].value, expected)) << base << " ^ " << e;
            ASSERT_EQ(checked[e].reports, literal[e].reports) << base << " ^ " << e;
            ASSERT_TRUE(SameExtendedBits(stepped[e].value, expected)) << base << " ^ " << e;
            ASSERT_EQ(stepped[e].reports, literal[e].reports) << base << " ^ " << e;

            const Extended q = quiet.Next();
            ASSERT_TRUE(SameExtendedBits(q, expected)) << base << " ^ " << e << ": " << q << " vs " << expected;
            if (e <= 60) {
                ASSERT_TRUE(SameExtendedBits(QuietArithmetic::Power(base, e), expected)) << base << " ^ " << e;
            }
            const Extended u = unchecked.Next();
            if (std::isfinite(static_cast<double>(expected))) {
                ASSERT_TRUE(SameExtendedBits(u, expected)) << base << " ^ " << e << ": " << u << " vs " << expected;
            }
        }
        EXPECT_TRUE(reports.empty()) << base;
    }
}

// Past the repeated range the power function goes to powl, whose bits the
// running product does not keep (1.0001^4097 differs in its last bits): every
// policy, by its sequence and by its single power, switches where it does.
// Below 0 the same: powl.
TEST_F(PowerTest, PoliciesSwitchToTheLibraryPowerWhereThePowerFunctionDoes) {
    const double bases[] = {1.0001, -0.9999, 1.0000001, -1.0, 0.5, 1.5, -3.0, 1e-5, 0.0, -0.0, HUGE_VAL, std::nan("")};
    constexpr int kFirst = kMaxRepeatedExponent - 3;
    constexpr int kLast = kMaxRepeatedExponent + 6;
    for (double base : bases) {
        CheckedArithmetic::Powers checked(base);
        QuietArithmetic::Powers quiet(base);
        UncheckedArithmetic::Powers unchecked(base);
        for (int e = 0; e <= kLast; ++e) {
            const Extended c = checked.Next();
            const Extended q = quiet.Next();
            const Extended u = unchecked.Next();
            if (e < kFirst) continue;
            const Extended expected = Power(base, e);
            ASSERT_TRUE(SameExtendedBits(c, expected)) << base << " ^ " << e;
            ASSERT_TRUE(SameExtendedBits(q, expected)) << base << " ^ " << e << ": " << q << " vs " << expected;
            ASSERT_TRUE(SameExtendedBits(QuietArithmetic::Power(base, e), expected)) << base << " ^ " << e;
            if (std::isfinite(static_cast<double>(expected))) {
                ASSERT_TRUE(SameExtendedBits(u, expected)) << base << " ^ " << e << ": " << u << " vs " << expected;
                ASSERT_TRUE(SameExtendedBits(UncheckedArithmetic::Power(base, e), expected)) << base << " ^ " << e;
            }
        }
        for (int e : {-1, -2, -5}) {
            const Extended expected = Power(base, e);
            ASSERT_TRUE(SameExtendedBits(CheckedArithmetic::Power(base, e), expected)) << base << " ^ " << e;
            ASSERT_TRUE(SameExtendedBits(QuietArithmetic::Power(base, e), expected)) << base << " ^ " << e;
        }
    }
}

}  // namespace
}  // namespace curvefit
