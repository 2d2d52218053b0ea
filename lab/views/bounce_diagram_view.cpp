#include "lab/views/bounce_diagram_view.h"

#include <algorithm>
#include <string>

#include "lab/physics/bounce_waves.h"
#include "lab/physics/pulse_grid.h"
#include "lab/physics/readout_text.h"
#include "lab/views/view_colors.h"

namespace lab {
namespace {

constexpr int kLoadColumn = BounceDiagramView::ColumnOf(kLinePositions);
constexpr int kEndRow = BounceDiagramView::RowOf(kLastTimeStep);
constexpr RECT kFrame{BounceDiagramView::kSourceColumn - 1, BounceDiagramView::kTimeZeroRow - 1,
                      kLoadColumn + 2, kEndRow + 2};
constexpr int kMiddleColumn = BounceDiagramView::ColumnOf(kLinePositions / 2);
constexpr int kHalfDelay = kStepsPerDelay / 2;

Sketch Still() {
    Sketch still;
    still.SetBackground(kFaceColor);
    still.Frame(kFrame, kInkColor, kPaperColor);
    // Over the frame's two sides, clear of the time scale's "0".
    still.Text({kFrame.left, 0}, TA_LEFT | TA_TOP, u8"source", kInkColor);
    still.Text({kFrame.right, 0}, TA_RIGHT | TA_TOP, u8"load", kInkColor);
    for (int n = 0; n * kStepsPerDelay <= kLastTimeStep; ++n) {
        const int y = BounceDiagramView::RowOf(n * kStepsPerDelay);
        still.Segment({kFrame.left - 3, y}, {kFrame.left - 1, y}, kInkColor);
        const std::u8string text = n == 0 ? u8"0" : FromAscii(std::to_string(n)) + u8" T";
        still.Text({kFrame.left - 5, y - 6}, TA_RIGHT | TA_TOP, text, kInkColor);
    }
    return still;
}

Sketch Plot() {
    Sketch plot;
    for (int m = kStepsPerDelay; m < kLastTimeStep; m += kStepsPerDelay) {
        const int y = BounceDiagramView::RowOf(m);
        plot.Segment({BounceDiagramView::kSourceColumn, y}, {kLoadColumn, y}, kGridColor, PS_DOT);
    }
    return plot;
}

Sketch Moving(const PulseLine& line, int nTimeStep, int nProbe) {
    Sketch moving;
    const int nProbeColumn = BounceDiagramView::ColumnOf(nProbe);
    moving.Segment({nProbeColumn, BounceDiagramView::kTimeZeroRow}, {nProbeColumn, kEndRow},
                   kCursorColor);
    for (const BounceWave& wave : WavesLaunchedBy(line, nTimeStep)) {
        const COLORREF crColor =
            wave.direction == Direction::TowardLoad ? kIncidentColor : kReflectedColor;
        const std::optional<int> front = FrontPosition(wave, nTimeStep);
        const POINT from{BounceDiagramView::ColumnOf(wave.nFromPosition),
                         BounceDiagramView::RowOf(wave.nLaunchStep)};
        const POINT to =
            front ? POINT{BounceDiagramView::ColumnOf(*front), BounceDiagramView::RowOf(nTimeStep)}
                  : POINT{BounceDiagramView::ColumnOf(wave.nToPosition),
                          BounceDiagramView::RowOf(wave.nArrivalStep)};
        moving.Segment(from, to, crColor);
        if (nTimeStep >= wave.nLaunchStep + kHalfDelay) {
            // Above the line's middle, clear of its slope.
            moving.Text(
                {kMiddleColumn, BounceDiagramView::RowOf(wave.nLaunchStep + kHalfDelay) - 4},
                TA_CENTER | TA_BOTTOM, ReadoutNumber(wave.dVoltage), crColor);
        }
    }
    const int nTimeRow = BounceDiagramView::RowOf(nTimeStep);
    moving.Segment({BounceDiagramView::kSourceColumn, nTimeRow}, {kLoadColumn, nTimeRow},
                   kTimeColor);
    return moving;
}

}  // namespace

void BounceDiagramView::BuildStill(Sketch& still, Sketch& plot) {
    still = Still();
    plot = Plot();
}

Sketch BounceDiagramView::BuildMoving() {
    return Moving(Line(), TimeStep(), Probe());
}

std::optional<BounceDiagramView::Place> BounceDiagramView::PlaceAt(POINT point) {
    if (point.x < kFrame.left || point.x >= kFrame.right || point.y < kFrame.top ||
        point.y >= kFrame.bottom) {
        return std::nullopt;
    }
    return PlaceAtDrag(point);
}

BounceDiagramView::Place BounceDiagramView::PlaceAtDrag(POINT point) {
    // The nearest position's column, and a time step whose row is nearest:
    // the rows of steps 0, 1, 2, 3... are 0, 1, 3, 4... below time 0. In
    // long long, so that no point far outside overflows.
    const long long nOffset =
        std::max(0LL, static_cast<long long>(point.x) - kSourceColumn + kPixelsPerPosition / 2);
    const long long nRows = std::max(0LL, static_cast<long long>(point.y) - kTimeZeroRow);
    return Place{
        static_cast<int>(std::min<long long>(nOffset / kPixelsPerPosition, kLinePositions)),
        static_cast<int>(std::min<long long>((2 * nRows + 1) / 3, kLastTimeStep))};
}

}  // namespace lab
