// The running program's work through the whole framework, headless: one
// tick (the timer message, OnTimer, DrawFrame's paint context, 2,400 pixels
// and three axis lines on the client surface, the screen update), one press
// of Start, one full repaint; and beside them the floor of a tick, the sines
// and pixel stores it cannot do without.
//
// The benchmarks run inside the program's own modal loop, on the manual
// clock, so a tick is measured without the 85 ms wait around it.
#include <benchmark/benchmark.h>

#include <vector>

#include "animation/wave_state.h"
#include "platform/core/offscreen_session.h"
#include "platform/framework/CWnd.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "res/resource.h"
#include "shell/CWaveApp.h"
#include "tick_floor.h"

namespace {

using platform::testing::Clock;
using platform::testing::Main;

// The client area's pixels, row by row.
std::vector<COLORREF> ClientPixels() {
    const SIZE client = Main().ClientSize();
    std::vector<COLORREF> pixels;
    pixels.reserve(static_cast<std::size_t>(client.cx) * static_cast<std::size_t>(client.cy));
    for (int y = 0; y < client.cy; ++y) {
        for (int x = 0; x < client.cx; ++x) {
            pixels.push_back(Main().Pixel(x, y));
        }
    }
    return pixels;
}

// Also counts the pixels that each tick hands to the screen, against those
// whose colour a tick changes and the whole client area.
void Tick(benchmark::State& state) {
    const std::uint64_t presentedBefore = Main().PresentedPixels();
    for (auto _ : state) {
        Clock().Advance(TICK_PERIOD_MS);
    }
    benchmark::DoNotOptimize(g_nFrame);
    state.counters["presented_px"] =
        benchmark::Counter(static_cast<double>(Main().PresentedPixels() - presentedBefore),
                           benchmark::Counter::kAvgIterations);
    // Untimed: a run of ticks compared pixel by pixel.
    constexpr int kCountedTicks = 24;
    std::vector<COLORREF> before = ClientPixels();
    std::size_t changed = 0;
    for (int i = 0; i < kCountedTicks; ++i) {
        Clock().Advance(TICK_PERIOD_MS);
        std::vector<COLORREF> after = ClientPixels();
        for (std::size_t p = 0; p < after.size(); ++p) {
            changed += after[p] != before[p] ? 1 : 0;
        }
        before = std::move(after);
    }
    state.counters["changed_px"] = static_cast<double>(changed) / kCountedTicks;
    const SIZE client = Main().ClientSize();
    state.counters["client_px"] = static_cast<double>(client.cx) * client.cy;
}
BENCHMARK(Tick);

void AccumulatingTick(benchmark::State& state) {
    Main().ChooseMenu(ID_FILE_ACCUMULATE);
    for (auto _ : state) {
        Clock().Advance(TICK_PERIOD_MS);
    }
    Main().ChooseMenu(ID_FILE_ACCUMULATE);
}
BENCHMARK(AccumulatingTick);

void TickFloor(benchmark::State& state) {
    const SIZE client = Main().ClientSize();
    bench::TickFloor floor(client.cx, client.cy);
    int nFrame = 1;
    for (auto _ : state) {
        floor.Run(nFrame);
        nFrame = nFrame > 20001 ? 1 : nFrame + 1;
    }
}
BENCHMARK(TickFloor);

// A press of the button: OnStart, its readouts, and the repaint with erase
// it asks for. Presses alternate between Start and Stop, as they do.
void StartPress(benchmark::State& state) {
    for (auto _ : state) {
        Main().Click(IDC_START);
    }
    if (Main().Text(IDC_START) == "Start") {
        Main().Click(IDC_START);  // running again for the next benchmark
    }
}
BENCHMARK(StartPress);

// OnPaint: a paint of the whole client area with erase.
void RepaintWithErase(benchmark::State& state) {
    CWnd* main = AfxGetMainWnd();
    for (auto _ : state) {
        main->Invalidate(TRUE);
        main->UpdateWindow();
    }
}
BENCHMARK(RepaintWithErase);

}  // namespace

int main(int argc, char** argv) {
    platform::OffscreenSession session(argc, argv);
    benchmark::Initialize(&argc, argv);
    platform::testing::Script script;
    script.Then([] {
        Main().Paste(IDC_LOAD_IMPEDANCE, "100");
        Main().Click(IDC_START);
        benchmark::RunSpecifiedBenchmarks();
        Main().Press("Escape");
    });
    script.Run([] { theApp.InitInstance(); });
    benchmark::Shutdown();
    return 0;
}
