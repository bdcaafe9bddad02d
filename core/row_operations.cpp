/*
 * Exchanges rows before an elimination step and applies the row update row[c] - pivotRow[c] * f
 * over a column range, over a list of columns, or to two rows under one pivot row. The Checked
 * versions build each result from Store, Sub and Mul; the others convert the factor to Extended
 * once, subtract in Extended and round each result to a double.
 */
#include "core/row_operations.h"

#include <cmath>
#include <utility>

#include "platform/checked_math.h"

namespace curvefit {

// Candidates are rows k + 1 .. L in ascending order; the strict > keeps the first row holding the
// largest magnitude, and a NaN never compares greater.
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
    // No exchange when every candidate holds ±0 (largestRow stays -1) or the pivot is not small
    // enough: with threshold 0.5, |M[k][k]| = 1 and largest = 4, 1 < 2 and the rows are exchanged.
    if (largestRow < 0 || !(std::fabs(M[k][k]) < threshold * largest)) return -1;
    // The swap covers columns 0 .. L + 1, so the right-hand side moves with its row.
    for (int c = 0; c <= L + 1; ++c) std::swap(M[k][c], M[largestRow][c]);
    return largestRow;
}

void UpdateColumnsChecked(double* row, const double* pivotRow, double f, int from, int to) {
    for (int c = from; c <= to; ++c) row[c] = Store(Sub(row[c], Mul(pivotRow[c], f)));
}

void UpdateListedColumnsChecked(double* row, const double* pivotRow, double f, const int* columns, int count) {
    for (int i = 0; i < count; ++i) {
        const int c = columns[i];
        row[c] = Store(Sub(row[c], Mul(pivotRow[c], f)));
    }
}

void UpdateColumns(double* row, const double* pivotRow, double f, int from, int to) {
    const Extended factor = f;
    for (int c = from; c <= to; ++c) row[c] = static_cast<double>(Extended(row[c]) - Extended(pivotRow[c]) * factor);
}

void UpdateColumnsOfTwoRows(double* row1, double f1, double* row2, double f2, const double* pivotRow, int from,
                            int to) {
    const Extended factor1 = f1;
    const Extended factor2 = f2;
    // Each pivot entry is read once and used for both rows.
    for (int c = from; c <= to; ++c) {
        const Extended p = pivotRow[c];
        row1[c] = static_cast<double>(Extended(row1[c]) - p * factor1);
        row2[c] = static_cast<double>(Extended(row2[c]) - p * factor2);
    }
}

}  // namespace curvefit
