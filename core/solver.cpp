#include "core/solver.h"

#include <cmath>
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
void ExchangeSmallPivot(AugmentedMatrix& M, int L, int k, double threshold) {
    double largest = 0.0;
    int largestRow = -1;
    for (int r = k + 1; r <= L; ++r) {
        const double magnitude = std::fabs(M[r][k]);
        if (magnitude > largest) {
            largest = magnitude;
            largestRow = r;
        }
    }
    if (largestRow < 0 || !(std::fabs(M[k][k]) < threshold * largest)) return;
    for (int c = 0; c <= L + 1; ++c) std::swap(M[k][c], M[largestRow][c]);
}

}  // namespace

void ForwardEliminate(AugmentedMatrix& M, int L, double exchangeThreshold) {
    RequireLastRowInRange(L, "ForwardEliminate");
    const bool mayExchange = exchangeThreshold > 0.0;
    for (int k = 0; k < L; ++k) {
        if (mayExchange) ExchangeSmallPivot(M, L, k, exchangeThreshold);
        const double* pivotRow = M[k];
        for (int r = k + 1; r <= L; ++r) {
            double* row = M[r];
            // Taken once, before the row changes; a fault here leaves the row as it was.
            const double f = Store(Div(row[k], pivotRow[k]));
            // The full width from column 0, right-hand side included: the
            // entries left of the pivot keep whatever residue the update leaves.
            for (int c = 0; c <= L + 1; ++c) {
                row[c] = Store(Sub(row[c], Mul(pivotRow[c], f)));
            }
        }
    }
}

void BackSubstitute(const AugmentedMatrix& M, int L, SolutionVector& X) {
    RequireLastRowInRange(L, "BackSubstitute");
    X[L] = Store(Div(M[L][L + 1], M[L][L]));
    for (int i = L - 1; i >= 0; --i) {
        // Summed outward from the diagonal, rounded to double at every step.
        double s = 0.0;
        for (int j = i + 1; j <= L; ++j) s = Store(Add(Mul(M[i][j], X[j]), s));
        X[i] = Store(Div(Sub(M[i][L + 1], s), M[i][i]));
    }
}

}  // namespace curvefit
