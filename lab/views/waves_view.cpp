#include "lab/views/waves_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lab/physics/line_positions.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/wave_motion.h"
#include "lab/views/axis_text.h"
#include "lab/views/view_colors.h"
#include "lab/views/view_pixels.h"

namespace lab {
namespace {

// Positions 0 to 400: two wavelengths, the source side's end included.
constexpr int kLastPosition = 2 * kPositionsPerWavelength;
constexpr RECT kFrame{18, 18, 421, 219};
constexpr int kExtremumLabelTop = 2;
constexpr int kExtremumMarkTop = 15;  // down to the frame
constexpr int kScaleTickTop = 219;
constexpr int kScaleLabelTop = 224;
constexpr int kLegendTop = 244;
constexpr int kLegendLineRow = kLegendTop + 6;
constexpr int kScaleStep = 10;       // a tick every 0.05 wavelength
constexpr int kScaleLabelStep = 50;  // a number every 0.25 wavelength

// The column of an extremum: its distance to the nearest position.
int ExtremumPosition(const EnvelopeExtremum& extremum) {
    return RoundToPixel(extremum.dDistance * kPositionsPerWavelength);
}

void AddScale(Sketch& still) {
    for (int k = 0; k <= kLastPosition; k += kScaleStep) {
        const int x = WavesView::ColumnOf(k);
        const bool bMajor = k % kScaleLabelStep == 0;
        still.Segment({x, kScaleTickTop}, {x, kScaleTickTop + (bMajor ? 3 : 1)}, kInkColor);
        if (bMajor) {
            // d = k / 200 = (k / 2) hundredths.
            still.Text({x, kScaleLabelTop}, TA_CENTER | TA_TOP, DecimalText(k / 2, 2), kInkColor);
        }
    }
}

void AddLegend(Sketch& still) {
    struct Entry {
        std::u8string_view text;
        COLORREF color;
        int nPenStyle;
    };
    static constexpr Entry kEntries[] = {
        {u8"incident", kIncidentColor, PS_SOLID},
        {u8"reflected", kReflectedColor, PS_SOLID},
        {u8"total", kTotalColor, PS_SOLID},
        {u8"envelope", kEnvelopeColor, PS_DASH},
    };
    int x = kFrame.left;
    for (const Entry& entry : kEntries) {
        still.Segment({x, kLegendLineRow}, {x + 13, kLegendLineRow}, entry.color, entry.nPenStyle);
        still.Text({x + 18, kLegendTop}, TA_LEFT | TA_TOP, std::u8string(entry.text), kInkColor);
        x += 18 + 6 * static_cast<int>(entry.text.size()) + 12;
    }
    still.Text({kFrame.right, kLegendTop}, TA_RIGHT | TA_TOP,
               std::u8string(kLambda) + u8" from the load", kInkColor);
}

Sketch Still(const StandingWave& wave) {
    Sketch still;
    still.SetBackground(kFaceColor);
    still.Frame(kFrame, kInkColor, kPaperColor);
    // The load, at the line's right end.
    still.FilledBox(
        {kFrame.right + 1, WavesView::kAxisRow - 3, kFrame.right + 8, WavesView::kAxisRow + 4},
        kInkColor);
    for (const EnvelopeExtremum& extremum : wave.ExtremaWithin(2.0)) {
        const int x = WavesView::ColumnOf(ExtremumPosition(extremum));
        still.Text({x, kExtremumLabelTop}, TA_CENTER | TA_TOP, ReadoutNumber(extremum.dDistance),
                   kInkColor);
        still.Segment({x, kExtremumMarkTop}, {x, kFrame.top - 1}, kInkColor);
    }
    AddScale(still);
    AddLegend(still);
    return still;
}

// The envelope above and below the axis, each in strokes from one extremum
// to the next, so that its dashes start at every maximum and minimum and
// the marks lie on ink.
void AddEnvelope(Sketch& plot, const StandingWave& wave) {
    std::vector<int> breaks;
    for (const EnvelopeExtremum& extremum : wave.ExtremaWithin(2.0)) {
        breaks.push_back(ExtremumPosition(extremum));
    }
    breaks.push_back(kLastPosition);
    std::vector<int> upper(kLastPosition + 1);
    for (int k = 0; k <= kLastPosition; ++k) {
        upper[static_cast<std::size_t>(k)] =
            RoundToPixel(wave.AmplitudeAt(k) * WavesView::kPixelsPerUnit);
    }
    for (const int nSide : {1, -1}) {
        int nFrom = 0;
        for (const int nTo : breaks) {
            if (nTo <= nFrom) {
                continue;
            }
            std::vector<POINT> points;
            for (int k = nFrom; k <= nTo; ++k) {
                points.push_back(
                    {WavesView::ColumnOf(k),
                     WavesView::kAxisRow - nSide * upper[static_cast<std::size_t>(k)]});
            }
            plot.Lines(std::move(points), kEnvelopeColor, PS_DASH);
            nFrom = nTo;
        }
    }
    for (const int k : breaks) {
        if (k == kLastPosition) {
            continue;
        }
        const int x = WavesView::ColumnOf(k);
        for (const int nSide : {1, -1}) {
            const int y = WavesView::kAxisRow - nSide * upper[static_cast<std::size_t>(k)];
            plot.FilledBox({x - 1, y - 1, x + 2, y + 2}, kEnvelopeColor);
        }
    }
}

Sketch Plot(const StandingWave& wave) {
    Sketch plot;
    plot.Segment({WavesView::kPlot.left, WavesView::kAxisRow},
                 {WavesView::kPlot.right - 1, WavesView::kAxisRow}, kGridColor);
    AddEnvelope(plot, wave);
    return plot;
}

Sketch Moving(const StandingWave& wave, int nCursor, double dPhase) {
    Sketch moving;
    const int x = WavesView::ColumnOf(nCursor);
    moving.Segment({x, WavesView::kPlot.top}, {x, WavesView::kPlot.bottom - 1}, kCursorColor);
    std::vector<POINT> incident;
    std::vector<POINT> reflected;
    std::vector<POINT> total;
    for (int k = 0; k <= kLastPosition; ++k) {
        const WaveValues values = WavesAt(wave, k, dPhase);
        const int column = WavesView::ColumnOf(k);
        incident.push_back({column, WavesView::RowOf(values.dIncident)});
        reflected.push_back({column, WavesView::RowOf(values.dReflected)});
        total.push_back({column, WavesView::RowOf(values.dTotal)});
    }
    moving.Lines(std::move(incident), kIncidentColor);
    moving.Lines(std::move(reflected), kReflectedColor);
    moving.Lines(std::move(total), kTotalColor);
    return moving;
}

}  // namespace

void WavesView::BuildStill(Sketch& still, Sketch& plot) {
    still = Still(Wave());
    plot = Plot(Wave());
}

Sketch WavesView::BuildMoving() {
    return Moving(Wave(), Cursor(), Phase());
}

std::optional<int> WavesView::CursorAtPress(POINT point) {
    if (point.x < kPlot.left || point.x >= kPlot.right || point.y < kPlot.top ||
        point.y >= kPlot.bottom) {
        return std::nullopt;
    }
    return CursorAtDrag(point);
}

int WavesView::CursorAtDrag(POINT point) {
    const long long nPosition = static_cast<long long>(kLoadColumn) - point.x;
    return static_cast<int>(std::clamp<long long>(nPosition, 0, kCursorPositions - 1));
}

int WavesView::RowOf(double dValue) {
    return kAxisRow - RoundToPixel(dValue * kPixelsPerUnit);
}

}  // namespace lab
