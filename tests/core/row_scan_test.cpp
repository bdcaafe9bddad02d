// Every implementation of the row scans (one entry at a time, and AVX2
// where the processor has it) against plain loops written here, on random
// stretches of every length and offset, with -0, NaN, infinities and
// denormals among the entries.
#include "core/row_scan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace curvefit {
namespace {

// Infinity and a quiet NaN, used as entries by RandomRow and as the empty answer of
// SmallestNonzeroMagnitude.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares the whole bit pattern with that of +0, so -0, NaN, infinities and denormals all count
// as nonzero here, the same rule the expected extent below uses.
bool IsPlusZero(double v) { return std::bit_cast<std::uint64_t>(v) == 0; }

// Pairs a label for the failure messages with the table of scan functions being checked.
struct Implementation {
    std::string name;
    const RowScans* scans;
};

// The scalar table is always checked; the AVX2 table is added only when Avx2RowScans returns
// non-null, so on processors without it only the scalar one runs.
std::vector<Implementation> Implementations() {
    std::vector<Implementation> all{{"scalar", &ScalarRowScans()}};
    if (Avx2RowScans() != nullptr) all.push_back({"avx2", Avx2RowScans()});
    return all;
}

// Mostly +0, as a spline row; a few entries of every kind.
std::vector<double> RandomRow(std::mt19937_64& engine, int length) {
    // Each entry draws k in 0..99 and is +0 when k >= density. Below density, 0 and 1 give -0, 2
    // gives NaN, 3 and 4 give the infinities, 5 gives the smallest denormal and the rest give
    // reals. With density 0 the row is all +0; with density 3 only -0 and NaN can appear.
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_real_distribution<double> real(-10, 10);
    std::vector<double> row(static_cast<std::size_t>(length));
    const int density = std::uniform_int_distribution<int>(0, 60)(engine);
    for (double& v : row) {
        const int k = kind(engine);
        if (k >= density) v = 0.0;
        else if (k < 2) v = -0.0;
        else if (k == 2) v = kNaN;
        else if (k == 3) v = kInf;
        else if (k == 4) v = -kInf;
        else if (k == 5) v = std::numeric_limits<double>::denorm_min();
        else v = real(engine);
    }
    return row;
}

TEST(RowScans, AgreeWithPlainLoops) {
    std::mt19937_64 engine(0x5ca7);
    const auto implementations = Implementations();
    int plainStretches = 0;
    int unusualStretches = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int length = std::uniform_int_distribution<int>(0, 70)(engine);
        // Three extra entries let the stretch start anywhere in 0..3. With length 70 and from 3,
        // to is 72, the last index of a 73-entry row.
        const std::vector<double> row = RandomRow(engine, length + 3);
        const int from = std::uniform_int_distribution<int>(0, 3)(engine);
        const int to = from + length - 1;  // an empty stretch when length is 0
        const double* p = row.data();

        // The expected extent starts empty, first past the end and last before the start. It keeps
        // that form when the stretch holds only +0, and `extent.first > to` tells whether a first
        // column has been found yet.
        NonzeroExtent extent{to + 1, from - 1};
        RowMeasure measure;
        double smallest = kInf;
        for (int c = from; c <= to; ++c) {
            const double v = p[c];
            if (!IsPlusZero(v)) {
                if (extent.first > to) extent.first = c;
                extent.last = c;
            }
            // A stretch stops being plain at any NaN, infinity or -0.
            if (!std::isfinite(v) || (v == 0.0 && std::signbit(v))) measure.plain = false;
            // The largest and smallest magnitudes are taken over finite entries only, and the
            // smallest skips zeros, so it stays infinite when there is nothing else.
            if (std::isfinite(v)) {
                measure.largest = std::max(measure.largest, std::fabs(v));
                if (v != 0.0) smallest = std::min(smallest, std::fabs(v));
            }
        }
        for (const Implementation& implementation : implementations) {
            const RowScans& scans = *implementation.scans;
            const std::string where = implementation.name + ", trial " + std::to_string(trial);
            const NonzeroExtent found = scans.findNonzeroExtent(p, from, to);
            ASSERT_EQ(found.first, extent.first) << where;
            ASSERT_EQ(found.last, extent.last) << where;
            ASSERT_EQ(scans.lastNonzeroColumn(p, from, to), extent.last) << where;
            const RowMeasure measured = scans.measureRow(p, from, to);
            ASSERT_EQ(measured.plain, measure.plain) << where;
            // For stretches that are not plain, only the flag is compared, and the two magnitudes
            // are not.
            if (measure.plain) {
                ASSERT_EQ(measured.largest, measure.largest) << where;
                ASSERT_EQ(scans.smallestNonzeroMagnitude(p, from, to), smallest) << where;
            }
        }
        (measure.plain && extent.first <= to ? plainStretches : unusualStretches) += 1;
    }
    // Both kinds, in numbers.
    EXPECT_GE(plainStretches, 500);
    EXPECT_GE(unusualStretches, 500);
}

// The public functions answer as the implementation this processor uses.
TEST(RowScans, PublicFunctionsUseOneOfThem) {
    std::vector<double> row(40, 0.0);
    row[3] = -0.0;
    row[17] = 2.5;
    row[35] = -7.0;
    // The -0 at column 3 counts as nonzero, so the extent starts there rather than at 17.
    const NonzeroExtent extent = FindNonzeroExtent(row.data(), 0, 39);
    EXPECT_EQ(extent.first, 3);
    EXPECT_EQ(extent.last, 35);
    // Columns 4..30 hold only +0 apart from 2.5 at 17.
    EXPECT_EQ(LastNonzeroColumn(row.data(), 4, 30), 17);
    // The -0 at column 3 makes 0..39 not plain, and starting at 4 leaves it out.
    EXPECT_FALSE(MeasureRow(row.data(), 0, 39).plain);
    const RowMeasure plain = MeasureRow(row.data(), 4, 39);
    EXPECT_TRUE(plain.plain);
    EXPECT_EQ(plain.largest, 7.0);
    EXPECT_EQ(SmallestNonzeroMagnitude(row.data(), 4, 39), 2.5);
    // 18..30 holds nothing but +0, so the answer is infinity.
    EXPECT_EQ(SmallestNonzeroMagnitude(row.data(), 18, 30), kInf);
    EXPECT_TRUE(HoldsNegativeZero(row.data(), 0, 5));
    EXPECT_FALSE(HoldsNegativeZero(row.data(), 4, 39));
}

}  // namespace
}  // namespace curvefit
