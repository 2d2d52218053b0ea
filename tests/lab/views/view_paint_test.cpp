// The views in a dialog of the test's own, as the Lab's dialog uses them:
// Paint in a paint with erase draws a view whole, a tick's paint without
// erase brings it up to date, and either leaves the pixels of a whole draw of
// the state; a paint elsewhere leaves the view alone. Names and descriptions
// follow the state.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "lab/physics/pulse_line.h"
#include "lab/physics/standing_wave.h"
#include "lab/views/lab_views.h"
#include "platform/framework/framework.h"
#include "platform/framework/resources.h"
#include "platform/testing/script.h"
#include "platform/testing/window_driver.h"
#include "view_canvas.h"
#include "view_loads.h"

namespace {

using platform::testing::Active;
using view_tests::Load;

constexpr int IDD_VIEW = 100;
constexpr POINT kOrigin{12, 9};

constexpr platform::DialogTemplate kDialogs[] = {
    {IDD_VIEW,
     false,
     WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
     0,
     0,
     0,
     0,
     320,
     200,
     0,
     "View",
     {8, 0, false, 1, "MS Sans Serif"},
     {}},
};

class Resources {
public:
    Resources() : m_pPrevious(platform::SetResourceModule(&kModule)) {}
    ~Resources() { platform::SetResourceModule(m_pPrevious); }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

private:
    static inline const platform::ResourceModule kModule{kDialogs, {}, {}, {}, nullptr};
    const platform::ResourceModule* m_pPrevious;
};

class ViewDialog : public CDialog {
public:
    ViewDialog() : CDialog(IDD_VIEW) {}

    static const MessageMap* GetThisMessageMap() {
        static constexpr MessageMapEntry kEntries[] = {OnWmPaint<&ViewDialog::OnPaint>()};
        static constexpr MessageMap kMap{&CDialog::GetThisMessageMap, kEntries};
        return &kMap;
    }
    const MessageMap* GetMessageMap() const override { return GetThisMessageMap(); }

    void OnPaint() {
        CPaintDC dc(this);
        waves.Paint(dc, kOrigin);
    }

    // As a tick paints: the view's rectangle without erase, at once.
    void Tick() {
        const RECT rect = waves.RectAt(kOrigin);
        InvalidateRect(&rect, FALSE);
        CPaintDC dc(this);
        waves.Paint(dc, kOrigin);
    }

    lab::WavesView waves{Load(100, 0), 25, 0.0};
};

// As bytes, which GoogleTest prints.
std::string Bytes(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

// The view's pixels on the dialog against a whole draw of its state.
void ExpectDrawnWhole(const lab::WavesView& view) {
    view_tests::ViewCanvas canvas(view.Size(), RGB(255, 255, 0));
    lab::WavesView copy = view;
    copy.Draw(canvas.Dc(), {0, 0});
    for (int y = 0; y < view.Size().cy; ++y) {
        for (int x = 0; x < view.Size().cx; ++x) {
            ASSERT_EQ(Active().Pixel(kOrigin.x + x, kOrigin.y + y), canvas.At(x, y))
                << x << "," << y;
        }
    }
}

TEST(ViewPaint, ErasedPaintsDrawWholeAndTicksUpdate) {
    const Resources resources;
    ViewDialog dialog;
    platform::testing::Script script;
    script.Then([&] {
        dialog.UpdateWindow();
        ExpectDrawnWhole(dialog.waves);
        dialog.waves.SetPhase(0.34159);
        dialog.Tick();
        ExpectDrawnWhole(dialog.waves);
        dialog.waves.SetCursor(300);
        dialog.waves.SetWave(Load(0, 75));
        dialog.Tick();
        ExpectDrawnWhole(dialog.waves);
        // An erase over part of the view: drawn whole again there.
        const RECT part{kOrigin.x + 100, kOrigin.y + 50, kOrigin.x + 200, kOrigin.y + 90};
        dialog.InvalidateRect(&part, TRUE);
        dialog.UpdateWindow();
        ExpectDrawnWhole(dialog.waves);
        // A paint that misses the view leaves it, though its state moved on.
        const COLORREF before = Active().Pixel(kOrigin.x + 200, kOrigin.y + 100);
        dialog.waves.SetPhase(2.0);
        const RECT beside{kOrigin.x + 445, 0, kOrigin.x + 460, 20};
        dialog.InvalidateRect(&beside, FALSE);
        dialog.UpdateWindow();
        EXPECT_EQ(Active().Pixel(kOrigin.x + 200, kOrigin.y + 100), before);
        dialog.Tick();
        ExpectDrawnWhole(dialog.waves);
        dialog.EndDialog(IDCANCEL);
    });
    script.Run([&] { dialog.DoModal(); });
}

TEST(ViewPaint, RectanglesNamesAndDescriptions) {
    lab::WavesView waves(Load(100, 0), 25, 0.0);
    lab::SmithChartView smith(Load(100, 0), 25);
    lab::PhasorsView phasors(Load(100, 0), 25, 0.0);
    const lab::PulseLine pulses{lab::PulseSetup{}};
    lab::PulseLineView line(pulses, 60, 20);
    lab::BounceDiagramView bounce(pulses, 60, 20);
    lab::ProbePlotView probe(pulses, 60, 20);
    const RECT rect = waves.RectAt({5, 7});
    EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(5, 7, 445, 267));

    const lab::StandingWaveDescriptions paused =
        lab::DescribeStandingWave(Load(100, 0), 25, 0.0, false);
    const lab::PulseDescriptions pulse = lab::DescribePulseLine(pulses, 20, 60);
    const struct {
        const lab::LayeredView& view;
        std::u8string_view name;
        std::u8string description;
    } cases[] = {
        {waves, u8"Waves", paused.sWaves},
        {smith, u8"Smith chart", paused.sSmithChart},
        {phasors, u8"Phasors", paused.sPhasors},
        {line, u8"Line", pulse.sLine},
        {bounce, u8"Bounce diagram", pulse.sBounceDiagram},
        {probe, u8"Voltage at the probe against time", pulse.sProbePlot},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bytes(c.view.Name()), Bytes(c.name));
        EXPECT_EQ(Bytes(c.view.Description()), Bytes(c.description));
    }

    // The state moves on, and the descriptions with it.
    waves.SetRunning(true);
    phasors.SetPhase(1.0);
    smith.SetCursor(100);
    bounce.SetTimeStep(90);
    probe.SetProbe(4);
    const lab::StandingWaveDescriptions running =
        lab::DescribeStandingWave(Load(100, 0), 25, 0.0, true);
    EXPECT_EQ(Bytes(waves.Description()), Bytes(running.sWaves));
    EXPECT_NE(Bytes(waves.Description()), Bytes(paused.sWaves));
    EXPECT_EQ(Bytes(phasors.Description()),
              Bytes(lab::DescribeStandingWave(Load(100, 0), 25, 1.0, false).sPhasors));
    EXPECT_EQ(Bytes(smith.Description()),
              Bytes(lab::DescribeStandingWave(Load(100, 0), 100, 0.0, false).sSmithChart));
    EXPECT_EQ(Bytes(bounce.Description()),
              Bytes(lab::DescribePulseLine(pulses, 20, 90).sBounceDiagram));
    EXPECT_EQ(Bytes(probe.Description()), Bytes(lab::DescribePulseLine(pulses, 4, 60).sProbePlot));
    EXPECT_NE(Bytes(probe.Description()), Bytes(pulse.sProbePlot));
}

}  // namespace
