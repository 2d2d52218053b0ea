// Lesson 2's views against the lattice sum worked by hand: the bounce
// diagram's lines and labels, the probe's trace and the final voltage, the
// voltage along the line, the shared voltage scale, and where a press lands.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "lab/physics/pulse_line.h"
#include "lab/views/bounce_diagram_view.h"
#include "lab/views/probe_plot_view.h"
#include "lab/views/pulse_line_view.h"
#include "lab/views/view_colors.h"
#include "lab/views/voltage_axis.h"
#include "view_canvas.h"

namespace {

using lab::BounceDiagramView;
using lab::ProbePlotView;
using lab::PulseLineView;
using view_tests::ViewCanvas;

// Vg = 1, Rg = 25, Z0 = 75, RL = 225: V1 = 0.75, Gg = -0.5, GL = 0.5.
const lab::PulseSetup kDefaults{};

template <class View>
class Drawn {
public:
    Drawn(const lab::PulseSetup& setup, int nTimeStep, int nProbe)
        : m_view(lab::PulseLine(setup), nTimeStep, nProbe),
          m_canvas(View::kSize, RGB(255, 255, 0)) {
        m_view.Draw(m_canvas.Dc(), {0, 0});
    }
    const View& ViewDrawn() const { return m_view; }
    const ViewCanvas& Canvas() const { return m_canvas; }
    COLORREF At(int x, int y) const { return m_canvas.At(x, y); }
    bool Near(int x, int y, COLORREF color) const {
        return m_canvas.Count(color, {x - 1, y - 1, x + 2, y + 2}) > 0;
    }

private:
    View m_view;
    ViewCanvas m_canvas;
};

struct BounceLine {
    int nLaunch;  // time step
    bool bTowardLoad;
    const char8_t* label;
};

// The defaults at 8 T: eight waves, each from one end to the other in one
// delay, 200 columns across and 30 rows down, labelled V1 (GL Gg)^n...
TEST(BounceDiagramView, TheDefaultsWavesAndLabels) {
    const Drawn<BounceDiagramView> drawn(kDefaults, 160, 6);
    const BounceLine lines[] = {
        {0, true, u8"0.7500"},    {20, false, u8"0.3750"},   {40, true, u8"-0.1875"},
        {60, false, u8"-0.0938"}, {80, true, u8"0.0469"},    {100, false, u8"0.0234"},
        {120, true, u8"-0.0117"}, {140, false, u8"-0.0059"},
    };
    for (const BounceLine& line : lines) {
        SCOPED_TRACE(line.nLaunch);
        const COLORREF crColor = line.bTowardLoad ? lab::kIncidentColor : lab::kReflectedColor;
        // A front moves one position a time step: at step s after the
        // launch it is s positions from the end it left.
        // (Its last steps lie under the next wave's first.)
        for (int s = 0; s <= 16; s += 4) {
            const int p = line.bTowardLoad ? s : 20 - s;
            const int x = 40 + 10 * p;
            const int y = 14 + 3 * (line.nLaunch + s) / 2;
            EXPECT_TRUE(drawn.Near(x, y, crColor)) << s;
        }
        const int nMiddle = 14 + 3 * (line.nLaunch + 10) / 2;
        const int nWidth = 6 * static_cast<int>(std::u8string_view(line.label).size());
        EXPECT_TRUE(drawn.Canvas().HasText(
            line.label, crColor,
            {140 - nWidth / 2 - 1, nMiddle - 20, 140 - nWidth / 2 + 2, nMiddle - 10}))
            << drawn.Canvas().Picture({{lab::kPaperColor, '.'}, {crColor, '#'}});
    }
    // The time line at 8 T along the bottom, the probe's down at 0.3.
    EXPECT_EQ(drawn.At(100, 254), lab::kTimeColor);
    EXPECT_EQ(drawn.At(100, 200), lab::kCursorColor);
}

// Drawn as it goes: at 1.5 T the second wave is halfway back from the load,
// and labelled from then on.
TEST(BounceDiagramView, WavesGrowWithTime) {
    const Drawn<BounceDiagramView> before(kDefaults, 29, 0);
    const Drawn<BounceDiagramView> now(kDefaults, 30, 0);
    const int nRow = 14 + 3 * 30 / 2;
    EXPECT_EQ(now.At(140, nRow), lab::kTimeColor);
    EXPECT_GT(now.Canvas().Count(lab::kReflectedColor, {141, nRow - 9, 160, nRow}), 0);
    EXPECT_EQ(now.Canvas().Count(lab::kReflectedColor, {40, nRow - 3, 139, 255}), 0)
        << "nothing of it past its front";
    EXPECT_TRUE(now.Canvas().HasText(u8"0.3750", lab::kReflectedColor, {120, 40, 124, 60}));
    EXPECT_FALSE(before.Canvas().HasText(u8"0.3750", lab::kReflectedColor, {100, 0, 160, 255}));
    EXPECT_EQ(before.Canvas().Count(lab::kReflectedColor, {40, 14, 149, 255}), 0);
}

// A matched load takes the whole first wave: one line, and nothing after.
TEST(BounceDiagramView, AMatchedLoadHasOneWave) {
    lab::PulseSetup setup;
    setup.load.dOhms = 75.0;
    const Drawn<BounceDiagramView> drawn(setup, 160, 0);
    EXPECT_TRUE(drawn.Near(140, 14 + 15, lab::kIncidentColor));
    EXPECT_EQ(drawn.Canvas().Count(lab::kReflectedColor, {0, 0, 260, 260}), 0);
    EXPECT_EQ(drawn.Canvas().Count(lab::kIncidentColor, {0, 50, 260, 260}), 0);
}

// At the load the defaults' voltage is 0 until 1 T, then 1.125 V (0.75 and
// its reflection) until 3 T, then 1.125 - 0.1875 x 1.5 = 0.84375 V.
TEST(ProbePlotView, TheStepArrivesAtTheLoadAfterOneDelay) {
    const Drawn<ProbePlotView> drawn(kDefaults, 160, 20);
    const ProbePlotView& view = drawn.ViewDrawn();
    const auto column = [](int m) { return 37 + 5 * m / 2; };
    EXPECT_EQ(drawn.At(column(10), view.RowOf(0.0)), lab::kTotalColor);
    EXPECT_EQ(drawn.At(column(19) + 1, view.RowOf(0.0)), lab::kTotalColor);
    EXPECT_NE(drawn.At(column(19) + 1, view.RowOf(1.125)), lab::kTotalColor);
    EXPECT_EQ(drawn.At(column(20) + 1, view.RowOf(1.125)), lab::kTotalColor);
    EXPECT_EQ(drawn.At(column(40), view.RowOf(1.125)), lab::kTotalColor);
    EXPECT_EQ(drawn.At(column(59) + 1, view.RowOf(1.125)), lab::kTotalColor);
    EXPECT_EQ(drawn.At(column(60) + 1, view.RowOf(0.84375)), lab::kTotalColor);
    // The rows: the scale runs from 0 to 1.5 V over rows 119 to 6.
    EXPECT_EQ(view.RowOf(0.0), 119);
    EXPECT_EQ(view.RowOf(1.5), 6);
    EXPECT_EQ(view.RowOf(1.125), 119 - 85);  // 0.75 x 113 = 84.75
}

// The final voltage Vg RL / (Rg + RL) = 0.9 V, dashed across the plot and
// written at its end.
TEST(ProbePlotView, TheFinalVoltageIsDashed) {
    const Drawn<ProbePlotView> drawn(kDefaults, 10, 0);
    const int nRow = drawn.ViewDrawn().RowOf(0.9);
    EXPECT_EQ(nRow, 119 - 68);  // 0.6 x 113 = 67.8
    int nDashes = 0;
    int nGaps = 0;
    for (int x = 37; x <= 437; ++x) {
        (drawn.At(x, nRow) == lab::kEnvelopeColor ? nDashes : nGaps)++;
    }
    EXPECT_GT(nDashes, 200);
    EXPECT_GT(nGaps, 100);
    EXPECT_TRUE(drawn.Canvas().HasText(u8"final 0.9000 V", lab::kEnvelopeColor,
                                       {340, nRow - 16, 354, nRow - 13}));
}

TEST(ProbePlotView, TheTraceEndsAtTheCurrentTime) {
    const Drawn<ProbePlotView> drawn(kDefaults, 30, 0);
    const int x = 37 + 5 * 30 / 2;
    EXPECT_EQ(drawn.At(x, 10), lab::kTimeColor);
    EXPECT_EQ(drawn.Canvas().Count(lab::kTotalColor, {x + 2, 3, 439, 123}), 0);
}

TEST(ProbePlotView, ASineHasNoFinalVoltage) {
    lab::PulseSetup setup;
    setup.waveform = lab::Waveform::Sine;
    const Drawn<ProbePlotView> drawn(setup, 160, 5);
    EXPECT_EQ(drawn.Canvas().Count(lab::kEnvelopeColor, {0, 0, 440, 150}), 0);
}

// At 1.5 T the reflection from the load has come back to the middle: 0.75 V
// from the source to position 9, 1.125 V from 10 to the load.
TEST(PulseLineView, TheVoltageAlongTheLine) {
    const Drawn<PulseLineView> drawn(kDefaults, 30, 4);
    const PulseLineView& view = drawn.ViewDrawn();
    for (int p = 0; p <= 20; ++p) {
        SCOPED_TRACE(p);
        const double dVolts = p < 10 ? 0.75 : 1.125;
        const int x = 50 + 18 * p;
        EXPECT_EQ(drawn.At(x, view.RowOf(dVolts)), lab::kTotalColor);
        EXPECT_EQ(drawn.At(x + 1, view.RowOf(dVolts) + 1), lab::kTotalColor) << "a dot";
    }
    EXPECT_EQ(view.RowOf(0.75), 59 - 27);  // half the scale's 53 rows, rounded
    // The probe's line over the plot and its marker over the line.
    EXPECT_EQ(drawn.At(50 + 18 * 4, 10), lab::kCursorColor);
    EXPECT_EQ(drawn.At(50 + 18 * 4, 73), lab::kCursorColor);
}

TEST(PulseLineView, TheLoadsOwnSign) {
    lab::PulseSetup open = kDefaults;
    open.load = {.bOpen = true};
    lab::PulseSetup shorted = kDefaults;
    shorted.load = {.dOhms = 0.0};
    const Drawn<PulseLineView> resistor(kDefaults, 0, 0);
    const Drawn<PulseLineView> wire(shorted, 0, 0);
    const Drawn<PulseLineView> none(open, 0, 0);
    // Down the load's column between the conductors: a zigzag, a straight
    // wire, or nothing.
    EXPECT_EQ(resistor.At(427, 85), lab::kInkColor);
    EXPECT_NE(wire.At(427, 85), lab::kInkColor);
    EXPECT_EQ(wire.At(424, 86), lab::kInkColor);
    EXPECT_EQ(none.Canvas().Count(lab::kInkColor, {414, 70, 440, 96}), 0);
    EXPECT_TRUE(none.Canvas().HasText(u8"RL open", lab::kInkColor, {390, 95, 400, 99}));
    EXPECT_TRUE(resistor.Canvas().HasText(u8"RL = 225 \u03a9", lab::kInkColor, {370, 95, 380, 99}));
}

struct AxisCase {
    const char* name;
    lab::PulseSetup setup;
    std::vector<std::string> ticks;  // bytes: see CoversTheRunInFourStepsOrFewer
};

class VoltageScale : public ::testing::TestWithParam<AxisCase> {};

TEST_P(VoltageScale, CoversTheRunInFourStepsOrFewer) {
    const AxisCase& c = GetParam();
    const lab::VoltageAxis axis{lab::PulseLine(c.setup)};
    // As bytes: Debian's GoogleTest is built without char8_t's printers.
    std::vector<std::string> ticks;
    for (int i = 0; i <= axis.StepCount(); ++i) {
        const std::u8string text = axis.TickText(i);
        ticks.emplace_back(text.begin(), text.end());
    }
    EXPECT_EQ(ticks, c.ticks);
}

lab::PulseSetup With(double dVg, double dRg, lab::Resistance load, lab::Waveform waveform) {
    return {.dSourceVoltage = dVg,
            .dSourceResistance = dRg,
            .dLineImpedance = 75.0,
            .load = load,
            .nPulseWidthSteps = 5,
            .waveform = waveform};
}

INSTANTIATE_TEST_SUITE_P(
    Setups, VoltageScale,
    ::testing::Values(
        // Up to 1.125 V.
        AxisCase{"defaults", kDefaults, {"0", "0.5", "1", "1.5"}},
        AxisCase{"kilovolt",
                 With(1000, 25, {.dOhms = 225}, lab::Waveform::Step),
                 {"0", "500", "1000", "1500"}},
        AxisCase{"negative",
                 With(-1, 25, {.dOhms = 225}, lab::Waveform::Step),
                 {"-1.5", "-1", "-0.5", "0"}},
        // An open end doubles the half that a matched source sends: 1 V.
        AxisCase{"pulse_open",
                 With(1, 75, {.bOpen = true}, lab::Waveform::Pulse),
                 {"0", "0.25", "0.5", "0.75", "1"}},
        AxisCase{"nothing", With(0, 25, {.dOhms = 225}, lab::Waveform::Step), {"0", "1"}},
        AxisCase{"millivolts",
                 With(0.001, 75, {.dOhms = 75}, lab::Waveform::Step),
                 {"0", "0.0002", "0.0004", "0.0006"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PulseViews, PressesAndDrags) {
    EXPECT_EQ(PulseLineView::ProbeAtPress({50, 30}), 0);
    EXPECT_EQ(PulseLineView::ProbeAtPress({50 + 18 * 7 + 8, 80}), 7);
    EXPECT_EQ(PulseLineView::ProbeAtPress({50 + 18 * 7 + 10, 30}), 8);
    EXPECT_EQ(PulseLineView::ProbeAtPress({410, 2}), 20);
    EXPECT_EQ(PulseLineView::ProbeAtPress({410, 105}), std::nullopt);  // the values' row
    EXPECT_EQ(PulseLineView::ProbeAtDrag({INT_MIN, 0}), 0);
    EXPECT_EQ(PulseLineView::ProbeAtDrag({INT_MAX, 0}), 20);

    EXPECT_EQ(ProbePlotView::TimeStepAtPress({37, 50}), 0);
    EXPECT_EQ(ProbePlotView::TimeStepAtPress({37 + 50, 50}), 20);
    EXPECT_EQ(ProbePlotView::TimeStepAtPress({437, 50}), 160);
    EXPECT_EQ(ProbePlotView::TimeStepAtPress({437, 130}), std::nullopt);
    EXPECT_EQ(ProbePlotView::TimeStepAtDrag({INT_MIN, 0}), 0);
    EXPECT_EQ(ProbePlotView::TimeStepAtDrag({INT_MAX, 0}), 160);
    for (int m = 0; m <= 160; ++m) {
        EXPECT_EQ(ProbePlotView::TimeStepAtDrag({ProbePlotView::ColumnOf(m), 0}), m);
        const std::optional<BounceDiagramView::Place> place = BounceDiagramView::PlaceAt(
            {BounceDiagramView::ColumnOf(m % 21), BounceDiagramView::RowOf(m)});
        ASSERT_TRUE(place);
        EXPECT_EQ(place->nTimeStep, m);
        EXPECT_EQ(place->nProbe, m % 21);
    }
    EXPECT_EQ(BounceDiagramView::PlaceAt({20, 100}), std::nullopt);
    EXPECT_EQ(BounceDiagramView::PlaceAt({100, 5}), std::nullopt);
    // A drag beyond the diagram keeps to its edges.
    const auto dragged = [](POINT point) {
        const BounceDiagramView::Place place = BounceDiagramView::PlaceAtDrag(point);
        return std::pair(place.nProbe, place.nTimeStep);
    };
    EXPECT_EQ(dragged({20, 5}), std::pair(0, 0));
    EXPECT_EQ(dragged({INT_MIN, INT_MIN}), std::pair(0, 0));
    EXPECT_EQ(dragged({INT_MAX, INT_MAX}), std::pair(20, 160));
    EXPECT_EQ(dragged({BounceDiagramView::ColumnOf(7), 300}), std::pair(7, 160));
}

}  // namespace
