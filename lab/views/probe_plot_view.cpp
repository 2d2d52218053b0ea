#include "lab/views/probe_plot_view.h"

#include <algorithm>
#include <string>

#include "lab/physics/pulse_grid.h"
#include "lab/physics/readout_text.h"
#include "lab/views/view_colors.h"

namespace lab {
namespace {

constexpr int kEndColumn = ProbePlotView::ColumnOf(kLastTimeStep);
// Two columns either side of the times, for the dot at the ends.
constexpr RECT kFrame{ProbePlotView::kTimeZeroColumn - 2, 2, kEndColumn + 3, 124};
constexpr int kScaleTickTop = kFrame.bottom;
constexpr int kScaleLabelTop = kFrame.bottom + 5;
constexpr int kQuarterDelay = kStepsPerDelay / 4;

void AddVoltageScale(Sketch& still, const ProbePlotView& view) {
    const VoltageAxis& axis = view.Axis();
    for (int i = 0; i <= axis.StepCount(); ++i) {
        const int nRow = view.RowOf(axis.TickValue(i));
        still.Segment({kFrame.left - 3, nRow}, {kFrame.left - 1, nRow}, kInkColor);
        still.Text({kFrame.left - 5, nRow - 6}, TA_RIGHT | TA_TOP, axis.TickText(i), kInkColor);
    }
}

void AddTimeScale(Sketch& still) {
    for (int m = 0; m <= kLastTimeStep; m += kQuarterDelay) {
        const int x = ProbePlotView::ColumnOf(m);
        const bool bWhole = m % kStepsPerDelay == 0;
        still.Segment({x, kScaleTickTop}, {x, kScaleTickTop + (bWhole ? 3 : 1)}, kInkColor);
        if (bWhole) {
            const int n = m / kStepsPerDelay;
            // The last one ends at the view's edge.
            const bool bLast = m == kLastTimeStep;
            still.Text({bLast ? ProbePlotView::kSize.cx : x, kScaleLabelTop},
                       (bLast ? TA_RIGHT : TA_CENTER) | TA_TOP,
                       n == 0 ? std::u8string(u8"0") : FromAscii(std::to_string(n)) + u8" T",
                       kInkColor);
        }
    }
}

Sketch Still(const ProbePlotView& view) {
    Sketch still;
    still.SetBackground(kFaceColor);
    still.Frame(kFrame, kInkColor, kPaperColor);
    AddVoltageScale(still, view);
    AddTimeScale(still);
    return still;
}

Sketch Plot(const ProbePlotView& view) {
    Sketch plot;
    const VoltageAxis& axis = view.Axis();
    for (int i = 0; i <= axis.StepCount(); ++i) {
        const int nRow = view.RowOf(axis.TickValue(i));
        plot.Segment({kFrame.left + 1, nRow}, {kFrame.right - 2, nRow}, kGridColor,
                     axis.TickValue(i) == 0.0 ? PS_SOLID : PS_DOT);
    }
    if (const std::optional<double> finalVoltage = view.Line().FinalVoltage()) {
        const int nRow = view.RowOf(*finalVoltage);
        plot.Segment({kFrame.left + 1, nRow}, {kFrame.right - 2, nRow}, kEnvelopeColor, PS_DASH);
        // Its value above the line, or under it where the line runs at the top.
        const bool bAbove = nRow - 15 > kFrame.top;
        plot.Text({kFrame.right - 4, bAbove ? nRow - 2 : nRow + 3},
                  TA_RIGHT | (bAbove ? TA_BOTTOM : TA_TOP),
                  u8"final " + ReadoutWithUnit(*finalVoltage, u8"V"), kEnvelopeColor);
    }
    return plot;
}

Sketch Moving(const ProbePlotView& view, const std::vector<double>& probeVolts) {
    Sketch moving;
    const int nNow = view.TimeStep();
    const int x = ProbePlotView::ColumnOf(nNow);
    moving.Segment({x, kFrame.top + 1}, {x, kFrame.bottom - 2}, kTimeColor);
    // A step or a pulse holds each level until the next time step, and
    // jumps; a sine's samples are joined straight. One line a delay, so that
    // a time step redraws only the last.
    const bool bHolds = view.Line().Setup().waveform != Waveform::Sine;
    const auto point = [&](int m, int nLevelOf) {
        return POINT{ProbePlotView::ColumnOf(m),
                     view.RowOf(probeVolts[static_cast<std::size_t>(nLevelOf)])};
    };
    for (int nStart = 0; nStart <= nNow; nStart += kStepsPerDelay) {
        const int nEnd = std::min(nNow, nStart + kStepsPerDelay);
        std::vector<POINT> trace{point(nStart, nStart)};
        for (int m = nStart + 1; m <= nEnd; ++m) {
            if (bHolds) {
                trace.push_back(point(m, m - 1));
            }
            trace.push_back(point(m, m));
        }
        moving.Lines(std::move(trace), kTotalColor);
    }
    const POINT now = point(nNow, nNow);
    moving.FilledBox({now.x - 1, now.y - 1, now.x + 2, now.y + 2}, kTotalColor);
    return moving;
}

}  // namespace

void ProbePlotView::BuildStill(Sketch& still, Sketch& plot) {
    still = Still(*this);
    plot = Plot(*this);
}

Sketch ProbePlotView::BuildMoving() {
    if (m_nVoltsProbe != Probe() || m_voltsSetup != Line().Setup()) {
        m_probeVolts.clear();
        for (int m = 0; m <= kLastTimeStep; ++m) {
            m_probeVolts.push_back(Line().VoltageAt(Probe(), m));
        }
        m_nVoltsProbe = Probe();
        m_voltsSetup = Line().Setup();
    }
    return Moving(*this, m_probeVolts);
}

std::optional<int> ProbePlotView::TimeStepAtPress(POINT point) {
    if (point.x < kFrame.left || point.x >= kFrame.right || point.y < kFrame.top ||
        point.y >= kFrame.bottom) {
        return std::nullopt;
    }
    return TimeStepAtDrag(point);
}

int ProbePlotView::TimeStepAtDrag(POINT point) {
    // Columns of steps 0, 1, 2, 3... lie 0, 2, 5, 7... right of time 0.
    const long long nColumns = static_cast<long long>(point.x) - kTimeZeroColumn;
    if (nColumns < 0) {
        return 0;
    }
    return static_cast<int>(std::min<long long>((2 * nColumns + 2) / 5, kLastTimeStep));
}

}  // namespace lab
