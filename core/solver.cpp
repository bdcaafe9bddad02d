#include "core/solver.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/checked_elimination.h"
#include "core/row_operations.h"
#include "core/row_scan.h"
#include "core/tracked_elimination.h"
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

bool IsNegativeZero(double v) { return v == 0.0 && std::signbit(v); }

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
            UpdateColumnsChecked(row, pivotRow, f, 0, width - 1);
        }
    }
}

// Matrices of finite entries without -0 go the tracked way; anything else,
// from the start or from the step where a -0 turned up, the checked way.
void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold, EliminatedRows& rows) {
    RequireLastRowInRange(L, "ForwardEliminate");
    rows.known = false;
    if (L == 0) return;
    const int step = EliminateTracked(M, L, exchangeThreshold, rows.lastColumn);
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

namespace {

// The sum of row[j] * X[j] for j = from .. to, as BackSubstituteDense forms
// it, without the per-operation checks; for finite X. With finite row
// entries nothing can fault but a store beyond the range of a double, and a
// non-finite entry or result leaves a non-finite sum: either way the caller
// gets false and sums again with the checks.
bool SumWithoutChecks(const double* row, const SolutionVector& X, int from, int to, double& s) {
    double sum = 0.0;
    for (int j = from; j <= to; ++j) {
        // +0 or -0 times a finite X[j] changes only a sum of -0.
        if (row[j] == 0.0 && !IsNegativeZero(sum)) continue;
        sum = static_cast<double>(Extended(row[j]) * Extended(X[j]) + Extended(sum));
    }
    s = sum;
    return std::isfinite(sum);
}

// The same sum over from .. L with every operation checked, leaving out the
// terms that cannot change s.
double SumWithChecks(const double* row, const SolutionVector& X, int from, int L) {
    double s = 0.0;
    for (int j = from; j <= L; ++j) {
        if (row[j] == 0.0 && std::isfinite(X[j]) && std::isfinite(s) && !IsNegativeZero(s)) continue;
        s = Store(Add(Mul(row[j], X[j]), s));
    }
    return s;
}

}  // namespace

// As BackSubstituteDense, leaving out the terms that cannot change s: a zero
// M[i][j] times a finite X[j] is an exact ±0, and s + (±0) is s for every
// finite s except -0 (-0 + +0 = +0). A tiny sum can round to -0 on the store,
// so an s of -0 keeps the full step. While every X found so far is finite,
// the terms up to each row's last entry that is not +0 (recorded by the
// elimination, or found by a scan) are summed without checks, and the
// columns past it are visited only while s is -0.
void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X, const EliminatedRows& rows) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Store(Div(M[L][L + 1], M[L][L]));
    bool solvedFinite = std::isfinite(X[L]);  // X[i + 1 .. L]
    for (int i = L - 1; i >= 0; --i) {
        const double* row = M[i];
        // Summed outward from the diagonal, rounded to double at every step.
        double s = 0.0;
        bool summed = false;
        if (solvedFinite) {
            const int last = rows.known ? std::min(rows.lastColumn[i], L) : LastNonzeroColumn(row, i + 1, L);
            summed = SumWithoutChecks(row, X, i + 1, last, s);
            for (int j = std::max(last, i) + 1; summed && j <= L && IsNegativeZero(s); ++j)
                s = Store(Add(Mul(row[j], X[j]), s));
        }
        if (!summed) s = SumWithChecks(row, X, i + 1, L);
        // Sub and Div without their checks when nothing can fault: finite
        // operands, a divisor that is not zero, a finite result.
        const double quotient = static_cast<double>((Extended(row[L + 1]) - Extended(s)) / Extended(row[i]));
        if (summed && row[i] != 0.0 && std::isfinite(row[L + 1]) && std::isfinite(quotient)) {
            X[i] = quotient;
        } else {
            X[i] = Store(Div(Sub(row[L + 1], s), row[i]));
            solvedFinite = solvedFinite && std::isfinite(X[i]);
        }
    }
}

void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X) {
    BackSubstitute(M, L, X, EliminatedRows{});
}

}  // namespace curvefit
