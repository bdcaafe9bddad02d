// Elimination and back substitution at the capacity limit: 200 unknowns,
// (L + 2) L (L + 1) / 2 = about four million checked row updates per solve.
// Each iteration starts from a fresh copy of the assembled matrix; the copy
// is outside the timed region.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "core/computation_state.h"
#include "core/solver.h"
#include "platform/checked_math.h"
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

void RunSolve(benchmark::State& state, Workspace& ws, double threshold) {
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(ws.work, ws.pristine, sizeof ws.work);
        state.ResumeTiming();
        ForwardEliminate(ws.work, kLastRow, threshold);
        BackSubstitute(ws.work, kLastRow, ws.solution);
        benchmark::DoNotOptimize(ws.solution);
        benchmark::ClobberMemory();
    }
    const double updates = (kLastRow + 2.0) * kLastRow * (kLastRow + 1.0) / 2.0;
    state.counters["ns_per_update"] =
        benchmark::Counter(updates * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DenseSolve200(benchmark::State& state) {
    auto ws = std::make_unique<Workspace>();
    AssembleDense(ws->pristine);
    RunSolve(state, *ws, state.range(0) ? kSplineExchangeThreshold : 0.0);
}
BENCHMARK(BM_DenseSolve200)->ArgName("exchange")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SplineSolve51Points(benchmark::State& state) {
    auto ws = std::make_unique<Workspace>();
    AssembleSpline(ws->pristine);
    RunSolve(state, *ws, kSplineExchangeThreshold);
}
BENCHMARK(BM_SplineSolve51Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvefit
