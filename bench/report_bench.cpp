// The fit report at capacity: the least-squares report of 200 points at
// degree 199, the spline report of 51 points, each with both renderings (the
// text lines and the dialog's table), and the correct-digit estimate alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/polynomial_bench_state.h"
#include "core/computation_state.h"
#include "ols/ols_fit.h"
#include "platform/exception.h"
#include "platform/grid_model.h"
#include "report/coefficient_accuracy.h"
#include "report/fit_report.h"
#include "report/report_lines.h"
#include "report/report_table.h"
#include "spline/assembly.h"
#include "spline/spline_run.h"

namespace curvefit {
namespace {

// The least-squares benchmarks' points, fitted at the degree.
std::unique_ptr<ComputationState> FittedPolynomial(int degree) {
    auto state = PolynomialBenchState(degree);
    GridModel grid(500, 500);
    FitLeastSquaresAndShow(*state, grid);
    return state;
}

// The fitted state at the benchmark's degree, or none with the benchmark
// skipped for the reason.
std::unique_ptr<ComputationState> FittedPolynomialOrSkip(benchmark::State& bench) {
    try {
        return FittedPolynomial(static_cast<int>(bench.range(0)));
    } catch (const Exception& error) {
        bench.SkipWithError(error.what());
        return nullptr;
    }
}

std::unique_ptr<ComputationState> FittedSpline() {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    for (int k = 0; k < kMaxSplinePoints; ++k) {
        state->PointTable[k][0] = 0.2 * k;
        state->PointTable[k][1] = std::sin(0.5 * k);
    }
    state->PointCount = kMaxSplinePoints;
    AssembleSplineSystem(*state);
    GridModel grid(500, 500);
    SolveSplineAndShow(*state, grid);
    return state;
}

// The correct-digit estimate alone, with the standard-error factors and the
// condition.
void BM_CoefficientAccuracy(benchmark::State& bench) {
    const int degree = static_cast<int>(bench.range(0));
    const std::unique_ptr<ComputationState> state = FittedPolynomialOrSkip(bench);
    if (!state) return;
    std::vector<double> x, y;
    for (int k = 0; k < state->PointCount; ++k) {
        x.push_back(state->PointTable[k][0]);
        y.push_back(state->PointTable[k][1]);
    }
    const std::span<const double> coefficients(state->OlsCoef, degree + 1);
    for (auto _ : bench) benchmark::DoNotOptimize(EstimateCoefficientAccuracy(x, y, coefficients));
}
BENCHMARK(BM_CoefficientAccuracy)->Arg(10)->Arg(199)->Unit(benchmark::kMillisecond);

void BM_LeastSquaresReport(benchmark::State& bench) {
    const std::unique_ptr<ComputationState> state = FittedPolynomialOrSkip(bench);
    if (!state) return;
    for (auto _ : bench) {
        const FitReport report = ReportLeastSquares(LoadedPoints(*state), PolynomialFigureOf(*state));
        benchmark::DoNotOptimize(ReportLines(report));
        benchmark::DoNotOptimize(ReportTableOf(report));
    }
}
BENCHMARK(BM_LeastSquaresReport)->Arg(10)->Arg(199)->Unit(benchmark::kMillisecond);

void BM_SplineReport(benchmark::State& bench) {
    const auto state = FittedSpline();
    for (auto _ : bench) {
        const FitReport report = ReportSpline(SplineFigureOf(*state));
        benchmark::DoNotOptimize(ReportLines(report));
        benchmark::DoNotOptimize(ReportTableOf(report));
    }
}
BENCHMARK(BM_SplineReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvefit
