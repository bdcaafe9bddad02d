/*
 * Tests ComputationState. Reset must zero every array over its whole capacity while keeping
 * OlsDegree. SplineSystem rows must use a fixed row length. GlobalState must return one instance
 * that starts all zero. NonZeroCount reads an array's storage as flat doubles, so arrays of any
 * rank are counted alike.
 */
#include "core/computation_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace curvefit {
namespace {

// Counts the elements of an array of doubles (of any rank) that are not +0.0.
template <typename Array>
int NonZeroCount(const Array& array) {
    const double* first = reinterpret_cast<const double*>(&array);
    // sizeof covers the whole declared array, so every element is counted, not only those in use.
    const double* last = first + sizeof array / sizeof(double);
    return static_cast<int>(std::count_if(first, last, [](double v) { return v != 0.0 || std::signbit(v); }));
}

int NonZeroCount(const ComputationState& s) {
    return NonZeroCount(s.PointTable) + NonZeroCount(s.SplineSystem) + NonZeroCount(s.NormalSystem) +
           NonZeroCount(s.SplineCoef) + NonZeroCount(s.OlsCoef);
}

TEST(ComputationStateTest, ResetZeroesEveryArrayOverItsWholeCapacityAndKeepsTheDegree) {
    auto state = std::make_unique<ComputationState>();
    auto fill = [](auto& array, double value) {
        double* first = reinterpret_cast<double*>(&array);
        std::fill(first, first + sizeof array / sizeof(double), value);
    };
    fill(state->PointTable, 1.5);
    fill(state->SplineSystem, -2.0);
    fill(state->NormalSystem, 3.0);
    fill(state->SplineCoef, 4.0);
    // Negative zeros count as nonzero, so Reset must also write +0.0 over these.
    fill(state->OlsCoef, -0.0);
    state->PointCount = 17;
    state->OlsDegree = 5;
    // Confirms the fill reached every element, so the zero count after Reset checks the full
    // capacity.
    ASSERT_EQ(NonZeroCount(*state), 2 * kMaxPoints + 2 * kMatrixRows * kRowLength + 2 * kSolutionLength);

    state->Reset();

    EXPECT_EQ(NonZeroCount(*state), 0);
    EXPECT_EQ(state->PointCount, 0);
    EXPECT_EQ(state->OlsDegree, 5);
}

TEST(ComputationStateTest, MatrixElementsUseTheFixedRowLength) {
    auto state = std::make_unique<ComputationState>();
    const double* base = &state->SplineSystem[0][0];
    // Element [2][5] lies 2 * 301 + 5 = 607 doubles from the start, so each row holds 301 doubles
    // whatever the points use.
    EXPECT_EQ(&state->SplineSystem[2][5] - base, 2 * 301 + 5);
    EXPECT_EQ(&state->SplineSystem[kMatrixRows - 1][kRowLength - 1] - base, 300 * 301 - 1);
}

TEST(ComputationStateTest, GlobalStateIsOneInstanceAndZeroAtStart) {
    // No test in this program writes the global instance.
    ComputationState& global = GlobalState();
    EXPECT_EQ(&global, &GlobalState());
    EXPECT_EQ(NonZeroCount(global), 0);
    EXPECT_EQ(global.PointCount, 0);
    EXPECT_EQ(global.OlsDegree, 0);
}

}  // namespace
}  // namespace curvefit
