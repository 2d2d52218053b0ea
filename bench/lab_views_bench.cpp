// Tarvelo Lab's views at work: a tick of each lesson through the whole
// framework (the timer message, a paint context on the views' area, the
// views' updates, the screen update) in a dialog of the benchmark's own that
// places the views as the Lab's dialog may, and beside it each view's own
// update and whole draw on a surface, without the framework around them.
//
// Everything runs inside the dialog's modal loop on the manual clock, so a
// tick is measured without the 85 ms wait around it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "lab/physics/animation_speed.h"
#include "lab/physics/pulse_grid.h"
#include "lab/physics/pulse_line.h"
#include "lab/physics/standing_wave.h"
#include "lab/views/bounce_diagram_view.h"
#include "lab/views/phasors_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"
#include "lab/views/smith_chart_view.h"
#include "lab/views/waves_view.h"
#include "platform/core/device_context.h"
#include "platform/core/offscreen_session.h"
#include "platform/framework/framework.h"
#include "platform/framework/resources.h"
#include "platform/testing/manual_clock.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"

namespace {

using platform::testing::Clock;
using platform::testing::Main;

constexpr int IDD_VIEWS = 100;
constexpr UINT kTimerId = 1;
constexpr POINT kWavesAt{10, 10};
constexpr POINT kSmithAt{460, 10};
constexpr POINT kPhasorsAt{730, 10};
constexpr POINT kLineAt{10, 10};
constexpr POINT kProbeAt{10, 120};
constexpr POINT kBounceAt{460, 10};
constexpr RECT kViewsArea{10, 10, 890, 270};

constexpr platform::DialogTemplate kDialogs[] = {
    {IDD_VIEWS,
     false,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     0,
     0,
     0,
     600,
     173,
     0,
     "Lab views",
     {8, 0, false, 1, "MS Sans Serif"},
     {}},
};

const platform::ResourceModule& Module() {
    static const platform::ResourceModule module{kDialogs, {}, {}, {}, nullptr};
    return module;
}

lab::StandingWave DefaultLoad() {
    return lab::StandingWave({});
}

// The views of one lesson at a time, a tick moving them as the Lab does:
// lesson 1's phase at speed 1, lesson 2's time one step a tick.
class ViewsDialog : public CDialog {
public:
    ViewsDialog() : CDialog(IDD_VIEWS) {}

    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {
            OnWmPaint<&ViewsDialog::OnPaint>(),
            OnWmTimer<&ViewsDialog::OnTimer>(),
        };
        static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(kTimerId, lab::kTickMilliseconds, nullptr);
        return TRUE;
    }

    void ShowLesson(int nLesson) {
        m_nLesson = nLesson;
        Invalidate(TRUE);
        UpdateWindow();
    }

    void OnPaint() {
        CPaintDC dc(this);
        if (m_nLesson == 1) {
            m_waves.Draw(dc, kWavesAt);
            m_smith.Draw(dc, kSmithAt);
            m_phasors.Draw(dc, kPhasorsAt);
        } else {
            m_line.Draw(dc, kLineAt);
            m_probe.Draw(dc, kProbeAt);
            m_bounce.Draw(dc, kBounceAt);
        }
    }

    void OnTimer(UINT nIDEvent) {
        if (m_nLesson == 1) {
            m_dPhase = lab::AdvancePhase(m_dPhase, lab::AnimationSpeed::Full);
            m_waves.SetPhase(m_dPhase);
            m_phasors.SetPhase(m_dPhase);
        } else {
            m_nTimeStep = m_nTimeStep == lab::kLastTimeStep ? 0 : m_nTimeStep + 1;
            m_line.SetTimeStep(m_nTimeStep);
            m_probe.SetTimeStep(m_nTimeStep);
            m_bounce.SetTimeStep(m_nTimeStep);
        }
        InvalidateRect(&kViewsArea, FALSE);
        CPaintDC dc(this);
        if (m_nLesson == 1) {
            m_waves.Update(dc, kWavesAt);
            m_smith.Update(dc, kSmithAt);
            m_phasors.Update(dc, kPhasorsAt);
        } else {
            m_line.Update(dc, kLineAt);
            m_probe.Update(dc, kProbeAt);
            m_bounce.Update(dc, kBounceAt);
        }
        CDialog::OnTimer(nIDEvent);
    }

private:
    int m_nLesson = 1;
    double m_dPhase = 0.0;
    int m_nTimeStep = 0;
    lab::WavesView m_waves{DefaultLoad(), 25, 0.0};
    lab::SmithChartView m_smith{DefaultLoad(), 25};
    lab::PhasorsView m_phasors{DefaultLoad(), 25, 0.0};
    lab::PulseLine m_pulses{lab::PulseSetup{}};
    lab::PulseLineView m_line{m_pulses, 0, 20};
    lab::ProbePlotView m_probe{m_pulses, 0, 20};
    lab::BounceDiagramView m_bounce{m_pulses, 0, 20};
};

ViewsDialog* g_pDialog = nullptr;

void Tick(benchmark::State& state, int nLesson) {
    g_pDialog->ShowLesson(nLesson);
    const std::uint64_t presentedBefore = Main().PresentedPixels();
    for (auto _ : state) {
        Clock().Advance(lab::kTickMilliseconds);
    }
    state.counters["presented_px"] =
        benchmark::Counter(static_cast<double>(Main().PresentedPixels() - presentedBefore),
                           benchmark::Counter::kAvgIterations);
}

void Lesson1Tick(benchmark::State& state) {
    Tick(state, 1);
}
BENCHMARK(Lesson1Tick);

void Lesson2Tick(benchmark::State& state) {
    Tick(state, 2);
}
BENCHMARK(Lesson2Tick);

// A whole run of lesson 2, time 0 to 8 T, one tick a step: a tick's cost
// differs from step to step, and this averages them over the same steps on
// every run. Lesson 1 alike, over as many ticks.
BENCHMARK(Lesson1Tick)->Name("Lesson1Run")->Iterations(lab::kLastTimeStep + 1);
BENCHMARK(Lesson2Tick)->Name("Lesson2Run")->Iterations(lab::kLastTimeStep + 1);

// A surface of its own and a context on all of it, as a paint would have.
class Surface {
public:
    explicit Surface(SIZE size) : m_surface(RGB(192, 192, 192)) {
        m_surface.Resize(size.cx, size.cy);
        m_dc = std::make_unique<SurfaceDC>(m_surface, RECT{0, 0, size.cx, size.cy});
    }
    CDC& Dc() { return *m_dc; }

private:
    class SurfaceDC : public CDC {
    public:
        SurfaceDC(platform::ClientSurface& surface, const RECT& clip) {
            Own(std::make_unique<platform::DeviceContext>(&surface, platform::Region(clip)));
        }
    };
    platform::ClientSurface m_surface;
    std::unique_ptr<CDC> m_dc;
};

template <class View>
void Phase(benchmark::State& state) {
    Surface surface(View::kSize);
    View view(DefaultLoad(), 25, 0.0);
    view.Draw(surface.Dc(), {0, 0});
    double dPhase = 0.0;
    for (auto _ : state) {
        dPhase = lab::AdvancePhase(dPhase, lab::AnimationSpeed::Full);
        view.SetPhase(dPhase);
        view.Update(surface.Dc(), {0, 0});
    }
}
BENCHMARK(Phase<lab::WavesView>)->Name("WavesPhase");
BENCHMARK(Phase<lab::PhasorsView>)->Name("PhasorsPhase");

// A drag of the cursor, one position a move.
template <class View>
void Cursor(benchmark::State& state) {
    Surface surface(View::kSize);
    View view(DefaultLoad(), 25);
    view.Draw(surface.Dc(), {0, 0});
    int nCursor = 0;
    for (auto _ : state) {
        nCursor = (nCursor + 1) % 400;
        view.SetCursor(nCursor);
        view.Update(surface.Dc(), {0, 0});
    }
}
BENCHMARK(Cursor<lab::SmithChartView>)->Name("SmithCursor");

template <class View>
void TimeStep(benchmark::State& state) {
    Surface surface(View::kSize);
    View view(lab::PulseLine(lab::PulseSetup{}), 0, 20);
    view.Draw(surface.Dc(), {0, 0});
    int nTimeStep = 0;
    for (auto _ : state) {
        nTimeStep = nTimeStep == lab::kLastTimeStep ? 0 : nTimeStep + 1;
        view.SetTimeStep(nTimeStep);
        view.Update(surface.Dc(), {0, 0});
    }
}
BENCHMARK(TimeStep<lab::PulseLineView>)->Name("LineTimeStep");
BENCHMARK(TimeStep<lab::BounceDiagramView>)->Name("BounceTimeStep");
BENCHMARK(TimeStep<lab::ProbePlotView>)->Name("ProbeTimeStep");

// A whole draw, as a paint with erase asks, from a view built anew: what a
// new load or setup costs.
template <class Make>
void Whole(benchmark::State& state, Make make) {
    auto first = make();
    Surface surface(decltype(first)::kSize);
    for (auto _ : state) {
        auto view = make();
        view.Draw(surface.Dc(), {0, 0});
    }
}

lab::PulseLine DefaultPulses() {
    return lab::PulseLine(lab::PulseSetup{});
}

void WavesWhole(benchmark::State& state) {
    Whole(state, [] { return lab::WavesView(DefaultLoad(), 25, 0.0); });
}
BENCHMARK(WavesWhole);

void SmithChartWhole(benchmark::State& state) {
    Whole(state, [] { return lab::SmithChartView(DefaultLoad(), 25); });
}
BENCHMARK(SmithChartWhole);

void PhasorsWhole(benchmark::State& state) {
    Whole(state, [] { return lab::PhasorsView(DefaultLoad(), 25, 0.0); });
}
BENCHMARK(PhasorsWhole);

void PulseLineWhole(benchmark::State& state) {
    Whole(state, [] { return lab::PulseLineView(DefaultPulses(), 80, 20); });
}
BENCHMARK(PulseLineWhole);

void BounceDiagramWhole(benchmark::State& state) {
    Whole(state, [] { return lab::BounceDiagramView(DefaultPulses(), 80, 20); });
}
BENCHMARK(BounceDiagramWhole);

void ProbePlotWhole(benchmark::State& state) {
    Whole(state, [] { return lab::ProbePlotView(DefaultPulses(), 80, 20); });
}
BENCHMARK(ProbePlotWhole);

}  // namespace

int main(int argc, char** argv) {
    platform::OffscreenSession session(argc, argv);
    benchmark::Initialize(&argc, argv);
    const platform::ResourceModule* previous = platform::SetResourceModule(&Module());
    ViewsDialog dialog;
    g_pDialog = &dialog;
    platform::testing::Script script;
    script.Then([&] {
        benchmark::RunSpecifiedBenchmarks();
        dialog.EndDialog(IDCANCEL);
    });
    script.Run([&] { dialog.DoModal(); });
    platform::SetResourceModule(previous);
    benchmark::Shutdown();
    return 0;
}
