// The program's solve, in the order it runs:
// - ForwardEliminate: the tracked elimination, step by step in named phases,
//   for as long as the matrix holds only finite entries and no -0; from the
//   step where that no longer holds (or from the start), the checked
//   elimination, which visits every row and column.
// - BackSubstitute: each row's sum without per-operation checks while the
//   values allow it, with them otherwise.
// - Last, the plain loops (ForwardEliminateDense, BackSubstituteDense) that
//   both are held to, bit for bit.
// The arithmetic itself is core/row_operations.h, checked or unchecked.
#include "core/solver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/row_operations.h"
#include "core/row_scan.h"
#include "platform/arithmetic.h"

namespace curvefit {

namespace {

using Checked = CheckedArithmetic;
using Unchecked = UncheckedArithmetic;

// Rows 0..L and columns 0..L+1 must lie inside the matrix, and L+1 unknowns
// inside the solution vector.
void RequireLastRowInRange(int L, const char* operation) {
    if (L < 0 || L + 1 > kSolutionLength) {
        throw std::invalid_argument(std::string(operation) + ": last row " + std::to_string(L) +
                                    " outside 0 .. " + std::to_string(kSolutionLength - 1));
    }
}

// Whether f times a pivot-row entry of at least this magnitude can be small
// enough to leave a -0 behind. A product p with a 64-bit significand and
// |p| >= 2^-1011 is a multiple of 2^-1074, as is every double x; so x - p is
// +0 or at least 2^-1074 in magnitude and never stores as -0. The test
// against 2^-1010 leaves a margin for its own rounding: a double product of
// at least 2^-1010 is at least 2^-1011 exactly.
bool MayRoundToNegativeZero(double f, double smallestMagnitude) {
    return std::fabs(f) * smallestMagnitude < 0x1p-1010;
}

// ---- The tracked elimination ----
//
// Why leaving things out changes no bit here. Every entry is finite and none
// is -0, so:
// - a row whose entry in the pivot column is +0 gets f = ±0, every product
//   is ±0, and x - (±0) = x for every x that is not -0: the row is skipped;
//   the same holds when f rounds to ±0;
// - a pivot-row entry that is +0 gives a ±0 product likewise: columns
//   outside the pivot row's span [first, last] (and the right-hand side)
//   are left alone; zeros inside the span are computed, which changes
//   nothing either;
// - no operation on finite values faults except a store beyond the range of
//   a double, and a bound on each row's magnitudes shows when that cannot
//   happen, so those rows are updated without the per-operation checks;
// - an exact zero difference is +0, so a -0 can only come from a tiny result
//   rounding to zero on the store (MayRoundToNegativeZero); when |f| times
//   the pivot row's smallest nonzero magnitude cannot rule that out, the row
//   is looked at, and a -0 found there ends this way after the step.
// Entries left of the diagonal keep their residues and pass them on like any
// other entry: a row's span reaches as far left as the pivot rows that
// updated it.

// Below this bound no stored result can exceed the largest double.
constexpr double kUncheckedLimit = 0x1p1022;

// A new bound is the old one plus the largest product, times this: it covers
// the rounding of the entries (a few parts in 2^64) and of the bound's own
// double arithmetic (a few parts in 2^53).
constexpr double kBoundMargin = 1 + 0x1p-50;

constexpr int kNoRow = -1;

// The update of one row, or of two rows at once, by the pivot row over its
// span and the right-hand side.
struct SpanUpdate {
    const double* pivotRow;
    int from;  // the pivot row's span
    int to;
    int rhs;
    int k;

    // Unchecked. Columns right of the pivot first: the next step waits for
    // them, not for the residues left of it.
    void operator()(double* row, double f) const {
        if (to + 1 == rhs) {
            UpdateColumns<Unchecked>(row, pivotRow, f, k + 1, rhs);
        } else {
            UpdateColumns<Unchecked>(row, pivotRow, f, k + 1, to);
            UpdateColumns<Unchecked>(row, pivotRow, f, rhs, rhs);
        }
        UpdateColumns<Unchecked>(row, pivotRow, f, from, k);
    }
    void operator()(double* row1, double f1, double* row2, double f2) const {
        if (to + 1 == rhs) {
            UpdateColumnsOfTwoRows<Unchecked>(row1, f1, row2, f2, pivotRow, k + 1, rhs);
        } else {
            UpdateColumnsOfTwoRows<Unchecked>(row1, f1, row2, f2, pivotRow, k + 1, to);
            UpdateColumnsOfTwoRows<Unchecked>(row1, f1, row2, f2, pivotRow, rhs, rhs);
        }
        UpdateColumnsOfTwoRows<Unchecked>(row1, f1, row2, f2, pivotRow, from, k);
    }
    // Checked, in column order as the plain loop, so that it faults where
    // that does.
    void UpdateChecked(double* row, double f) const {
        UpdateColumns<Checked>(row, pivotRow, f, from, to);
        UpdateColumns<Checked>(row, pivotRow, f, rhs, rhs);
    }
};

class TrackedElimination {
public:
    TrackedElimination(AugmentedMatrix& M, int L, double exchangeThreshold)
        : M(M), L(L), rhs(L + 1), exchangeThreshold(exchangeThreshold) {}

    // Steps 0 .. L - 1 with their row exchange, for as long as the matrix
    // stays finite and free of -0. Returns the first step not done: L when
    // the elimination is complete, 0 when the matrix does not qualify, or
    // the step after one whose rounding left a -0 behind. When complete,
    // lastColumn[r] is a column after which row r holds only +0 up to L.
    int Run(int* lastColumn) {
        if (!MeasureRows()) return 0;
        QueueRowsByFirstColumn();
        for (int k = 0; k < L; ++k) {
            AdmitRowsReaching(k);
            if (exchangeThreshold > 0.0) ExchangeSmallPivotAmongActiveRows(k);
            if (M[k][k] == 0.0) {
                PlainStep(k);
                return k + 1;
            }
            const int count = TakeFactors(k);
            if (count == 0) continue;
            const SpanUpdate update{M[k], first[k], last[k], rhs, k};
            UpdateRows(update, count);
            if (LeftNegativeZero(update, count)) return k + 1;
        }
        for (int r = 0; r <= L; ++r) lastColumn[r] = last[r];
        return L;
    }

private:
    // Each row's span and magnitude bound; false when an entry is not finite
    // or is -0.
    bool MeasureRows() {
        for (int r = 0; r <= L; ++r) {
            const NonzeroExtent extent = FindNonzeroExtent(M[r], 0, L);
            first[r] = extent.first;
            last[r] = extent.last;
            const RowMeasure measure = Measure(r);
            if (!measure.plain) return false;
            bound[r] = measure.largest;
        }
        return true;
    }

    // The rows by the first column of their span, as found at the start: the
    // step at which each enters the active rows. A row that has not entered
    // has never been touched, so its first column is still the one found.
    void QueueRowsByFirstColumn() {
        for (int c = 0; c <= L; ++c) entering[c] = kNoRow;
        for (int r = L; r >= 1; --r) {
            // A row whose first entry lies at or right of its diagonal is never
            // below a pivot with something to eliminate.
            const int c = first[r];
            if (c < r) {
                nextEntering[r] = entering[c];
                entering[c] = r;
            }
        }
    }

    // Row k leaves the active rows to become the pivot row; the rows whose
    // span starts at column k join them, in order.
    void AdmitRowsReaching(int k) {
        if (activeBegin < activeEnd && active[activeBegin] == k) ++activeBegin;
        for (int r = entering[k]; r != kNoRow; r = nextEntering[r]) {
            int i = activeEnd++;
            for (; i > activeBegin && active[i - 1] > r; --i) active[i] = active[i - 1];
            active[i] = r;
        }
    }

    // As the plain exchange: rows outside the active ones hold +0 in column k.
    void ExchangeSmallPivotAmongActiveRows(int k) {
        const std::span<const int> candidates(active + activeBegin, active + activeEnd);
        const int exchanged = SmallPivotExchangeRow(M, k, exchangeThreshold, candidates);
        if (exchanged != kNoRow) ExchangeRows(k, exchanged);
    }

    // The rows' entries, with their spans and bounds.
    void ExchangeRows(int a, int b) {
        const int from = std::min(first[a], first[b]);
        const int to = std::max(last[a], last[b]);
        // Outside both spans both rows hold +0.
        for (int c = from; c <= to; ++c) std::swap(M[a][c], M[b][c]);
        std::swap(M[a][rhs], M[b][rhs]);
        std::swap(first[a], first[b]);
        std::swap(last[a], last[b]);
        std::swap(bound[a], bound[b]);
    }

    // The plain step k, every row and every column: for a zero pivot, where
    // it faults at its first row.
    void PlainStep(int k) {
        for (int r = k + 1; r <= L; ++r) {
            const double f = Quotient<Checked>(M[r][k], M[k][k]);
            UpdateColumns<Checked>(M[r], M[k], f, 0, rhs);
        }
    }

    // The active rows that step k changes, with their factors, all taken
    // before any row changes so that the divisions overlap. Unchecked: the
    // operands are finite and the pivot is not zero, so only the store can
    // fault, which the row's turn in UpdateRows reports. A row whose entry is
    // +0, or whose factor rounds to ±0, changes nothing.
    int TakeFactors(int k) {
        const double pivot = M[k][k];
        int count = 0;
        for (int i = activeBegin; i < activeEnd; ++i) {
            const int r = active[i];
            const double a = M[r][k];
            if (a == 0.0) continue;
            const double f = Quotient<Unchecked>(a, pivot);
            if (f == 0.0) continue;
            rows[count] = r;
            factors[count] = f;
            ++count;
        }
        return count;
    }

    // Each row unchecked where its bound shows that no store can overflow,
    // two rows at a time; checked otherwise, in row order, so that the first
    // fault is the plain loop's. Each row's span widens to the pivot row's.
    void UpdateRows(const SpanUpdate& update, int count) {
        const int k = update.k;
        bool pivotMeasured = false;  // whether bound[k] is the exact largest magnitude

        // A row that needs no checks may wait here for its partner; it goes
        // first before anything that can fault.
        double* waiting = nullptr;
        double waitingFactor = 0.0;
        const auto flush = [&] {
            if (waiting != nullptr) update(waiting, waitingFactor);
            waiting = nullptr;
        };
        for (int j = 0; j < count; ++j) {
            const int r = rows[j];
            const double f = factors[j];
            double* row = M[r];
            if (!std::isfinite(f)) {
                flush();
                (void)Quotient<Checked>(row[k], M[k][k]);  // faults with the plain loop's overflow
            }
            const double magnitude = std::fabs(f);

            double newBound = (bound[r] + bound[k] * magnitude) * kBoundMargin;
            if (!(newBound < kUncheckedLimit) && !pivotMeasured) {
                // Bounds grow with every update; the exact ones may still be small.
                bound[k] = Measure(k).largest;
                pivotMeasured = true;
                bound[r] = Measure(r).largest;
                newBound = (bound[r] + bound[k] * magnitude) * kBoundMargin;
            }
            first[r] = std::min(first[r], update.from);
            last[r] = std::max(last[r], update.to);
            if (newBound < kUncheckedLimit) {
                bound[r] = newBound;
                if (waiting != nullptr) {
                    update(waiting, waitingFactor, row, f);
                    waiting = nullptr;
                } else {
                    waiting = row;
                    waitingFactor = f;
                }
            } else {
                flush();
                update.UpdateChecked(row, f);
                bound[r] = Measure(r).largest;
            }
        }
        flush();
    }

    // Only now, off the path to the next step: could a product have been
    // small enough to leave a -0 in a row's span or right-hand side?
    bool LeftNegativeZero(const SpanUpdate& update, int count) const {
        const double* pivotRow = update.pivotRow;
        const double pivotSmallest =
            std::min(SmallestNonzeroMagnitude(pivotRow, update.from, update.to), NonzeroMagnitude(pivotRow[rhs]));
        for (int j = 0; j < count; ++j) {
            if (!MayRoundToNegativeZero(factors[j], pivotSmallest)) continue;
            const double* row = M[rows[j]];
            if (HoldsNegativeZero(row, update.from, update.to) || HoldsNegativeZero(row, rhs, rhs)) return true;
        }
        return false;
    }

    // Row r's span and its right-hand side.
    RowMeasure Measure(int r) const {
        RowMeasure measure = MeasureRow(M[r], first[r], last[r]);
        const RowMeasure right = MeasureRow(M[r], rhs, rhs);
        measure.plain = measure.plain && right.plain;
        if (right.largest > measure.largest) measure.largest = right.largest;
        return measure;
    }

    AugmentedMatrix& M;
    const int L;
    const int rhs;
    const double exchangeThreshold;

    int first[kSolutionLength];     // first and last coefficient column that is not +0;
    int last[kSolutionLength];      // first > last for a row of zeros
    double bound[kSolutionLength];  // at least the largest magnitude of the row, right-hand side included

    // Rows below the pivot whose span reaches the pivot column, ascending;
    // rows enter when the pivot reaches their first column and leave when
    // they become the pivot row.
    int active[kSolutionLength];
    int activeBegin = 0;
    int activeEnd = 0;

    // The rows entering at each column, listed through nextEntering.
    int entering[kSolutionLength];
    int nextEntering[kSolutionLength];

    // The step's rows to update, ascending, with their factors.
    int rows[kSolutionLength];
    double factors[kSolutionLength];
};

// ---- The checked elimination ----
//
// For matrices that hold -0 or non-finite entries, from a given step on. With
// a finite pivot row and a finite f, M[k][c] = ±0 or f = ±0 makes the
// product an exact ±0, and x - (±0) is x for every finite x except
// -0 - (-0) = +0. A difference that is exactly zero comes out +0, so a -0
// appears only where one was already, or where a tiny product makes the
// result round to -0 on the store. Rows that may hold a -0 or a non-finite
// value are marked and get the full update, and so does every row under a
// non-finite pivot row. Skipped columns would have stayed as they are, so a
// fault leaves the same partly updated row; the factors are taken in the
// same order, so the same one faults.

// A row where subtracting a zero product may change something: -0 - (-0)
// gives +0, and a non-finite entry is left to the full update.
bool MayChangeUnderZeroProduct(const double* row, int width) {
    for (int c = 0; c < width; ++c) {
        if (IsNegativeZero(row[c]) || !std::isfinite(row[c])) return true;
    }
    return false;
}

bool HoldsNegativeZeroAt(const double* row, const int* columns, int count) {
    for (int i = 0; i < count; ++i)
        if (IsNegativeZero(row[columns[i]])) return true;
    return false;
}

// The update of the listed columns (all of 0 .. count - 1 when allColumns)
// when the row, the pivot row and f are all finite. Then the only possible
// fault is an overflow on a store, so the row is computed into a scratch
// copy unchecked and committed when every result is finite; otherwise the
// checked update runs on the untouched row and faults exactly where it must.
void UpdateFiniteRow(double* row, const double* pivotRow, double f, const int* columns, int count, bool allColumns) {
    constexpr std::uint64_t kExponentBits = 0x7FF0000000000000ULL;
    const auto nonFinite = [](double v) {
        return static_cast<std::uint64_t>((std::bit_cast<std::uint64_t>(v) & kExponentBits) == kExponentBits);
    };
    double scratch[kRowLength];
    std::uint64_t anyNonFinite = 0;
    const Extended factor = f;
    if (allColumns) {
        for (int c = 0; c < count; ++c) {
            scratch[c] = UpdatedEntry<Unchecked>(row[c], pivotRow[c], factor);
            anyNonFinite |= nonFinite(scratch[c]);
        }
    } else {
        for (int i = 0; i < count; ++i) {
            scratch[i] = UpdatedEntry<Unchecked>(row[columns[i]], pivotRow[columns[i]], factor);
            anyNonFinite |= nonFinite(scratch[i]);
        }
    }
    if (anyNonFinite != 0) [[unlikely]] {
        UpdateListedColumns<Checked>(row, pivotRow, f, columns, count);
        return;
    }
    if (allColumns) {
        std::memcpy(row, scratch, sizeof(double) * static_cast<std::size_t>(count));
    } else {
        for (int i = 0; i < count; ++i) row[columns[i]] = scratch[i];
    }
}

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
            const double f = Quotient<Checked>(row[k], pivotRow[k]);
            if (!sparse || !std::isfinite(f)) {
                UpdateColumns<Checked>(row, pivotRow, f, 0, width - 1);
                needsWholeRow[r] = MayChangeUnderZeroProduct(row, width);
                continue;
            }
            if (f == 0.0) continue;
            // Here the row, the pivot row and f are finite.
            UpdateFiniteRow(row, pivotRow, f, pivotColumns, count, count == width);
            // Only a product this small can leave a -0 behind.
            if (MayRoundToNegativeZero(f, smallestEntry))
                needsWholeRow[r] = HoldsNegativeZeroAt(row, pivotColumns, count);
        }
    }
}

// ---- The back substitution ----

// The sum of row[j] * X[j] for j = from .. to as BackSubstituteDense forms
// it, leaving out the terms that cannot change it: a zero row[j] times a
// finite X[j] is an exact ±0, and s + (±0) is s for every finite s but -0
// (-0 + +0 = +0).
template <class A>
double SumOfProducts(const double* row, const SolutionVector& X, int from, int to) {
    double s = 0.0;
    for (int j = from; j <= to; ++j) {
        if (row[j] == 0.0 && std::isfinite(X[j]) && std::isfinite(s) && !IsNegativeZero(s)) continue;
        s = AddProduct<A>(row[j], X[j], s);
    }
    return s;
}

}  // namespace

// Matrices of finite entries without -0 go the tracked way; anything else,
// from the start or from the step where a -0 turned up, the checked way.
void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold, EliminatedRows& rows) {
    RequireLastRowInRange(L, "ForwardEliminate");
    rows.known = false;
    if (L == 0) return;
    const int step = TrackedElimination(M, L, exchangeThreshold).Run(rows.lastColumn);
    if (step < L) {
        EliminateChecked(M, L, exchangeThreshold, step);
        return;
    }
    rows.known = true;
}

void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold) {
    EliminatedRows rows;
    ForwardEliminate(M, L, exchangeThreshold, rows);
}

// As BackSubstituteDense, leaving out the terms that cannot change s
// (SumOfProducts). A tiny sum can round to -0 on the store, so an s of -0
// keeps the full step. While every X found so far is finite, the terms up to
// each row's last entry that is not +0 (recorded by the elimination, or
// found by a scan) are summed without checks, and the columns past it are
// visited only while s is -0.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X, const EliminatedRows& rows) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Quotient<Checked>(M[L][L + 1], M[L][L]);
    bool solvedFinite = std::isfinite(X[L]);  // X[i + 1 .. L]
    for (int i = L - 1; i >= 0; --i) {
        const double* row = M[i];
        // Summed outward from the diagonal, rounded to double at every step.
        double s = 0.0;
        bool summed = false;
        if (solvedFinite) {
            // Unchecked: with finite entries and a finite X nothing can
            // fault but a store beyond the range of a double, and a
            // non-finite entry or result leaves a non-finite sum; either way
            // the sum is taken again with the checks.
            const int last = rows.known ? std::min(rows.lastColumn[i], L) : LastNonzeroColumn(row, i + 1, L);
            s = SumOfProducts<Unchecked>(row, X, i + 1, last);
            summed = std::isfinite(s);
            for (int j = std::max(last, i) + 1; summed && j <= L && IsNegativeZero(s); ++j)
                s = AddProduct<Checked>(row[j], X[j], s);
        }
        if (!summed) s = SumOfProducts<Checked>(row, X, i + 1, L);
        // Unchecked when nothing can fault: finite operands, a divisor that
        // is not zero, a finite result.
        const double quotient = SolvedUnknown<Unchecked>(row[L + 1], s, row[i]);
        if (summed && row[i] != 0.0 && std::isfinite(row[L + 1]) && std::isfinite(quotient)) {
            X[i] = quotient;
        } else {
            X[i] = SolvedUnknown<Checked>(row[L + 1], s, row[i]);
            solvedFinite = solvedFinite && std::isfinite(X[i]);
        }
    }
}

void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X) {
    BackSubstitute(M, L, X, EliminatedRows{});
}

// ---- The plain loops: every row below each pivot, every column, every term ----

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
            const double f = Quotient<Checked>(row[k], pivotRow[k]);
            UpdateColumns<Checked>(row, pivotRow, f, 0, width - 1);
        }
    }
}

void BackSubstituteDense(const AugmentedMatrix& M, int L, SolutionVector& X) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Quotient<Checked>(M[L][L + 1], M[L][L]);
    for (int i = L - 1; i >= 0; --i) {
        // Summed outward from the diagonal, rounded to double at every step.
        double s = 0.0;
        for (int j = i + 1; j <= L; ++j) s = AddProduct<Checked>(M[i][j], X[j], s);
        X[i] = SolvedUnknown<Checked>(M[i][L + 1], s, M[i][i]);
    }
}

}  // namespace curvefit
