// The phasors against the formulas: each arrow's length and angle, all to
// one scale of 32 pixels a volt.
#include "lab/views/phasors_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

#include "lab/physics/standing_wave.h"
#include "lab/views/view_colors.h"
#include "view_canvas.h"
#include "view_loads.h"

namespace {

using lab::PhasorsView;
using view_tests::Load;
using view_tests::ViewCanvas;

constexpr double kPi = 3.141592653589793;

// The farthest pixel of a colour from the arrows' tail: its tip.
std::complex<double> FarthestOf(const ViewCanvas& canvas, COLORREF color) {
    std::complex<double> farthest;
    for (int y = 0; y < PhasorsView::kSize.cy; ++y) {
        for (int x = 0; x < PhasorsView::kSize.cx; ++x) {
            const std::complex<double> p{static_cast<double>(x - PhasorsView::kCentre.x),
                                         static_cast<double>(PhasorsView::kCentre.y - y)};
            if (canvas.At(x, y) == color && std::abs(p) > std::abs(farthest)) {
                farthest = p;
            }
        }
    }
    return farthest;
}

struct PhasorCase {
    int nCursor;
    double dPhase;
};

class HalfReflection : public ::testing::TestWithParam<PhasorCase> {};

// |G| = 0.5 (225 ohms on 75): the incident arrow 32 pixels long at
// wt + 2 pi d, the reflected one 16 at wt - 2 pi d, the total their sum.
TEST_P(HalfReflection, ArrowsHaveTheirLengthsAndAngles) {
    const PhasorCase& c = GetParam();
    ViewCanvas canvas(PhasorsView::kSize, RGB(255, 255, 0));
    PhasorsView view(Load(225, 0), c.nCursor, c.dPhase);
    view.Draw(canvas.Dc(), {0, 0});
    const double dTravel = 2.0 * kPi * c.nCursor / 200.0;
    const std::complex<double> incident = std::polar(1.0, c.dPhase + dTravel);
    const std::complex<double> reflected = std::polar(0.5, c.dPhase - dTravel);
    const std::complex<double> total = incident + reflected;
    struct Arrow {
        COLORREF color;
        std::complex<double> phasor;
    };
    for (const Arrow& arrow :
         {Arrow{lab::kIncidentColor, incident}, Arrow{lab::kReflectedColor, reflected},
          Arrow{lab::kTotalColor, total}}) {
        SCOPED_TRACE(arrow.color);
        const std::complex<double> tip = FarthestOf(canvas, arrow.color);
        // Within the pixel of the rounded tip, and a wide pen's extra pixel.
        EXPECT_NEAR(std::abs(tip), 32.0 * std::abs(arrow.phasor), 1.5);
        EXPECT_LT(std::abs(tip - 32.0 * arrow.phasor), 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cursors, HalfReflection,
                         // Not where the three lie on one line (every
                         // quarter wave here), which hides the shorter ones.
                         ::testing::Values(PhasorCase{25, 0.0}, PhasorCase{30, 0.7},
                                           PhasorCase{60, 2.0}, PhasorCase{133, 4.1},
                                           PhasorCase{333, 5.5}));

// No reflection: no reflected arrow, and the total over the incident one.
TEST(PhasorsView, AMatchedLoadReflectsNothing) {
    ViewCanvas canvas(PhasorsView::kSize, RGB(255, 255, 0));
    PhasorsView view(Load(75, 0), 10, 1.0);
    view.Draw(canvas.Dc(), {0, 0});
    EXPECT_EQ(canvas.Count(lab::kReflectedColor, {0, 0, 160, 160}), 0);
    const std::complex<double> tip = FarthestOf(canvas, lab::kTotalColor);
    EXPECT_NEAR(std::abs(tip), 32.0, 1.5);
    EXPECT_NEAR(std::arg(tip), 1.0 + 2.0 * kPi * 10 / 200, 0.05);
}

TEST(PhasorsView, TheCursorsDistanceIsWritten) {
    ViewCanvas canvas(PhasorsView::kSize, RGB(255, 255, 0));
    PhasorsView view(Load(100, 0), 25, 0.0);
    view.Draw(canvas.Dc(), {0, 0});
    EXPECT_TRUE(canvas.HasText(u8"d = 0.1250 \u03bb", lab::kInkColor, {30, 0, 60, 6}));
}

}  // namespace
