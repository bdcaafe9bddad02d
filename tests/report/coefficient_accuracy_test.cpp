// The correct-digit estimate held to the digits actually achieved: against
// NIST's certified values, and against the exact least-squares solution of
// the stored doubles computed here with MPFR at 1024 bits.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "report/coefficient_accuracy.h"
#include "tests/report/report_test_support.h"

namespace curvefit {
namespace {

using testing::LeastSquaresRun;
using testing::Points;

// The achieved digits, as NIST counts them (log relative error), 0 .. 15.
double AchievedDigits(double computed, double exact) {
    if (computed == exact) return kMaxCorrectDigits;
    if (exact == 0) return 0;
    return std::clamp(-std::log10(std::fabs(computed - exact) / std::fabs(exact)), 0.0,
                      static_cast<double>(kMaxCorrectDigits));
}

// The exact least-squares coefficients of the points: the normal equations
// summed and solved with partial pivoting in 1024-bit MPFR, rounded to double
// at the end.
std::vector<double> ExactLeastSquares(const Points& points, int degree) {
    constexpr mpfr_prec_t kBits = 1024;
    const int size = degree + 1;
    const int width = size + 1;
    std::vector<mpfr_t> a(size * width);
    for (auto& v : a) mpfr_init2(v, kBits), mpfr_set_zero(v, 1);
    std::vector<mpfr_t> powers(2 * degree + 1);
    for (auto& v : powers) mpfr_init2(v, kBits);
    mpfr_t t, u;
    mpfr_init2(t, kBits);
    mpfr_init2(u, kBits);
    for (const auto& [x, y] : points) {
        mpfr_set_d(powers[0], 1.0, MPFR_RNDN);
        for (int e = 1; e <= 2 * degree; ++e) mpfr_mul_d(powers[e], powers[e - 1], x, MPFR_RNDN);
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) mpfr_add(a[i * width + j], a[i * width + j], powers[i + j], MPFR_RNDN);
            mpfr_mul_d(t, powers[i], y, MPFR_RNDN);
            mpfr_add(a[i * width + size], a[i * width + size], t, MPFR_RNDN);
        }
    }
    for (int k = 0; k < size; ++k) {
        int pivot = k;
        for (int r = k + 1; r < size; ++r)
            if (mpfr_cmpabs(a[r * width + k], a[pivot * width + k]) > 0) pivot = r;
        for (int c = 0; c < width && pivot != k; ++c) mpfr_swap(a[k * width + c], a[pivot * width + c]);
        for (int r = k + 1; r < size; ++r) {
            mpfr_div(t, a[r * width + k], a[k * width + k], MPFR_RNDN);
            for (int c = k; c < width; ++c) {
                mpfr_mul(u, a[k * width + c], t, MPFR_RNDN);
                mpfr_sub(a[r * width + c], a[r * width + c], u, MPFR_RNDN);
            }
        }
    }
    std::vector<mpfr_t> solution(size);
    for (auto& v : solution) mpfr_init2(v, kBits);
    for (int i = size - 1; i >= 0; --i) {
        mpfr_set(t, a[i * width + size], MPFR_RNDN);
        for (int j = i + 1; j < size; ++j) {
            mpfr_mul(u, a[i * width + j], solution[j], MPFR_RNDN);
            mpfr_sub(t, t, u, MPFR_RNDN);
        }
        mpfr_div(solution[i], t, a[i * width + i], MPFR_RNDN);
    }
    std::vector<double> exact(size);
    for (int i = 0; i < size; ++i) exact[i] = mpfr_get_d(solution[i], MPFR_RNDN);
    for (auto* list : {&a, &powers, &solution})
        for (auto& v : *list) mpfr_clear(v);
    mpfr_clear(t);
    mpfr_clear(u);
    return exact;
}

struct Fitted {
    std::vector<double> X, Y, Coefficients;
};

// The program's own fit of the points.
Fitted Fit(const Points& points, int degree) {
    const auto state = LeastSquaresRun(points, degree);
    Fitted fitted;
    for (const auto& [x, y] : points) {
        fitted.X.push_back(x);
        fitted.Y.push_back(y);
    }
    fitted.Coefficients.assign(state->OlsCoef, state->OlsCoef + degree + 1);
    return fitted;
}

CoefficientAccuracy Estimate(const Fitted& fitted) {
    return EstimateCoefficientAccuracy(fitted.X, fitted.Y, fitted.Coefficients);
}

// Never more than one digit optimistic; where 3 or more digits are right,
// at most 2 below them.
void ExpectClaimsMatch(const CoefficientAccuracy& accuracy, const std::vector<double>& coefficients,
                       const std::vector<double>& exact, const std::string& name) {
    ASSERT_EQ(accuracy.CorrectDigits.size(), exact.size()) << name;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const double achieved = AchievedDigits(coefficients[i], exact[i]);
        const int claimed = accuracy.CorrectDigits[i];
        EXPECT_LE(claimed, achieved + 1) << name << " a" << i << " = " << coefficients[i];
        if (achieved >= 3) {
            EXPECT_GE(claimed, std::floor(achieved) - 2) << name << " a" << i;
        }
    }
}

// A NIST StRD set and its certified results.
struct NistSet {
    std::string Name;
    Points Data;
    int Degree = 0;
    std::vector<double> Coefficients;
    std::vector<double> StandardErrors;
    double ResidualSd = 0;
};

NistSet ReadNist(const std::string& name) {
    const std::string folder = CURVEFIT_NIST_DIR "/";
    NistSet set;
    set.Name = name;
    std::ifstream points(folder + name + ".txt");
    std::string line;
    while (std::getline(points, line)) {
        const std::size_t comma = line.find(',');
        set.Data.push_back({std::stod(line.substr(0, comma)), std::stod(line.substr(comma + 1))});
    }
    // In file order among equal x, as the load's ordering pass leaves them.
    std::stable_sort(set.Data.begin(), set.Data.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::ifstream certified(folder + name + ".certified");
    while (std::getline(certified, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "degree") words >> set.Degree;
        if (word == "residual-sd") words >> set.ResidualSd;
        if (word == "coefficient") {
            int index = 0;
            double value = 0, error = 0;
            std::string label;
            words >> index >> value >> label >> error;
            set.Coefficients.push_back(value);
            set.StandardErrors.push_back(error);
        }
    }
    return set;
}

class NistCertified : public ::testing::TestWithParam<const char*> {};

TEST_P(NistCertified, DigitsMatchThoseAchievedAgainstTheCertifiedValues) {
    const NistSet set = ReadNist(GetParam());
    ASSERT_EQ(set.Coefficients.size(), static_cast<std::size_t>(set.Degree + 1));
    const Fitted fitted = Fit(set.Data, set.Degree);
    const CoefficientAccuracy accuracy = Estimate(fitted);
    ExpectClaimsMatch(accuracy, fitted.Coefficients, set.Coefficients, set.Name);
}

TEST_P(NistCertified, StandardErrorsMatchTheCertifiedOnesWhereTheCoefficientsHoldSixDigits) {
    const NistSet set = ReadNist(GetParam());
    const Fitted fitted = Fit(set.Data, set.Degree);
    bool sixDigits = true;
    for (int i = 0; i <= set.Degree; ++i)
        sixDigits = sixDigits && AchievedDigits(fitted.Coefficients[i], set.Coefficients[i]) >= 6;
    if (!sixDigits) GTEST_SKIP() << set.Name << " keeps fewer than 6 digits";
    const CoefficientAccuracy accuracy = Estimate(fitted);
    // The certified residual SD times the factor: the factor alone is
    // checked here; the report's own SD is checked with the report.
    for (int i = 0; i <= set.Degree; ++i) {
        ASSERT_TRUE(accuracy.StandardErrorFactor[i]) << set.Name << " a" << i;
        const double error = set.ResidualSd * *accuracy.StandardErrorFactor[i];
        if (set.StandardErrors[i] == 0) {
            EXPECT_EQ(error, 0) << set.Name;  // an exact polynomial: RSS 0
        } else {
            EXPECT_GE(AchievedDigits(error, set.StandardErrors[i]), 4) << set.Name << " a" << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, NistCertified,
                         ::testing::Values("Norris", "Pontius", "Wampler1", "Wampler2", "Wampler3", "Wampler4",
                                           "Wampler5", "Filip"));

TEST(CoefficientAccuracy, FilipClaimsNoDigitForItsWrongCoefficients) {
    const NistSet set = ReadNist("Filip");
    const Fitted fitted = Fit(set.Data, set.Degree);
    const CoefficientAccuracy accuracy = Estimate(fitted);
    for (int i = 0; i <= set.Degree; ++i) {
        if (AchievedDigits(fitted.Coefficients[i], set.Coefficients[i]) < 1) {
            EXPECT_LE(accuracy.CorrectDigits[i], 1) << "a" << i;
        }
    }
    EXPECT_FALSE(accuracy.ScaledCondition) << "Filip's scaled normal matrix is beyond 1e19";
}

// The same 200 points with x in [0, 1], [0, 1e4] and [0, 1e8]: the units of
// x change no claim, because nothing about the accuracy changes.
TEST(CoefficientAccuracy, UnitsOfXChangeNoClaim) {
    std::mt19937_64 random(7);
    std::normal_distribution<double> noise(0, 0.01);
    std::vector<double> ys;
    for (int k = 0; k < 200; ++k) {
        const double t = k / 199.0;
        ys.push_back(1 + 2 * t - 3 * t * t + noise(random));
    }
    std::vector<std::vector<int>> claims;
    for (double unit : {1.0, 1e4, 1e8}) {
        Points points;
        for (int k = 0; k < 200; ++k) points.push_back({k / 199.0 * unit, ys[k]});
        const Fitted fitted = Fit(points, 2);
        const CoefficientAccuracy accuracy = Estimate(fitted);
        ExpectClaimsMatch(accuracy, fitted.Coefficients, ExactLeastSquares(points, 2), "unit " + std::to_string(unit));
        for (int digits : accuracy.CorrectDigits) EXPECT_GE(digits, 12) << "unit " << unit;
        claims.push_back(accuracy.CorrectDigits);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LE(std::abs(claims[1][i] - claims[0][i]), 1);
        EXPECT_LE(std::abs(claims[2][i] - claims[0][i]), 1);
    }
}

// y = 1e9 + 0.01 x^2 + noise on [-1, 1]: the offset swamps a1 and a2, whose
// few remaining digits must not be overstated.
TEST(CoefficientAccuracy, LargeOffsetInYCostsTheSmallCoefficientsTheirDigits) {
    std::mt19937_64 random(11);
    std::normal_distribution<double> noise(0, 0.01);
    Points points;
    for (int k = 0; k < 200; ++k) {
        const double x = -1 + 2 * k / 199.0;
        points.push_back({x, 1e9 + 0.01 * x * x + noise(random)});
    }
    const Fitted fitted = Fit(points, 2);
    const std::vector<double> exact = ExactLeastSquares(points, 2);
    const CoefficientAccuracy accuracy = Estimate(fitted);
    ExpectClaimsMatch(accuracy, fitted.Coefficients, exact, "offset");
    EXPECT_LT(AchievedDigits(fitted.Coefficients[1], exact[1]), 8) << "the case must lose digits to mean anything";
    EXPECT_LT(accuracy.CorrectDigits[1], 8);
}

// Varied random data sets, well and badly conditioned, against the exact
// solution.
TEST(CoefficientAccuracy, RandomCasesAgainstTheExactSolution) {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int c = 0; c < 12; ++c) {
        const int count = 8 + static_cast<int>(random() % 50);
        const int degree = static_cast<int>(random() % std::min(count - 1, 12));
        const double offset = std::pow(10.0, static_cast<int>(random() % 5) - 2);
        const double scale = std::pow(10.0, static_cast<int>(random() % 9) - 4);
        Points points;
        for (int k = 0; k < count; ++k) {
            const double x = (offset + unit(random)) * scale;
            points.push_back({x, 10 * unit(random) + x});
        }
        std::sort(points.begin(), points.end());
        const Fitted fitted = Fit(points, degree);
        ExpectClaimsMatch(Estimate(fitted), fitted.Coefficients, ExactLeastSquares(points, degree),
                          "case " + std::to_string(c));
    }
}

TEST(CoefficientAccuracy, ExactCoefficientsClaimEveryDigitAndTheLossIsJudged) {
    // y = 2 + 3x exactly at small integers: the fit is exact.
    const Fitted exactLine = Fit({{0, 2}, {1, 5}, {2, 8}, {3, 11}}, 1);
    const CoefficientAccuracy line = Estimate(exactLine);
    EXPECT_EQ(line.CorrectDigits, (std::vector<int>{15, 15}));
    EXPECT_FALSE(line.CenteringHelps);

    // Years: x around 2000 one apart, degree 6: the size of x loses the digits.
    Points years;
    for (int k = 0; k < 20; ++k) years.push_back({1990.0 + k, std::sin(k * 0.3)});
    const CoefficientAccuracy yearly = Estimate(Fit(years, 6));
    EXPECT_EQ(*std::min_element(yearly.CorrectDigits.begin(), yearly.CorrectDigits.end()), 0);
    EXPECT_TRUE(yearly.CenteringHelps);
}

// Moving x to its mean is advised only where it gains: not for x already
// centred (x = k / 16, k = -n .. n, mean exactly 0), whatever the loss,
// even at a degree that loses every digit and where the estimates in double
// precision no longer resolve the condition.
TEST(CoefficientAccuracy, CentringIsAdvisedOnlyWhereItGains) {
    struct Case {
        double offset;
        int half;  // points k = -half .. half
        int degree;
        bool helps;
        bool everyDigitLost;
    };
    const Case cases[] = {
        {0, 20, 25, false, false},
        {0, 50, 60, false, true},
        {0, 50, 90, false, true},
        {10, 50, 6, true, false},
        {10, 20, 12, true, true},
    };
    for (const Case& c : cases) {
        Points points;
        for (int k = -c.half; k <= c.half; ++k) points.push_back({c.offset + k / 16.0, std::sin(k * 0.37) + 0.001 * k * k});
        SCOPED_TRACE(::testing::Message() << "x from " << c.offset - c.half / 16.0 << ", degree " << c.degree);
        const CoefficientAccuracy accuracy = Estimate(Fit(points, c.degree));
        const int lost = static_cast<int>(std::count(accuracy.CorrectDigits.begin(), accuracy.CorrectDigits.end(), 0));
        ASSERT_GT(lost, 0) << "the case must lose digits to be judged";
        EXPECT_EQ(lost == c.degree + 1, c.everyDigitLost);
        EXPECT_EQ(accuracy.CenteringHelps, c.helps);
    }
}

// Filip's exact solution, rounded to double, handed in as if fitted: the
// extended-precision factorisation is too coarse for Filip, so some
// corrections do not shrink. Those coefficients are refused (no estimate,
// 0 digits) instead of guessed; the rest are claimed honestly.
TEST(CoefficientAccuracy, RefusesWhereTheCorrectionDoesNotShrink) {
    const NistSet set = ReadNist("Filip");
    Fitted exact = Fit(set.Data, set.Degree);
    exact.Coefficients = ExactLeastSquares(set.Data, set.Degree);
    const CoefficientAccuracy accuracy = Estimate(exact);
    int refused = 0;
    for (int i = 0; i <= set.Degree; ++i) {
        if (accuracy.Vouched[i]) {
            EXPECT_GE(accuracy.CorrectDigits[i], 13) << "a" << i;
            continue;
        }
        ++refused;
        EXPECT_EQ(accuracy.CorrectDigits[i], 0) << "a" << i;
        EXPECT_TRUE(std::isnan(accuracy.ErrorEstimate[i])) << "a" << i;
    }
    EXPECT_GT(refused, 0);
}

// One coefficient's two corrections, δ₁ from the fitted value and δ₂ from
// the value corrected once: a δ₂ that does not shrink to half δ₁ vouches
// for nothing, unless it is the residual's own rounding (below 1e-20 of the
// coefficient).
TEST(CoefficientAccuracy, VerdictOfTwoCorrections) {
    struct Case {
        double fitted, first, second;
        bool vouched;
        int digits;
    };
    const Case cases[] = {
        {1, 1e-10, 0.1e-10, true, 9},
        {1, 1e-10, -0.4e-10, true, 10},
        {1, 1e-10, 0.5e-10, true, 9},  // half: still shrinking
        {1, 1e-10, 0.6e-10, false, 0},
        {1, 1e-10, 0.9e-10, false, 0},
        {1, 1e-10, -0.6e-10, false, 0},
        {1, 1e-10, -0.9e-10, false, 0},
        {1, 1e-10, 1e-10, false, 0},
        {-250, 3e-5, 2.4e-5, false, 0},
        {1, 0, 0, true, 15},
        {0, 0, 0, true, 15},
        {1, 1e-22, 1e-22, true, 15},     // stalled at rounding noise
        {3, 2e-21, -5e-21, true, 15},
        {1e5, 0, 5e-16, true, 15},       // no first correction, the second noise
        {1, 1e-19, 0.9e-19, false, 0},   // above the noise
        {1e5, 0, 5e-14, false, 0},
        {1, NAN, 0, false, 0},
        {1, INFINITY, 0, false, 0},
        {1, 1e-10, NAN, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.fitted << " corrected by " << c.first << ", then " << c.second);
        const CorrectionVerdict verdict = JudgeCorrections(c.fitted, c.first, c.second);
        EXPECT_EQ(verdict.Vouched, c.vouched);
        EXPECT_EQ(verdict.CorrectDigits, c.digits);
        if (c.vouched) {
            EXPECT_DOUBLE_EQ(verdict.ErrorEstimate, std::fabs(c.first + c.second));
        } else {
            EXPECT_TRUE(std::isnan(verdict.ErrorEstimate));
        }
    }
}

TEST(CoefficientAccuracy, DigitsOfAnError) {
    EXPECT_EQ(CorrectDigitsOf(0, 5), 15);
    EXPECT_EQ(CorrectDigitsOf(2e-4, 1), 3);
    EXPECT_EQ(CorrectDigitsOf(-5e-3, -1), 2);
    EXPECT_EQ(CorrectDigitsOf(1e-30, 1), 15);
    EXPECT_EQ(CorrectDigitsOf(2, 1), 0);
    EXPECT_EQ(CorrectDigitsOf(1e-20, 0), 0);
    EXPECT_EQ(CorrectDigitsOf(NAN, 1), 0);
}

}  // namespace
}  // namespace curvefit
