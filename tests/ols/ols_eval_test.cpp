#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "ols/ols_eval.h"
#include "ols/ols_fit.h"
#include "tests/support/state_support.h"
#include "platform/convert.h"
#include "platform/exception.h"
#include "platform/checked_math.h"
#include "platform/grid_model.h"
#include "platform/power.h"

namespace curvefit {
namespace {

using testing::PowerReportRecorder;
using testing::StateWithPoints;

// The fit of y = 2 - 3x through (1, -1), (2, -4), (3, -7).
std::unique_ptr<ComputationState> FittedLine() {
    auto state = StateWithPoints({{1, -1}, {2, -4}, {3, -7}}, 1);
    GridModel grid(500, 500);
    FitLeastSquaresAndShow(*state, grid);
    return state;
}

TEST(PolynomialResultText, TextsAfterTheLineFit) {
    auto state = FittedLine();
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""}, {"0", "2"}, {"2", "-4"}, {"0.5", "0.5"}, {"-1", "5"},
        {" 3", "-7"}, {"1e1", "-28"}, {".", "2"},
        // A sign alone, after any spaces, is a number being typed.
        {"-", ""}, {"+", ""}, {"  -", ""}, {" +", ""},
    };
    PowerReportRecorder reports;
    for (const auto& c : cases) EXPECT_EQ(PolynomialResultText(PolynomialFigureOf(*state), c.text), c.shown) << c.text;
    EXPECT_TRUE(reports.Texts().empty());
}

// Texts that denote 0 take the power path: 0^0 is 1, silently, and the value
// is the constant term as for exactly "0".
TEST(PolynomialResultText, ZeroTextsGiveTheConstantTermWithoutABox) {
    auto state = FittedLine();
    for (const char* text : {"0", "0.0", "00", "-0", "."}) {
        PowerReportRecorder reports;
        EXPECT_EQ(PolynomialResultText(PolynomialFigureOf(*state), text), "2") << text;
        EXPECT_TRUE(reports.Texts().empty()) << text;
    }
}

TEST(PolynomialResultText, NotANumberRaisesTheConversionError) {
    auto state = FittedLine();
    for (const char* text : {"abc", "1,5", "--", "+-", "- ", "-a", " - 1"}) {
        try {
            PolynomialResultText(PolynomialFigureOf(*state), text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST(PolynomialResultText, BeforeAnyFitEverythingIsZero) {
    auto state = StateWithPoints({});
    for (const char* text : {"0", "1.5", "-7", "1e300"}) EXPECT_EQ(PolynomialResultText(PolynomialFigureOf(*state), text), "0") << text;
}

// A figure taken from the state is OlsDegree and OlsCoef as they stand while
// it is used; one of a given degree takes that many coefficients, whatever
// OlsDegree says; a held one keeps them as they were.
TEST(PolynomialFigure, TakenFromTheStateOfADegreeOrHeldAsItWas) {
    auto state = FittedLine();
    state->OlsCoef[2] = 1;
    const PolynomialFigure line = PolynomialFigureOf(*state);
    EXPECT_EQ(line.Degree(), 1);
    EXPECT_EQ(line.Terms().size(), 2u);
    const HeldPolynomial held(line);
    state->OlsCoef[1] = 0;
    state->OlsDegree = 2;
    EXPECT_EQ(EvaluatePolynomial(line, 3), 2);
    EXPECT_EQ(EvaluatePolynomial(PolynomialFigureOf(*state), 3), 11);
    EXPECT_EQ(EvaluatePolynomial(held.Figure(), 3), -7);
    state.reset();
    EXPECT_EQ(EvaluatePolynomial(held.Figure(), 2), -4);

    const double coefficients[kMaxDegree + 1] = {};
    const struct {
        int degree;
        std::size_t held, terms;
    } cases[] = {{-3, 1, 0}, {0, 1, 1}, {5, 6, 6}, {kMaxDegree, kMaxDegree + 1, kMaxDegree + 1},
                 {kMaxDegree + 50, kMaxDegree + 1, kMaxDegree + 1}};
    for (const auto& c : cases) {
        const PolynomialFigure figure(c.degree, coefficients);
        EXPECT_EQ(figure.Coefficients().size(), c.held) << c.degree;
        EXPECT_EQ(figure.Terms().size(), c.terms) << c.degree;
    }
    const double two[] = {1, 2};
    EXPECT_THROW(PolynomialFigure(2, two), std::invalid_argument);
    EXPECT_EQ(PolynomialResultText(PolynomialFigure(), "5"), "0");
}

// y - P(x) in extended precision, stored once: 1 + 2^-53 + 2^-80 rounds to
// 1 + 2^-53 in extended and then to even, 1, where one rounding to double
// would give 1 + 2^-52. Silently, however it ends.
TEST(Residual, ExtendedThenStoredOnceWithoutAFault) {
    PowerReportRecorder reports;
    EXPECT_EQ(Residual(1, -(std::ldexp(1.0, -53) + std::ldexp(1.0, -80))), 1.0);
    EXPECT_EQ(Residual(0.3, 0.1 + 0.2), 0.3 - (0.1 + 0.2));
    EXPECT_EQ(Residual(-1e308, 1e308), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(Residual(HUGE_VAL, HUGE_VAL)));
}

TEST(EvaluatePolynomial, NegativeDegreeHasNoTerms) {
    auto state = FittedLine();
    state->OlsDegree = -1;
    EXPECT_EQ(PolynomialResultText(PolynomialFigureOf(*state), "3"), "0");
    EXPECT_EQ(PolynomialResultText(PolynomialFigureOf(*state), "0"), "2");
}

TEST(EvaluatePolynomial, TermsFollowTheCurrentDegree) {
    auto state = FittedLine();
    state->OlsCoef[2] = 1;  // left from an earlier fit of higher degree
    EXPECT_EQ(EvaluatePolynomial(PolynomialFigureOf(*state), 3), -7);
    state->OlsDegree = 2;
    EXPECT_EQ(EvaluatePolynomial(PolynomialFigureOf(*state), 3), 2);
}

TEST(EvaluatePolynomial, DegreeBeyondTheCoefficientsReadsNoFurther) {
    auto state = StateWithPoints({}, kMaxDegree + 50);
    state->OlsCoef[kMaxDegree] = 1;
    EXPECT_EQ(EvaluatePolynomial(PolynomialFigureOf(*state), 1), 1);
    EXPECT_EQ(EvaluatePolynomial(PolynomialFigureOf(*state), -1), -1);
}

TEST(EvaluatePolynomial, EachTermIsExtendedUntilItsStore) {
    // x^3 - 1 at x = 1 + 2^-30: the 3 * 2^-60 of the cube survives only
    // when the power is not rounded to double before the sum.
    auto state = StateWithPoints({}, 3);
    state->OlsCoef[0] = -1;
    state->OlsCoef[3] = 1;
    const double x = 1 + std::ldexp(1.0, -30);
    EXPECT_EQ(EvaluatePolynomial(PolynomialFigureOf(*state), x), 3 * std::ldexp(1.0, -30) + 3 * std::ldexp(1.0, -60));
}

TEST(EvaluatePolynomial, PowersBeyondTheRangeOfADouble) {
    auto state = StateWithPoints({}, 2);
    state->OlsCoef[0] = 1;
    state->OlsCoef[1] = 1;
    state->OlsCoef[2] = 1;
    {
        PowerReportRecorder reports;
        EXPECT_EQ(PolynomialResultText(PolynomialFigureOf(*state), "1e200"), "INF");
        EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
    }
    state->OlsCoef[2] = 0;  // 0 * inf
    PowerReportRecorder reports;
    EXPECT_THROW(PolynomialResultText(PolynomialFigureOf(*state), "1e200"), EInvalidOp);
    EXPECT_EQ(reports.Texts(), std::vector<std::string>{"pow: OVERFLOW error"});
}

std::string Described(double s) {
    return "value " + FloatToStr(s) + " " + std::to_string(std::bit_cast<std::uint64_t>(s));
}

// Each term with its own Power call, as the evaluation is defined.
std::string EvaluateTermByTerm(const ComputationState& state, double x) {
    double s = 0.0;
    try {
        for (int i = 0; i <= state.OlsDegree; ++i) s = Store(Add(Mul(Power(x, i), state.OlsCoef[i]), s));
    } catch (const EMathError& error) {
        return error.message();
    }
    return Described(s);
}

std::string EvaluateOrFault(const ComputationState& state, double x) {
    try {
        return Described(EvaluatePolynomial(PolynomialFigureOf(state), x));
    } catch (const EMathError& error) {
        return error.message();
    }
}

std::string EvaluateQuietly(const ComputationState& state, double x) {
    return Described(EvaluatePolynomial<QuietArithmetic>(PolynomialFigureOf(state), x));
}

// Checked: the same bits, reports and faults as a power per term. Quiet:
// the same bits wherever the checked evaluation returns, and never a report.
TEST(EvaluatePolynomial, SameBitsAndReportsAsAPowerPerTerm) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coefficient(-2.0, 2.0);
    auto state = StateWithPoints({}, kMaxDegree);
    for (int i = 0; i <= kMaxDegree; ++i) state->OlsCoef[i] = coefficient(random);
    const double xs[] = {0.0, -0.0, 1.0, -1.0, 0.3, -0.7, 1.05, -1.01, 2.5, 1e-300, 5e-324, 1e3, 1e200, -1e200};
    int returned = 0;
    int faulted = 0;
    for (int degree : {0, 1, 7, 60, kMaxDegree}) {
        state->OlsDegree = degree;
        for (double x : xs) {
            std::string stepped;
            std::vector<std::string> steppedReports;
            {
                PowerReportRecorder reports;
                stepped = EvaluateOrFault(*state, x);
                steppedReports = reports.Texts();
            }
            std::string quiet;
            {
                PowerReportRecorder reports;
                quiet = EvaluateQuietly(*state, x);
                EXPECT_TRUE(reports.Texts().empty()) << "degree " << degree << ", x " << x;
            }
            PowerReportRecorder reports;
            EXPECT_EQ(stepped, EvaluateTermByTerm(*state, x)) << "degree " << degree << ", x " << x;
            EXPECT_EQ(steppedReports, reports.Texts()) << "degree " << degree << ", x " << x;
            const bool returnedValue = stepped.starts_with("value ");
            (returnedValue ? returned : faulted) += 1;
            if (returnedValue) {
                EXPECT_EQ(quiet, stepped) << "degree " << degree << ", x " << x;
            }
        }
    }
    // The data reach overflows and faults as well as plain values.
    EXPECT_GE(returned, 40);
    EXPECT_GE(faulted, 4);
}

// Where the result box would report or fault, the quiet evaluation goes on:
// 0^0 is 1, an overflow is an infinity, 0 * inf a NaN, and nothing is
// reported.
TEST(EvaluatePolynomial, QuietlyOverflowIsASilentInfinity) {
    auto state = StateWithPoints({{0, 0}, {1, 1}}, 2);
    state->OlsCoef[0] = 2;
    state->OlsCoef[1] = 1e300;
    state->OlsCoef[2] = -1;
    PowerReportRecorder reports;
    EXPECT_EQ(EvaluatePolynomial<QuietArithmetic>(PolynomialFigureOf(*state), 0.0), 2.0);
    EXPECT_EQ(EvaluatePolynomial<QuietArithmetic>(PolynomialFigureOf(*state), 1e10), HUGE_VAL);
    EXPECT_EQ(EvaluatePolynomial<QuietArithmetic>(PolynomialFigureOf(*state), -1e200), -HUGE_VAL);
    state->OlsCoef[2] = 0;
    EXPECT_TRUE(std::isnan(EvaluatePolynomial<QuietArithmetic>(PolynomialFigureOf(*state), 1e200)));
    EXPECT_TRUE(reports.Texts().empty());
}

}  // namespace
}  // namespace curvefit
