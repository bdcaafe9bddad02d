// The solve's arithmetic, written once over an arithmetic policy
// (platform/arithmetic.h): a row's factor, the row update
// row[c] = row[c] - pivotRow[c] * f, and the back substitution's terms and
// quotients, each in extended precision with the result stored as a double.
// The plain loops and every step that may fault take them checked; rows and
// sums that a bound or the values themselves clear of every fault take them
// unchecked, with the same bits. Also the plain row exchange.
#pragma once

#include <cmath>
#include <utility>

#include "core/computation_state.h"
#include "platform/arithmetic.h"

namespace curvefit {

// a / b: a row's factor (entry over pivot), the last unknown.
template <class A>
double Quotient(double a, double b) {
    return A::Store(A::Div(a, b));
}

// entry - pivotEntry * f.
template <class A>
double UpdatedEntry(double entry, double pivotEntry, typename A::Extended factor) {
    return A::Store(A::Sub(entry, A::Mul(pivotEntry, factor)));
}

// The update over columns from .. to, ascending. Checked, a fault leaves the
// columns before it updated and the rest as they were.
template <class A>
void UpdateColumns(double* row, const double* pivotRow, double f, int from, int to) {
    const typename A::Extended factor = f;
    for (int c = from; c <= to; ++c) row[c] = UpdatedEntry<A>(row[c], pivotRow[c], factor);
}

// The update over the listed columns, in the order listed.
template <class A>
void UpdateListedColumns(double* row, const double* pivotRow, double f, const int* columns, int count) {
    const typename A::Extended factor = f;
    for (int i = 0; i < count; ++i) {
        const int c = columns[i];
        row[c] = UpdatedEntry<A>(row[c], pivotRow[c], factor);
    }
}

// Two rows under the same pivot row in one pass, each pivot entry loaded
// once: the same results as two UpdateColumns calls, for rows that cannot
// fault (a fault would leave both rows partly updated).
template <class A>
void UpdateColumnsOfTwoRows(double* row1, double f1, double* row2, double f2, const double* pivotRow, int from,
                            int to) {
    const typename A::Extended factor1 = f1;
    const typename A::Extended factor2 = f2;
    for (int c = from; c <= to; ++c) {
        const double p = pivotRow[c];
        row1[c] = UpdatedEntry<A>(row1[c], p, factor1);
        row2[c] = UpdatedEntry<A>(row2[c], p, factor2);
    }
}

// sum + entry * unknown: a term of the back substitution.
template <class A>
double AddProduct(double entry, double unknown, double sum) {
    return A::Store(A::Add(A::Mul(entry, unknown), sum));
}

// (rhs - sum) / diagonal: an unknown of the back substitution.
template <class A>
double SolvedUnknown(double rhs, double sum, double diagonal) {
    return A::Store(A::Div(A::Sub(rhs, sum), diagonal));
}

// The rows first .. last - 1 in ascending order, as a range-for reads them.
// (std::views::iota would do, but clang 14 cannot compile it over
// libstdc++ 12's ranges, and the fuzz build uses clang.)
struct RowRange {
    struct Iterator {
        int Row;
        int operator*() const { return Row; }
        Iterator& operator++() {
            ++Row;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return Row != other.Row; }
    };
    int First;
    int Last;
    Iterator begin() const { return {First}; }
    Iterator end() const { return {Last}; }
};

// The row to exchange row k with: of the candidate rows (below k, in
// ascending order) the first that holds the largest magnitude in column k,
// when |M[k][k]| < threshold times that magnitude; -1 when no exchange is
// due. Plain comparisons: a NaN entry never wins and never triggers an
// exchange.
template <class Rows>
int SmallPivotExchangeRow(const AugmentedMatrix& M, int k, double threshold, const Rows& candidates) {
    double largest = 0.0;
    int largestRow = -1;
    for (const int r : candidates) {
        const double magnitude = std::fabs(M[r][k]);
        if (magnitude > largest) {
            largest = magnitude;
            largestRow = r;
        }
    }
    if (largestRow < 0 || !(std::fabs(M[k][k]) < threshold * largest)) return -1;
    return largestRow;
}

// Exchanges row k, over the whole width 0 .. L + 1, with the row that
// SmallPivotExchangeRow chooses among all rows below it (through L).
// Returns the row exchanged with, or -1.
inline int ExchangeSmallPivot(AugmentedMatrix& M, int L, int k, double threshold) {
    const int exchanged = SmallPivotExchangeRow(M, k, threshold, RowRange{k + 1, L + 1});
    if (exchanged >= 0)
        for (int c = 0; c <= L + 1; ++c) std::swap(M[k][c], M[exchanged][c]);
    return exchanged;
}

}  // namespace curvefit
