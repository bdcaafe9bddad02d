#include "core/tracked_elimination.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/row_operations.h"
#include "core/row_scan.h"
#include "platform/checked_math.h"

namespace curvefit {

namespace {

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
//   rounding to zero on the store, which needs a product below 2^-1011; when
//   |f| times the pivot row's smallest nonzero magnitude cannot rule that
//   out, the row is looked at, and a -0 found there ends this path after the
//   step.
// Entries left of the diagonal keep their residues and pass them on like any
// other entry: a row's span reaches as far left as the pivot rows that
// updated it.

// 2^-1011 as the least product that cannot round a difference to -0 (see
// the checked elimination), with a margin for the test's own rounding: a
// double product of at least 2^-1010 is at least 2^-1011 exactly.
constexpr double kProductSafeFromNegativeZero = 0x1p-1010;

// Below this bound no stored result can exceed the largest double.
constexpr double kUncheckedLimit = 0x1p1022;

// A new bound is the old one plus the largest product, times this: it covers
// the rounding of the entries (a few parts in 2^64) and of the bound's own
// double arithmetic (a few parts in 2^53).
constexpr double kBoundMargin = 1 + 0x1p-50;

constexpr int kNoRow = -1;

struct Tracking {
    int first[kSolutionLength];    // first and last coefficient column that is not +0;
    int last[kSolutionLength];     // first > last for a row of zeros
    double bound[kSolutionLength];  // at least the largest magnitude of the row, right-hand side included

    // Rows below the pivot whose span reaches the pivot column, ascending;
    // rows enter when the pivot reaches their first column and leave when
    // they become the pivot row.
    int active[kSolutionLength];
    int activeBegin = 0;
    int activeEnd = 0;

    // Rows by the first column of their span, as found at the start: the
    // step at which each enters the active rows. A row that has not entered
    // has never been touched, so its first column is still the one found.
    int entering[kSolutionLength];
    int nextEntering[kSolutionLength];
};

// The magnitude of a value that is not ±0, or +inf.
double SmallerNonzero(double value) {
    return value != 0.0 ? std::fabs(value) : std::numeric_limits<double>::infinity();
}

// The row's span and its right-hand side.
RowMeasure MeasureTrackedRow(const double* row, const Tracking& t, int r, int rhs) {
    RowMeasure measure = MeasureRow(row, t.first[r], t.last[r]);
    const RowMeasure last = MeasureRow(row, rhs, rhs);
    measure.plain = measure.plain && last.plain;
    if (last.largest > measure.largest) measure.largest = last.largest;
    return measure;
}

void Enter(Tracking& t, int r) {
    int i = t.activeEnd++;
    for (; i > t.activeBegin && t.active[i - 1] > r; --i) t.active[i] = t.active[i - 1];
    t.active[i] = r;
}

void ExchangeTrackedRows(AugmentedMatrix& M, Tracking& t, int L, int a, int b) {
    const int from = std::min(t.first[a], t.first[b]);
    const int to = std::max(t.last[a], t.last[b]);
    // Outside both spans both rows hold +0.
    for (int c = from; c <= to; ++c) std::swap(M[a][c], M[b][c]);
    std::swap(M[a][L + 1], M[b][L + 1]);
    std::swap(t.first[a], t.first[b]);
    std::swap(t.last[a], t.last[b]);
    std::swap(t.bound[a], t.bound[b]);
}

// The plain step k, every row and every column: used when the pivot is zero,
// where it faults at its first row.
void PlainStep(AugmentedMatrix& M, int L, int k) {
    for (int r = k + 1; r <= L; ++r) {
        const double f = Store(Div(M[r][k], M[k][k]));
        UpdateColumnsChecked(M[r], M[k], f, 0, L + 1);
    }
}

// The update of one row, or of two rows at once, over the pivot row's span
// and the right-hand side, without checks.
struct SpanUpdate {
    const double* pivotRow;
    int from;
    int to;
    int rhs;
    int k;

    // Columns right of the pivot first: the next step waits for them, not
    // for the residues left of it.
    void operator()(double* row, double f) const {
        if (to + 1 == rhs) {
            UpdateColumns(row, pivotRow, f, k + 1, rhs);
        } else {
            UpdateColumns(row, pivotRow, f, k + 1, to);
            UpdateColumns(row, pivotRow, f, rhs, rhs);
        }
        UpdateColumns(row, pivotRow, f, from, k);
    }
    void operator()(double* row1, double f1, double* row2, double f2) const {
        if (to + 1 == rhs) {
            UpdateColumnsOfTwoRows(row1, f1, row2, f2, pivotRow, k + 1, rhs);
        } else {
            UpdateColumnsOfTwoRows(row1, f1, row2, f2, pivotRow, k + 1, to);
            UpdateColumnsOfTwoRows(row1, f1, row2, f2, pivotRow, rhs, rhs);
        }
        UpdateColumnsOfTwoRows(row1, f1, row2, f2, pivotRow, from, k);
    }
    void Checked(double* row, double f) const {
        UpdateColumnsChecked(row, pivotRow, f, from, to);
        UpdateColumnsChecked(row, pivotRow, f, rhs, rhs);
    }
};

}  // namespace

int EliminateTracked(AugmentedMatrix& M, int L, double exchangeThreshold, int* lastColumn) {
    const int rhs = L + 1;
    Tracking t;

    for (int r = 0; r <= L; ++r) {
        const NonzeroExtent extent = FindNonzeroExtent(M[r], 0, L);
        t.first[r] = extent.first;
        t.last[r] = extent.last;
        const RowMeasure measure = MeasureTrackedRow(M[r], t, r, rhs);
        if (!measure.plain) return 0;
        t.bound[r] = measure.largest;
    }
    for (int c = 0; c <= L; ++c) t.entering[c] = kNoRow;
    for (int r = L; r >= 1; --r) {
        // A row whose first entry lies at or right of its diagonal is never
        // below a pivot with something to eliminate.
        const int c = t.first[r];
        if (c < r) {
            t.nextEntering[r] = t.entering[c];
            t.entering[c] = r;
        }
    }

    const bool mayExchange = exchangeThreshold > 0.0;
    int rows[kSolutionLength];       // rows this step updates, ascending,
    double factors[kSolutionLength];  // with their factors
    for (int k = 0; k < L; ++k) {
        if (t.activeBegin < t.activeEnd && t.active[t.activeBegin] == k) ++t.activeBegin;
        for (int r = t.entering[k]; r != kNoRow; r = t.nextEntering[r]) Enter(t, r);

        if (mayExchange) {
            // As the plain exchange: rows outside the active ones hold +0 in column k.
            double largest = 0.0;
            int largestRow = kNoRow;
            for (int i = t.activeBegin; i < t.activeEnd; ++i) {
                const int r = t.active[i];
                const double magnitude = std::fabs(M[r][k]);
                if (magnitude > largest) {
                    largest = magnitude;
                    largestRow = r;
                }
            }
            if (largestRow != kNoRow && std::fabs(M[k][k]) < exchangeThreshold * largest)
                ExchangeTrackedRows(M, t, L, k, largestRow);
        }

        const double* pivotRow = M[k];
        const double pivot = pivotRow[k];
        if (pivot == 0.0) {
            PlainStep(M, L, k);
            return k + 1;
        }
        const SpanUpdate update{pivotRow, t.first[k], t.last[k], rhs, k};

        // The factors first, so that the divisions overlap. Div and Store
        // without their checks: the operands are finite and the pivot is not
        // zero, so only the store can fault, which the row's turn below
        // reports. A row whose entry is +0, or whose factor rounds to ±0,
        // changes nothing.
        int count = 0;
        for (int i = t.activeBegin; i < t.activeEnd; ++i) {
            const int r = t.active[i];
            const double a = M[r][k];
            if (a == 0.0) continue;
            const double f = static_cast<double>(Extended(a) / Extended(pivot));
            if (f == 0.0) continue;
            rows[count] = r;
            factors[count] = f;
            ++count;
        }
        if (count == 0) continue;

        bool pivotMeasured = false;  // whether t.bound[k] is the exact largest magnitude

        // Rows that need no checks are updated two at a time; one may wait
        // here for its partner, and goes first before anything that can fault.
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
                (void)Store(Div(row[k], pivot));  // faults with the plain loop's overflow
            }
            const double magnitude = std::fabs(f);

            double bound = (t.bound[r] + t.bound[k] * magnitude) * kBoundMargin;
            if (!(bound < kUncheckedLimit) && !pivotMeasured) {
                // Bounds grow with every update; the exact ones may still be small.
                t.bound[k] = MeasureTrackedRow(pivotRow, t, k, rhs).largest;
                pivotMeasured = true;
                t.bound[r] = MeasureTrackedRow(row, t, r, rhs).largest;
                bound = (t.bound[r] + t.bound[k] * magnitude) * kBoundMargin;
            }
            t.first[r] = std::min(t.first[r], update.from);
            t.last[r] = std::max(t.last[r], update.to);
            if (bound < kUncheckedLimit) {
                t.bound[r] = bound;
                if (waiting != nullptr) {
                    update(waiting, waitingFactor, row, f);
                    waiting = nullptr;
                } else {
                    waiting = row;
                    waitingFactor = f;
                }
            } else {
                flush();
                update.Checked(row, f);
                t.bound[r] = MeasureTrackedRow(row, t, r, rhs).largest;
            }
        }
        flush();

        // Only now, off the path to the next step: could a product have been
        // small enough to leave a -0?
        const double pivotSmallest =
            std::min(SmallestNonzeroMagnitude(pivotRow, update.from, update.to), SmallerNonzero(pivotRow[rhs]));
        for (int j = 0; j < count; ++j) {
            if (!(std::fabs(factors[j]) * pivotSmallest < kProductSafeFromNegativeZero)) continue;
            const double* row = M[rows[j]];
            if (HoldsNegativeZero(row, update.from, update.to) || HoldsNegativeZero(row, rhs, rhs)) return k + 1;
        }
    }
    if (lastColumn != nullptr)
        for (int r = 0; r <= L; ++r) lastColumn[r] = t.last[r];
    return L;
}

}  // namespace curvefit
