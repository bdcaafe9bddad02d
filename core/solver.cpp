#include "core/solver.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <limits>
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

// The update restricted to the listed columns, in the order listed.
void UpdateListedColumns(double* row, const double* pivotRow, double f, const int* columns, int count) {
    for (int i = 0; i < count; ++i) {
        const int c = columns[i];
        row[c] = Store(Sub(row[c], Mul(pivotRow[c], f)));
    }
}

// The same update when the row, the pivot row and f are all finite. Then the
// only possible fault is an overflow on a store, so the row is computed into
// a scratch copy without the per-operation checks (the same operations, so
// the same bits) and committed when every result is finite; otherwise the
// checked update runs on the untouched row and faults exactly where it must.
void UpdateFiniteRow(double* row, const double* pivotRow, double f, const int* columns, int count,
                     bool allColumns) {
    constexpr std::uint64_t kExponentBits = 0x7FF0000000000000ULL;
    double scratch[kRowLength];
    std::uint64_t nonFinite = 0;
    const Extended factor = f;
    if (allColumns) {
        for (int c = 0; c < count; ++c) {
            const double v = static_cast<double>(Extended(row[c]) - Extended(pivotRow[c]) * factor);
            scratch[c] = v;
            nonFinite |= static_cast<std::uint64_t>((std::bit_cast<std::uint64_t>(v) & kExponentBits) == kExponentBits);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const int c = columns[i];
            const double v = static_cast<double>(Extended(row[c]) - Extended(pivotRow[c]) * factor);
            scratch[i] = v;
            nonFinite |= static_cast<std::uint64_t>((std::bit_cast<std::uint64_t>(v) & kExponentBits) == kExponentBits);
        }
    }
    if (nonFinite != 0) [[unlikely]] {
        if (allColumns)
            UpdateWholeRow(row, pivotRow, f, count);
        else
            UpdateListedColumns(row, pivotRow, f, columns, count);
        return;
    }
    if (allColumns) {
        std::memcpy(row, scratch, sizeof(double) * static_cast<std::size_t>(count));
    } else {
        for (int i = 0; i < count; ++i) row[columns[i]] = scratch[i];
    }
}

bool IsNegativeZero(double v) { return v == 0.0 && std::signbit(v); }

bool HoldsNegativeZeroAt(const double* row, const int* columns, int count) {
    for (int i = 0; i < count; ++i)
        if (IsNegativeZero(row[columns[i]])) return true;
    return false;
}

// A row where subtracting a zero product may change something: -0 - (-0)
// gives +0, and a non-finite entry is left to the full update.
bool MayChangeUnderZeroProduct(const double* row, int width) {
    for (int c = 0; c < width; ++c) {
        if (IsNegativeZero(row[c]) || !std::isfinite(row[c])) return true;
    }
    return false;
}

// A product p with a 64-bit significand and |p| >= 2^-1011 is a multiple of
// 2^-1074, as is every double x; so x - p is +0 or at least 2^-1074 in
// magnitude and never stores as -0. The test of |f| times the least pivot-row
// entry against 2^-1010 leaves a margin for its own rounding.
constexpr Extended kProductSafeFromNegativeZero = 0x1p-1010L;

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
// where a tiny product makes the result round to -0 on the store. Rows that
// may hold a -0 or a non-finite value are marked and get the full update, and
// so does every row under a non-finite pivot row. Skipped columns would have
// stayed as they are, so a fault leaves the same partly updated row; the
// factors are taken in the same order, so the same one faults.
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
        double smallestEntry = std::numeric_limits<double>::max();  // least nonzero magnitude
        for (int c = 0; c < width; ++c) {
            const double v = pivotRow[c];
            if (!std::isfinite(v)) pivotRowFinite = false;
            if (v != 0.0) {
                pivotColumns[count++] = c;
                smallestEntry = std::min(smallestEntry, std::fabs(v));
            }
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
            // Here the row, the pivot row and f are finite.
            UpdateFiniteRow(row, pivotRow, f, pivotColumns, count == width ? width : count, count == width);
            // Only a product this small can leave a -0 behind.
            if (static_cast<Extended>(std::fabs(f)) * smallestEntry < kProductSafeFromNegativeZero)
                needsWholeRow[r] = HoldsNegativeZeroAt(row, pivotColumns, count);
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
// finite s except -0 (-0 + +0 = +0). A tiny sum can round to -0 on the store,
// so an s of -0 keeps the full step.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Store(Div(M[L][L + 1], M[L][L]));
    for (int i = L - 1; i >= 0; --i) {
        const double* row = M[i];
        // Summed outward from the diagonal, rounded to double at every step.
        double s = 0.0;
        for (int j = i + 1; j <= L; ++j) {
            if (row[j] == 0.0 && std::isfinite(X[j]) && std::isfinite(s) && !IsNegativeZero(s)) continue;
            s = Store(Add(Mul(row[j], X[j]), s));
        }
        X[i] = Store(Div(Sub(row[L + 1], s), row[i]));
    }
}

}  // namespace curvefit
