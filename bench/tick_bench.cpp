// One tick of the running program through the whole framework, headless: the
// timer message, OnTimer, DrawFrame's paint context, 2,400 pixels and three
// lines on the client surface. Also a full repaint of the empty strips.
//
// The benchmarks run inside the program's own modal loop, on the manual
// clock, so a tick is measured without the 85 ms wait around it.
#include <benchmark/benchmark.h>

#include "animation/wave_state.h"
#include "platform/CWnd.h"
#include "platform/testing/headless_session.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "res/resource.h"
#include "shell/CWaveApp.h"

namespace {

using platform::testing::Clock;
using platform::testing::Main;

void Tick(benchmark::State& state) {
    for (auto _ : state) {
        Clock().Advance(TICK_PERIOD_MS);
    }
    benchmark::DoNotOptimize(g_nFrame);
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

// What Start and Accumulate cost on screen: a paint of the whole client area
// with erase.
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
    platform::testing::HeadlessSession session(argc, argv);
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
