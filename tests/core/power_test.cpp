#include "platform/power.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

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

const std::string kDomain = "pow: DOMAIN error";
const std::string kOverflow = "pow: OVERFLOW error";
using Reports = std::vector<std::string>;

TEST_F(PowerTest, ZeroToTheZeroReportsADomainErrorEveryTimeAndGivesOne) {
    EXPECT_EQ(Power(0.0, 0.0), 1.0L);
    EXPECT_EQ(reports, Reports{kDomain});
    EXPECT_EQ(Power(-0.0, 0.0), 1.0L);
    EXPECT_EQ(reports, (Reports{kDomain, kDomain}));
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
    Power(0, 0);  // domain reports are not held back
    EXPECT_EQ(reports, (Reports{kOverflow, kDomain}));

    BeginPowerReportCommand();
    Power(1e200, 2);
    EXPECT_EQ(reports, (Reports{kOverflow, kDomain, kOverflow}));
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

}  // namespace
}  // namespace curvefit
