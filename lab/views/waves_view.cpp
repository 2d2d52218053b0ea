#include "lab/views/waves_view.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "lab/physics/line_positions.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/wave_motion.h"
#include "lab/views/axis_text.h"
#include "lab/views/view_colors.h"
#include "lab/views/view_pixels.h"
#include "lab/views/waves_plot.h"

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
constexpr int kDashColumns = 6;      // the envelope's dashes, as a dashed pen's
constexpr int kDashPeriod = 10;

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

// Columns of the plot's inside, left to right: the position of the last
// first.
std::size_t IndexOf(int nPosition) {
    return static_cast<std::size_t>(kLastPosition - nPosition);
}

// The envelope above and below the axis, dashed by columns: 6 columns lit
// and 4 not, each dash centred on the nearest maximum or minimum (on the
// load where there are none); and a dot of 3 x 3 on both sides at each
// extremum.
void SetEnvelope(WavesPlot& plot, const StandingWave& wave) {
    std::vector<int> breaks;
    for (const EnvelopeExtremum& extremum : wave.ExtremaWithin(2.0)) {
        breaks.push_back(ExtremumPosition(extremum));
    }
    std::vector<bool> lit(kLastPosition + 1);
    for (int k = 0; k <= kLastPosition; ++k) {
        int nNearest = breaks.empty() ? 0 : breaks.front();
        for (const int b : breaks) {
            nNearest = std::abs(k - b) < std::abs(k - nNearest) ? b : nNearest;
        }
        // -3 to 2 columns from it, and so on every 10.
        const int nPhase =
            ((k - nNearest + kDashColumns / 2) % kDashPeriod + kDashPeriod) % kDashPeriod;
        lit[IndexOf(k)] = nPhase < kDashColumns;
    }
    WavesPlot::StillTrace upper{std::vector<int>(kLastPosition + 1), lit, kEnvelopeColor};
    WavesPlot::StillTrace lower = upper;
    for (int k = 0; k <= kLastPosition; ++k) {
        const int nHeight = RoundToPixel(wave.AmplitudeAt(k) * WavesView::kPixelsPerUnit);
        upper.rows[IndexOf(k)] = WavesView::kAxisRow - nHeight;
        lower.rows[IndexOf(k)] = WavesView::kAxisRow + nHeight;
    }
    std::vector<WavesPlot::Box> dots;
    for (const int k : breaks) {
        const int x = WavesView::ColumnOf(k);
        for (const WavesPlot::StillTrace* side : {&upper, &lower}) {
            const int y = side->rows[IndexOf(k)];
            dots.push_back({{x - 1, y - 1, x + 2, y + 2}, kEnvelopeColor});
        }
    }
    plot.SetStill(WavesView::kAxisRow, kGridColor, {upper, lower}, dots);
}

WavesPlot::Frame Frame(const StandingWave& wave, int nCursor, double dPhase) {
    WavesPlot::Frame frame{
        .nCursorColumn = static_cast<int>(IndexOf(nCursor)),
        .cursorColor = kCursorColor,
        .rows = {},
        .colors = {kIncidentColor, kReflectedColor, kTotalColor},
    };
    for (std::vector<int>& rows : frame.rows) {
        rows.resize(kLastPosition + 1);
    }
    for (int k = 0; k <= kLastPosition; ++k) {
        const WaveValues values = WavesAt(wave, k, dPhase);
        frame.rows[0][IndexOf(k)] = WavesView::RowOf(values.dIncident);
        frame.rows[1][IndexOf(k)] = WavesView::RowOf(values.dReflected);
        frame.rows[2][IndexOf(k)] = WavesView::RowOf(values.dTotal);
    }
    return frame;
}

}  // namespace

void WavesView::BuildStill(Sketch& still, Sketch&) {
    still = Still(Wave());
    SetEnvelope(m_plot, Wave());
}

// The cursor and the waves move in the plot's own layer: nothing here.
Sketch WavesView::BuildMoving() {
    m_plot.SetFrame(Frame(Wave(), Cursor(), Phase()));
    return Sketch();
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
