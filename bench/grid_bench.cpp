// The grid model's share of a spline load and a spline Run at 51 points,
// without Qt: the load empties 300 x 301 cells and shows the assembled
// system (40,600 cells); Run grows the grid to 500 x 500, empties it, shows
// the eliminated system and shrinks it to the 5 x 51 table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "core/computation_state.h"
#include "dataset/point_file.h"
#include "platform/exception.h"
#include "platform/grid_model.h"
#include "spline/assembly.h"
#include "spline/spline_run.h"

namespace curvefit {
namespace {

// 51 points at x = 0.05 .. 30.05, assembled.
std::unique_ptr<ComputationState> AssembledState() {
    auto state = std::make_unique<ComputationState>();
    state->Reset();
    for (int k = 0; k < kMaxSplinePoints; ++k) {
        const double x = 0.05 + 30.0 * k / (kMaxSplinePoints - 1);
        state->PointTable[k][0] = x;
        state->PointTable[k][1] = 5 + 5 * std::sin(x / 3);
    }
    state->PointCount = kMaxSplinePoints;
    AssembleSplineSystem(*state);
    return state;
}

// From the table a Run left: empty for the load, show the system.
void BM_GridLoadSpline51(benchmark::State& bench) {
    auto state = AssembledState();
    GridModel grid(5, kMaxSplinePoints);
    for (auto _ : bench) {
        ClearGridForLoad(grid);
        ShowSplineSystem(*state, grid);
        bench.PauseTiming();
        grid.SetColCount(5);
        grid.SetRowCount(kMaxSplinePoints);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_GridLoadSpline51)->Unit(benchmark::kMillisecond);

// From the load's display: Run's clearing, the solve with both displays.
void BM_GridRunSpline51(benchmark::State& bench) {
    auto state = AssembledState();
    auto assembled = AssembledState();
    GridModel grid;
    for (auto _ : bench) {
        bench.PauseTiming();
        std::memcpy(state->SplineSystem, assembled->SplineSystem, sizeof(AugmentedMatrix));
        ClearGridForLoad(grid);
        ShowSplineSystem(*state, grid);
        bench.ResumeTiming();
        try {
            ClearGridForRun(grid);
            SolveSplineAndShow(*state, grid);
        } catch (const Exception& error) {
            bench.SkipWithError(error.what());
            break;
        }
    }
}
BENCHMARK(BM_GridRunSpline51)->Unit(benchmark::kMillisecond);

// Run's clearing alone, from a small table (a least-squares Run with the
// degree box empty stops here).
void BM_GridClearForRun(benchmark::State& bench) {
    GridModel grid(2, 3);
    for (auto _ : bench) {
        ClearGridForRun(grid);
        bench.PauseTiming();
        grid.SetColCount(2);
        grid.SetRowCount(3);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_GridClearForRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvefit
