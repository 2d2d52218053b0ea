// The Smith chart against the formulas: where each preset's load lies, the
// cursor's point turning clockwise toward the source, the VSWR circle, the
// grid's circles and arcs and their values.
#include "lab/views/smith_chart_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <string>

#include "lab/physics/load_presets.h"
#include "lab/physics/standing_wave.h"
#include "lab/views/view_colors.h"
#include "view_canvas.h"
#include "view_loads.h"

namespace {

using lab::SmithChartView;
using view_tests::Load;
using view_tests::ViewCanvas;

constexpr double kPi = 3.141592653589793;

class DrawnChart {
public:
    DrawnChart(const lab::StandingWave& wave, int nCursor)
        : m_canvas(SmithChartView::kSize, RGB(255, 255, 0)) {
        SmithChartView view(wave, nCursor);
        view.Draw(m_canvas.Dc(), {0, 0});
    }
    const ViewCanvas& Canvas() const { return m_canvas; }
    COLORREF At(int x, int y) const { return m_canvas.At(x, y); }
    // Whether the colour is at (x, y) or a pixel next to it.
    bool Near(int x, int y, COLORREF color) const {
        return m_canvas.Count(color, {x - 1, y - 1, x + 2, y + 2}) > 0;
    }

private:
    ViewCanvas m_canvas;
};

struct PresetCase {
    lab::LoadPreset preset;
    POINT point;  // Gamma 100 pixels to the unit about (130, 130), worked by hand
};

class SmithPresets : public ::testing::TestWithParam<PresetCase> {};

// The load's black square, 9 pixels a side, centred on Gamma; its corners
// stand clear of the cursor's dot even where the two meet.
TEST_P(SmithPresets, TheLoadLiesAtItsReflection) {
    const PresetCase& c = GetParam();
    const lab::StandingWave wave({.load = lab::PresetLoad(c.preset, 75.0), .dLineImpedance = 75.0});
    const DrawnChart drawn(wave, 50);
    for (const int dx : {-4, 4}) {
        for (const int dy : {-4, 4}) {
            EXPECT_EQ(drawn.At(c.point.x + dx, c.point.y + dy), lab::kInkColor) << dx << "," << dy;
        }
    }
    EXPECT_NE(drawn.At(c.point.x + 6, c.point.y + 6), lab::kInkColor);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, SmithPresets,
    ::testing::Values(PresetCase{lab::LoadPreset::Matched, {130, 130}},
                      PresetCase{lab::LoadPreset::Short, {30, 130}},
                      PresetCase{lab::LoadPreset::Open, {230, 130}},
                      PresetCase{lab::LoadPreset::Inductor, {130, 30}},
                      PresetCase{lab::LoadPreset::Capacitor, {130, 230}},
                      PresetCase{lab::LoadPreset::Ohms225, {180, 130}},       // 0.5
                      PresetCase{lab::LoadPreset::Ohms25, {80, 130}},         // -0.5
                      PresetCase{lab::LoadPreset::InductiveLoad, {150, 90}},  // 0.2 + 0.4j
                      PresetCase{lab::LoadPreset::CapacitiveLoad, {150, 170}}));

struct CursorCase {
    lab::StandingWave wave;
    int nCursor;
    POINT point;
};

// Gamma(d) = Gamma e^(-j 4 pi d): a quarter turn clockwise every 25
// positions (an eighth of a wavelength), a whole turn every half wave.
TEST(SmithChartView, TheCursorTurnsClockwiseTowardTheSource) {
    const CursorCase cases[] = {
        {Load(225, 0), 0, {180, 130}},   {Load(225, 0), 25, {130, 180}},
        {Load(225, 0), 50, {80, 130}},   {Load(225, 0), 75, {130, 80}},
        {Load(225, 0), 100, {180, 130}}, {Load(0, 75), 25, {230, 130}},
        {Load(0, 75), 125, {230, 130}},  {Load(0, 75), 150, {130, 230}},
        {Load(75, 0), 333, {130, 130}},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.nCursor);
        const DrawnChart drawn(c.wave, c.nCursor);
        EXPECT_EQ(drawn.At(c.point.x, c.point.y), lab::kCursorColor);
        EXPECT_EQ(drawn.At(c.point.x + 3, c.point.y), lab::kCursorColor);
        EXPECT_EQ(drawn.At(c.point.x, c.point.y - 3), lab::kCursorColor);
        for (const int dx : {-3, 3}) {
            for (const int dy : {-3, 3}) {
                EXPECT_NE(drawn.At(c.point.x + dx, c.point.y + dy), lab::kCursorColor)
                    << "a disc of radius 3";
            }
        }
    }
}

// The cursor's dot at any position lies on the VSWR circle, 100 |G| from
// the centre, and the circle's dashes nowhere else.
TEST(SmithChartView, TheVswrCircleHasTheLoadsRadius) {
    const lab::StandingWave wave = Load(75, 75);  // |G| = sqrt(0.2)
    const double dRadius = 100.0 * std::sqrt(0.2);
    const DrawnChart drawn(wave, 60);
    int nDashes = 0;
    for (int y = 20; y < 260; ++y) {  // below the legend's sample
        for (int x = 0; x < 260; ++x) {
            if (drawn.At(x, y) == lab::kVswrColor) {
                ++nDashes;
                EXPECT_NEAR(std::hypot(x - 130, y - 130), dRadius, 1.0) << x << "," << y;
            }
        }
    }
    EXPECT_GT(nDashes, 100);
    const std::complex<double> gamma =
        std::polar(std::sqrt(0.2), std::atan2(2.0, 1.0) - 4.0 * kPi * 60 / 200);
    EXPECT_EQ(drawn.At(130 + static_cast<int>(std::lround(100 * gamma.real())),
                       130 - static_cast<int>(std::lround(100 * gamma.imag()))),
              lab::kCursorColor);
}

TEST(SmithChartView, AMatchedLoadHasNoVswrCircle) {
    const DrawnChart drawn(Load(75, 0), 0);
    EXPECT_EQ(drawn.Canvas().Count(lab::kVswrColor, {0, 20, 260, 260}), 0);
}

// Each resistance circle through (1, 0) with its centre at r / (1 + r), and
// each reactance arc through Gamma(jx), both in grey, with their values.
TEST(SmithChartView, TheGridFollowsTheFormulas) {
    // An open end: its point, the cursor's and the VSWR circle lie on the
    // rim, clear of the labels.
    const DrawnChart drawn(lab::StandingWave({.load = {.bOpen = true}, .dLineImpedance = 75.0}), 0);
    for (const double v : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        SCOPED_TRACE(v);
        // The resistance circle's top and its crossing of the real axis.
        const double dCentre = 130 + 100 * v / (1 + v);
        const double dRadius = 100 / (1 + v);
        EXPECT_TRUE(drawn.Near(static_cast<int>(std::lround(dCentre)),
                               static_cast<int>(std::lround(130 - dRadius)), lab::kGridColor));
        const int nCrossing = static_cast<int>(std::lround(dCentre - dRadius));
        char text[32];
        std::snprintf(text, sizeof text, "%g", v);
        const std::u8string value(text, text + std::strlen(text));
        EXPECT_TRUE(drawn.Canvas().HasText(value, lab::kGridLabelColor,
                                           {nCrossing, 112, nCrossing + 5, 119}));
        // The reactance arcs halfway between the rim and (1, 0): the point
        // of z = 1 + jx, on both of them.
        for (const double x : {v, -v}) {
            const std::complex<double> z{1.0, x};
            const std::complex<double> gamma = (z - 1.0) / (z + 1.0);
            EXPECT_TRUE(drawn.Near(130 + static_cast<int>(std::lround(100 * gamma.real())),
                                   130 - static_cast<int>(std::lround(100 * gamma.imag())),
                                   lab::kGridColor))
                << x;
            const std::complex<double> rim =
                (std::complex<double>{0.0, x} - 1.0) / (std::complex<double>{0.0, x} + 1.0);
            std::snprintf(text, sizeof text, "%sj%g", x < 0 ? "-" : "", v);
            const std::u8string label(text, text + std::strlen(text));
            // Outside the rim, within a label's size of where the arc meets it.
            const int nRimX = 130 + static_cast<int>(std::lround(105 * rim.real()));
            const int nRimY = 130 - static_cast<int>(std::lround(105 * rim.imag()));
            EXPECT_TRUE(drawn.Canvas().HasText(label, lab::kGridLabelColor,
                                               {nRimX - 32, nRimY - 14, nRimX + 2, nRimY + 2}))
                << label.size();
        }
    }
    // The rim, black or the VSWR circle's dashes, at 100 pixels.
    for (const POINT p :
         {POINT{30, 130}, POINT{130, 30}, POINT{130, 230}, POINT{59, 59}, POINT{201, 201}}) {
        EXPECT_TRUE(drawn.Near(p.x, p.y, lab::kInkColor) || drawn.Near(p.x, p.y, lab::kVswrColor))
            << p.x << "," << p.y;
    }
}

TEST(SmithChartView, NothingOfTheGridOutsideTheRim) {
    const DrawnChart drawn(Load(100, 0), 0);
    for (int y = 0; y < 260; ++y) {
        for (int x = 0; x < 260; ++x) {
            if (drawn.At(x, y) == lab::kGridColor) {
                EXPECT_LE(std::hypot(x - 130, y - 130), 100.5) << x << "," << y;
            }
        }
    }
}

}  // namespace
