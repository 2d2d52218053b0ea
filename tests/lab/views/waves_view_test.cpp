// The waves view against the formulas: the envelope, its marks and labels,
// the three waves' rows, the cursor, and where a press lands.
#include "lab/views/waves_view.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "lab/physics/standing_wave.h"
#include "lab/views/view_colors.h"
#include "view_canvas.h"
#include "view_loads.h"

namespace {

using lab::WavesView;
using view_tests::Load;
using view_tests::OpenLoad;
using view_tests::ViewCanvas;

constexpr double kPi = 3.141592653589793;
constexpr COLORREF kBackground = RGB(255, 255, 0);

// Gamma from the load, worked here with std::complex.
std::complex<double> GammaOf(const lab::StandingWave& wave) {
    const lab::StandingWaveSetup& setup = wave.Setup();
    if (setup.load.bOpen) {
        return 1.0;
    }
    const std::complex<double> load{setup.load.dResistance, setup.load.dReactance};
    return (load - setup.dLineImpedance) / (load + setup.dLineImpedance);
}

// The view drawn alone at (0, 0).
class DrawnWaves {
public:
    DrawnWaves(const lab::StandingWave& wave, int nCursor, double dPhase)
        : m_canvas(WavesView::kSize, kBackground) {
        WavesView view(wave, nCursor, dPhase);
        view.Draw(m_canvas.Dc(), {0, 0});
    }
    const ViewCanvas& Canvas() const { return m_canvas; }
    COLORREF At(int x, int y) const { return m_canvas.At(x, y); }

private:
    ViewCanvas m_canvas;
};

std::string Four(double dValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", dValue);
    return text;
}

TEST(WavesView, AMatchedLoadHasAFlatEnvelopeAndNoMarks) {
    const DrawnWaves drawn(Load(75, 0), 100, 0.3);
    const int nUpper = WavesView::RowOf(1.0);
    const int nLower = WavesView::RowOf(-1.0);
    int nUpperInk = 0;
    int nLowerInk = 0;
    for (int y = WavesView::kPlot.top; y < WavesView::kPlot.bottom; ++y) {
        for (int x = WavesView::kPlot.left; x < WavesView::kPlot.right; ++x) {
            if (drawn.At(x, y) == lab::kEnvelopeColor) {
                ASSERT_TRUE(y == nUpper || y == nLower) << x << "," << y;
                (y == nUpper ? nUpperInk : nLowerInk)++;
            }
        }
    }
    // Dashes: 6 on, 4 off, along all 401 columns.
    EXPECT_GT(nUpperInk, 200);
    EXPECT_GT(nLowerInk, 200);
    EXPECT_EQ(drawn.Canvas().Count(lab::kInkColor, {0, 0, WavesView::kSize.cx, 18}), 0)
        << "no distances over the plot";
}

struct ExtremaCase {
    const char* name;
    lab::StandingWave wave;
    double dFirstMaximum;  // worked by hand; the rest follow every quarter wave
};

void PrintTo(const ExtremaCase& c, std::ostream* os) {
    *os << c.name;
}

class WavesExtrema : public ::testing::TestWithParam<ExtremaCase> {};

// Every maximum and minimum within two wavelengths: the envelope at 1 + |G|
// or 1 - |G| there (touching the axis for a total reflection), the dots on
// it, and the distance written over the plot.
TEST_P(WavesExtrema, AreMarkedWithTheirDistances) {
    const ExtremaCase& c = GetParam();
    const DrawnWaves drawn(c.wave, 399, 0.0);
    const double g = std::abs(GammaOf(c.wave));
    int nMarks = 0;
    for (int nQuarter = -1; nQuarter < 8; ++nQuarter) {
        const double d = c.dFirstMaximum + 0.25 * nQuarter;
        if (d < 0.0 || d >= 2.0) {
            continue;
        }
        ++nMarks;
        const bool bMaximum = nQuarter % 2 == 0;
        SCOPED_TRACE(std::string(bMaximum ? "maximum at " : "minimum at ") + Four(d));
        const int x = WavesView::ColumnOf(static_cast<int>(std::lround(d * 200)));
        const double dAmplitude = bMaximum ? 1.0 + g : 1.0 - g;
        // A dot of 3 x 3 on each side, under the waves where they pass.
        for (const double dValue : {dAmplitude, -dAmplitude}) {
            const int y = WavesView::RowOf(dValue);
            EXPECT_GE(drawn.Canvas().Count(lab::kEnvelopeColor, {x - 1, y - 1, x + 2, y + 2}), 4)
                << dValue;
        }
        const std::string text = Four(d);
        const int nLeft = x - 3 * static_cast<int>(text.size());
        EXPECT_TRUE(drawn.Canvas().HasText(std::u8string(text.begin(), text.end()), lab::kInkColor,
                                           {nLeft - 1, 0, nLeft + 2, 5}))
            << drawn.Canvas().Picture({{lab::kInkColor, '#'}}).substr(0, 441 * 18);
        EXPECT_EQ(drawn.At(x, 16), lab::kInkColor) << "the mark down to the plot";
    }
    EXPECT_EQ(nMarks, 8);
}

ExtremaCase WorkedComplexLoad() {
    // 50 - j25 on 50: Gamma = (1 - 4j) / 17, at -75.96 degrees.
    const double dTheta = std::atan2(-4.0, 1.0) * 180.0 / kPi + 360.0;
    return {"load50minus25j", Load(50, -25, 50), dTheta / 720.0};
}

INSTANTIATE_TEST_SUITE_P(Loads, WavesExtrema,
                         ::testing::Values(ExtremaCase{"short", Load(0, 0), 0.25},
                                           ExtremaCase{"open", OpenLoad(), 0.0},
                                           ExtremaCase{"ohms225", Load(225, 0), 0.0},
                                           ExtremaCase{"ohms25", Load(25, 0), 0.25},
                                           ExtremaCase{"inductor", Load(0, 75), 0.125},
                                           WorkedComplexLoad()),
                         [](const auto& info) { return std::string(info.param.name); });

// Both sides of the envelope meet on the axis: the dot there around the
// total (blue, on top), which at wt = 0 is 0 all along a shorted line.
TEST(WavesView, AShortTouchesTheAxisEveryHalfWave) {
    const DrawnWaves drawn(Load(0, 0), 399, 0.0);
    for (const int k : {0, 100, 200, 300}) {
        const int x = WavesView::ColumnOf(k);
        EXPECT_EQ(drawn.At(x, WavesView::kAxisRow), lab::kTotalColor) << k;
        for (const int y : {WavesView::kAxisRow - 1, WavesView::kAxisRow + 1}) {
            EXPECT_EQ(drawn.At(x, y), lab::kEnvelopeColor) << k;
        }
    }
}

struct MotionCase {
    const char* name;
    lab::StandingWave wave;
    double dPhase;
};

void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.name;
}

class WavesMotion : public ::testing::TestWithParam<MotionCase> {};

// incident cos(wt + 2 pi d), reflected |G| cos(wt - 2 pi d + theta), and
// their sum, 48 rows a volt about row 118, drawn in that order: at each
// position the wave's own colour, or where a wave drawn later passes, that
// one's.
TEST_P(WavesMotion, RowsFollowTheFormulas) {
    const MotionCase& c = GetParam();
    const DrawnWaves drawn(c.wave, 399, c.dPhase);
    const std::complex<double> gamma = GammaOf(c.wave);
    const COLORREF colours[] = {lab::kIncidentColor, lab::kReflectedColor, lab::kTotalColor};
    for (int k = 0; k <= 400; k += 7) {
        const double dTravel = 2.0 * kPi * k / 200.0;
        const double dIncident = std::cos(c.dPhase + dTravel);
        const double dReflected = std::abs(gamma) * std::cos(c.dPhase - dTravel + std::arg(gamma));
        const int rows[] = {WavesView::RowOf(dIncident), WavesView::RowOf(dReflected),
                            WavesView::RowOf(dIncident + dReflected)};
        const int x = WavesView::ColumnOf(k);
        for (int w = 0; w < 3; ++w) {
            const COLORREF at = drawn.At(x, rows[w]);
            bool bCovered = false;
            bool bNearLater = false;
            for (int later = w + 1; later < 3; ++later) {
                bCovered = bCovered || at == colours[later];
                bNearLater = bNearLater || std::abs(rows[later] - rows[w]) <= 3;
            }
            EXPECT_TRUE(at == colours[w] || (bCovered && bNearLater))
                << "wave " << w << " at position " << k << ", row " << rows[w];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Loads, WavesMotion,
                         ::testing::Values(MotionCase{"matched", Load(75, 0), 0.0},
                                           MotionCase{"ohms100", Load(100, 0), 1.2},
                                           MotionCase{"short", Load(0, 0), 0.34159},
                                           MotionCase{"open", OpenLoad(), 4.0},
                                           MotionCase{"complex", Load(75, 75), 5.9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavesView, TheCursorIsAVerticalLine) {
    for (const int k : {0, 25, 399}) {
        const DrawnWaves drawn(Load(100, 0), k, 0.0);
        const int x = WavesView::ColumnOf(k);
        // Above and below the waves' reach.
        for (const int y : {19, 20, 21, 215, 216, 217}) {
            EXPECT_EQ(drawn.At(x, y), lab::kCursorColor) << k << " " << y;
            EXPECT_NE(drawn.At(x - 1, y), lab::kCursorColor) << k << " " << y;
        }
    }
}

TEST(WavesView, TheLoadIsAtTheRightEnd) {
    const DrawnWaves drawn(Load(100, 0), 0, 0.0);
    EXPECT_EQ(drawn.At(425, WavesView::kAxisRow), lab::kInkColor);
    EXPECT_EQ(drawn.At(425, WavesView::kAxisRow - 8), lab::kFaceColor);
}

TEST(WavesView, APressOrADragMovesTheCursor) {
    struct Case {
        POINT point;
        std::optional<int> press;
        int nDrag;
    };
    const Case cases[] = {
        {{WavesView::ColumnOf(0), 100}, 0, 0},
        {{WavesView::ColumnOf(25), 19}, 25, 25},
        {{WavesView::ColumnOf(399), 217}, 399, 399},
        {{WavesView::ColumnOf(400), 100}, 399, 399},        // the plot's last column: d = 2
        {{WavesView::ColumnOf(25), 18}, std::nullopt, 25},  // on the frame
        {{WavesView::ColumnOf(25), 218}, std::nullopt, 25},
        {{430, 100}, std::nullopt, 0},
        {{5, 100}, std::nullopt, 399},
        {{INT_MIN, INT_MIN}, std::nullopt, 399},
        {{INT_MAX, INT_MAX}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        EXPECT_EQ(WavesView::CursorAtPress(c.point), c.press);
        EXPECT_EQ(WavesView::CursorAtDrag(c.point), c.nDrag);
    }
}

}  // namespace
