#include "lab/views/phasors_view.h"

#include <algorithm>

#include "lab/physics/line_positions.h"
#include "lab/physics/standing_wave_readouts.h"
#include "lab/physics/wave_motion.h"
#include "lab/views/arrow_shape.h"
#include "lab/views/view_colors.h"
#include "lab/views/view_pixels.h"

namespace lab {
namespace {

constexpr POINT kC = PhasorsView::kCentre;
constexpr int kUnit = PhasorsView::kPixelsPerUnit;
constexpr int kAxisReach = 2 * kUnit + 8;  // past the longest arrow
constexpr int kHeadLength = 8;

Sketch Still() {
    Sketch still;
    still.SetBackground(kFaceColor);
    still.Frame({0, 0, PhasorsView::kSize.cx, PhasorsView::kSize.cy}, kInkColor, kPaperColor);
    return still;
}

Sketch Plot() {
    Sketch plot;
    plot.Segment({kC.x - kAxisReach, kC.y}, {kC.x + kAxisReach, kC.y}, kGridColor);
    plot.Segment({kC.x, kC.y - kAxisReach}, {kC.x, kC.y + kAxisReach}, kGridColor);
    plot.Ellipse({kC.x - kUnit, kC.y - kUnit, kC.x + kUnit + 1, kC.y + kUnit + 1}, kGridColor,
                 PS_DOT);
    return plot;
}

Sketch Moving(const StandingWave& wave, int nCursor, double dPhase) {
    Sketch moving;
    moving.Text({kC.x, 3}, TA_CENTER | TA_TOP, u8"d = " + WavelengthsText(DistanceOf(nCursor)),
                kInkColor);
    const Phasors phasors = PhasorsAt(wave, nCursor, dPhase);
    AddArrow(moving, kC, PhasorsView::TipOf(phasors.incident), kHeadLength, kIncidentColor);
    AddArrow(moving, kC, PhasorsView::TipOf(phasors.reflected), kHeadLength, kReflectedColor);
    AddArrow(moving, kC, PhasorsView::TipOf(phasors.total), kHeadLength, kTotalColor);
    return moving;
}

}  // namespace

void PhasorsView::BuildStill(Sketch& still, Sketch& plot) {
    still = Still();
    plot = Plot();
}

Sketch PhasorsView::BuildMoving() {
    return Moving(Wave(), Cursor(), Phase());
}

POINT PhasorsView::TipOf(std::complex<double> phasor) {
    return {kC.x + RoundToPixel(phasor.real() * kUnit), kC.y - RoundToPixel(phasor.imag() * kUnit)};
}

}  // namespace lab
