// Elimination and back substitution at the capacity limit: 200 unknowns.
// The plain loops perform (L + 2) L (L + 1) / 2 = about four million checked
// row updates per elimination; the program's elimination does only those
// in each row's span of nonzero entries, which on the banded spline system
// leaves about 33,000, nine tenths of them residues left of the diagonal.
// Each iteration starts from a fresh copy of the assembled matrix; the copy
// is outside the timed region.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include "bench/bench_points.h"
#include "core/computation_state.h"
#include "core/solver.h"
#include "platform/exception.h"
#include "spline/assembly.h"

namespace curvefit {
namespace {

constexpr int kLastRow = kSolutionLength - 1;

struct Workspace {
    AugmentedMatrix pristine;
    AugmentedMatrix work;
    SolutionVector solution;
};

// Diagonally dominant and dense: every factor and every update is a real one.
void AssembleDense(AugmentedMatrix& M) {
    for (int r = 0; r <= kLastRow; ++r) {
        for (int c = 0; c <= kLastRow; ++c) M[r][c] = r == c ? 4.0 * (kLastRow + 1) : 1.0 / (1 + r + 2 * c);
        M[r][kLastRow + 1] = r + 1;
    }
}

// The natural spline through the benchmark's 51 points, assembled as a load
// assembles it, in the row order the Run command solves.
void AssembleSpline(AugmentedMatrix& M) {
    auto state = std::make_unique<ComputationState>();
    LoadBenchPoints(*state, SplineBenchPoints());
    AssembleSplineSystem(*state);
    std::memcpy(M, state->SplineSystem, sizeof(AugmentedMatrix));
}

using Eliminator = void (*)(AugmentedMatrix&, int, double);
using Substitutor = void (*)(const AugmentedMatrix&, int, SolutionVector&);

enum SystemKind { kDenseSystem = 0, kSplineSystem = 1 };

std::unique_ptr<Workspace> AssembledWorkspace(int kind) {
    auto ws = std::make_unique<Workspace>();
    std::memset(ws->pristine, 0, sizeof ws->pristine);
    if (kind == kSplineSystem) {
        AssembleSpline(ws->pristine);
    } else {
        AssembleDense(ws->pristine);
    }
    return ws;
}

// The spline data needs the row exchange; the dense system is solved as the
// least-squares fit solves, without it.
double ThresholdFor(int kind) { return kind == kSplineSystem ? kSplineExchangeThreshold : 0.0; }

// Elimination plus back substitution: fast:1 as Run does it, fast:0 by the
// plain loops.
void BM_Solve(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const bool fast = state.range(1) != 0;
    const Eliminator eliminate = fast ? static_cast<Eliminator>(&ForwardEliminate) : &ForwardEliminateDense;
    const Substitutor substitute = fast ? static_cast<Substitutor>(&BackSubstitute) : &BackSubstituteDense;
    auto ws = AssembledWorkspace(kind);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(ws->work, ws->pristine, sizeof ws->work);
        state.ResumeTiming();
        try {
            eliminate(ws->work, kLastRow, ThresholdFor(kind));
            substitute(ws->work, kLastRow, ws->solution);
        } catch (const EMathError& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(ws->solution);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Solve)
    ->ArgNames({"spline", "fast"})
    ->ArgsProduct({{kDenseSystem, kSplineSystem}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The spline solve at capacity as Run does it (elimination with the row
// exchange, then back substitution), timed by the clock around the solve
// alone: pausing the benchmark's timers costs more than a solve this short.
// The figure the peer comparison sets against scipy's CubicSpline.
void BM_SplineSolve(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto ws = AssembledWorkspace(kSplineSystem);
    for (auto _ : state) {
        std::memcpy(ws->work, ws->pristine, sizeof ws->work);
        benchmark::ClobberMemory();
        const auto start = Clock::now();
        try {
            EliminatedRows rows;
            ForwardEliminate(ws->work, kLastRow, kSplineExchangeThreshold, rows);
            BackSubstitute(ws->work, kLastRow, ws->solution, rows);
        } catch (const EMathError& error) {
            state.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(ws->solution);
        benchmark::ClobberMemory();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}
BENCHMARK(BM_SplineSolve)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Both eliminations of the same system in every iteration, each timed on its
// own, so that one run gives their ratio (counter dense_over_fast). The two
// results must agree bit for bit.
void BM_EliminationRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int kind = static_cast<int>(state.range(0));
    auto dense = AssembledWorkspace(kind);
    auto fast = std::make_unique<Workspace>();
    std::chrono::duration<double> denseTime{0}, fastTime{0};
    for (auto _ : state) {
        std::memcpy(dense->work, dense->pristine, sizeof dense->work);
        std::memcpy(fast->work, dense->pristine, sizeof fast->work);
        try {
            const auto t0 = Clock::now();
            ForwardEliminateDense(dense->work, kLastRow, ThresholdFor(kind));
            benchmark::ClobberMemory();
            const auto t1 = Clock::now();
            ForwardEliminate(fast->work, kLastRow, ThresholdFor(kind));
            benchmark::ClobberMemory();
            const auto t2 = Clock::now();
            denseTime += t1 - t0;
            fastTime += t2 - t1;
            state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        } catch (const EMathError& error) {
            state.SkipWithError(error.what());
            break;
        }
        if (std::memcmp(dense->work, fast->work, sizeof dense->work) != 0) {
            state.SkipWithError("the eliminations differ");
            break;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["dense_ms"] = 1e3 * denseTime.count() / n;
    state.counters["fast_ms"] = 1e3 * fastTime.count() / n;
    state.counters["dense_over_fast"] = denseTime.count() / fastTime.count();
}
BENCHMARK(BM_EliminationRatio)
    ->ArgName("spline")
    ->Arg(kDenseSystem)
    ->Arg(kSplineSystem)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvefit
