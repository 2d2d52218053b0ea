#include "lab/views/smith_chart_view.h"

#include <algorithm>
#include <string>

#include "lab/physics/degrees.h"
#include "lab/physics/line_positions.h"
#include "lab/physics/readout_text.h"
#include "lab/physics/reflection.h"
#include "lab/physics/shortest_decimal.h"
#include "lab/physics/smith_chart_grid.h"
#include "lab/views/view_colors.h"
#include "lab/views/view_pixels.h"

namespace lab {
namespace {

constexpr int kCx = SmithChartView::kCentre.x;
constexpr int kCy = SmithChartView::kCentre.y;
constexpr int kR = SmithChartView::kRimRadius;
constexpr int kRimRight = kCx + kR;  // (1, 0), where every grid circle meets the rim
constexpr int kLabelGap = 5;         // between the rim and a reactance's label
constexpr int kLoadHalf = 4;         // the load's square, 9 pixels a side
constexpr int kCursorRadius = 3;

RECT CircleBox(POINT centre, int nRadius) {
    return {centre.x - nRadius, centre.y - nRadius, centre.x + nRadius + 1, centre.y + nRadius + 1};
}

// A point far out on the ray from `centre` at dDegrees (counter-clockwise,
// up positive), to give Arc a direction.
POINT RayPoint(POINT centre, double dDegrees, int nReach) {
    const CosSin direction = CosSinDegrees(dDegrees);
    return {centre.x + RoundToPixel(nReach * direction.dCos),
            centre.y - RoundToPixel(nReach * direction.dSin)};
}

std::u8string ValueText(double dValue) {
    const std::string text = ShortestDecimalText(dValue);
    return std::u8string(text.begin(), text.end());
}

void AddResistanceCircles(Sketch& plot) {
    for (const double r : SmithGridValues()) {
        const int nRadius = RoundToPixel(ResistanceCircle(r).dRadius * kR);
        plot.Ellipse(CircleBox({kRimRight - nRadius, kCy}, nRadius), kGridColor);
    }
}

void AddReactanceArcs(Sketch& plot) {
    for (const double dMagnitude : SmithGridValues()) {
        for (const double x : {dMagnitude, -dMagnitude}) {
            const SmithArc arc = ReactanceArc(x);
            const int nRadius = RoundToPixel(arc.circle.dRadius * kR);
            const POINT centre{kRimRight, kCy - RoundToPixel(arc.circle.dCentreY * kR)};
            plot.Arc(CircleBox(centre, nRadius), RayPoint(centre, arc.dStartDegrees, 2 * nRadius),
                     RayPoint(centre, arc.dStartDegrees + arc.dSweepDegrees, 2 * nRadius),
                     kGridColor);
        }
    }
}

// The resistances along the real axis, each just right of where its circle
// crosses it, and the reactances outside the rim where their arcs meet it.
void AddGridLabels(Sketch& plot) {
    for (const double r : SmithGridValues()) {
        const int nRadius = RoundToPixel(ResistanceCircle(r).dRadius * kR);
        plot.Text({kRimRight - 2 * nRadius + 2, kCy - 1}, TA_LEFT | TA_BOTTOM, ValueText(r),
                  kGridLabelColor);
    }
    plot.Text({kCx - kR - 3, kCy - 6}, TA_RIGHT | TA_TOP, u8"0", kGridLabelColor);
    plot.Text({kRimRight + 4, kCy - 6}, TA_LEFT | TA_TOP, std::u8string(kInfinitySign),
              kGridLabelColor);
    for (const double dMagnitude : SmithGridValues()) {
        for (const double x : {dMagnitude, -dMagnitude}) {
            const std::complex<double> rim =
                AsComplex(ReflectionOf({.dResistance = 0.0, .dReactance = x}, 1.0));
            const POINT at{kCx + RoundToPixel(rim.real() * (kR + kLabelGap)),
                           kCy - RoundToPixel(rim.imag() * (kR + kLabelGap))};
            const UINT nAcross = rim.real() < -0.3  ? TA_RIGHT
                                 : rim.real() > 0.3 ? TA_LEFT
                                                    : TA_CENTER;
            // Above the axis the label stands on its point, below it hangs
            // from it.
            const UINT nUpDown = x > 0 ? TA_BOTTOM : TA_TOP;
            const std::u8string sign = x > 0 ? u8"j" : u8"-j";
            plot.Text(at, nAcross | nUpDown, sign + ValueText(dMagnitude), kGridLabelColor);
        }
    }
}

void AddLegend(Sketch& still) {
    still.Segment({4, 8}, {17, 8}, kVswrColor, PS_DASH);
    still.Text({22, 2}, TA_LEFT | TA_TOP, u8"VSWR", kInkColor);
    still.FilledBox({4, 248, 13, 257}, kInkColor);
    still.Text({17, 246}, TA_LEFT | TA_TOP, u8"load", kInkColor);
    still.Disc({SmithChartView::kSize.cx - 51, 252}, kCursorRadius, kCursorColor);
    still.Text({SmithChartView::kSize.cx - 44, 246}, TA_LEFT | TA_TOP, u8"cursor", kInkColor);
}

Sketch Still() {
    Sketch still;
    still.SetBackground(kFaceColor);
    still.Frame({0, 0, SmithChartView::kSize.cx, SmithChartView::kSize.cy}, kInkColor, kPaperColor);
    still.SetBackground(kPaperColor);
    AddLegend(still);
    return still;
}

Sketch Plot(const StandingWave& wave) {
    Sketch plot;
    AddResistanceCircles(plot);
    AddReactanceArcs(plot);
    plot.Segment({kCx - kR, kCy}, {kRimRight, kCy}, kGridColor);
    plot.Ellipse(CircleBox(SmithChartView::kCentre, kR), kInkColor);
    AddGridLabels(plot);
    const int nVswrRadius = RoundToPixel(wave.LoadGamma().dMagnitude * kR);
    if (nVswrRadius > 0) {
        plot.Ellipse(CircleBox(SmithChartView::kCentre, nVswrRadius), kVswrColor, PS_DASH);
    }
    const POINT load = SmithChartView::PointOf(AsComplex(wave.LoadGamma()));
    plot.FilledBox(
        {load.x - kLoadHalf, load.y - kLoadHalf, load.x + kLoadHalf + 1, load.y + kLoadHalf + 1},
        kInkColor);
    return plot;
}

Sketch Moving(const StandingWave& wave, int nCursor) {
    Sketch moving;
    const POINT cursor = SmithChartView::PointOf(AsComplex(wave.GammaAt(nCursor)));
    if (cursor.x != kCx || cursor.y != kCy) {
        moving.Segment(SmithChartView::kCentre, cursor, kCursorColor, PS_DOT);
    }
    moving.Disc(cursor, kCursorRadius, kCursorColor);
    return moving;
}

}  // namespace

void SmithChartView::BuildStill(Sketch& still, Sketch& plot) {
    still = Still();
    plot = Plot(Wave());
}

Sketch SmithChartView::BuildMoving() {
    return Moving(Wave(), Cursor());
}

POINT SmithChartView::PointOf(std::complex<double> gamma) {
    return {kCx + RoundToPixel(gamma.real() * kR), kCy - RoundToPixel(gamma.imag() * kR)};
}

}  // namespace lab
