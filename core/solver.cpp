#include "core/solver.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/checked_math.h"

namespace curvefit {

namespace {

// Rows 0..L and columns 0..L+1 must lie inside the matrix, and L+1 unknowns
// inside the solution vector.
void RequireLastRowInRange(int L, const char* operation) {
    if (L < 0 || L + 1 > kSolutionLength) {
        throw std::invalid_argument(std::string(operation) + ": last row " + std::to_string(L) +
                                    " outside 0 .. " + std::to_string(kSolutionLength - 1));
    }
}

// Exchanges row k with the first row below it that holds the largest
// magnitude in column k, when the pivot is small against it. Plain
// comparisons: a NaN entry never wins and never triggers an exchange.
// Returns the row exchanged with, or -1.
int ExchangeSmallPivot(AugmentedMatrix& M, int L, int k, double threshold) {
    double largest = 0.0;
    int largestRow = -1;
    for (int r = k + 1; r <= L; ++r) {
        const double magnitude = std::fabs(M[r][k]);
        if (magnitude > largest) {
            largest = magnitude;
            largestRow = r;
        }
    }
    if (largestRow < 0 || !(std::fabs(M[k][k]) < threshold * largest)) return -1;
    for (int c = 0; c <= L + 1; ++c) std::swap(M[k][c], M[largestRow][c]);
    return largestRow;
}

// One row update over the full width from column 0, right-hand side
// included: the entries left of the pivot keep whatever residue it leaves.
void UpdateWholeRow(double* row, const double* pivotRow, double f, int width) {
    for (int c = 0; c < width; ++c) row[c] = Store(Sub(row[c], Mul(pivotRow[c], f)));
}

bool IsNegativeZero(double v) { return std::bit_cast<std::uint64_t>(v) == std::bit_cast<std::uint64_t>(-0.0); }

// A row where subtracting a zero product may change something: -0 - (-0)
// gives +0, and a non-finite entry is left to the full update.
bool MayChangeUnderZeroProduct(const double* row, int width) {
    for (int c = 0; c < width; ++c) {
        if (IsNegativeZero(row[c]) || !std::isfinite(row[c])) return true;
    }
    return false;
}

}  // namespace

void ForwardEliminateDense(AugmentedMatrix& M, int L, double exchangeThreshold) {
    RequireLastRowInRange(L, "ForwardEliminate");
    const int width = L + 2;
    const bool mayExchange = exchangeThreshold > 0.0;
    for (int k = 0; k < L; ++k) {
        if (mayExchange) ExchangeSmallPivot(M, L, k, exchangeThreshold);
        const double* pivotRow = M[k];
        for (int r = k + 1; r <= L; ++r) {
            double* row = M[r];
            // Taken once, before the row changes; a fault here leaves the row as it was.
            const double f = Store(Div(row[k], pivotRow[k]));
            UpdateWholeRow(row, pivotRow, f, width);
        }
    }
}

// The same arithmetic as ForwardEliminateDense, leaving out only the
// operations that cannot change a bit or fault. With a finite pivot row and a
// finite f, M[k][c] = ±0 or f = ±0 makes the product an exact ±0, and
// x - (±0) is x for every finite x except -0 - (-0) = +0. A difference that is
// exactly zero comes out +0, so a -0 appears only where one was already, or
// where a tiny result rounds to -0 on the store; rows that may hold one, or a
// non-finite value, are marked and get the full update. Skipped columns would
// have stayed as they are, so a fault leaves the same partly updated row.
void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold) {
    RequireLastRowInRange(L, "ForwardEliminate");
    const int width = L + 2;
    const bool mayExchange = exchangeThreshold > 0.0;

    bool needsWholeRow[kSolutionLength];
    for (int r = 0; r <= L; ++r) needsWholeRow[r] = MayChangeUnderZeroProduct(M[r], width);

    int pivotColumns[kRowLength];  // the nonzero columns of the pivot row, ascending
    for (int k = 0; k < L; ++k) {
        if (mayExchange) {
            const int exchanged = ExchangeSmallPivot(M, L, k, exchangeThreshold);
            if (exchanged >= 0) std::swap(needsWholeRow[k], needsWholeRow[exchanged]);
        }
        const double* pivotRow = M[k];
        int count = 0;
        bool pivotRowFinite = true;
        for (int c = 0; c < width; ++c) {
            const double v = pivotRow[c];
            if (!std::isfinite(v)) pivotRowFinite = false;
            if (v != 0.0) pivotColumns[count++] = c;
        }
        // 0 / pivot is an exact ±0 without a fault when the pivot is finite and not zero.
        const bool zeroOverPivotIsZero = pivotRowFinite && pivotRow[k] != 0.0;

        for (int r = k + 1; r <= L; ++r) {
            double* row = M[r];
            const bool sparse = pivotRowFinite && !needsWholeRow[r];
            if (sparse && zeroOverPivotIsZero && row[k] == 0.0) continue;
            const double f = Store(Div(row[k], pivotRow[k]));
            if (!sparse || !std::isfinite(f)) {
                UpdateWholeRow(row, pivotRow, f, width);
                needsWholeRow[r] = MayChangeUnderZeroProduct(row, width);
                continue;
            }
            if (f == 0.0) continue;
            bool negativeZero = false;
            if (count == width) {
                for (int c = 0; c < width; ++c) {
                    const double v = Store(Sub(row[c], Mul(pivotRow[c], f)));
                    row[c] = v;
                    negativeZero |= IsNegativeZero(v);
                }
            } else {
                for (int i = 0; i < count; ++i) {
                    const int c = pivotColumns[i];
                    const double v = Store(Sub(row[c], Mul(pivotRow[c], f)));
                    row[c] = v;
                    negativeZero |= IsNegativeZero(v);
                }
            }
            // A tiny negative difference rounds to -0 on the store.
            needsWholeRow[r] = negativeZero;
        }
    }
}

void BackSubstituteDense(const AugmentedMatrix& M, int L, SolutionVector& X) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Store(Div(M[L][L + 1], M[L][L]));
    for (int i = L - 1; i >= 0; --i) {
        // Summed outward from the diagonal, rounded to double at every step.
        double s = 0.0;
        for (int j = i + 1; j <= L; ++j) s = Store(Add(Mul(M[i][j], X[j]), s));
        X[i] = Store(Div(Sub(M[i][L + 1], s), M[i][i]));
    }
}

// As BackSubstituteDense, leaving out the terms that cannot change s: a zero
// M[i][j] times a finite X[j] is an exact ±0, and s + (±0) is s for every
// finite s except -0 (-0 + +0 = +0). s becomes -0 only when a tiny sum rounds
// to -0 on the store, so that case keeps the full step.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Store(Div(M[L][L + 1], M[L][L]));
    for (int i = L - 1; i >= 0; --i) {
        const double* row = M[i];
        double s = 0.0;
        for (int j = i + 1; j <= L; ++j) {
            if (row[j] == 0.0 && std::isfinite(X[j]) && !IsNegativeZero(s)) continue;
            s = Store(Add(Mul(row[j], X[j]), s));
        }
        X[i] = Store(Div(Sub(row[L + 1], s), row[i]));
    }
}

}  // namespace curvefit
