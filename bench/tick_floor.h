// The least work a tick can do: the 1,600 sines of the erased and the drawn
// frame (two per column and frame) and the 2,400 pixel stores of the three
// traces, into a plain array. Anything a tick costs beyond this is overhead.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/wave_traces.h"

namespace bench {

class TickFloor {
public:
    TickFloor(int width, int height)
        : width_(width), pixels_(static_cast<std::size_t>(width) * height) {}

    // Frame nFrame - 1 erased and nFrame drawn, for Gamma = 1.
    [[gnu::noinline]] void Run(int nFrame) {
        for (int nDrawn = nFrame - 1; nDrawn <= nFrame; ++nDrawn) {
            const double dPhi = static_cast<double>(nDrawn) * FRAME_PHASE_STEP;
            const std::uint32_t color = nDrawn == nFrame ? 0xFF0000FFu : 0xFFFFFFFFu;
            for (int x = FIRST_TRACE_COLUMN; x <= LAST_TRACE_COLUMN; ++x) {
                const double dU =
                    static_cast<double>(POSITION_UNITS_PER_COLUMN * (x - FIRST_TRACE_COLUMN)) *
                    POSITION_PHASE_STEP;
                const double dIncident = std::sin(dPhi - dU) * TRACE_AMPLITUDE;
                const double dReflected = std::sin(dU + dPhi) * TRACE_AMPLITUDE;
                Store(x, static_cast<int>(dIncident + INCIDENT_CENTRE), color);
                Store(x, static_cast<int>(dReflected + REFLECTED_CENTRE), color);
                Store(x, static_cast<int>(dIncident + dReflected + TOTAL_AXIS_ROW), color);
            }
        }
        benchmark::DoNotOptimize(pixels_.data());
        benchmark::ClobberMemory();
    }

private:
    void Store(int x, int y, std::uint32_t color) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = color;
    }

    int width_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace bench
