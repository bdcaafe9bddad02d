// The numbers every command computes and shares, in one fixed-capacity
// record. There is one instance for the life of the process (GlobalState);
// tests make their own.
#pragma once

#include <cstdint>

namespace curvefit {

constexpr int kMaxPoints = 200;      // rows of PointTable
constexpr int kMatrixRows = 300;     // rows of each augmented matrix
constexpr int kRowLength = 301;      // fixed row length of each matrix
constexpr int kSolutionLength = 200; // entries of each solution vector
constexpr int kMaxSplinePoints = 51; // 4 (n - 1) unknowns must fit a solution vector
constexpr int kMaxDegree = 199;      // m + 1 unknowns must fit a solution vector

using AugmentedMatrix = double[kMatrixRows][kRowLength];
using SolutionVector = double[kSolutionLength];

struct ComputationState {
    double PointTable[kMaxPoints][2];  // [i][0] = x_i, [i][1] = y_i, ascending x
    AugmentedMatrix SplineSystem;      // 4(n-1) spline equations, rhs in column 4(n-1)
    AugmentedMatrix NormalSystem;      // normal equations of degree m, rhs in column m+1
    SolutionVector SplineCoef;         // a_i, b_i, c_i, d_i at 4i .. 4i+3
    SolutionVector OlsCoef;            // coefficient of x^i at i
    std::int32_t OlsDegree;            // m, as last read by Run
    std::int32_t PointCount;           // n

    // Zeroes all five arrays over their whole capacity and PointCount;
    // OlsDegree is kept.
    void Reset();
};

// The process-global instance, zero at start.
ComputationState& GlobalState();

}  // namespace curvefit
