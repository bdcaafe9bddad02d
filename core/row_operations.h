// The row operations of the elimination: the row exchange, and the update
// row[c] = row[c] - pivotRow[c] * f over a range of columns, with every
// operation in extended precision and each result stored as a double.
#pragma once

#include "core/computation_state.h"

namespace curvefit {

// Exchanges row k with the first row below it (through L) that holds the
// largest magnitude in column k, when |M[k][k]| < threshold times that
// magnitude; the whole width 0 .. L + 1 is exchanged. Plain comparisons: a
// NaN entry never wins and never triggers an exchange. Returns the row
// exchanged with, or -1.
int ExchangeSmallPivot(AugmentedMatrix& M, int L, int k, double threshold);

// The update over columns from .. to, ascending, each operation checked: a
// fault leaves the columns before it updated and the rest as they were.
void UpdateColumnsChecked(double* row, const double* pivotRow, double f, int from, int to);

// The update over the listed columns, in the order listed, checked.
void UpdateListedColumnsChecked(double* row, const double* pivotRow, double f, const int* columns, int count);

// The same arithmetic without the checks, for rows the caller knows cannot
// fault: every operand finite and no result beyond the range of a double.
void UpdateColumns(double* row, const double* pivotRow, double f, int from, int to);

// Two rows under the same pivot row in one pass, each pivot entry loaded
// once; the same results as two UpdateColumns calls.
void UpdateColumnsOfTwoRows(double* row1, double f1, double* row2, double f2, const double* pivotRow, int from,
                            int to);

}  // namespace curvefit
