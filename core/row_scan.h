// Scans over a stretch of one matrix row, columns from .. to inclusive. The
// elimination and the back substitution use them to find where a row's work
// lies and what its values allow, instead of visiting every column. Where
// the processor has AVX2 they read four entries a vector; elsewhere they go
// one entry at a time. (A second vector version for SSE2 alone would serve
// only processors without AVX2.)
#pragma once

#include <cmath>
#include <limits>

namespace curvefit {

// Whether v is -0: the one value that subtracting or adding a zero may
// change (-0 - (-0) and -0 + (+0) are +0), so that no shortcut passes over it.
inline bool IsNegativeZero(double v) { return v == 0.0 && std::signbit(v); }

// |v| for a v that is not ±0, +inf for ±0: what a search for the smallest
// nonzero magnitude takes of each entry.
inline double NonzeroMagnitude(double v) {
    return v != 0.0 ? std::fabs(v) : std::numeric_limits<double>::infinity();
}

// The first and the last column in from .. to whose entry is not +0 (a -0
// counts as an entry); first > last when there is none.
struct NonzeroExtent {
    int first;
    int last;
};

// One pass over the whole stretch, without stopping early: every row of a
// matrix has the same length, so the loop's end is always foreseen.
NonzeroExtent FindNonzeroExtent(const double* row, int from, int to);

// The last column in from .. to whose entry is not +0, or from - 1 when
// there is none; reads from the end backwards.
int LastNonzeroColumn(const double* row, int from, int to);

struct RowMeasure {
    double largest = 0.0;  // largest magnitude; meaningful only when plain
    bool plain = true;     // every entry finite and none of them -0
};

// Measures from .. to; an empty stretch (to < from) is plain with nothing in it.
RowMeasure MeasureRow(const double* row, int from, int to);

// The smallest magnitude of an entry in from .. to that is not ±0, or +inf
// when there is none. For stretches of finite entries.
double SmallestNonzeroMagnitude(const double* row, int from, int to);

// Whether from .. to holds a -0.
bool HoldsNegativeZero(const double* row, int from, int to);

// The implementations the functions above choose between, exposed so that
// the tests can hold each to the same results.
struct RowScans {
    NonzeroExtent (*findNonzeroExtent)(const double* row, int from, int to);
    int (*lastNonzeroColumn)(const double* row, int from, int to);
    RowMeasure (*measureRow)(const double* row, int from, int to);
    double (*smallestNonzeroMagnitude)(const double* row, int from, int to);
};

// One entry at a time.
const RowScans& ScalarRowScans();
// Four entries a vector, or nullptr when the processor lacks AVX2.
const RowScans* Avx2RowScans();

}  // namespace curvefit
