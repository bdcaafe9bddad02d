/*
 * Scans a stretch of one row for the span of entries that are not +0, the last such entry, the
 * largest magnitude together with whether every entry is finite and not -0, and the smallest
 * nonzero magnitude. Each scan has a one-entry-at-a-time version and, on x86-64 under GCC or
 * Clang, an AVX2 version that hands its last few columns to per-entry code. The public functions
 * call through a RowScans table chosen once, on first use, from whether the processor reports
 * AVX2.
 */
#include "core/row_scan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
// Without this macro only the scalar scans are compiled and Avx2RowScans returns nullptr.
#define CURVEFIT_X86_SCANS 1
#endif

namespace curvefit {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargestFinite = std::numeric_limits<double>::max();

// A bit comparison: only +0 has all bits clear, so -0 and every NaN count as entries.
bool IsPlusZero(double v) { return std::bit_cast<std::uint64_t>(v) == 0; }

void Measure(RowMeasure& measure, double value) {
    const double magnitude = std::fabs(value);
    // The negated <= also catches a NaN, which fails every comparison.
    if (!(magnitude <= kLargestFinite) || IsNegativeZero(value)) measure.plain = false;
    if (magnitude > measure.largest) measure.largest = magnitude;
}

// ---- One entry at a time: the tails of the vector version, and the
// scans of a processor without AVX2 ----

namespace scalar {

NonzeroExtent FindNonzeroExtent(const double* row, int from, int to) {
    // Starts empty, first > last: for from = 2, to = 5 and a row of +0 the result is {6, 1}.
    NonzeroExtent extent{to + 1, from - 1};
    for (int c = from; c <= to; ++c) {
        if (IsPlusZero(row[c])) continue;
        // first is still to + 1 only until the first entry is found.
        if (extent.first > to) extent.first = c;
        extent.last = c;
    }
    return extent;
}

int LastNonzeroColumn(const double* row, int from, int to) {
    for (int c = to; c >= from; --c)
        if (!IsPlusZero(row[c])) return c;
    // from - 1 signals that the stretch holds only +0.
    return from - 1;
}

RowMeasure MeasureRow(const double* row, int from, int to) {
    RowMeasure measure;
    for (int c = from; c <= to; ++c) Measure(measure, row[c]);
    return measure;
}

double SmallestNonzeroMagnitude(const double* row, int from, int to) {
    double smallest = kInfinity;
    for (int c = from; c <= to; ++c) smallest = std::min(smallest, NonzeroMagnitude(row[c]));
    return smallest;
}

}  // namespace scalar

#if defined(CURVEFIT_X86_SCANS)

// Lanes of a vector of magnitudes, folded with plain comparisons.
template <int N>
double LargestLane(const double (&lanes)[N]) {
    double largest = lanes[0];
    for (int i = 1; i < N; ++i)
        if (lanes[i] > largest) largest = lanes[i];
    return largest;
}
template <int N>
double SmallestLane(const double (&lanes)[N]) {
    double smallest = lanes[0];
    for (int i = 1; i < N; ++i)
        if (lanes[i] < smallest) smallest = lanes[i];
    return smallest;
}

// ---- Four entries a vector: AVX2, where the processor has it ----

namespace avx2 {

#define CURVEFIT_AVX2 __attribute__((target("avx2")))

// One bit a lane, set where the entry is not +0.
CURVEFIT_AVX2 inline __attribute__((always_inline)) unsigned NonzeroLanes(__m256i v) {
    // The integer compare matches bit patterns, so only +0 lanes are equal to zero; the movemask
    // gives one bit a lane, which is inverted and cut to four bits, bit i for p[i].
    return static_cast<unsigned>(~_mm256_movemask_pd(_mm256_castsi256_pd(_mm256_cmpeq_epi64(v, _mm256_setzero_si256()))) & 0xF);
}

CURVEFIT_AVX2 inline __attribute__((always_inline)) __m256i Load(const double* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

CURVEFIT_AVX2 inline __attribute__((always_inline)) unsigned SixteenLanes(const double* p) {
    // Bit i of the result stands for column p + i, i = 0 .. 15.
    return NonzeroLanes(Load(p)) | NonzeroLanes(Load(p + 4)) << 4 | NonzeroLanes(Load(p + 8)) << 8 |
           NonzeroLanes(Load(p + 12)) << 12;
}

// Blocks of sixteen, noting which hold something without a branch, then the
// columns within the first and the last of them; the last few columns lane
// by lane.
CURVEFIT_AVX2 NonzeroExtent FindNonzeroExtent(const double* row, int from, int to) {
    std::uint64_t blocks = 0;  // bit b: the block from + 16 b holds something
    int c = from;
    // One bit of blocks a block, so the blocks of sixteen must number at most 64 (1024 columns);
    // fewer than sixteen columns are left for the tail.
    for (int b = 0; c + 15 <= to; c += 16, ++b) {
        const __m256i any = _mm256_or_si256(_mm256_or_si256(Load(row + c), Load(row + c + 4)),
                                            _mm256_or_si256(Load(row + c + 8), Load(row + c + 12)));
        // testz returns 1 only when every bit of the sixteen entries is clear.
        blocks |= static_cast<std::uint64_t>(_mm256_testz_si256(any, any) == 0) << b;
    }
    const int tailFrom = c;
    std::uint64_t tail = 0;  // bit i: column tailFrom + i holds something
    for (; c + 3 <= to; c += 4) tail |= static_cast<std::uint64_t>(NonzeroLanes(Load(row + c))) << (c - tailFrom);
    for (; c <= to; ++c) tail |= static_cast<std::uint64_t>(!IsPlusZero(row[c])) << (c - tailFrom);

    NonzeroExtent extent{to + 1, from - 1};
    // Tail bits give a first and last, which blocks may override.
    if (tail != 0) {
        extent.first = tailFrom + std::countr_zero(tail);
        extent.last = tailFrom + 63 - std::countl_zero(tail);
    }
    // Blocks lie left of the tail, so the first nonzero block always sets first, and the last
    // block sets last only when the tail is empty. For from = 0, to = 20 with entries at 3 and 18:
    // block bit 0, tailFrom 16, tail bit 2, so first = 3 and last = 16 + 63 - 61 = 18.
    if (blocks != 0) {
        const int firstBlock = from + 16 * std::countr_zero(blocks);
        const int lastBlock = from + 16 * (63 - std::countl_zero(blocks));
        extent.first = firstBlock + std::countr_zero(SixteenLanes(row + firstBlock));
        // 31 - countl_zero gives the highest set bit of the 32-bit lanes.
        if (tail == 0) extent.last = lastBlock + 31 - std::countl_zero(SixteenLanes(row + lastBlock));
    }
    return extent;
}

CURVEFIT_AVX2 int LastNonzeroColumn(const double* row, int from, int to) {
    int c = to;  // the stretch from .. c is left
    for (; c - 15 >= from; c -= 16) {
        const double* p = row + c - 15;
        const __m256i a = Load(p), b = Load(p + 4), d = Load(p + 8), e = Load(p + 12);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(d, e));
        if (_mm256_testz_si256(any, any)) continue;
        const unsigned lanes = NonzeroLanes(a) | NonzeroLanes(b) << 4 | NonzeroLanes(d) << 8 | NonzeroLanes(e) << 12;
        // The highest set lane of the sixteen is the last entry, since the scan runs from the end.
        return c - 15 + (31 - std::countl_zero(lanes));
    }
    for (; c - 3 >= from; c -= 4) {
        const unsigned lanes = NonzeroLanes(Load(row + c - 3));
        if (lanes != 0) return c - 3 + (31 - std::countl_zero(lanes));
    }
    // At most three columns are left, from .. c.
    return scalar::LastNonzeroColumn(row, from, c);
}

CURVEFIT_AVX2 RowMeasure MeasureRow(const double* row, int from, int to) {
    // Clearing the sign bit of each lane gives its magnitude.
    const __m256d signless = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
    const __m256d zero = _mm256_setzero_pd();
    const __m256d largestFinite = _mm256_set1_pd(kLargestFinite);
    __m256d largest = zero;
    __m256d unusual = zero;
    int c = from;
    for (; c + 3 <= to; c += 4) {
        const __m256d v = _mm256_loadu_pd(row + c);
        const __m256d magnitude = _mm256_and_pd(v, signless);
        largest = _mm256_max_pd(largest, magnitude);
        // Not-less-or-equal, unordered: true for an infinity and for a NaN.
        unusual = _mm256_or_pd(unusual, _mm256_cmp_pd(magnitude, largestFinite, _CMP_NLE_UQ));
        // Where the magnitude is zero, v itself has only its sign bit set for -0 and no bits for
        // +0, so just a -0 leaves a mark.
        unusual = _mm256_or_pd(unusual, _mm256_and_pd(_mm256_cmp_pd(magnitude, zero, _CMP_EQ_OQ), v));
    }
    double lanes[4];
    _mm256_storeu_pd(lanes, largest);
    RowMeasure measure;
    measure.largest = LargestLane(lanes);
    // movemask reads each lane's sign bit, set by either test above.
    measure.plain = _mm256_movemask_pd(unusual) == 0;
    // The last one to three columns fold into the same measure.
    for (; c <= to; ++c) Measure(measure, row[c]);
    return measure;
}

// Two accumulators, so that each minimum need not wait for the one before.
CURVEFIT_AVX2 double SmallestNonzeroMagnitude(const double* row, int from, int to) {
    const __m256d signless = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFFLL));
    const __m256d zero = _mm256_setzero_pd();
    const __m256d infinity = _mm256_set1_pd(kInfinity);
    const auto nonzeroMagnitude = [&](const double* p) CURVEFIT_AVX2 {
        const __m256d magnitude = _mm256_and_pd(_mm256_loadu_pd(p), signless);
        // Lanes holding ±0 are replaced by +inf so they never become the minimum.
        return _mm256_blendv_pd(magnitude, infinity, _mm256_cmp_pd(magnitude, zero, _CMP_EQ_OQ));
    };
    __m256d smallest = infinity;
    __m256d smallest2 = infinity;
    int c = from;
    for (; c + 7 <= to; c += 8) {
        smallest = _mm256_min_pd(smallest, nonzeroMagnitude(row + c));
        smallest2 = _mm256_min_pd(smallest2, nonzeroMagnitude(row + c + 4));
    }
    // One more group of four, when four to seven columns remain after the blocks of eight.
    if (c + 3 <= to) {
        smallest = _mm256_min_pd(smallest, nonzeroMagnitude(row + c));
        c += 4;
    }
    double lanes[4];
    _mm256_storeu_pd(lanes, _mm256_min_pd(smallest, smallest2));
    double result = SmallestLane(lanes);
    // Up to three columns remain, taken one at a time.
    for (; c <= to; ++c) result = std::min(result, NonzeroMagnitude(row[c]));
    return result;
}

#undef CURVEFIT_AVX2

}  // namespace avx2

#endif  // CURVEFIT_X86_SCANS

// The order follows the fields of RowScans.
const RowScans kScalar{scalar::FindNonzeroExtent, scalar::LastNonzeroColumn, scalar::MeasureRow,
                       scalar::SmallestNonzeroMagnitude};

#if defined(CURVEFIT_X86_SCANS)
const RowScans kAvx2{avx2::FindNonzeroExtent, avx2::LastNonzeroColumn, avx2::MeasureRow,
                     avx2::SmallestNonzeroMagnitude};
#endif

const RowScans& Chosen() {
    // A function-local static, so the choice is made once, on the first call, and every later call
    // uses the same table.
    static const RowScans& chosen = Avx2RowScans() != nullptr ? *Avx2RowScans() : ScalarRowScans();
    return chosen;
}

}  // namespace

const RowScans& ScalarRowScans() { return kScalar; }

const RowScans* Avx2RowScans() {
#if defined(CURVEFIT_X86_SCANS)
    static const bool supported = [] {
        // Sets up the processor-feature data that __builtin_cpu_supports reads; the answer is
        // cached in supported.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return supported ? &kAvx2 : nullptr;
#else
    return nullptr;
#endif
}

NonzeroExtent FindNonzeroExtent(const double* row, int from, int to) {
    return Chosen().findNonzeroExtent(row, from, to);
}

int LastNonzeroColumn(const double* row, int from, int to) { return Chosen().lastNonzeroColumn(row, from, to); }

RowMeasure MeasureRow(const double* row, int from, int to) { return Chosen().measureRow(row, from, to); }

double SmallestNonzeroMagnitude(const double* row, int from, int to) {
    return Chosen().smallestNonzeroMagnitude(row, from, to);
}

// Always one entry at a time, stopping at the first -0.
bool HoldsNegativeZero(const double* row, int from, int to) {
    for (int c = from; c <= to; ++c)
        if (IsNegativeZero(row[c])) return true;
    return false;
}

}  // namespace curvefit
