// The least-squares build, fit and evaluation at the largest sizes: 200
// points, degrees up to 199.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/polynomial_bench_state.h"
#include "core/computation_state.h"
#include "ols/ols_eval.h"
#include "ols/ols_fit.h"
#include "platform/exception.h"
#include "platform/grid_model.h"
#include "platform/power.h"

namespace curvefit {
namespace {

void BM_BuildNormalSystem(benchmark::State& bench) {
    const int degree = static_cast<int>(bench.range(0));
    auto state = PolynomialBenchState(degree);
    for (auto _ : bench) {
        BuildNormalSystem(*state);
        benchmark::DoNotOptimize(state->NormalSystem[degree][degree + 1]);
    }
}
BENCHMARK(BM_BuildNormalSystem)->Arg(10)->Arg(50)->Arg(199)->Unit(benchmark::kMillisecond);

// The build where the powers leave the range of a double (x over
// 0.05 .. 30.05, as the overflow Run's points): every sum checked, one at a
// time in the walk's order, up to the sum whose store overflows.
void BM_BuildNormalSystemChecked(benchmark::State& bench) {
    auto state = PolynomialBenchState(kMaxDegree);
    for (int k = 0; k < kMaxPoints; ++k) {
        state->PointTable[k][0] = 0.05 + 30.0 * k / (kMaxPoints - 1);
        state->PointTable[k][1] = 5 + 5 * std::sin(state->PointTable[k][0] / 4);
    }
    const PowerReportHook previous = SetPowerReportHook({});
    for (auto _ : bench) {
        BeginPowerReportCommand();
        try {
            BuildNormalSystem(*state);
            bench.SkipWithError("the build did not fault");
            break;
        } catch (const EOverflow&) {
        }
        benchmark::DoNotOptimize(state->NormalSystem[0][0]);
    }
    SetPowerReportHook(previous);
}
BENCHMARK(BM_BuildNormalSystemChecked)->Unit(benchmark::kMillisecond);

// Every entry with its own sum, for comparison with the shared sums above.
void BM_BuildNormalSystemPerEntry(benchmark::State& bench) {
    const int degree = static_cast<int>(bench.range(0));
    auto state = PolynomialBenchState(degree);
    for (auto _ : bench) {
        for (int i = 0; i <= degree; ++i) {
            for (int j = 0; j <= degree; ++j) {
                state->NormalSystem[i][j] = PowerSumX(i + j, state->PointCount, state->PointTable);
            }
            state->NormalSystem[i][degree + 1] = PowerSumXY(i, state->PointCount, state->PointTable);
        }
        benchmark::DoNotOptimize(state->NormalSystem[degree][degree + 1]);
    }
}
BENCHMARK(BM_BuildNormalSystemPerEntry)->Arg(199)->Iterations(1)->Unit(benchmark::kMillisecond);

// Build, eliminate, back-substitute and tabulate.
void BM_FitLeastSquaresAndShow(benchmark::State& bench) {
    const int degree = static_cast<int>(bench.range(0));
    auto state = PolynomialBenchState(degree);
    GridModel grid(500, 500);
    for (auto _ : bench) {
        try {
            FitLeastSquaresAndShow(*state, grid);
        } catch (const Exception& error) {
            bench.SkipWithError(error.what());
            break;
        }
        benchmark::DoNotOptimize(state->OlsCoef[degree]);
    }
}
BENCHMARK(BM_FitLeastSquaresAndShow)->Arg(10)->Arg(50)->Arg(199)->Unit(benchmark::kMillisecond);

// One value of the polynomial, as the result box and every plot sample
// compute it: all degree + 1 terms with their powers.
void BM_EvaluatePolynomial(benchmark::State& bench) {
    const int degree = static_cast<int>(bench.range(0));
    auto state = PolynomialBenchState(degree);
    for (int i = 0; i <= degree; ++i) state->OlsCoef[i] = 1.0 / (i + 1);
    const PolynomialFigure polynomial = PolynomialFigureOf(*state);
    double x = 0.75;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(EvaluatePolynomial(polynomial, x));
    }
}
BENCHMARK(BM_EvaluatePolynomial)->Arg(10)->Arg(199)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace curvefit
