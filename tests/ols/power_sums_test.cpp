// Every way the program forms the normal equations' sums (ols/power_sums.h:
// checked power sequences, the quiet ones, the unchecked running products of
// the fast build) against the reference, PowerSumX and
// PowerSumXY, which compute each power afresh with the power function: the
// same bits wherever the reference returns, and the checked one faults
// where the reference does.
#include "ols/power_sums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

#include "ols/ols_fit.h"
#include "platform/exception.h"
#include "tests/support/state_support.h"

namespace curvefit {
namespace {

using testing::Points;
using testing::PowerReportRecorder;
using testing::SameBits;
using testing::StateWithPoints;

constexpr int kDegree = kMaxDegree;
constexpr int kXCount = 2 * kDegree + 1;  // x^0 .. x^398, as the largest fit needs
constexpr int kXYCount = kDegree + 1;     // x^0 y .. x^199 y

// A sum, or the fault that ended it.
struct Sum {
    double value = 0;
    std::string fault;  // the error's type, empty when the sum returned
};

template <typename Compute>
Sum Taken(Compute compute) {
    try {
        return {compute(), ""};
    } catch (const EMathError& error) {
        return {0, typeid(error).name()};
    }
}

struct PowerSumsCase {
    const char* name;
    Points points;
};

void PrintTo(const PowerSumsCase& c, std::ostream* os) { *os << c.name; }

Points Random(unsigned seed, int n, double low, double high) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(low, high);
    Points points;
    for (int k = 0; k < n; ++k) points.push_back({coordinate(random), coordinate(random)});
    return points;
}

Points WideMagnitudes(unsigned seed, int n) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> exponent(-300, 300);
    std::bernoulli_distribution negative(0.5);
    Points points;
    for (int k = 0; k < n; ++k) {
        const double x = (negative(random) ? -1 : 1) * std::pow(10.0, exponent(random) / 3);
        const double y = (negative(random) ? -1 : 1) * std::pow(10.0, exponent(random));
        points.push_back({x, y});
    }
    return points;
}

class PowerSumsTest : public ::testing::TestWithParam<PowerSumsCase> {
protected:
    void SetUp() override {
        state = StateWithPoints(GetParam().points);
        n = state->PointCount;
        PowerReportRecorder silence;
        for (int p = 0; p < kXCount; ++p) {
            referenceX.push_back(Taken([&] { return PowerSumX(p, n, state->PointTable); }));
            if (p < kXYCount) referenceXY.push_back(Taken([&] { return PowerSumXY(p, n, state->PointTable); }));
        }
    }

    // Whether every point's x^p, times y too when asked, summed over the
    // points stays well within the range of a double: where the fast build
    // takes the sums unchecked.
    bool WithinRange(int p, bool timesY) const {
        long double largest = 1;
        for (int k = 0; k < n; ++k) {
            const long double x = std::fabs(static_cast<long double>(state->PointTable[k][0]));
            const long double y = std::fabs(static_cast<long double>(state->PointTable[k][1]));
            largest = std::max(largest, std::pow(x, p) * (timesY ? std::max(1.0L, y) : 1.0L));
        }
        return largest * n < 0x1p1000L;
    }

    std::unique_ptr<ComputationState> state;
    int n = 0;
    std::vector<Sum> referenceX;
    std::vector<Sum> referenceXY;
};

// The checked sequences, one sum at a time as the build walks: the same
// value or the same fault, up to the first fault.
TEST_P(PowerSumsTest, CheckedSequencesGiveTheReference) {
    PowerReportRecorder silence;
    CheckedArithmetic::Powers xPowers[kMaxPoints];
    CheckedArithmetic::Powers xyPowers[kMaxPoints];
    for (int k = 0; k < n; ++k) xPowers[k] = xyPowers[k] = CheckedArithmetic::Powers(state->PointTable[k][0]);
    for (int p = 0; p < kXCount; ++p) {
        const Sum sum = Taken([&] {
            return NextPowerSum<CheckedArithmetic>(state->PointTable, n, xPowers, false);
        });
        ASSERT_EQ(sum.fault, referenceX[p].fault) << "x^" << p;
        if (!sum.fault.empty()) break;
        ASSERT_TRUE(SameBits(sum.value, referenceX[p].value))
            << "x^" << p << ": " << sum.value << " vs " << referenceX[p].value;
    }
    for (int p = 0; p < kXYCount; ++p) {
        const Sum sum = Taken([&] {
            return NextPowerSum<CheckedArithmetic>(state->PointTable, n, xyPowers, true);
        });
        ASSERT_EQ(sum.fault, referenceXY[p].fault) << "x^" << p << " y";
        if (!sum.fault.empty()) break;
        ASSERT_TRUE(SameBits(sum.value, referenceXY[p].value)) << "x^" << p << " y";
    }
}

// The quiet sums, all at once (four exponents a pass, x and x y together):
// the reference's bits wherever it returns, and not a report.
TEST_P(PowerSumsTest, QuietSumsGiveTheReferenceWithoutAReport) {
    PowerReportRecorder reports;
    double sumX[kXCount];
    double sumXY[kXYCount];
    QuietArithmetic::Powers powers[kMaxPoints];
    for (int k = 0; k < n; ++k) powers[k] = QuietArithmetic::Powers(state->PointTable[k][0]);
    SumNextPowers<QuietArithmetic>(state->PointTable, n, powers, kXCount, kXYCount, sumX, sumXY);
    EXPECT_TRUE(reports.Texts().empty());

    int compared = 0;
    for (int p = 0; p < kXCount; ++p) {
        if (!referenceX[p].fault.empty()) continue;
        ++compared;
        ASSERT_TRUE(SameBits(sumX[p], referenceX[p].value))
            << "x^" << p << ": " << sumX[p] << " vs " << referenceX[p].value;
    }
    for (int p = 0; p < kXYCount; ++p) {
        if (!referenceXY[p].fault.empty()) continue;
        ASSERT_TRUE(SameBits(sumXY[p], referenceXY[p].value)) << "x^" << p << " y";
    }
    EXPECT_GT(compared, 0);
}

// The unchecked running products, four exponents a pass, wherever the
// powers stay within range (as the fast build proves before using them).
TEST_P(PowerSumsTest, UncheckedSumsGiveTheReferenceWithinRange) {
    double sumX[kXCount];
    double sumXY[kXYCount];
    UncheckedArithmetic::Powers powers[kMaxPoints];
    for (int k = 0; k < n; ++k) powers[k] = UncheckedArithmetic::Powers(state->PointTable[k][0]);
    SumNextPowers<UncheckedArithmetic>(state->PointTable, n, powers, kXCount, kXYCount, sumX, sumXY);
    int compared = 0;
    for (int p = 0; p < kXCount && WithinRange(p, false); ++p, ++compared) {
        ASSERT_EQ(referenceX[p].fault, "") << "x^" << p;
        ASSERT_TRUE(SameBits(sumX[p], referenceX[p].value))
            << "x^" << p << ": " << sumX[p] << " vs " << referenceX[p].value;
    }
    for (int p = 0; p < kXYCount && WithinRange(p, true); ++p) {
        ASSERT_EQ(referenceXY[p].fault, "") << "x^" << p << " y";
        ASSERT_TRUE(SameBits(sumXY[p], referenceXY[p].value)) << "x^" << p << " y";
    }
    EXPECT_GT(compared, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Data, PowerSumsTest,
    ::testing::Values(
        PowerSumsCase{"SmallIntegersThroughZero", {{-3, 1}, {-2, -4}, {-1, 0}, {0, 2}, {1, -1}, {2, 5}, {3, 0.5}}},
        PowerSumsCase{"NegativeXAndSignedZeros", {{-0.0, 1}, {-7.25, -0.0}, {0.0, 3}, {-0.5, 2}, {-1.1, -1}}},
        PowerSumsCase{"NearOne", {{1 + 0x1p-30, 1}, {1 - 0x1p-30, -1}, {-1 - 0x1p-29, 1e-3}, {1, 1}}},
        PowerSumsCase{"TinyMagnitudes", {{1e-200, 1}, {-5e-324, 2}, {2.2e-308, -1e-300}, {1e-5, 1e300}}},
        PowerSumsCase{"LargeMagnitudes", {{1e100, 1}, {-3e150, 0}, {7.5, -1e300}, {-1e-3, 2}}},
        PowerSumsCase{"LargeYTimesZeroPowers", {{0, 1e300}, {1e200, 0}, {-2, 1.7e308}}},
        PowerSumsCase{"TwoHundredReals", Random(5, kMaxPoints, -1.3, 1.3)},
        PowerSumsCase{"TwoHundredWideMagnitudes", WideMagnitudes(9, kMaxPoints)}),
    [](const ::testing::TestParamInfo<PowerSumsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace curvefit
