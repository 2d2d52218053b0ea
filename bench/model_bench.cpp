// Measures the line model against its floor. Run by hand:
//   build/bench/tarvelo_model_bench
// Compare TickRows with TickSinesOnly: a tick can never be cheaper than the
// sines it needs, so their ratio shows what the rest of the model costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/line_parameters.h"
#include "model/readout_format.h"
#include "model/wave_traces.h"

namespace {

// The frames a running animation passes through before it wraps.
int NextFrame(int nFrame) {
    return nFrame > 20001 ? 1 : nFrame + 1;
}

// One tick: the rows of the erased frame and of the drawn frame in all columns.
void TickRows(benchmark::State& state, double dGamma) {
    int nFrame = 1;
    for (auto _ : state) {
        for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
            benchmark::DoNotOptimize(ComputeTraceRows(nFrame - 1, dGamma, x));
        }
        for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
            benchmark::DoNotOptimize(ComputeTraceRows(nFrame, dGamma, x));
        }
        nFrame = NextFrame(nFrame);
    }
    state.SetItemsProcessed(state.iterations() * 2 * TRACE_COLUMN_COUNT);
}
BENCHMARK_CAPTURE(TickRows, gamma_0_21875, 0.21875);
BENCHMARK_CAPTURE(TickRows, gamma_minus_infinity, -std::numeric_limits<double>::infinity());

// The floor of a tick: the same 1,600 sines of the same phases, nothing else.
void TickSinesOnly(benchmark::State& state) {
    int nFrame = 1;
    for (auto _ : state) {
        for (int nDrawn = nFrame - 1; nDrawn <= nFrame; ++nDrawn) {
            const double dPhi = static_cast<double>(nDrawn) * FRAME_PHASE_STEP;
            for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
                const double dU =
                    static_cast<double>(POSITION_UNITS_PER_COLUMN * (x - FIRST_TRACE_COLUMN)) *
                    POSITION_PHASE_STEP;
                benchmark::DoNotOptimize(std::sin(dPhi - dU));
                benchmark::DoNotOptimize(std::sin(dU + dPhi));
            }
        }
        nFrame = NextFrame(nFrame);
    }
    state.SetItemsProcessed(state.iterations() * 2 * TRACE_COLUMN_COUNT);
}
BENCHMARK(TickSinesOnly);

// The three number readouts of one press, over a spread of typed loads.
void PressReadouts(benchmark::State& state) {
    std::vector<LineParameters> lines;
    for (std::int32_t nLoad : {0, 1, 50, 75, 76, 100, 117, 225, 1000, 7925, 157819, 300000,
                               2147483647, -50, -74, -76, -1000, -10000000}) {
        lines.push_back(ComputeLineParameters(nLoad));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const LineParameters& line = lines[i];
        benchmark::DoNotOptimize(FormatReadout(line.dGamma));
        benchmark::DoNotOptimize(FormatReadout(line.dVmin));
        benchmark::DoNotOptimize(FormatReadout(line.dVmax));
        i = i + 1 == lines.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(PressReadouts);

// The longest exact expansions a double has, at either end of the range.
void OneReadout(benchmark::State& state, double dValue) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatReadout(dValue));
    }
}
BENCHMARK_CAPTURE(OneReadout, largest, std::numeric_limits<double>::max());
BENCHMARK_CAPTURE(OneReadout, smallest, std::numeric_limits<double>::denorm_min());

}  // namespace

BENCHMARK_MAIN();
