#include "core/checked_elimination.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "core/row_operations.h"
#include "platform/checked_math.h"

namespace curvefit {

namespace {

// The update when the row, the pivot row and f are all finite. Then the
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
            UpdateColumnsChecked(row, pivotRow, f, 0, count - 1);
        else
            UpdateListedColumnsChecked(row, pivotRow, f, columns, count);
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

// With a finite pivot row and a finite f, M[k][c] = ±0 or f = ±0 makes the
// product an exact ±0, and x - (±0) is x for every finite x except
// -0 - (-0) = +0. A difference that is exactly zero comes out +0, so a -0
// appears only where one was already, or where a tiny product makes the
// result round to -0 on the store. Rows that may hold a -0 or a non-finite
// value are marked and get the full update, and so does every row under a
// non-finite pivot row. Skipped columns would have stayed as they are, so a
// fault leaves the same partly updated row; the factors are taken in the
// same order, so the same one faults.
void EliminateChecked(AugmentedMatrix& M, int L, double exchangeThreshold, int firstStep) {
    const int width = L + 2;
    const bool mayExchange = exchangeThreshold > 0.0;

    bool needsWholeRow[kSolutionLength];
    for (int r = 0; r <= L; ++r) needsWholeRow[r] = MayChangeUnderZeroProduct(M[r], width);

    int pivotColumns[kRowLength];  // the nonzero columns of the pivot row, ascending
    for (int k = firstStep; k < L; ++k) {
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
                UpdateColumnsChecked(row, pivotRow, f, 0, width - 1);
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

}  // namespace curvefit
