#include "lab/views/pulse_line_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lab/physics/pulse_grid.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/shortest_decimal.h"
#include "lab/views/view_colors.h"

namespace lab {
namespace {

// Two columns either side of the positions, for the dots at the ends.
constexpr RECT kFrame{47, 2, 414, 64};
constexpr int kLoadEnd = PulseLineView::ColumnOf(kLinePositions);  // 410
constexpr int kTopWire = 78;
constexpr int kBottomWire = 94;
constexpr int kSourceX = 14;
constexpr int kLoadX = 424;
constexpr int kLabelTop = 97;
// The probe's marker, rows 69 to 75, clear of the open end's terminal (from row 76).
constexpr int kMarkerTop = 69;
// Where a press moves the probe: the plot and the line under it.
constexpr RECT kPressArea{kFrame.left - 5, kFrame.top, kLoadX - 7, kLabelTop};

std::u8string Number(double dValue) {
    const std::string text = ShortestDecimalText(dValue);
    return std::u8string(text.begin(), text.end());
}

void AddScale(Sketch& still, const VoltageAxis& axis) {
    const int nLast = axis.StepCount();
    for (int i = 0; i <= nLast; ++i) {
        const int nRow =
            axis.RowOf(axis.TickValue(i), PulseLineView::kTopRow, PulseLineView::kBottomRow);
        still.Segment({kFrame.left - 3, nRow}, {kFrame.left - 1, nRow}, kInkColor);
        if (i == 0 || i == nLast || axis.TickValue(i) == 0.0) {
            still.Text({kFrame.left - 5, nRow - 6}, TA_RIGHT | TA_TOP, axis.TickText(i), kInkColor);
        }
    }
}

// The waveform's sign inside the source's circle.
std::vector<POINT> WaveformSign(Waveform waveform) {
    switch (waveform) {
        case Waveform::Step:
            return {{9, 90}, {14, 90}, {14, 82}, {19, 82}};
        case Waveform::Pulse:
            return {{8, 90}, {11, 90}, {11, 82}, {16, 82}, {16, 90}, {19, 90}};
        case Waveform::Sine:
            break;
    }
    return {{8, 86},  {9, 84},  {10, 83}, {12, 83}, {13, 84}, {14, 86},
            {15, 88}, {16, 89}, {18, 89}, {19, 88}, {20, 86}};
}

void AddCircuit(Sketch& still, const PulseSetup& setup) {
    still.Ellipse({kSourceX - 8, kTopWire, kSourceX + 9, kBottomWire + 1}, kInkColor);
    still.Lines(WaveformSign(setup.waveform), kInkColor);
    // Rg in the top wire, then the line's two conductors.
    still.Lines({{kSourceX, kTopWire},
                 {26, kTopWire},
                 {28, kTopWire - 3},
                 {31, kTopWire + 3},
                 {34, kTopWire - 3},
                 {37, kTopWire + 3},
                 {40, kTopWire - 3},
                 {43, kTopWire + 3},
                 {45, kTopWire},
                 {PulseLineView::kSourceColumn, kTopWire}},
                kInkColor);
    still.Segment({kSourceX, kBottomWire}, {PulseLineView::kSourceColumn, kBottomWire}, kInkColor);
    still.Segment({PulseLineView::kSourceColumn, kTopWire}, {kLoadEnd, kTopWire}, kInkColor);
    still.Segment({PulseLineView::kSourceColumn, kBottomWire}, {kLoadEnd, kBottomWire}, kInkColor);
    if (setup.load.bOpen) {
        // Two open terminals.
        still.Ellipse({kLoadEnd - 2, kTopWire - 2, kLoadEnd + 3, kTopWire + 3}, kInkColor);
        still.Ellipse({kLoadEnd - 2, kBottomWire - 2, kLoadEnd + 3, kBottomWire + 3}, kInkColor);
        return;
    }
    std::vector<POINT> load{{kLoadEnd, kTopWire}, {kLoadX, kTopWire}};
    if (setup.load.dOhms != 0.0) {
        for (const POINT bend : std::initializer_list<POINT>{{kLoadX, 80},
                                                             {kLoadX - 3, 82},
                                                             {kLoadX + 3, 85},
                                                             {kLoadX - 3, 88},
                                                             {kLoadX + 3, 91},
                                                             {kLoadX, 92}}) {
            load.push_back(bend);
        }
    }
    load.push_back({kLoadX, kBottomWire});
    load.push_back({kLoadEnd, kBottomWire});
    still.Lines(std::move(load), kInkColor);
}

// "Name = value unit", put together piece by piece.
std::u8string Labelled(std::u8string_view name, double dValue, std::u8string_view unit) {
    std::u8string text(name);
    text += u8" = ";
    text += Number(dValue);
    text += u8" ";
    text += unit;
    return text;
}

void AddValues(Sketch& still, const PulseSetup& setup) {
    std::u8string source = Labelled(u8"Vg", setup.dSourceVoltage, u8"V");
    source += u8", ";
    source += Labelled(u8"Rg", setup.dSourceResistance, kOhmSign);
    still.Text({2, kLabelTop}, TA_LEFT | TA_TOP, std::move(source), kInkColor);
    still.Text({(kFrame.left + kFrame.right) / 2, kLabelTop}, TA_CENTER | TA_TOP,
               Labelled(u8"Z0", setup.dLineImpedance, kOhmSign), kInkColor);
    still.Text({PulseLineView::kSize.cx - 2, kLabelTop}, TA_RIGHT | TA_TOP,
               setup.load.bOpen ? std::u8string(u8"RL open")
                                : Labelled(u8"RL", setup.load.dOhms, kOhmSign),
               kInkColor);
}

Sketch Still(const PulseLine& line, const VoltageAxis& axis) {
    Sketch still;
    still.SetBackground(kFaceColor);
    still.Frame(kFrame, kInkColor, kPaperColor);
    AddScale(still, axis);
    AddCircuit(still, line.Setup());
    AddValues(still, line.Setup());
    return still;
}

Sketch Plot(const VoltageAxis& axis) {
    Sketch plot;
    const int nZero = axis.RowOf(0.0, PulseLineView::kTopRow, PulseLineView::kBottomRow);
    plot.Segment({kFrame.left + 1, nZero}, {kFrame.right - 2, nZero}, kGridColor);
    return plot;
}

Sketch Moving(const PulseLineView& view) {
    Sketch moving;
    const int x = PulseLineView::ColumnOf(view.Probe());
    moving.Segment({x, kFrame.top + 1}, {x, kFrame.bottom - 2}, kCursorColor);
    moving.SetBackground(kFaceColor);
    moving.FilledTriangle({x - 3, kMarkerTop}, {x + 3, kMarkerTop}, {x, kMarkerTop + 6},
                          kCursorColor);
    moving.SetBackground(kPaperColor);
    std::vector<POINT> points;
    for (int p = 0; p <= kLinePositions; ++p) {
        points.push_back(
            {PulseLineView::ColumnOf(p), view.RowOf(view.Line().VoltageAt(p, view.TimeStep()))});
    }
    for (const POINT point : points) {
        moving.FilledBox({point.x - 1, point.y - 1, point.x + 2, point.y + 2}, kTotalColor);
    }
    moving.Lines(std::move(points), kTotalColor);
    return moving;
}

}  // namespace

void PulseLineView::BuildStill(Sketch& still, Sketch& plot) {
    still = Still(Line(), Axis());
    plot = Plot(Axis());
}

Sketch PulseLineView::BuildMoving() {
    return Moving(*this);
}

std::optional<int> PulseLineView::ProbeAtPress(POINT point) {
    if (point.x < kPressArea.left || point.x >= kPressArea.right || point.y < kPressArea.top ||
        point.y >= kPressArea.bottom) {
        return std::nullopt;
    }
    return ProbeAtDrag(point);
}

int PulseLineView::ProbeAtDrag(POINT point) {
    // The nearest position: half a position's width either side of its column.
    const long long nOffset =
        static_cast<long long>(point.x) - kSourceColumn + kPixelsPerPosition / 2;
    if (nOffset < 0) {
        return 0;
    }
    return static_cast<int>(std::min<long long>(nOffset / kPixelsPerPosition, kLinePositions));
}

}  // namespace lab
