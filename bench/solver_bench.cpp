// Elimination and back substitution at the capacity limit: 200 unknowns.
// The plain loops perform (L + 2) L (L + 1) / 2 = about four million checked
// row updates per elimination; the program's elimination leaves out those
// that cannot change a bit, which on the banded spline system is nearly all.
// Each iteration starts from a fresh copy of the assembled matrix; the copy
// is outside the timed region.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

#include "core/computation_state.h"
#include "core/solver.h"
#include "platform/checked_math.h"
#include "platform/exception.h"
#include "platform/power.h"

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

// The natural spline through 51 points at x = 1 .. 51, in the row order the
// Run command solves; x_1 = 2 x_0 makes the plain elimination meet a zero
// pivot, so this solve needs the row exchange.
void AssembleSpline(AugmentedMatrix& M) {
    constexpr int n = kMaxSplinePoints;
    constexpr int N = 4 * (n - 1);
    auto x = [](int i) { return static_cast<double>(i + 1); };
    auto y = [](int i) { return std::sin(0.3 * i); };
    for (int i = 0; i + 1 < n; ++i) {
        const int c = 4 * i;
        for (int end = 0; end < 2; ++end) {
            const int row = end == 0 ? c + 3 : c + 2;
            M[row][c] = Store(Power(x(i + end), 3.0));
            M[row][c + 1] = Store(Power(x(i + end), 2.0));
            M[row][c + 2] = x(i + end);
            M[row][c + 3] = 1.0;
            M[row][N] = y(i + end);
        }
    }
    M[1][0] = 6.0 * x(0);
    M[1][1] = 2.0;
    M[4 * (n - 2)][4 * (n - 2)] = 6.0 * x(n - 1);
    M[4 * (n - 2)][4 * (n - 2) + 1] = 2.0;
    for (int q = 0; q + 2 < n; ++q) {
        const int c = 4 * q;
        const double xi = x(q + 1);
        M[c][c] = Store(Mul(3.0, Power(xi, 2.0)));
        M[c][c + 1] = 2.0 * xi;
        M[c][c + 2] = 1.0;
        M[c][c + 4] = Store(Mul(-3.0, Power(xi, 2.0)));
        M[c][c + 5] = -2.0 * xi;
        M[c][c + 6] = -1.0;
        M[c + 5][c] = 6.0 * xi;
        M[c + 5][c + 1] = 2.0;
        M[c + 5][c + 4] = -6.0 * xi;
        M[c + 5][c + 5] = -2.0;
    }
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
    const Eliminator eliminate = fast ? &ForwardEliminate : &ForwardEliminateDense;
    const Substitutor substitute = fast ? &BackSubstitute : &BackSubstituteDense;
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
