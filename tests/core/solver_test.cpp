/*
 * Checks ForwardEliminate and BackSubstitute on the spline matrix held in a ComputationState. The
 * checks cover exact bits against ReferenceSolve, a long-double transcription. They also cover the
 * message of each floating-point fault and the matrix and solution it leaves behind, that nothing
 * outside rows 0..L and columns 0..L+1 changes, and that rows are exchanged under a threshold.
 * Solutions of spline systems built by AssembleSplineRows are compared with
 * NaturalSplineCoefficients, an independent tridiagonal solver. The fixture fills the solution
 * vector with kSentinel, so any entry a call did not write can be detected. BackSubstitute is run
 * either after ForwardEliminate or directly on matrices that are already upper triangular.
 */
#include "core/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/computation_state.h"
#include "platform/exception.h"

namespace curvefit {
namespace {

using Rows = std::vector<std::vector<double>>;

// Writes the rows from (0, 0) on and leaves every other element as it was.
void SetRows(AugmentedMatrix& M, Rows rows) {
    // Rows may differ in length; each is written from column 0, and every element it does not
    // cover keeps its value.
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double value : row) M[r][c++] = value;
        ++r;
    }
}

void FillMatrix(AugmentedMatrix& M, double value) {
    // Fills the full capacity of the matrix, not only the system.
    for (auto& row : M) std::fill(std::begin(row), std::end(row), value);
}

std::vector<double> Copy(const AugmentedMatrix& M) {
    // Flattens row by row, so element (r, c) lands at r * kRowLength + c, the index SameBits
    // decodes back into row and column.
    std::vector<double> values;
    values.reserve(kMatrixRows * kRowLength);
    for (const auto& row : M) values.insert(values.end(), std::begin(row), std::end(row));
    return values;
}

std::vector<double> Copy(const SolutionVector& X) { return {std::begin(X), std::end(X)}; }

// Bit-for-bit equality (tells -0 from 0 and compares NaNs), naming the first
// difference rather than printing 90,000 numbers.
testing::AssertionResult SameBits(const std::vector<double>& expected,
                                  const std::vector<double>& actual) {
    if (expected.size() != actual.size()) return testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Comparing bit patterns makes -0 differ from +0 and treats identical NaNs as equal, which
        // == would not.
        if (std::bit_cast<std::uint64_t>(expected[i]) != std::bit_cast<std::uint64_t>(actual[i])) {
            return testing::AssertionFailure()
                   << "first difference at flat index " << i << " (row " << i / kRowLength
                   << ", column " << i % kRowLength << "): expected " << expected[i] << ", got "
                   << actual[i];
        }
    }
    return testing::AssertionSuccess();
}

// Back substitution runs only if the elimination returned. Only EMathError is caught and its
// message returned, so other exceptions such as std::invalid_argument pass through. An empty
// string means the system was solved.
std::string FaultOf(AugmentedMatrix& M, int L, SolutionVector& X, double threshold) {
    try {
        ForwardEliminate(M, L, threshold);
        BackSubstitute(M, L, X);
    } catch (const EMathError& error) {
        return error.what();
    }
    return "";
}

constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kInvalidOp = "Invalid floating point operation";
constexpr const char* kOverflow = "Floating point overflow";
// Marks solution entries that no call is allowed to write.
constexpr double kSentinel = 12345.0;

// Writes the natural-spline equations through the points in the row order
// the Run command solves them in; returns the last row index, 4n - 5.
int AssembleSplineRows(AugmentedMatrix& M, const std::vector<double>& x,
                       const std::vector<double>& y) {
    // n points give n - 1 intervals of four unknowns (x^3, x^2, x, 1 coefficients). The right-hand
    // side therefore sits in column N = 4(n - 1) and the last row is N - 1; for 3 points N is 8
    // and 7 is returned.
    const int n = static_cast<int>(x.size());
    const int N = 4 * (n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        const int c = 4 * i;
        for (int end = 0; end < 2; ++end) {
            // For interval i, the equation at its left point goes to row c + 3 and the one at its
            // right point to row c + 2. For i = 0 with points 3 and 6, S_0(3) = 5 is row 3 and
            // S_0(6) = 7 is row 2, as in k369.
            const int row = end == 0 ? c + 3 : c + 2;
            const double xe = x[i + end];
            M[row][c] = std::pow(xe, 3.0);
            M[row][c + 1] = std::pow(xe, 2.0);
            M[row][c + 2] = xe;
            M[row][c + 3] = 1.0;
            M[row][N] = y[i + end];
        }
    }
    // The natural conditions 6 a x + 2 b = 0 go at the first point in row 1 and at the last point
    // in row 4(n - 2), the first row of the last interval's block. Entries this function does not
    // write keep their old values.
    M[1][0] = 6.0 * x[0];
    M[1][1] = 2.0;
    M[4 * (n - 2)][4 * (n - 2)] = 6.0 * x[n - 1];
    M[4 * (n - 2)][4 * (n - 2) + 1] = 2.0;
    // At each inner point x_{q+1}, row c equates the slopes of intervals q and q + 1 and row c + 5
    // equates their curvatures. Both rows therefore reach into the next interval's columns c +
    // 4..c + 6.
    for (int q = 0; q + 2 < n; ++q) {
        const int c = 4 * q;
        const double xi = x[q + 1];
        M[c][c] = 3.0 * std::pow(xi, 2.0);
        M[c][c + 1] = 2.0 * xi;
        M[c][c + 2] = 1.0;
        M[c][c + 4] = -3.0 * std::pow(xi, 2.0);
        M[c][c + 5] = -2.0 * xi;
        M[c][c + 6] = -1.0;
        M[c + 5][c] = 6.0 * xi;
        M[c + 5][c + 1] = 2.0;
        M[c + 5][c + 4] = -6.0 * xi;
        M[c + 5][c + 5] = -2.0;
    }
    return N - 1;
}

// The natural cubic spline by the textbook route (second derivatives from a
// tridiagonal system, in long double), expanded into a x^3 + b x^2 + c x + d
// per interval: an independent check of what the elimination produces.
std::vector<long double> NaturalSplineCoefficients(const std::vector<double>& xs,
                                                   const std::vector<double>& ys) {
    const std::size_t n = xs.size();
    std::vector<long double> x(xs.begin(), xs.end()), y(ys.begin(), ys.end());
    std::vector<long double> h(n - 1), second(n, 0.0L);
    // h[i] is the width of interval i; second[] holds the second derivatives at the points, and
    // the outer two stay 0 for a natural spline.
    for (std::size_t i = 0; i + 1 < n; ++i) h[i] = x[i + 1] - x[i];
    if (n > 2) {
        const std::size_t m = n - 2;  // unknown second derivatives at the inner points
        std::vector<long double> diag(m), upper(m), rhs(m);
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t i = k + 1;
            // Row k of the tridiagonal system belongs to inner point k + 1. Its diagonal is
            // 2(h_{i-1} + h_i), its upper neighbour is h_i and its right side is six times the
            // change in slope across the point.
            diag[k] = 2 * (h[i - 1] + h[i]);
            upper[k] = h[i];
            rhs[k] = 6 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
        }
        // Thomas elimination without pivoting. The matrix is symmetric, so the entry below row k -
        // 1 equals the upper entry h[k] that is used as the multiplier's numerator.
        for (std::size_t k = 1; k < m; ++k) {
            const long double w = h[k] / diag[k - 1];  // lower neighbour of inner point k+1 is h[k]
            diag[k] -= w * upper[k - 1];
            rhs[k] -= w * rhs[k - 1];
        }
        // Unknown k is stored in second[k + 1]. For 3 points m is 1, so only this line runs and
        // the loop below does nothing.
        second[m] = rhs[m - 1] / diag[m - 1];
        for (std::size_t k = m - 1; k-- > 0;) second[k + 1] = (rhs[k] - upper[k] * second[k + 2]) / diag[k];
    }
    std::vector<long double> coef;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // On each interval the spline is A (p - x)^3 + B (x - q)^3 + C (p - x) + D (x - q), with p
        // the right end and q the left end. The four push_backs expand it into the x^3, x^2, x and
        // constant coefficients, in the order of the solver's unknowns.
        const long double A = second[i] / (6 * h[i]), B = second[i + 1] / (6 * h[i]);
        const long double C = y[i] / h[i] - second[i] * h[i] / 6;
        const long double D = y[i + 1] / h[i] - second[i + 1] * h[i] / 6;
        const long double p = x[i + 1], q = x[i];
        coef.push_back(B - A);
        coef.push_back(3 * A * p - 3 * B * q);
        coef.push_back(-3 * A * p * p + 3 * B * q * q - C + D);
        coef.push_back(A * p * p * p - B * q * q * q + C * p - D * q);
    }
    return coef;
}

void ExpectCoefficientsNear(const SolutionVector& X, const std::vector<long double>& exact,
                            double relative) {
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const double e = static_cast<double>(exact[i]);
        // The tolerance is relative for coefficients larger than 1 and absolute below that, so
        // near-zero coefficients do not demand impossible precision.
        EXPECT_NEAR(X[i], e, relative * std::max(1.0, std::fabs(e))) << "coefficient " << i;
    }
}

// The elimination and back substitution written out plainly, each
// assignment in long double and cast to double once: the oracle for the
// exact bits of small systems.
void ReferenceSolve(Rows& m, int L, std::vector<double>& x) {
    // Plain elimination with no row exchange. Each factor is divided in long double and rounded to
    // double once. Each update is formed in long double and stored once, and the column loop
    // starts at 0, so entries left of the pivot keep the rounding residue instead of being set to
    // 0.
    for (int k = 0; k < L; ++k) {
        for (int r = k + 1; r <= L; ++r) {
            const double f = static_cast<double>(static_cast<long double>(m[r][k]) / m[k][k]);
            for (int c = 0; c <= L + 1; ++c)
                m[r][c] = static_cast<double>(m[r][c] - static_cast<long double>(m[k][c]) * f);
        }
    }
    x.assign(L + 1, 0.0);
    x[L] = static_cast<double>(static_cast<long double>(m[L][L + 1]) / m[L][L]);
    // The sum runs outward from j = i + 1 to L and is rounded to double after each term. The final
    // subtraction and division are then done in long double and rounded once.
    for (int i = L - 1; i >= 0; --i) {
        double s = 0.0;
        for (int j = i + 1; j <= L; ++j) s = static_cast<double>(static_cast<long double>(m[i][j]) * x[j] + s);
        x[i] = static_cast<double>((m[i][L + 1] - static_cast<long double>(s)) / m[i][i]);
    }
}

class SolverTest : public testing::Test {
protected:
    void SetUp() override {
        std::fill(std::begin(state->SplineCoef), std::end(state->SplineCoef), kSentinel);
    }
    std::unique_ptr<ComputationState> state = std::make_unique<ComputationState>();
    // M and X are references into the heap-held state, so tests that go through state-> and tests
    // that use M or X see the same storage.
    AugmentedMatrix& M = state->SplineSystem;
    SolutionVector& X = state->SplineCoef;
};

// With L = 0 there is no row below the pivot, so the matrix, including its fill of 7s, must stay
// bit for bit. Only X[0] = 1/3 is written.
TEST_F(SolverTest, SingleUnknownOnlyDivides) {
    FillMatrix(M, 7.0);
    SetRows(M, {{3, 1}});
    const auto before = Copy(M);
    ForwardEliminate(M, 0);
    EXPECT_TRUE(SameBits(before, Copy(M)));
    BackSubstitute(M, 0, X);
    EXPECT_EQ(X[0], static_cast<double>(1.0L / 3.0L));
    EXPECT_EQ(X[1], kSentinel);
}

TEST_F(SolverTest, RightHandSideTakesPartInTheRowUpdates) {
    // The factor is 4 / 2 = 2, so row 1 becomes 4 - 4, 3 - 2 and 10 - 6, that is 0, 1 and 4. Back
    // substitution then gives X[1] = 4 and X[0] = (3 - 4) / 2 = -0.5.
    SetRows(M, {{2, 1, 3}, {4, 3, 10}});
    ForwardEliminate(M, 1);
    EXPECT_EQ(M[0][0], 2);
    EXPECT_EQ(M[0][1], 1);
    EXPECT_EQ(M[0][2], 3);
    EXPECT_EQ(M[1][0], 0);
    EXPECT_EQ(M[1][1], 1);
    EXPECT_EQ(M[1][2], 4);
    BackSubstitute(M, 1, X);
    EXPECT_EQ(X[1], 4);
    EXPECT_EQ(X[0], -0.5);
}

// Faults met at the very first factor: nothing is written anywhere.
struct FirstFactorFault {
    const char* name;
    Rows rows;
    double threshold;
    const char* message;
};

class FirstFactorFaultTest : public SolverTest, public testing::WithParamInterface<FirstFactorFault> {};

TEST_P(FirstFactorFaultTest, FaultsAndLeavesMatrixAndSolutionAsTheyWere) {
    const auto& param = GetParam();
    SetRows(M, param.rows);
    const auto matrixBefore = Copy(M);
    const auto solutionBefore = Copy(X);
    // The first factor is M[1][0] / M[0][0]. The cases give 1 / 0 (division by zero), 0 / 0
    // (invalid), and 1e300 / 1e-300, which is beyond double (overflow).
    EXPECT_EQ(FaultOf(M, 1, X, param.threshold), param.message);
    EXPECT_TRUE(SameBits(matrixBefore, Copy(M)));
    EXPECT_TRUE(SameBits(solutionBefore, Copy(X)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstFactorFaultTest,
    testing::Values(
        FirstFactorFault{"ZeroPivotNonzeroBelow", {{0, 1, 1}, {1, 1, 2}}, 0.0, kZeroDivide},
        FirstFactorFault{"ZeroPivotZeroBelow", {{0, 1, 1}, {0, 1, 2}}, 0.0, kInvalidOp},
        // A zero column has nothing to exchange with, so the threshold changes nothing.
        FirstFactorFault{"ZeroColumnWithThreshold", {{0, 1, 1}, {0, 1, 2}}, 1e-3, kInvalidOp},
        FirstFactorFault{"FactorBeyondDouble", {{1e-300, 1, 1}, {1e300, 1, 1}}, 0.0, kOverflow}),
    [](const testing::TestParamInfo<FirstFactorFault>& info) { return info.param.name; });

// Faults inside a row update: the columns before the fault are written,
// the faulting one and those after it are not.
struct RowUpdateFault {
    const char* name;
    Rows rows;
    const char* message;
};

class RowUpdateFaultTest : public SolverTest, public testing::WithParamInterface<RowUpdateFault> {};

TEST_P(RowUpdateFaultTest, LeavesTheRowPartlyUpdated) {
    const auto& param = GetParam();
    SetRows(M, param.rows);
    const auto before = Copy(M);
    const auto solutionBefore = Copy(X);
    // In OverflowOnStore the factor is 1e10; column 0 gives 0 and column 1, 1 - 1e300 * 1e10,
    // overflows. In InfinityMinusInfinity the factor is 1; column 0 gives 0 and column 1 gives inf
    // - inf. In both cases the right-hand side is not reached.
    EXPECT_EQ(FaultOf(M, 1, X, 0.0), param.message);
    auto expected = before;
    expected[1 * kRowLength + 0] = 0.0;  // column 0 of row 1: 1e10 - 1 * 1e10, or 1 - 1 * 1
    EXPECT_TRUE(SameBits(expected, Copy(M)));
    EXPECT_TRUE(SameBits(solutionBefore, Copy(X)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowUpdateFaultTest,
    testing::Values(
        // 1e300 * 1e10 is finite in extended precision and overflows on the store.
        RowUpdateFault{"OverflowOnStore", {{1, 1e300, 0}, {1e10, 1, 0}}, kOverflow},
        RowUpdateFault{"InfinityMinusInfinity", {{1, INFINITY, 1}, {1, INFINITY, 2}}, kInvalidOp}),
    [](const testing::TestParamInfo<RowUpdateFault>& info) { return info.param.name; });

TEST_F(SolverTest, BackSubstitutionFaultKeepsTheEntriesAlreadyWritten) {
    // X[1] = 4 / 2 = 2 is written first. Row 0 then divides 1 - 2 by its zero pivot and faults, so
    // X[0] keeps the sentinel. The catch clause also checks that the error's type is EZeroDivide.
    SetRows(M, {{0, 1, 1}, {0, 2, 4}});
    try {
        BackSubstitute(M, 1, X);
        FAIL() << "expected a fault";
    } catch (const EZeroDivide& error) {
        EXPECT_STREQ(error.what(), kZeroDivide);
    }
    EXPECT_EQ(X[1], 2);
    EXPECT_EQ(X[0], kSentinel);
}

TEST_F(SolverTest, BackSubstitutionZeroOverZeroIsInvalid) {
    // The last row is 0 / 0, which faults before any entry of X is written.
    SetRows(M, {{1, 1, 1}, {0, 0, 0}});
    EXPECT_THROW(BackSubstitute(M, 1, X), EInvalidOp);
    EXPECT_EQ(X[0], kSentinel);
    EXPECT_EQ(X[1], kSentinel);
}

TEST_F(SolverTest, TouchesNothingBeyondTheSystem) {
    FillMatrix(M, kSentinel);
    // Column L + 2 gets a different value per row, so a write or a row swap that spilled past the
    // system would show there.
    for (int r = 0; r < kMatrixRows; ++r) M[r][4] = 1000.0 + r;  // first column beyond L + 1
    SetRows(M, {{4, 1, 2, 1}, {2, 5, 1, 2}, {1, 2, 6, 3}});
    const auto before = Copy(M);
    ForwardEliminate(M, 2);
    BackSubstitute(M, 2, X);
    const auto after = Copy(M);
    for (int r = 0; r < kMatrixRows; ++r) {
        for (int c = 0; c < kRowLength; ++c) {
            // The check skips only the 3 by 4 block of the system, so every other element must
            // keep its bits.
            if (r <= 2 && c <= 3) continue;
            const std::size_t i = static_cast<std::size_t>(r) * kRowLength + c;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(before[i]), std::bit_cast<std::uint64_t>(after[i]))
                << "row " << r << ", column " << c;
        }
    }
    EXPECT_NE(M[1][1], before[1 * kRowLength + 1]);  // the system itself was eliminated
    // Only X[0..L] may be written.
    for (int i = 3; i < kSolutionLength; ++i) ASSERT_EQ(X[i], kSentinel) << "X[" << i << "]";
}

TEST_F(SolverTest, ResidueBelowTheDiagonalIsKeptInExtendedPrecision) {
    // The factor 1/3 is rounded to double. 1 - 3 f, formed in long double and then stored, is
    // nonzero, and the solver keeps it in M[1][0] instead of clearing the entry.
    SetRows(M, {{3, 1, 1}, {1, 1, 1}});
    ForwardEliminate(M, 1);
    const double f = static_cast<double>(1.0L / 3.0L);
    const double residue = static_cast<double>(1.0L - 3.0L * f);
    EXPECT_NE(residue, 0.0);
    EXPECT_EQ(M[1][0], residue);
    // Rounding the product to double first would have cancelled exactly.
    volatile double product = 3.0 * f;
    // volatile forces each intermediate through a double store, the route that cancels to 0.
    volatile double doubleOnly = 1.0 - product;
    EXPECT_EQ(doubleOnly, 0.0);
}

// Bit-for-bit agreement with the plain transcription, on systems whose
// entries left of the diagonal pick up residues that later steps carry on.
class ReferenceAgreementTest : public SolverTest, public testing::WithParamInterface<Rows> {};

TEST_P(ReferenceAgreementTest, MatchesThePlainTranscriptionBitForBit) {
    // ReferenceSolve overwrites this copy with its eliminated matrix, and the solver's whole
    // system and solution must then match it bit for bit.
    Rows expected = GetParam();
    const int L = static_cast<int>(expected.size()) - 1;
    for (int r = 0; r <= L; ++r)
        for (int c = 0; c <= L + 1; ++c) M[r][c] = expected[r][c];
    std::vector<double> expectedX;
    ReferenceSolve(expected, L, expectedX);
    ForwardEliminate(M, L);
    BackSubstitute(M, L, X);
    for (int r = 0; r <= L; ++r)
        for (int c = 0; c <= L + 1; ++c)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(M[r][c]), std::bit_cast<std::uint64_t>(expected[r][c]))
                << "M[" << r << "][" << c << "] = " << M[r][c] << ", expected " << expected[r][c];
    for (int i = 0; i <= L; ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(X[i]), std::bit_cast<std::uint64_t>(expectedX[i])) << "X[" << i << "]";
}

TEST_F(SolverTest, LaterStepsCarryTheResiduesLeftOfTheDiagonal) {
    // Row 1 keeps a residue in column 0 after step 0; step 1 then updates
    // column 0 of row 2 with it although column 0 is left of pivot 1.
    Rows m = {{3, 1, 1, 1}, {1, 1, 2, 1}, {1, 2, 1, 1}};
    std::vector<double> x;
    ReferenceSolve(m, 2, x);
    ASSERT_NE(m[1][0], 0.0);
    SetRows(M, {{3, 1, 1, 1}, {1, 1, 2, 1}, {1, 2, 1, 1}});
    ForwardEliminate(M, 2);
    EXPECT_EQ(M[1][0], m[1][0]);
    EXPECT_NE(M[2][0], M[1][0]);  // it would still equal row 1's residue without step 1's update
    EXPECT_EQ(M[2][0], m[2][0]);
}

// The first case is the system of LaterStepsCarryTheResiduesLeftOfTheDiagonal and the third is
// kWorked, the spline through (1,2), (3,4), (4,1).
INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceAgreementTest,
    testing::Values(Rows{{3, 1, 1, 1}, {1, 1, 2, 1}, {1, 2, 1, 1}},
                    Rows{{0.1, 0.7, 1.3, -2.2, 0.3},
                         {1.9, -0.4, 0.35, 1.1, -1.7},
                         {-0.6, 2.3, 0.9, 0.45, 2.9},
                         {1.7, 0.2, -1.1, 0.8, 0.05}},
                    Rows{{27, 6, 1, 0, -27, -6, -1, 0, 0}, {6, 2, 0, 0, 0, 0, 0, 0, 0},
                         {27, 9, 3, 1, 0, 0, 0, 0, 4}, {1, 1, 1, 1, 0, 0, 0, 0, 2},
                         {0, 0, 0, 0, 24, 2, 0, 0, 0}, {18, 2, 0, 0, -18, -2, 0, 0, 0},
                         {0, 0, 0, 0, 64, 16, 4, 1, 1}, {0, 0, 0, 0, 27, 9, 3, 1, 4}}));

TEST_F(SolverTest, BackSubstitutionSumsOutwardRoundingEachStep) {
    // Upper triangular with unit diagonal: X[1..3] = 1, 2^53, -2^53.
    // Outward with a double store after each step: 1 + 2^53 rounds to 2^53,
    // then cancels to 0. Summed inward, or kept in extended, s would be 1.
    const double big = std::ldexp(1.0, 53);
    SetRows(M, {{1, 1, 1, 1, 0}, {0, 1, 0, 0, 1}, {0, 0, 1, 0, big}, {0, 0, 0, 1, -big}});
    // The matrix is already triangular, so back substitution alone is tested. With ties to even,
    // 2^53 + 1 rounds to 2^53.
    BackSubstitute(M, 3, X);
    EXPECT_EQ(X[3], -big);
    EXPECT_EQ(X[2], big);
    EXPECT_EQ(X[1], 1);
    EXPECT_EQ(X[0], 0);
}

TEST_F(SolverTest, RowExchangeTakesTheFirstLargestRowOverTheSystemWidth) {
    // Column 4 is just beyond the system, whose last column is 3. Its values must stay with their
    // row indices, which shows that the exchange swaps only columns 0..L+1.
    for (int r = 0; r < kMatrixRows; ++r) M[r][4] = 1000.0 + r;
    // Rows 1 and 2 tie on |3|; the first of them is taken.
    SetRows(M, {{1e-6, 2, 1, 1}, {3, 1, 2, 2}, {-3, 4, 1, 3}});
    // With threshold 1e-3 the pivot 1e-6 is exchanged. Row 1 comes up whole (3, 1, 2, 2) because
    // it is the first of the tied rows.
    ForwardEliminate(M, 2, 1e-3);
    EXPECT_EQ(M[0][0], 3);
    EXPECT_EQ(M[0][1], 1);
    EXPECT_EQ(M[0][2], 2);
    EXPECT_EQ(M[0][3], 2);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(M[r][4], 1000.0 + r) << "row " << r;
    BackSubstitute(M, 2, X);
    // The exact solution of the system above, by Cramer's rule in long double.
    const long double a[3][3] = {{1e-6L, 2, 1}, {3, 1, 2}, {-3, 4, 1}};
    const long double b[3] = {1, 2, 3};
    // Cofactor expansion along row 0. By Cramer's rule, X[j] is the determinant with column j
    // replaced by b, divided by the determinant of the system.
    auto det = [](const long double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const long double d = det(a);
    for (int j = 0; j < 3; ++j) {
        long double aj[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) aj[r][c] = c == j ? b[r] : a[r][c];
        EXPECT_NEAR(X[j], static_cast<double>(det(aj) / d), 1e-14) << "X[" << j << "]";
    }
}

TEST_F(SolverTest, WithoutThresholdNoRowIsExchanged) {
    SetRows(M, {{1e-6, 2, 1, 1}, {3, 1, 2, 2}, {-3, 4, 1, 3}});
    // With threshold 0 the tiny pivot stays in row 0, and so does the right-hand side 1.
    ForwardEliminate(M, 2, 0.0);
    EXPECT_EQ(M[0][0], 1e-6);
    EXPECT_EQ(M[0][3], 1);
}

TEST_F(SolverTest, RejectsALastRowOutsideTheCapacity) {
    const auto before = Copy(M);
    // -1 and kSolutionLength lie just outside the accepted range 0..kSolutionLength - 1. Both
    // calls must throw before writing the matrix or X.
    for (int L : {-1, kSolutionLength}) {
        EXPECT_THROW(ForwardEliminate(M, L), std::invalid_argument) << L;
        EXPECT_THROW(BackSubstitute(M, L, X), std::invalid_argument) << L;
    }
    EXPECT_TRUE(SameBits(before, Copy(M)));
    EXPECT_EQ(X[0], kSentinel);
}

TEST_F(SolverTest, SolvesAtTheCapacityLimit) {
    constexpr int L = kSolutionLength - 1;
    // Diagonally dominant, with the solution 1, -2, 3, ... and the right-hand
    // side formed in long double.
    std::vector<long double> solution(L + 1);
    for (int i = 0; i <= L; ++i) solution[i] = (i % 2 ? -1 : 1) * (i + 1);
    for (int r = 0; r <= L; ++r) {
        long double rhs = 0;
        for (int c = 0; c <= L; ++c) {
            // Each off-diagonal entry is at most 1, so a row's off-diagonal sum is below L + 1,
            // well under the diagonal 4(L + 1).
            M[r][c] = r == c ? 4.0 * (L + 1) : 1.0 / (1 + r + 2 * c);
            rhs += M[r][c] * solution[c];
        }
        // The right-hand side is summed from the stored doubles in long double and rounded once.
        // The tolerance grows with i because |solution[i]| is i + 1.
        M[r][L + 1] = static_cast<double>(rhs);
    }
    ForwardEliminate(M, L);
    BackSubstitute(M, L, X);
    for (int i = 0; i <= L; ++i)
        ASSERT_NEAR(X[i], static_cast<double>(solution[i]), 1e-12 * (i + 1)) << "X[" << i << "]";
}

// The natural spline equations through (3,5), (6,7), (9,1), row by row.
constexpr double k369[8][9] = {
    {108, 12, 1, 0, -108, -12, -1, 0, 0},  // equal slopes at 6
    {18, 2, 0, 0, 0, 0, 0, 0, 0},          // natural start at 3
    {216, 36, 6, 1, 0, 0, 0, 0, 7},        // S_0(6) = 7
    {27, 9, 3, 1, 0, 0, 0, 0, 5},          // S_0(3) = 5
    {0, 0, 0, 0, 54, 2, 0, 0, 0},          // natural end at 9
    {36, 2, 0, 0, -36, -2, 0, 0, 0},       // equal curvature at 6
    {0, 0, 0, 0, 729, 81, 9, 1, 1},        // S_1(9) = 1
    {0, 0, 0, 0, 216, 36, 6, 1, 7},        // S_1(6) = 7
};

// The worked example (1,2), (3,4), (4,1).
constexpr double kWorked[8][9] = {
    {27, 6, 1, 0, -27, -6, -1, 0, 0}, {6, 2, 0, 0, 0, 0, 0, 0, 0},
    {27, 9, 3, 1, 0, 0, 0, 0, 4},     {1, 1, 1, 1, 0, 0, 0, 0, 2},
    {0, 0, 0, 0, 24, 2, 0, 0, 0},     {18, 2, 0, 0, -18, -2, 0, 0, 0},
    {0, 0, 0, 0, 64, 16, 4, 1, 1},    {0, 0, 0, 0, 27, 9, 3, 1, 4},
};

// Copies an 8 by 9 table into the top-left corner; every other element keeps its value.
void Load(AugmentedMatrix& M, const double (&rows)[8][9]) {
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 9; ++c) M[r][c] = rows[r][c];
}

TEST_F(SolverTest, SplineRowHelperMatchesTheHandWrittenSystems) {
    auto other = std::make_unique<ComputationState>();
    // Three points give two intervals, eight unknowns and last row 7.
    EXPECT_EQ(AssembleSplineRows(M, {3, 6, 9}, {5, 7, 1}), 7);
    Load(other->SplineSystem, k369);
    EXPECT_TRUE(SameBits(Copy(other->SplineSystem), Copy(M)));
    // SameBits compares the whole matrix, so both states are reset before the second pair and must
    // agree outside the 8 by 9 block as well.
    state->Reset();
    other->Reset();
    AssembleSplineRows(M, {1, 3, 4}, {2, 4, 1});
    Load(other->SplineSystem, kWorked);
    EXPECT_TRUE(SameBits(Copy(other->SplineSystem), Copy(M)));
}

TEST_F(SolverTest, WorkedExampleNeedsNoExchange) {
    Load(M, kWorked);
    ForwardEliminate(M, 7, 0.0);
    BackSubstitute(M, 7, X);
    const auto plainMatrix = Copy(M);
    const auto plainSolution = Copy(X);

    state->Reset();
    Load(M, kWorked);
    std::fill(std::begin(X), std::end(X), kSentinel);
    // The threshold causes no exchange on this system, so both runs must agree bit for bit.
    ForwardEliminate(M, 7, kSplineExchangeThreshold);
    BackSubstitute(M, 7, X);
    EXPECT_TRUE(SameBits(plainMatrix, Copy(M)));
    EXPECT_TRUE(SameBits(plainSolution, Copy(X)));

    // The two cubics are -x^3/3 + x^2 + 4x/3 on [1, 3] and 2x^3/3 - 8x^2 + 85x/3 - 27 on [3, 4].
    // For example, the first gives 2 at x = 1 and the second gives 1 at x = 4.
    const std::vector<long double> exact = {-1.0L / 3, 1, 4.0L / 3, 0, 2.0L / 3, -8, 85.0L / 3, -27};
    ExpectCoefficientsNear(X, exact, 1e-12);
    ExpectCoefficientsNear(X, NaturalSplineCoefficients({1, 3, 4}, {2, 4, 1}), 1e-12);
}

TEST_F(SolverTest, SecondEliminationOfAnEliminatedSystemGivesTheSameSolution) {
    Load(M, kWorked);
    ForwardEliminate(M, 7);
    ForwardEliminate(M, 7);
    BackSubstitute(M, 7, X);
    ExpectCoefficientsNear(X, NaturalSplineCoefficients({1, 3, 4}, {2, 4, 1}), 1e-12);
}

TEST_F(SolverTest, PointsThreeSixNineWithoutExchangeKeepATinyPivot) {
    Load(M, k369);
    ForwardEliminate(M, 7, 0.0);
    // Row 1 is final after the first step: 2 - 12 f with f = 18 / 108 stored.
    const double f = static_cast<double>(18.0L / 108.0L);
    const double pivot = static_cast<double>(2.0L - 12.0L * f);
    EXPECT_EQ(M[1][1], pivot);
    EXPECT_NE(pivot, 0.0);
    EXPECT_LT(std::fabs(pivot), 1e-15);
    // With every operation rounded to double the same pivot is exactly zero.
    volatile double doubleF = 18.0 / 108.0;
    volatile double doubleProduct = 12.0 * doubleF;
    volatile double doublePivot = 2.0 - doubleProduct;
    EXPECT_EQ(doublePivot, 0.0);

    BackSubstitute(M, 7, X);
    // The tiny nonzero pivot lets the solve finish, but X[0] lands near -0.441 rather than at the
    // natural spline's -2/27.
    EXPECT_NEAR(X[0], -0.441, 0.0005);
}

TEST_F(SolverTest, PointsThreeSixNineWithExchangeGiveTheNaturalSpline) {
    Load(M, k369);
    ForwardEliminate(M, 7, kSplineExchangeThreshold);
    BackSubstitute(M, 7, X);
    EXPECT_NEAR(X[0], -2.0 / 27.0, 1e-12 * 2.0 / 27.0);
    ExpectCoefficientsNear(X, NaturalSplineCoefficients({3, 6, 9}, {5, 7, 1}), 1e-12);
}

// Data whose plain elimination meets an exactly zero pivot.
struct ZeroPivotSpline {
    const char* name;
    std::vector<double> x, y;
};

class ZeroPivotSplineTest : public SolverTest, public testing::WithParamInterface<ZeroPivotSpline> {};

TEST_P(ZeroPivotSplineTest, FaultsWithoutExchange) {
    const int L = AssembleSplineRows(M, GetParam().x, GetParam().y);
    const auto solutionBefore = Copy(X);
    // The elimination faults, so back substitution never runs and X stays untouched.
    EXPECT_EQ(FaultOf(M, L, X, 0.0), kZeroDivide);
    EXPECT_TRUE(SameBits(solutionBefore, Copy(X)));
}

TEST_P(ZeroPivotSplineTest, SolvesWithExchange) {
    const int L = AssembleSplineRows(M, GetParam().x, GetParam().y);
    EXPECT_EQ(FaultOf(M, L, X, kSplineExchangeThreshold), "");
    ExpectCoefficientsNear(X, NaturalSplineCoefficients(GetParam().x, GetParam().y), 1e-12);
    // Only X[0..L] is written, so the entry after them keeps the sentinel.
    EXPECT_EQ(X[L + 1], kSentinel);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZeroPivotSplineTest,
    testing::Values(
        // Second pivot 2 - 4 x_0 / x_1 is exactly 0 for x_1 = 2 x_0.
        ZeroPivotSpline{"OneTwoThree", {1, 2, 3}, {2, 4, 1}},
        // First pivot 3 x_1^2 is 0.
        ZeroPivotSpline{"MinusOneZeroOne", {-1, 0, 1}, {1, 0, 1}}),
    [](const testing::TestParamInfo<ZeroPivotSpline>& info) { return info.param.name; });

TEST_F(SolverTest, OneTwoThreeFaultLeavesTheFirstStepInPlace) {
    // For points 1, 2, 3, row 0 is the slope row at x = 2 (12, 4, 1, ...). Row 1's factor is 6 /
    // 12 = 0.5, so its second entry becomes 2 - 4 * 0.5 = 0 exactly, and step 1 then divides by
    // it.
    const int L = AssembleSplineRows(M, {1, 2, 3}, {2, 4, 1});
    auto reference = std::make_unique<ComputationState>();
    AssembleSplineRows(reference->SplineSystem, {1, 2, 3}, {2, 4, 1});
    EXPECT_EQ(FaultOf(M, L, X, 0.0), kZeroDivide);
    // Step 0 finished every row; step 1 faulted at the factor of row 2.
    EXPECT_EQ(M[1][1], 0.0);
    const double f = static_cast<double>(8.0L / 12.0L);
    EXPECT_EQ(M[2][1], static_cast<double>(4.0L - 4.0L * f));
    // Row 0 is the first pivot row, so step 0 leaves it exactly as assembled.
    for (int c = 0; c <= L + 1; ++c) EXPECT_EQ(M[0][c], reference->SplineSystem[0][c]) << c;
}

TEST_F(SolverTest, FiftyOnePointSplineSolvesWithExchange) {
    std::vector<double> x, y;
    for (int i = 0; i < kMaxSplinePoints; ++i) {
        x.push_back(i + 1);
        y.push_back(std::sin(0.3 * i));
    }
    const int L = AssembleSplineRows(M, x, y);
    // The largest spline fills the solver's whole capacity.
    ASSERT_EQ(L, kSolutionLength - 1);
    ForwardEliminate(M, L, kSplineExchangeThreshold);
    BackSubstitute(M, L, X);
    // Coefficients in global x at x ~ 50 cancel heavily, so compare the
    // spline's values at the interval midpoints and ends.
    const auto exact = NaturalSplineCoefficients(x, y);
    for (int i = 0; i + 1 < kMaxSplinePoints; ++i) {
        for (double t : {0.0, 0.5, 1.0}) {
            const long double at = x[i] + t;
            // Horner evaluation in long double, used for both sets of coefficients. The points are
            // one apart, so t = 0, 0.5 and 1 give each interval's start, midpoint and end.
            auto value = [&](auto a, auto b, auto c, auto d) { return ((a * at + b) * at + c) * at + d; };
            const long double got = value(X[4 * i], X[4 * i + 1], X[4 * i + 2], X[4 * i + 3]);
            const long double want = value(exact[4 * i], exact[4 * i + 1], exact[4 * i + 2], exact[4 * i + 3]);
            ASSERT_NEAR(static_cast<double>(got), static_cast<double>(want), 1e-9)
                << "interval " << i << " at " << static_cast<double>(at);
        }
    }
}

}  // namespace
}  // namespace curvefit
