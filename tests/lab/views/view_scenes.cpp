#include "view_scenes.h"

#include "view_loads.h"

#include "lab/physics/pulse_line.h"
#include "lab/physics/standing_wave.h"
#include "lab/views/bounce_diagram_view.h"
#include "lab/views/phasors_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"
#include "lab/views/smith_chart_view.h"
#include "lab/views/waves_view.h"

namespace view_tests {
namespace {

ViewScene Waves(std::string name, const lab::StandingWave& wave, int nCursor, double dPhase) {
    return {"waves_" + name, lab::WavesView::kSize, [=](CDC& dc) {
                lab::WavesView view(wave, nCursor, dPhase);
                view.Draw(dc, {0, 0});
            }};
}

ViewScene Smith(std::string name, const lab::StandingWave& wave, int nCursor) {
    return {"smith_" + name, lab::SmithChartView::kSize, [=](CDC& dc) {
                lab::SmithChartView view(wave, nCursor);
                view.Draw(dc, {0, 0});
            }};
}

ViewScene Phasors(std::string name, const lab::StandingWave& wave, int nCursor, double dPhase) {
    return {"phasors_" + name, lab::PhasorsView::kSize, [=](CDC& dc) {
                lab::PhasorsView view(wave, nCursor, dPhase);
                view.Draw(dc, {0, 0});
            }};
}

template <class View>
ViewScene Pulses(std::string name, const lab::PulseSetup& setup, int nTimeStep, int nProbe) {
    return {name, View::kSize, [=](CDC& dc) {
                View view(lab::PulseLine(setup), nTimeStep, nProbe);
                view.Draw(dc, {0, 0});
            }};
}

// The three views of lesson 2 for one setup.
void AddPulses(std::vector<ViewScene>& scenes, const std::string& name,
               const lab::PulseSetup& setup, int nTimeStep, int nProbe) {
    scenes.push_back(Pulses<lab::PulseLineView>("line_" + name, setup, nTimeStep, nProbe));
    scenes.push_back(Pulses<lab::BounceDiagramView>("bounce_" + name, setup, nTimeStep, nProbe));
    scenes.push_back(Pulses<lab::ProbePlotView>("probe_" + name, setup, nTimeStep, nProbe));
}

}  // namespace

std::vector<ViewScene> ReferenceScenes() {
    std::vector<ViewScene> scenes = {
        Waves("default", Load(100, 0), 25, 0.0),  Waves("complex", Load(50, -25, 50), 120, 1.0),
        Waves("short", Load(0, 0), 0, 0.6),       Waves("matched", Load(75, 0), 399, 2.0),
        Waves("open", OpenLoad(), 60, 0.3),       Smith("default", Load(100, 0), 25),
        Smith("complex", Load(50, -25, 50), 120), Smith("inductor", Load(0, 75), 0),
        Smith("matched", Load(75, 0), 10),        Phasors("default", Load(100, 0), 25, 0.0),
        Phasors("half", Load(225, 0), 30, 0.7),   Phasors("short", Load(0, 0), 40, 2.5),
        Phasors("matched", Load(75, 0), 0, 4.0),
    };
    AddPulses(scenes, "default", lab::PulseSetup{}, 65, 20);
    AddPulses(scenes, "end", lab::PulseSetup{}, 160, 10);
    AddPulses(
        scenes, "pulse_open",
        {.dSourceResistance = 75.0, .load = {.bOpen = true}, .waveform = lab::Waveform::Pulse}, 70,
        5);
    AddPulses(scenes, "sine_short", {.load = {.dOhms = 0.0}, .waveform = lab::Waveform::Sine}, 100,
              15);
    AddPulses(scenes, "never_settles", {.dSourceResistance = 0.0, .load = {.bOpen = true}}, 120,
              20);
    return scenes;
}

}  // namespace view_tests
