// What each view's Update leaves is what a whole Draw of the same state
// draws, step after step of the animation, the cursor, the probe and new
// setups; and neither ever draws outside the view's rectangle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "lab/physics/animation_speed.h"
#include "lab/physics/pulse_line.h"
#include "lab/physics/standing_wave.h"
#include "lab/views/bounce_diagram_view.h"
#include "lab/views/phasors_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"
#include "lab/views/smith_chart_view.h"
#include "lab/views/waves_view.h"
#include "view_canvas.h"
#include "view_loads.h"

namespace {

using view_tests::Load;
using view_tests::ViewCanvas;

constexpr COLORREF kOutside = RGB(255, 255, 0);
constexpr POINT kOrigin{7, 5};

SIZE Around(SIZE view) {
    return {view.cx + 20, view.cy + 16};
}

// The view drawn whole at kOrigin on a canvas of its own.
template <class View>
std::vector<COLORREF> DrawnWhole(View view) {
    ViewCanvas canvas(Around(View::kSize), kOutside);
    view.Draw(canvas.Dc(), kOrigin);
    return canvas.Pixels();
}

template <class View>
void ExpectUpdatesMatchDraws(View view, const std::vector<std::function<void(View&)>>& steps) {
    ViewCanvas canvas(Around(View::kSize), kOutside);
    view.Draw(canvas.Dc(), kOrigin);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i](view);
        view.Update(canvas.Dc(), kOrigin);
        const std::vector<COLORREF> whole = DrawnWhole(view);
        const std::vector<COLORREF> updated = canvas.Pixels();
        for (std::size_t p = 0; p < whole.size(); ++p) {
            const int nWidth = Around(View::kSize).cx;
            ASSERT_EQ(updated[p], whole[p]) << "at " << p % nWidth << "," << p / nWidth;
        }
        // Again with nothing changed: nothing moves.
        view.Update(canvas.Dc(), kOrigin);
        ASSERT_EQ(canvas.Pixels(), whole);
    }
    // Around the view, the canvas as it was.
    const SIZE around = Around(View::kSize);
    for (int y = 0; y < around.cy; ++y) {
        for (int x = 0; x < around.cx; ++x) {
            const bool bInside = x >= kOrigin.x && x < kOrigin.x + View::kSize.cx &&
                                 y >= kOrigin.y && y < kOrigin.y + View::kSize.cy;
            if (!bInside) {
                ASSERT_EQ(canvas.At(x, y), kOutside) << x << "," << y;
            }
        }
    }
}

template <class View>
std::function<void(View&)> Phase(double dPhase) {
    return [dPhase](View& view) { view.SetPhase(dPhase); };
}

template <class View>
std::function<void(View&)> Cursor(int nCursor) {
    return [nCursor](View& view) { view.SetCursor(nCursor); };
}

template <class View>
std::function<void(View&)> Wave(lab::StandingWave wave) {
    return [wave](View& view) { view.SetWave(wave); };
}

template <class View>
std::function<void(View&)> Time(int nTimeStep) {
    return [nTimeStep](View& view) { view.SetTimeStep(nTimeStep); };
}

template <class View>
std::function<void(View&)> Probe(int nProbe) {
    return [nProbe](View& view) { view.SetProbe(nProbe); };
}

template <class View>
std::function<void(View&)> Line(lab::PulseSetup setup) {
    return [setup](View& view) { view.SetLine(lab::PulseLine(setup)); };
}

TEST(ViewUpdates, Waves) {
    using V = lab::WavesView;
    ExpectUpdatesMatchDraws<V>(
        V(Load(100, 0), 25, 0.0),
        {Phase<V>(lab::AdvancePhase(0.0, lab::AnimationSpeed::Full)), Phase<V>(0.9), Phase<V>(6.2),
         Cursor<V>(200), Cursor<V>(0), Phase<V>(1.0), Wave<V>(Load(0, 0)), Phase<V>(2.0),
         Wave<V>(Load(75, 0)), Cursor<V>(399), Wave<V>(Load(50, -40))});
}

TEST(ViewUpdates, SmithChart) {
    using V = lab::SmithChartView;
    ExpectUpdatesMatchDraws<V>(V(Load(75, 75), 0),
                               {Cursor<V>(25), Cursor<V>(26), Cursor<V>(399), Wave<V>(Load(0, -75)),
                                Cursor<V>(0), Wave<V>(Load(75, 0)), Cursor<V>(100)});
}

TEST(ViewUpdates, Phasors) {
    using V = lab::PhasorsView;
    ExpectUpdatesMatchDraws<V>(V(Load(225, 0), 30, 0.0),
                               {Phase<V>(0.34159), Phase<V>(0.68318), Cursor<V>(0), Phase<V>(3.0),
                                Wave<V>(Load(0, 0)), Phase<V>(4.0), Wave<V>(Load(75, 0))});
}

lab::PulseSetup Open() {
    lab::PulseSetup setup;
    setup.load = {.bOpen = true};
    setup.waveform = lab::Waveform::Pulse;
    return setup;
}

template <class V>
void ExpectPulseUpdates() {
    lab::PulseSetup sine;
    sine.waveform = lab::Waveform::Sine;
    ExpectUpdatesMatchDraws<V>(
        V(lab::PulseLine(lab::PulseSetup{}), 0, 20),
        {Time<V>(1), Time<V>(2), Time<V>(21), Time<V>(40), Time<V>(160), Time<V>(37), Probe<V>(0),
         Probe<V>(13), Time<V>(38), Line<V>(Open()), Time<V>(90), Probe<V>(20), Probe<V>(4),
         Line<V>(sine), Time<V>(0)});
}

// Setups at the ends of what the boxes take: voltages beyond a double where
// the line never settles, the smallest double, loads of 10^300 ohms. The
// views draw what they can, inside their rectangles, as they do elsewhere.
template <class V>
void ExpectExtremePulseUpdates() {
    lab::PulseSetup overflowing;
    overflowing.dSourceVoltage = 1e308;
    overflowing.dSourceResistance = 0.0;
    overflowing.load = {.bOpen = true};
    lab::PulseSetup tiny;
    tiny.dSourceVoltage = -5e-324;
    tiny.load = {.dOhms = 1e300};
    ExpectUpdatesMatchDraws<V>(V(lab::PulseLine(overflowing), 0, 20),
                               {Time<V>(20), Time<V>(60), Time<V>(160), Probe<V>(3), Line<V>(tiny),
                                Time<V>(30), Time<V>(159)});
}

TEST(ViewUpdates, ExtremeSetups) {
    ExpectExtremePulseUpdates<lab::PulseLineView>();
    ExpectExtremePulseUpdates<lab::BounceDiagramView>();
    ExpectExtremePulseUpdates<lab::ProbePlotView>();
    using W = lab::WavesView;
    using S = lab::SmithChartView;
    ExpectUpdatesMatchDraws<W>(W(Load(1e300, -1e300), 0, 0.0),
                               {Phase<W>(1.0), Cursor<W>(7), Wave<W>(Load(5e-324, 1e-300))});
    ExpectUpdatesMatchDraws<S>(S(Load(1e300, -1e300), 0),
                               {Cursor<S>(7), Wave<S>(Load(5e-324, 1e-300)), Cursor<S>(399)});
}

TEST(ViewUpdates, PulseLine) {
    ExpectPulseUpdates<lab::PulseLineView>();
}

TEST(ViewUpdates, BounceDiagram) {
    ExpectPulseUpdates<lab::BounceDiagramView>();
}

TEST(ViewUpdates, ProbePlot) {
    ExpectPulseUpdates<lab::ProbePlotView>();
}

}  // namespace
